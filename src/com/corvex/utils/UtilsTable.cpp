/*
 * Registers the static members of Utils in the runtime's class table, so they can be reached by a
 * string name. Methods whose signatures fit are entered directly; those with default arguments or
 * callbacks go through the byName_ wrappers. A wrapper takes optionals and runtime function
 * pointers, fills in the defaults, turns the function into a std::function and forwards to the
 * Utils method. The time, volume and pan fields are entered with accessors, so a write by name
 * runs the matching setter.
 */
#include <optional>

#include "com/corvex/utils/Utils.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/Statics.h"

namespace com::corvex::utils {

using runtime::Dynamic;
using runtime::FunctionPtr;
using runtime::ListPtr;
using runtime::ObjectPtr;
using runtime::TextMapPtr;
using OptD = std::optional<double>;
using OptB = std::optional<bool>;
using OptI = std::optional<int32_t>;
using ContainerPtr = std::shared_ptr<platform::DisplayObjectContainer>;

namespace {
// Adapts a runtime function to the std::function that Utils expects. A null f gives an empty
// std::function, which the save, load and flush methods test before calling; a lambda around a
// null f would pass that test and then fail. The lambda holds its own copy of f, so the callback
// stays valid after the wrapper returns.
std::function<void(bool)> callbackOf(const FunctionPtr& f) {
    if (!f) return nullptr;
    return [f](bool ok) { f->call({Dynamic(ok)}); };
}

// The defaults differ by position: len falls back to 1, while x and y fall back to 0. An explicit
// 0 for len is kept, because value_or replaces only an empty optional.
auto byName_angleXY(const ObjectPtr& o, double a, OptD len, OptD x, OptD y) {
        Utils::angleXY(o, a, len.value_or(1), x.value_or(0), y.value_or(0));
    }

// A missing d becomes 0 here, whereas byName_stepTowards uses 1.
auto byName_anchorTo(const ObjectPtr& o, const ObjectPtr& a, OptD d) {
        Utils::anchorTo(o, a, d.value_or(0));
    }

auto byName_clampInRect(const ObjectPtr& o, double x, double y, double w, double h, OptD m) {
        Utils::clampInRect(o, x, y, w, h, m.value_or(0));
    }

// A missing t is passed as 1, not 0; byName_colorLerp does the same.
auto byName_lerp(double a, double b, OptD t) { return Utils::lerp(a, b, t.value_or(1)); }

// Called with only o and a, this forwards an angle of 0 and rel as true.
auto byName_rotateAround(const ObjectPtr& o, const ObjectPtr& a, OptD ang, OptB rel) {
        Utils::rotateAround(o, a, ang.value_or(0), rel.value_or(true));
    }

auto byName_stepTowards(const ObjectPtr& o, double x, double y, OptD d) {
        Utils::stepTowards(o, x, y, d.value_or(1));
    }

auto byName_colorLerp(int32_t a, int32_t b, OptD t) { return Utils::colorLerp(a, b, t.value_or(1)); }

// Each channel defaults on its own, so a call with just r = 255 forwards (255, 0, 0).
auto byName_getColorRGB(OptI r, OptI g, OptI b) {
        return Utils::getColorRGB(r.value_or(0), g.value_or(0), b.value_or(0));
    }

// A missing coordinate is sent as 0; it does not mean "leave this axis as it is".
auto byName_setCamera(OptD x, OptD y) { Utils::setCamera(x.value_or(0), y.value_or(0)); }

// The null test on fn sits inside the lambda, so applyToAllChildren receives a callable even when
// no function was given. Each child is boxed in a Dynamic as the single argument.
auto byName_applyToAllChildren(const ContainerPtr& c, const FunctionPtr& fn) {
        Utils::applyToAllChildren(c, [fn](const std::shared_ptr<platform::DisplayObject>& d) {
            if (fn) fn->call({Dynamic(d)});
        });
    }

// loop is true unless the caller passes false; byName_prev keeps the same default, so the two stay
// symmetrical.
auto byName_next(const Dynamic& c, const ListPtr& o, OptB loop) {
        return Utils::next(c, o, loop.value_or(true));
    }

auto byName_prev(const Dynamic& c, const ListPtr& o, OptB loop) {
        return Utils::prev(c, o, loop.value_or(true));
    }

// Copies the integers from Utils::frames, in order, into a new runtime List, the form in which
// callers by name receive a sequence. The caller gets a fresh list on each call.
auto byName_frames(int32_t from, int32_t to, OptI skip) {
        auto out = std::make_shared<runtime::List>();
        for (int32_t v : Utils::frames(from, to, skip.value_or(0))) out->push_back(v);
        return out;
    }

// The null test belongs here because Utils::flushSharedObject uses so without one. With a null so
// the callback is not called, not even with false.
auto byName_flushSharedObject(const platform::SharedObjectPtr& so, const FunctionPtr& cb) {
        if (so) Utils::flushSharedObject(so, callbackOf(cb));
    }

// A null cb is allowed: callbackOf makes it an empty function and the map is still saved, only
// without a report.
auto byName_saveMap(const TextMapPtr& m, const std::string& name, const FunctionPtr& cb) {
        Utils::saveMap(m, name, callbackOf(cb));
    }

auto byName_loadMap(const TextMapPtr& m, const std::string& name, const FunctionPtr& cb) {
        Utils::loadMap(m, name, callbackOf(cb));
    }

auto byName_convertLegacySharedObject(const std::string&, OptB) {}

}  // namespace

// Called by name, an argument left out or null takes its default.
RUNTIME_CLASS_TABLE(Utils, "com.corvex.utils.Utils")
    RUNTIME_STATIC_FIELD(width)
    RUNTIME_STATIC_FIELD(height)
    RUNTIME_STATIC_FIELD(elapsed)
    RUNTIME_STATIC_FIELD(rate)
    .staticField("time", [] { return Dynamic(Utils::time); }, [](const Dynamic& v) { Utils::set_time(v.toFloat()); })
    RUNTIME_STATIC_FIELD(_time)
    RUNTIME_STATIC_FIELD(_volume)
    RUNTIME_STATIC_FIELD(_pan)
    .staticField("volume", [] { return Dynamic(Utils::get_volume()); },
                 [](const Dynamic& v) { Utils::set_volume(v.toFloat()); })
    .staticField("pan", [] { return Dynamic(Utils::get_pan()); }, [](const Dynamic& v) { Utils::set_pan(v.toFloat()); })
    RUNTIME_STATIC_FIELD(camera)
    RUNTIME_STATIC_FIELD(point)
    RUNTIME_STATIC_FIELD(point2)
    RUNTIME_STATIC_FIELD(zero)
    RUNTIME_STATIC_FIELD(bounds)
    RUNTIME_STATIC_FIELD(stage)
    RUNTIME_STATIC_FIELD(rect)
    RUNTIME_STATIC_FIELD(matrix)
    RUNTIME_STATIC_FIELD(sprite)
    RUNTIME_STATIC_FIELD(_bitmap)
    RUNTIME_STATIC_METHOD(angle)
    .staticMethod<&byName_angleXY>("angleXY")
    .staticMethod<&byName_anchorTo>("anchorTo")
    RUNTIME_STATIC_METHOD(approach)
    RUNTIME_STATIC_METHOD(clamp)
    .staticMethod<&byName_clampInRect>("clampInRect")
    RUNTIME_STATIC_METHOD(distance)
    RUNTIME_STATIC_METHOD(distanceSquared)
    RUNTIME_STATIC_METHOD(distanceRectPoint)
    RUNTIME_STATIC_METHOD(distanceRects)
    RUNTIME_STATIC_METHOD(getAnchorPoint)
    .staticMethod<&byName_lerp>("lerp")
    .staticMethod<&byName_rotateAround>("rotateAround")
    RUNTIME_STATIC_METHOD(scale)
    RUNTIME_STATIC_METHOD(scaleClamp)
    RUNTIME_STATIC_METHOD(sign)
    .staticMethod<&byName_stepTowards>("stepTowards")
    .staticMethod<&byName_colorLerp>("colorLerp")
    RUNTIME_STATIC_METHOD(convertColor)
    RUNTIME_STATIC_METHOD(getRed)
    RUNTIME_STATIC_METHOD(getGreen)
    RUNTIME_STATIC_METHOD(getBlue)
    .staticMethod<&byName_getColorRGB>("getColorRGB")
    .staticMethod<&byName_setCamera>("setCamera")
    RUNTIME_STATIC_METHOD(resetCamera)
    RUNTIME_STATIC_METHOD(removeAllChildren)
    RUNTIME_STATIC_METHOD(removeAllTiles)
    .staticMethod<&byName_applyToAllChildren>("applyToAllChildren")
    RUNTIME_STATIC_METHOD(demouse)
    RUNTIME_STATIC_METHOD(indexOf)
    RUNTIME_STATIC_METHOD(contains)
    RUNTIME_STATIC_METHOD(removeValueFromArray)
    RUNTIME_STATIC_METHOD(clear)
    .staticMethod<&byName_next>("next")
    .staticMethod<&byName_prev>("prev")
    RUNTIME_STATIC_METHOD(swap)
    .staticMethod<&byName_frames>("frames")
    RUNTIME_STATIC_METHOD(copyMap)
    RUNTIME_STATIC_METHOD(mapCount)
    RUNTIME_STATIC_METHOD(mapContainsValue)
    RUNTIME_STATIC_METHOD(mapToList)
    RUNTIME_STATIC_METHOD(timeFlag)
    RUNTIME_STATIC_METHOD(set_time)
    RUNTIME_STATIC_METHOD(get_volume)
    RUNTIME_STATIC_METHOD(set_volume)
    RUNTIME_STATIC_METHOD(get_pan)
    RUNTIME_STATIC_METHOD(set_pan)
    RUNTIME_STATIC_METHOD(toBoolean)
    RUNTIME_STATIC_METHOD(resetStatics)
    RUNTIME_STATIC_METHOD(saveToSharedObject)
    RUNTIME_STATIC_METHOD(loadFromSharedObject)
    .staticMethod<&byName_flushSharedObject>("flushSharedObject")
    .staticMethod<&byName_saveMap>("saveMap")
    .staticMethod<&byName_loadMap>("loadMap")
    .staticMethod<&byName_convertLegacySharedObject>("convertLegacySharedObject")
    RUNTIME_STATIC_METHOD(clone)
    RUNTIME_STATIC_METHOD(getConfigText)
    RUNTIME_STATIC_METHOD(loadText)
RUNTIME_CLASS_TABLE_END(Utils)

RUNTIME_STATICS_RESET(Utils, 100)

}  // namespace com::corvex::utils
