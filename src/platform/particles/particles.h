#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace mq {

/// A particle system from a description file; it starts emitting at once. A missing or damaged file gives one that
/// has already finished.
class Particles : public Node {
public:
    explicit Particles(const std::string& file, Point position = {});
    ~Particles() override;

    const std::string& file() const;

    /// Drops the living particles and emits from the beginning.
    void restart();
    /// Emits no more; the particles that are out live on.
    void stop();
    bool emitting() const;
    /// Removes the node once it has stopped emitting and its last particle is gone.
    void setAutoRemove(bool remove);
    /// Whether the particles that are out move with the emitter.
    void setGrouped(bool grouped);
    /// How far from the emitter, each way, a particle may be born.
    void setPositionVariance(Point variance);
    /// These hold for the particles born from now on.
    void setParticleLife(float seconds);
    void setParticleColor(Color color);
    /// Widens each emitter's range of angles by so many degrees on either side of what its file gives, about the same
    /// middle; 0 gives the file's ranges again.
    void setAngleSpread(float degrees);
    /// Gives back the life, colours, angles and position variance of the file.
    void restoreFromFile();

    /// Where the living particles are on the canvas: all of them, or those of the emitter with that index in the file.
    std::vector<Point> particlePositions(std::optional<std::size_t> emitter = {}) const;

protected:
    void advance(float seconds) override;
    void draw(Painter& painter, const Transform& toWorld) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace mq
