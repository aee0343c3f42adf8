#include "com/corvex/graphics/Scale.h"

#include "runtime/ClassTable.h"

namespace com::corvex::graphics {

std::shared_ptr<Scale> Scale::_1X = std::make_shared<Scale>(1.0);
std::shared_ptr<Scale> Scale::_1_5X = std::make_shared<Scale>(1.5);
std::shared_ptr<Scale> Scale::_2X = std::make_shared<Scale>(2.0);
std::shared_ptr<Scale> Scale::_3X = std::make_shared<Scale>(3.0);
std::shared_ptr<Scale> Scale::_4X = std::make_shared<Scale>(4.0);

Scale::Scale(double value) : value(value) {}

std::shared_ptr<Scale> Scale::fromString(const runtime::NullableText& text) {
    if (!text) return _1X;
    if (*text == "1.5x") return _1_5X;
    if (*text == "2x") return _2X;
    if (*text == "3x") return _3X;
    if (*text == "4x") return _4X;
    return _1X;
}

runtime::Dynamic Scale::fromStringAsValue() {
    // The class's own method value, so that it equals fromString read by name.
    return staticClassInfo().getStaticByName("fromString").second;
}

std::string Scale::toString() const {
    if (value == 1.0) return "1x";
    if (value == 1.5) return "1.5x";
    if (value == 2.0) return "2x";
    if (value == 3.0) return "3x";
    if (value == 4.0) return "4x";
    return "";
}

RUNTIME_CLASS_TABLE(Scale, "com.corvex.graphics.Scale")
    RUNTIME_FIELD(value)
    RUNTIME_METHOD(toString)
    RUNTIME_STATIC_FIELD(_1X)
    RUNTIME_STATIC_FIELD(_1_5X)
    RUNTIME_STATIC_FIELD(_2X)
    RUNTIME_STATIC_FIELD(_3X)
    RUNTIME_STATIC_FIELD(_4X)
    RUNTIME_STATIC_METHOD(fromString)
    RUNTIME_STATIC_METHOD(fromStringAsValue)
    RUNTIME_CONSTRUCTOR(double)
RUNTIME_CLASS_TABLE_END(Scale)

}  // namespace com::corvex::graphics
