// The geometry values answer by name under the kit's names, so that scripts,
// saves and the game's data reach them as the original kit's.

#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "runtime/ClassTable.h"

namespace platform {

// Binds Point, Rectangle and Matrix to their kit names and lists the fields, methods and
// constructors reachable by name. Values worked out from others, such as a point's length or a
// rectangle's right edge, are entered as read-only accessors. The name union is a C++ keyword, so
// that entry names its member, unionWith, explicitly. Default arguments are not part of a C++
// member's type, so they are restated here: three zeros for the rotation and offsets of the two
// box methods, and 1, 0, 0, 1, 0, 0 for an identity Matrix. A default changed in Matrix.h must be
// changed here too.
RUNTIME_CLASS_TABLE(Point, "openfl.geom.Point")
    RUNTIME_FIELD(x)
    RUNTIME_FIELD(y)
    RUNTIME_ACCESSOR_READONLY(length, length)
    RUNTIME_METHOD(setTo)
    RUNTIME_METHOD(offset)
    RUNTIME_METHOD(add)
    RUNTIME_METHOD(subtract)
    RUNTIME_METHOD(equals)
    RUNTIME_STATIC_METHOD(distance)
    RUNTIME_CONSTRUCTOR(double, double)
RUNTIME_CLASS_TABLE_END(Point)

RUNTIME_CLASS_TABLE(Rectangle, "openfl.geom.Rectangle")
    RUNTIME_FIELD(x)
    RUNTIME_FIELD(y)
    RUNTIME_FIELD(width)
    RUNTIME_FIELD(height)
    RUNTIME_ACCESSOR_READONLY(left, left)
    RUNTIME_ACCESSOR_READONLY(top, top)
    RUNTIME_ACCESSOR_READONLY(right, right)
    RUNTIME_ACCESSOR_READONLY(bottom, bottom)
    RUNTIME_METHOD(isEmpty)
    RUNTIME_METHOD(contains)
    RUNTIME_METHOD(containsPoint)
    RUNTIME_METHOD(intersects)
    RUNTIME_METHOD(intersection)
    RUNTIME_METHOD_AS("union", &Rectangle::unionWith)
    RUNTIME_METHOD(equals)
    RUNTIME_METHOD(setTo)
    RUNTIME_METHOD(offset)
    RUNTIME_METHOD(inflate)
    RUNTIME_METHOD(setEmpty)
    RUNTIME_CONSTRUCTOR(double, double, double, double)
RUNTIME_CLASS_TABLE_END(Rectangle)

RUNTIME_CLASS_TABLE(Matrix, "openfl.geom.Matrix")
    RUNTIME_FIELD(a)
    RUNTIME_FIELD(b)
    RUNTIME_FIELD(c)
    RUNTIME_FIELD(d)
    RUNTIME_FIELD(tx)
    RUNTIME_FIELD(ty)
    RUNTIME_METHOD(identity)
    RUNTIME_METHOD(setTo)
    RUNTIME_METHOD(translate)
    RUNTIME_METHOD(scale)
    RUNTIME_METHOD(rotate)
    RUNTIME_METHOD(concat)
    RUNTIME_METHOD(invert)
    RUNTIME_METHOD(createBox, 0.0, 0.0, 0.0)
    RUNTIME_METHOD(createGradientBox, 0.0, 0.0, 0.0)
    RUNTIME_METHOD(transformPoint)
    RUNTIME_METHOD(deltaTransformPoint)
    RUNTIME_METHOD(transformRect)
    RUNTIME_METHOD(equals)
    RUNTIME_METHOD(isIdentity)
    RUNTIME_CONSTRUCTOR(double, double, double, double, double, double)
    RUNTIME_CONSTRUCTOR_DEFAULTS(1.0, 0.0, 0.0, 1.0, 0.0, 0.0)
RUNTIME_CLASS_TABLE_END(Matrix)

}  // namespace platform
