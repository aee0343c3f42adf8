#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace game::player {
class Flag;
}

namespace game::map {

/// One behaviour attribute value of an actor to be placed: the behaviour,
/// the attribute, the data type ("boolean", "number" or "text") and the
/// value converted from its text by that type.
class MetaNode : public runtime::Object {
    RUNTIME_CLASS(MetaNode, runtime::Object)

    runtime::NullableText behavior;
    runtime::NullableText attribute;
    runtime::NullableText tag;
    /// Null (absent) when the tag is none of the three; reported as RH0B.
    runtime::Dynamic value;

    MetaNode(const runtime::NullableText& behavior, const runtime::NullableText& attribute,
             const runtime::NullableText& tag, const runtime::NullableText& text);

    /// [behavior, attribute, tag, value].
    runtime::ListPtr toVector() const;
};

/// An actor template of the definition files (kinds actor, flag, icon,
/// structure and trigger): the template it is made from, its name, its
/// behaviours, an event announced once its values are set, and its values.
class MetaActor : public runtime::Object {
    RUNTIME_CLASS(MetaActor, runtime::Object)

    std::vector<std::shared_ptr<MetaNode>> metaNodes;
    runtime::NullableText type;
    runtime::NullableText templateName;
    runtime::NullableText name;
    std::vector<std::string> behaviors;
    runtime::NullableText event;

    MetaActor(const runtime::NullableText& type, const runtime::NullableText& templateName,
              const runtime::NullableText& name);

    void addNode(const runtime::NullableText& behavior, const runtime::NullableText& attribute,
                 const runtime::NullableText& tag, const runtime::NullableText& text);
    /// One MetaNode.toVector per node, in order.
    runtime::ListPtr toNodeVector() const;
};

/// One placement of a map: the meta actor to place, its row, column and
/// level, its sectors and its own values (then any taken from a flag).
class PlaceNode : public runtime::Object {
    RUNTIME_CLASS(PlaceNode, runtime::Object)

    std::shared_ptr<MetaActor> asset;
    std::vector<std::shared_ptr<MetaNode>> metaNodes;
    std::vector<std::int32_t> sectors;
    double row = 0;
    double column = 0;
    double level = 0;

    PlaceNode(std::shared_ptr<MetaActor> asset, double row, double column, double level,
              const std::vector<runtime::NullableText>& sectorTexts);

    /// Replaces the sectors: 0 for an absent text, else its leading number
    /// truncated (a text that is no number, or out of range, gives 0).
    void setSector(const std::vector<runtime::NullableText>& sectorTexts);
    void addNode(const runtime::NullableText& behavior, const runtime::NullableText& attribute,
                 const runtime::NullableText& tag, const runtime::NullableText& text);
    /// Appends the flag's meta nodes, shared, in order.
    void addNodesFromFlag(const std::shared_ptr<player::Flag>& flag);
    runtime::ListPtr toNodeVector() const;
};

/// Range tests reached by name.
class MathUtils : public runtime::Object {
    RUNTIME_CLASS(MathUtils, runtime::Object)
    MathUtils() = delete;

    static bool between(double x, double low, double high) { return low <= x && x <= high; }
    static bool strictlyBetween(double x, double low, double high) { return low < x && x < high; }
};

}  // namespace game::map
