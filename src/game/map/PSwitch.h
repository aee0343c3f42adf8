#pragma once

#include <memory>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace game::actors {
class YObject;
}

namespace game::map {

/// The switch of a switch object: its type ("gate" drives the gates whose
/// uid is `target_uid`, "goat" feeds the map's statue) and the key object
/// the player must carry. The object holds its switch.
class PSwitch : public runtime::Object {
    RUNTIME_CLASS(PSwitch, runtime::Object)

    std::weak_ptr<actors::YObject> owner;
    runtime::NullableText uid;
    runtime::NullableText type;
    runtime::NullableText target_uid;
    runtime::NullableText key_name;

    PSwitch(const std::shared_ptr<actors::YObject>& owner, const runtime::NullableText& uid,
            const runtime::NullableText& type);
};

}  // namespace game::map
