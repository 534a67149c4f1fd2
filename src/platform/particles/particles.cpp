/*
 * A scene node that runs one swarm for each emitter of its file. `advance` moves the swarms and
 * passes them the node's place in the world, which newborn particles remember; `draw` uses that
 * birthplace to leave particles behind when the node moves, unless the system is grouped. The
 * setters change the swarms' working copies of the emitters, and the description from the file is
 * kept beside them so that it can be restored.
 */
#include "platform/particles/particles.h"

#include <algorithm>
#include <numbers>

#include "platform/core/log.h"
#include "platform/files/files.h"
#include "platform/particles/swarm.h"
#include "platform/render/painter.h"

namespace mq {
namespace {

using particles::Emitter;
using particles::Particle;
using particles::Swarm;

// The fades are shares of the life. With a fade-in of 0.2 and a fade-out of 0.3, a particle shows
// half its opacity at progress 0.1 and again at 0.85. Where the fades overlap, both factors apply.
// A fade of 0 is never divided by, as `draw` skips particles whose age has reached their life.
int opacityOf(const Particle& particle, const Emitter& emitter, int full) {
    const float progress = particle.age / particle.life;
    float share = emitter.opacity;
    if (progress < emitter.fadeIn) share *= progress / emitter.fadeIn;
    if (1 - progress < emitter.fadeOut) share *= (1 - progress) / emitter.fadeOut;
    return static_cast<int>(std::clamp(share, 0.0f, 1.0f) * full);
}

/// From the particle's picture, centred and one unit to a pixel, to the node's axes.
Transform placementOf(const Particle& particle, const Emitter& emitter, float pictureWidth) {
    // A particle's size is the width it is drawn at, and the height follows in proportion. Size 32
    // with a picture 64 wide gives 0.5 at birth, and a growth of 2 brings that to 1 at the end of
    // the life.
    const float scale = particle.size / pictureWidth * std::lerp(1.0f, emitter.growth, particle.age / particle.life);
    // An aligned picture points its x axis along the velocity. Otherwise the rotation applies, in
    // degrees, counted in the opposite sense to the angle of flight.
    const float turn = emitter.aligned ? std::atan2(particle.velocity.y, particle.velocity.x)
                                       : -particle.rotation * std::numbers::pi_v<float> / 180;
    const float cosine = scale * std::cos(turn);
    const float sine = scale * std::sin(turn);
    return {.xAxis = {cosine, sine}, .yAxis = {-sine, cosine}, .origin = {particle.position.x, particle.position.y}};
}

// A failure is logged and gives a description without emitters, so the node exists but has no
// swarms.
particles::Description load(const std::string& file) {
    std::string failure;
    const auto text = files::read(file, failure);
    if (!text) {
        logging::missingAsset(file, failure);
        return {};
    }
    const auto description = particles::parseDescription(*text);
    if (!description) logging::warn("damaged particle description " + file);
    return description.value_or(particles::Description{});
}

}  // namespace

// `swarms` and `described` have the same length and order, which the loops by index rely on. Both
// are filled in the constructor and keep their size.
struct Particles::State {
    std::string file;
    std::vector<Swarm> swarms;
    /// As the file describes them, while the setters change those of the swarms.
    std::vector<Emitter> described;
    bool grouped = false;
    bool autoRemove = false;

    /// How far the particle has been left behind by a node that is now at `place`.
    Point lag(const Particle& particle, Point place) const { return grouped ? Point{} : particle.birthplace - place; }
};

Particles::Particles(const std::string& file, Point position) : state_(std::make_unique<State>()) {
    setPosition(position);
    const particles::Description description = load(file);
    state_->file = file;
    state_->grouped = description.grouped;
    for (const Emitter& emitter : description.emitters) state_->swarms.push_back({emitter});
    state_->described = description.emitters;
}

Particles::~Particles() = default;

const std::string& Particles::file() const { return state_->file; }

void Particles::restart() {
    for (Swarm& swarm : state_->swarms) swarm.restart();
}

void Particles::stop() {
    // The swarms must still be advanced after this, so that the remaining particles age and go.
    for (Swarm& swarm : state_->swarms) swarm.emitting = false;
}

bool Particles::emitting() const { return std::ranges::any_of(state_->swarms, &Swarm::emitting); }

void Particles::setAutoRemove(bool remove) { state_->autoRemove = remove; }

void Particles::setGrouped(bool grouped) { state_->grouped = grouped; }

void Particles::setPositionVariance(Point variance) {
    for (Swarm& swarm : state_->swarms) swarm.emitter.spread = variance;
}

void Particles::setParticleLife(float seconds) {
    for (Swarm& swarm : state_->swarms) swarm.emitter.life = {seconds, seconds};
}

void Particles::setParticleColor(Color color) {
    for (Swarm& swarm : state_->swarms) swarm.emitter.colors = {color};
}

void Particles::setAngleSpread(float degrees) {
    const float widening = std::max(degrees, 0.0f);
    for (std::size_t i = 0; i < state_->swarms.size(); ++i) {
        // Starting from the file's range keeps repeated calls from adding up. A range may run
        // downwards: 90 to 30 widened by 10 becomes 100 to 20, so the sign of the widening follows
        // its direction.
        const particles::Range file = state_->described[i].angle;
        const float toHigh = file.high >= file.low ? widening : -widening;
        state_->swarms[i].emitter.angle = {file.low - toHigh, file.high + toHigh};
    }
}

// Undoes only what the setters change in the emitters; grouping stays as it was last set.
void Particles::restoreFromFile() {
    for (std::size_t i = 0; i < state_->swarms.size(); ++i) {
        particles::Emitter& emitter = state_->swarms[i].emitter;
        const particles::Emitter& file = state_->described[i];
        emitter.life = file.life;
        emitter.colors = file.colors;
        emitter.angle = file.angle;
        emitter.spread = file.spread;
    }
}

std::vector<Point> Particles::particlePositions(std::optional<std::size_t> emitter) const {
    const Transform world = toWorldTransform();
    std::vector<Point> positions;
    for (std::size_t i = 0; i < state_->swarms.size(); ++i) {
        if (emitter && i != *emitter) continue;
        for (const Particle& particle : state_->swarms[i].particles) {
            // A particle's own position is relative to the emitter, so the node's transform comes
            // first and the lag, which is in world units, is added to the result.
            positions.push_back(world.apply(particle.position) + state_->lag(particle, world.apply({})));
        }
    }
    return positions;
}

void Particles::advance(float seconds) {
    const auto finished = [](const Swarm& swarm) { return !swarm.emitting && swarm.particles.empty(); };
    const Point place = toWorld({});
    for (Swarm& swarm : state_->swarms) swarm.advance(seconds, place);
    // With no swarms this holds at once, so a node whose file failed to load leaves on its first
    // advance if it is set to remove itself. Removal comes last, after all work on the swarms.
    if (state_->autoRemove && std::ranges::all_of(state_->swarms, finished)) removeFromParent();
}

void Particles::draw(Painter& painter, const Transform& toWorld) {
    // The qualified name is needed because the parameter `toWorld` hides the method.
    const Point place = Node::toWorld({});
    const int opacity = shownOpacity();
    for (const Swarm& swarm : state_->swarms) {
        const Emitter& emitter = swarm.emitter;
        const Size pixels = textures::sizeOf(*emitter.picture);
        const Blend blend = emitter.additive ? Blend::Add : Blend::Normal;
        for (const Particle& particle : swarm.particles) {
            // `Swarm::advance` removes the dead before it adds newborns, so one with a very short
            // life can already be past its end here.
            if (particle.age >= particle.life) continue;
            Transform transform = toWorld * placementOf(particle, emitter, pixels.width);
            const Point lag = state_->lag(particle, place);
            // The lag goes onto the finished transform so that the node's scale and rotation do
            // not affect it. If a particle was born with the node at x 100 and the node is now at
            // 130, the lag of -30 keeps it where it was.
            transform.origin.x += lag.x;
            transform.origin.y += lag.y;
            painter.picture(emitter.picture, {{}, pixels}, Rect::around({}, pixels), transform,
                            {particle.color, opacityOf(particle, emitter, opacity), blend});
        }
    }
}

}  // namespace mq
