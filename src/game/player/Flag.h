#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace game::map {
class MetaNode;
}

namespace game::player {

/// A flag of a map: a name (that of the meta actor whose placement it
/// modifies), a cell, whether it is saved, and behaviour attribute values
/// that the placement standing on it receives.
class Flag : public runtime::Object {
    RUNTIME_CLASS(Flag, runtime::Object)

    runtime::NullableText name;
    double row = 0;
    double col = 0;
    double level = 0;
    bool saves = false;
    /// Shared with the placements that take them.
    std::vector<std::shared_ptr<map::MetaNode>> metaNodes;

    Flag(const runtime::NullableText& name, double row, double col, double level);
    static std::shared_ptr<Flag> create(const runtime::NullableText& name, double row, double col, double level);

    void addNode(const runtime::NullableText& behavior, const runtime::NullableText& attribute,
                 const runtime::NullableText& tag, const runtime::NullableText& value);
    /// name, row, col, level ("%.15g"), saves, the number of values, then
    /// each value's behavior, attribute, tag and value as text ("null" for
    /// none).
    std::vector<std::string> toStringArray() const;
};

}  // namespace game::player
