// Meta nodes, meta actors and placements.

#include "game/map/MetaActor.h"

#include <cmath>
#include <utility>

#include "game/facade/BrenicIsometric.h"
#include "game/player/Flag.h"
#include "runtime/ClassTable.h"
#include "runtime/List.h"

namespace game::map {

namespace {

// Text values from definitions are converted once into typed values and handed on as plain lists.
// A MetaNode converts its text by its tag on construction; MetaActor and PlaceNode collect such
// nodes and turn them into a list of four-entry lists through this shared helper. A placement may
// also take over nodes from a flag, sharing them rather than copying. Null nodes are left out, so
// the result can be shorter than the input.
runtime::ListPtr nodeVector(const std::vector<std::shared_ptr<MetaNode>>& nodes) {
    auto out = std::make_shared<runtime::List>();
    for (const auto& n : nodes)
        if (n) out->push_back(runtime::Dynamic(n->toVector()));
    return out;
}

}  // namespace

MetaNode::MetaNode(const runtime::NullableText& behavior_, const runtime::NullableText& attribute_,
                   const runtime::NullableText& tag_, const runtime::NullableText& text)
    : behavior(behavior_), attribute(attribute_), tag(tag_) {
    // The tag is optional, and an absent one equals none of the three names, so it ends in the
    // error branch and is shown there as "null".
    if (tag == std::optional<std::string>("boolean")) {
        // Only the exact text "true" gives true; "True", "1" and an absent text all give false.
        value = runtime::Dynamic(text == std::optional<std::string>("true"));
    } else if (tag == std::optional<std::string>("number")) {
        value = runtime::Dynamic(text ? runtime::readLeadingNumber(*text) : 0.0);
    } else if (tag == std::optional<std::string>("text")) {
        // An absent text becomes a null value, while an empty text stays a text.
        value = text ? runtime::Dynamic(*text) : runtime::Dynamic();
    } else {
        // Reporting does not stop construction: addNode still appends the node, with its value
        // left null.
        facade::BrenicIsometric::brenicError("RH0B",
                                             "Data type \"" + tag.value_or("null") + "\" not supported.");
    }
}

// Absent texts become null entries instead of being dropped, so the list has four entries and each
// keeps its position.
runtime::ListPtr MetaNode::toVector() const {
    auto text = [](const runtime::NullableText& t) { return t ? runtime::Dynamic(*t) : runtime::Dynamic(); };
    return std::make_shared<runtime::List>(
        runtime::List{text(behavior), text(attribute), text(tag), value});
}

MetaActor::MetaActor(const runtime::NullableText& type_, const runtime::NullableText& template_,
                     const runtime::NullableText& name_)
    : type(type_), templateName(template_), name(name_) {}

void MetaActor::addNode(const runtime::NullableText& b, const runtime::NullableText& a,
                        const runtime::NullableText& t, const runtime::NullableText& text) {
    metaNodes.push_back(std::make_shared<MetaNode>(b, a, t, text));
}

runtime::ListPtr MetaActor::toNodeVector() const { return nodeVector(metaNodes); }

PlaceNode::PlaceNode(std::shared_ptr<MetaActor> asset_, double row_, double column_, double level_,
                     const std::vector<runtime::NullableText>& sectorTexts)
    : asset(std::move(asset_)), row(row_), column(column_), level(level_) {
    // Shares the conversion with later calls of setSector, so both ways of setting sectors follow
    // the same rules.
    setSector(sectorTexts);
}

void PlaceNode::setSector(const std::vector<runtime::NullableText>& sectorTexts) {
    std::vector<std::int32_t> out;
    out.reserve(sectorTexts.size());
    for (const auto& t : sectorTexts) {
        if (!t) {
            // An absent text still takes a place, so entry i of the sectors belongs to text i.
            out.push_back(0);
            continue;
        }
        const double v = std::trunc(runtime::readLeadingNumber(*t));
        // Converting a double outside the 32-bit range is undefined in C++, hence the test before
        // the cast. Truncation comes first and goes toward zero: "12.7" gives 12, "-3.9" gives -3,
        // and "3000000000" fails the range test and gives 0.
        out.push_back(std::isfinite(v) && v >= -2147483648.0 && v <= 2147483647.0 ? static_cast<std::int32_t>(v) : 0);
    }
    sectors = std::move(out);
}

void PlaceNode::addNode(const runtime::NullableText& b, const runtime::NullableText& a,
                        const runtime::NullableText& t, const runtime::NullableText& text) {
    metaNodes.push_back(std::make_shared<MetaNode>(b, a, t, text));
}

// The nodes are shared with the flag, so a change to one shows in both. Nothing filters repeats: a
// second call with the same flag appends its nodes again.
void PlaceNode::addNodesFromFlag(const std::shared_ptr<player::Flag>& flag) {
    if (!flag) return;
    for (const auto& node : flag->metaNodes)
        if (node) metaNodes.push_back(node);
}

// The order is that of adding, so nodes taken from a flag come after those added before them.
runtime::ListPtr PlaceNode::toNodeVector() const { return nodeVector(metaNodes); }

// These tables make the members reachable by name. The actor's templateName is published as
// "template", a C++ keyword that cannot name a member. MathUtils offers only static methods, as
// its constructor is deleted; between(5, 5, 10) is true and strictlyBetween(5, 5, 10) is false.
RUNTIME_CLASS_TABLE(MetaNode, "game.map.MetaNode")
    RUNTIME_FIELD(behavior)
    RUNTIME_FIELD(attribute)
    RUNTIME_FIELD(tag)
    RUNTIME_FIELD(value)
    RUNTIME_METHOD(toVector)
    RUNTIME_CONSTRUCTOR(runtime::NullableText, runtime::NullableText, runtime::NullableText, runtime::NullableText)
RUNTIME_CLASS_TABLE_END(MetaNode)

RUNTIME_CLASS_TABLE(MetaActor, "game.map.MetaActor")
    RUNTIME_FIELD(metaNodes)
    RUNTIME_FIELD(type)
    RUNTIME_FIELD_AS("template", templateName)
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(behaviors)
    RUNTIME_FIELD(event)
    RUNTIME_METHOD(addNode)
    RUNTIME_METHOD(toNodeVector)
    RUNTIME_CONSTRUCTOR(runtime::NullableText, runtime::NullableText, runtime::NullableText)
RUNTIME_CLASS_TABLE_END(MetaActor)

RUNTIME_CLASS_TABLE(PlaceNode, "game.map.PlaceNode")
    RUNTIME_FIELD_KEEP(asset)
    RUNTIME_FIELD(metaNodes)
    RUNTIME_FIELD(sectors)
    RUNTIME_FIELD(row)
    RUNTIME_FIELD(column)
    RUNTIME_FIELD(level)
    RUNTIME_METHOD(setSector)
    RUNTIME_METHOD(addNode)
    RUNTIME_METHOD(addNodesFromFlag)
    RUNTIME_METHOD(toNodeVector)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<MetaActor>, double, double, double, std::vector<runtime::NullableText>)
RUNTIME_CLASS_TABLE_END(PlaceNode)

RUNTIME_CLASS_TABLE(MathUtils, "game.map.MathUtils")
    RUNTIME_STATIC_METHOD(between)
    RUNTIME_STATIC_METHOD(strictlyBetween)
RUNTIME_CLASS_TABLE_END(MathUtils)

}  // namespace game::map
