#pragma once

#include <string>

#include "platform/particles/particles.h"

// The feedback that all scenes share: bounces, pulses, bursts and the completion star.
namespace mq {

inline constexpr int MoveEffectTag = 5555;
inline constexpr int ScaleEffectTag = 5556;
inline constexpr int StarDoneTag = 786;

/// The press bounce: three steps of `step` seconds. It ends at scale 1, so a node at scale 0 bounces into view.
void BouncingJelly(Node* node, float step = 0.2f, float delay = 0);
void TapEffect(Node* node);
/// Takes null too.
void TapEffectCommon(Node* node);
void TapContinueousEffect(Node* node);
void TapEffectSelected(Node* node);
void TapEffectDeselected(Node* node);

/// The endless pulse that marks the button to press next.
void ScaleInOutEffect(Node* node);
/// An endless pulse around the node's own scale, unless it runs an action with `ScaleEffectTag`.
void ScaleInOutEffect(Node* node, float delay);
void ScaleInOutEffectOnce(Node* node);

void MoveToPositionEffect(Node* node, Point position, float delay);
/// The tool flies home and vanishes as its icon on the panel shows again.
void ToolBackToPositionEffect(Node* tool, Node* icon, Point position, float delay);

// Bursts, each with its sound.
Particles* AddParticle(Node* parent, const std::string& file, Point position, bool stopAtOnce, bool autoRemove,
                       int zOrder);
void addParticle(Node* parent, Point position);
void addParticle(Node* parent, Point position, const std::string& file);
void PlayParticle(Node* parent, const std::string& file, Point position);
void PlayParticleToolComplete(Node* parent, Point position);
void PlayParticlePhaseComplete(Node* parent);
/// Over the whole of the parent.
Particles* PlayParticleFlexible(Node* parent, const std::string& file);

/// The star that flies to a task's tick mark and shows it, 1.9 s after `delay`. It flies once for each target.
void Star_Particle(Node* parent, float delay, Point start, Point end, Node* target, int zOrder);

}  // namespace mq
