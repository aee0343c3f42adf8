#pragma once

#include <cstdint>
#include <memory>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace game::sound {
class YSound;
}

namespace game::map {

class PMotor;

/// The gate of a door object: moves the object between its closed position
/// (the forward motor's start) and its open position (its end) with two
/// motors, the forward one opening and the reverse one closing. The object
/// holds its gate; the gate refers back to it without holding it.
///
/// The object and its actor are records of the game's actors: they are
/// read and written through their members by name (`gx`, `gy`, `gz`,
/// `yactor`, `yaSensor`).
class PGate : public runtime::Object {
    RUNTIME_CLASS(PGate, runtime::Object)

    std::weak_ptr<runtime::Object> owner;
    runtime::NullableText uid;
    std::shared_ptr<PMotor> f_motor;
    std::shared_ptr<PMotor> r_motor;
    std::int32_t openWait = 0;
    std::int32_t clock = 0;
    std::int32_t close_at = 0;
    bool opening = false;
    bool closing = false;
    bool opened = false;
    bool closed = false;
    /// The sounds of the sound library played when a motion starts.
    std::shared_ptr<sound::YSound> openSound;
    std::shared_ptr<sound::YSound> closeSound;

    /// Use `create`: the motors refer back to the gate.
    PGate(const runtime::ObjectPtr& owner, const runtime::NullableText& uid);
    static std::shared_ptr<PGate> create(const runtime::ObjectPtr& owner, const runtime::NullableText& uid);

    bool do_open();
    bool do_close();
    /// One world update: a step of the running motion, then the object and
    /// its actor moved.
    void update();
    void objPositionUpdate();
    void yactorUpdate();
};

}  // namespace game::map
