// Map flags.

#include "game/player/Flag.h"

#include <cstdio>

#include "game/map/MetaActor.h"
#include "runtime/ClassTable.h"

namespace game::player {

namespace {

// Builds map flags, collects their attribute values and writes a flag out as a flat list of texts.
// Numbers go through this helper, which keeps up to 15 significant digits and drops trailing
// zeros, so 2.0 gives "2" and 0.1 gives "0.1".
std::string g15(double v) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}

}  // namespace

Flag::Flag(const runtime::NullableText& name_, double row_, double col_, double level_)
    : name(name_), row(row_), col(col_), level(level_) {}

std::shared_ptr<Flag> Flag::create(const runtime::NullableText& name, double row, double col, double level) {
    return std::make_shared<Flag>(name, row, col, level);
}

void Flag::addNode(const runtime::NullableText& behavior, const runtime::NullableText& attribute,
                   const runtime::NullableText& tag, const runtime::NullableText& value) {
    // Values are appended in call order and duplicates are kept.
    metaNodes.push_back(std::make_shared<map::MetaNode>(behavior, attribute, tag, value));
}

std::vector<std::string> Flag::toStringArray() const {
    // Six entries come first and each node adds four, so a flag with two nodes gives 14. The count
    // in the sixth entry tells a reader how many groups of four follow.
    std::vector<std::string> out{name.value_or("null"), g15(row), g15(col), g15(level), saves ? "true" : "false",
                                 std::to_string(metaNodes.size())};
    for (const auto& n : metaNodes) {
        out.push_back(n->behavior.value_or("null"));
        out.push_back(n->attribute.value_or("null"));
        out.push_back(n->tag.value_or("null"));
        // Unlike the other three parts, the value is a Dynamic, so its kind picks the text form.
        // Numbers use the same format as row, col and level.
        const runtime::Dynamic& v = n->value;
        if (v.isNull())
            out.push_back("null");
        else if (v.isBool())
            out.push_back(v.toBool() ? "true" : "false");
        else if (v.isNumber())
            out.push_back(g15(v.toFloat()));
        else
            out.push_back(v.toText());
    }
    return out;
}

RUNTIME_CLASS_TABLE(Flag, "game.player.Flag")
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(row)
    RUNTIME_FIELD(col)
    RUNTIME_FIELD(level)
    RUNTIME_FIELD(saves)
    RUNTIME_FIELD(metaNodes)
    RUNTIME_METHOD(addNode)
    RUNTIME_METHOD(toStringArray)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_CONSTRUCTOR(runtime::NullableText, double, double, double)
RUNTIME_CLASS_TABLE_END(Flag)

}  // namespace game::player
