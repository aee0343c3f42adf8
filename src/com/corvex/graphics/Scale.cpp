/*
 * Creates the shared scale objects during static initialisation and registers the class for use by
 * name.
 */
#include "com/corvex/graphics/Scale.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics {

// Each make_shared call gives a separate object, so a second Scale(1.0) would not be identical to
// _1X even with an equal value. Code that compares scales has to take these pointers.
std::shared_ptr<Scale> Scale::_1X = std::make_shared<Scale>(1.0);
std::shared_ptr<Scale> Scale::_1_5X = std::make_shared<Scale>(1.5);
std::shared_ptr<Scale> Scale::_2X = std::make_shared<Scale>(2.0);
std::shared_ptr<Scale> Scale::_3X = std::make_shared<Scale>(3.0);
std::shared_ptr<Scale> Scale::_4X = std::make_shared<Scale>(4.0);

Scale::Scale(double value) : value(value) {}

std::shared_ptr<Scale> Scale::fromString(const runtime::NullableText&) { CORVEX_UNBUILT(); }
runtime::Dynamic Scale::fromStringAsValue() { CORVEX_UNBUILT(); }
std::string Scale::toString() const { CORVEX_UNBUILT(); }

// The registered constructor takes the factor as a double and is separate from the shared
// instances.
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
