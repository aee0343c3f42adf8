/*
 * Gives access by name to the display properties, for callers that hold only a name and a Dynamic
 * value. Both directions ask the class tables first, then compare against the built-in names, and
 * hand whatever is left to the runtime's own lookup. Writes go through the ordinary setters, so
 * their wrapping and clamping apply here too.
 */
#include <cmath>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "runtime/ClassInfo.h"
#include "runtime/Dynamic.h"

namespace platform {

using runtime::Dynamic;

namespace {
bool inTables(runtime::Object& o, std::string_view name) {
    const runtime::ClassInfo& c = o.classInfo();
    return c.lookupField(name) || c.lookupMethod(name);
}
}  // namespace

Dynamic DisplayObject::getFieldByName(std::string_view n) {
    // A class that declares its own member called "x", say, gets that one instead of the display
    // property.
    if (inTables(*this, n)) return getFieldFromTable(n);
    if (n == "x") return x_;
    if (n == "y") return y_;
    if (n == "scaleX") return scaleX_;
    if (n == "scaleY") return scaleY_;
    if (n == "rotation") return rotation_;
    if (n == "alpha") return alpha();
    if (n == "visible") return visible_;
    if (n == "name") return Dynamic(name_);
    if (n == "width") return width();
    if (n == "height") return height();
    if (n == "blendMode") return static_cast<std::int32_t>(blend_);
    if (n == "parent") {
        if (!parent_) return {};
        // parent_ is a raw pointer, so an owning one is obtained from the object itself.
        return Dynamic(parent_->weak_from_this().lock());
    }
    if (isInteractive()) {
        // The static_cast relies on isInteractive() being true only for classes derived from
        // InteractiveObject.
        auto* io = static_cast<InteractiveObject*>(this);
        if (n == "mouseEnabled") return io->mouseEnabled();
    }
    if (auto* c = asContainer()) {
        if (n == "mouseChildren") return c->mouseChildren();
        if (n == "numChildren") return static_cast<std::int32_t>(c->numChildren());
    }
    return getFieldFromTable(n);
}

Dynamic DisplayObject::setFieldByName(std::string_view n, const Dynamic& v) {
    if (inTables(*this, n)) return runtime::Object::setFieldByName(n, v);
    if (n == "x") setX(v.toFloat());
    else if (n == "y") setY(v.toFloat());
    else if (n == "scaleX") setScaleX(v.toFloat());
    else if (n == "scaleY") setScaleY(v.toFloat());
    else if (n == "rotation") setRotation(v.toFloat());
    else if (n == "alpha") setAlpha(v.toFloat());
    else if (n == "visible") setVisible(v.toBool());
    else if (n == "name") setName(v.isNull() ? std::string() : v.toText());
    else if (n == "width") setWidth(v.toFloat());
    else if (n == "height") setHeight(v.toFloat());
    else if (n == "blendMode") {
        // Codes outside the kit's set, and null, draw normally.
        int code = v.isNumber() ? v.toInt() : 10;
        // The range check comes before the cast, so blend_ only receives declared codes from here:
        // 14 is kept, 15 becomes NORMAL.
        setBlendMode(code >= 0 && code <= 14 ? static_cast<BlendMode>(code) : BlendMode::NORMAL);
    } else if (n == "mouseEnabled" && isInteractive()) static_cast<InteractiveObject*>(this)->setMouseEnabled(v.toBool());
    else if (n == "mouseChildren" && asContainer()) asContainer()->setMouseChildren(v.toBool());
    else return runtime::Object::setFieldByName(n, v);
    // Returns the value passed in, not the one stored: setting rotation to 270 returns 270, while
    // a later read gives -90.
    return v;
}

}  // namespace platform
