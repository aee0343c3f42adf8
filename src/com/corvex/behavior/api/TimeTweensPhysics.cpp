// Pausing, tweens, the screen shake, gravity and units, random numbers and comparisons.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include <unistd.h>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/physics/B2Vec2.h"
#include "com/corvex/physics/B2World.h"
#include "com/corvex/utils/ToInt32.h"
#include "com/corvex/utils/motion/TweenFloat.h"

namespace com::corvex::behavior {

namespace {

/// The process-wide generator of every random draw of the game: seeded
/// once from the process ID and the clock so that every run differs, unless
/// `Script::seedRandom` gives it a seed to replay.
std::mt19937& generator() {
    // The lambda runs once, on the first draw or the first seedRandom call; later calls return the
    // same generator.
    static std::mt19937 generator([] {
        auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                   static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        // Both halves of the 64-bit clock value go in, so neither its fast low bits nor its high
        // bits are lost.
        std::seed_seq seq{static_cast<std::uint32_t>(::getpid()), static_cast<std::uint32_t>(now),
                          static_cast<std::uint32_t>(now >> 32)};
        return std::mt19937(seq);
    }());
    return generator;
}

/// 0 <= r < 1 in steps of 2^-32.
double uniform() { return static_cast<double>(generator()()) * (1.0 / 4294967296.0); }

std::shared_ptr<utils::motion::TweenFloat> tweenOf(const runtime::Dynamic& value) {
    return value.objectAs<utils::motion::TweenFloat>();
}

}  // namespace

void Script::pauseTweens() {
    if (!attributeTweens) return;
    // Only the flag is set, so a tween stays in the map and unpauseTweens can let it go on.
    for (auto& [name, value] : *attributeTweens)
        if (auto tween = tweenOf(value)) tween->paused = true;
}

void Script::tweenNumber(const std::string& attributeName, double toValue, double duration, EasingPtr ease) {
    if (!attributeTweens) attributeTweens = std::make_shared<runtime::TextMap>();
    std::shared_ptr<utils::motion::TweenFloat> tween;
    auto found = attributeTweens->find(attributeName);
    // One tween serves each attribute. A second call for the same name redirects the existing
    // tween, so two tweens do not write to one field at the same time.
    if (found != attributeTweens->end()) tween = tweenOf(found->second);
    if (!tween) {
        tween = std::make_shared<utils::motion::TweenFloat>();
        // Weak both ways: the script holds its tweens, a tween must not hold its script.
        std::weak_ptr<runtime::Object> owner = weak_from_this();
        std::weak_ptr<utils::motion::TweenFloat> self = tween;
        // The callback is set only when the tween is created and stays for later calls. It copies
        // the name, as the caller's string may be gone by then, and does nothing once the script
        // or the tween is gone.
        tween->doOnUpdate([owner, self, attributeName] {
            auto script = owner.lock();
            auto t = self.lock();
            if (script && t) script->setFieldByName(attributeName, runtime::Dynamic(t->value));
        });
        (*attributeTweens)[attributeName] = runtime::Dynamic(tween);
    }
    // The tween starts from the field's present value, so redirecting it halfway continues from
    // where the value stands.
    double start = getFieldByName(attributeName).toFloat();
    // A null easing is the linear one (TweenObject::_tween).
    tween->tween(start, toValue, ease, utils::toInt32(duration * 1000));
}

void Script::unpauseTweens() {
    if (!attributeTweens) return;
    for (auto& [name, value] : *attributeTweens)
        if (auto tween = tweenOf(value)) tween->paused = false;
}

std::int32_t Script::getStepSize() { return Engine::STEP_SIZE; }

void Script::pause() {
    if (engine) engine->pause();
}

// This sets the shared flag directly and works without an engine, while pause goes through the
// engine's own method.
void Script::pauseAll() { Engine::paused = true; }

void Script::setTimeScale(double scale) { Engine::timeScale = scale; }

void Script::unpause() {
    if (engine) engine->unpause();
}

void Script::unpauseAll() { Engine::paused = false; }

void Script::startShakingScreen(double intensity, double duration) {
    if (engine) engine->shakeScreen(intensity, duration);
}

void Script::stopShakingScreen() {
    if (engine) engine->stopShakingScreen();
}

Script::B2Vec2Ptr Script::getGravity() {
    // The world's own gravity wins when there is a world; the engine's stored values are the
    // fallback.
    if (engine && engine->world && engine->world->getGravity()) return engine->world->getGravity();
    // The fallback reuses one vector, so a result kept from an earlier call changes with the next
    // one. Copy x and y to keep them.
    if (!dummyVec) dummyVec = std::make_shared<physics::B2Vec2>();
    dummyVec->x = engine ? engine->gravityX : 0;
    dummyVec->y = engine ? engine->gravityY : 0;
    return dummyVec;
}

void Script::setGravity(double x, double y) {
    if (!engine) return;
    // The values are stored on the engine even without a world, so that getGravity can still
    // report them.
    engine->gravityX = x;
    engine->gravityY = y;
    if (engine->world) engine->world->setGravity(std::make_shared<physics::B2Vec2>(x, y));
}

// This and toPixelUnits undo each other. With a scale of 10, for example, 50 pixels are 5 physical
// units.
double Script::toPhysicalUnits(double value) { return value / Engine::physicsScale; }

double Script::toPixelUnits(double value) { return value * Engine::physicsScale; }

bool Script::isPrimitive(const runtime::Dynamic& o) { return o.isBool() || o.isNumber(); }

double Script::randomFloat() { return uniform(); }

// The generator is shared, so a seed affects all later draws through it. The same seed followed by
// the same calls gives the same numbers.
void Script::seedRandom(std::uint32_t seed) { generator().seed(seed); }

double Script::randomFloatBetween(double low, double high) {
    double r = uniform();
    // The bounds may come in either order. Equal bounds return that value but still use up a draw,
    // which matters for a replayed sequence.
    if (high >= low) return low + (high - low) * r;
    return high + (low - high) * r;
}

std::int32_t Script::randomInt(std::int32_t low, std::int32_t high) {
    double r = uniform();
    std::int64_t from = low <= high ? low : high;
    // Both bounds can be drawn, hence the + 1: for 1 to 6 the span is 6, and r = 0.5 gives 1 + 3 =
    // 4. The span is computed in 64 bits because the full 32-bit range holds 2^32 values.
    std::int64_t span = (low <= high ? static_cast<std::int64_t>(high) - low : static_cast<std::int64_t>(low) - high) + 1;
    return utils::toInt32(static_cast<double>(from) + std::floor(static_cast<double>(span) * r));
}

bool Script::sameAs(const runtime::Dynamic& o, const runtime::Dynamic& o2) { return runtime::Dynamic::equals(o, o2); }

bool Script::sameAsAny(const runtime::Dynamic& o, const runtime::Dynamic& one, const runtime::Dynamic& two) {
    return runtime::Dynamic::equals(o, one) || runtime::Dynamic::equals(o, two);
}

// std::string compares through char_traits<char>, which orders bytes as unsigned values.
bool Script::strCompare(const std::string& one, const std::string& two, std::int32_t whichWay) {
    // A negative whichWay asks for "before"; 0 and positive values ask for "after". Equal strings
    // give false both ways.
    return whichWay < 0 ? one.compare(two) < 0 : one.compare(two) > 0;
}

bool Script::strCompareAfter(const std::string& one, const std::string& two) { return one.compare(two) > 0; }

bool Script::strCompareBefore(const std::string& one, const std::string& two) { return one.compare(two) < 0; }

}  // namespace com::corvex::behavior
