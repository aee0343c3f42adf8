/*
 * Exposes the tween classes and their manager to access by name, and converts tween callbacks
 * between their own type and dynamic values. The conversion is specialised ahead of the tables
 * because C++ requires a specialisation to be declared before its first use, and the tables name
 * fields and methods of that type.
 */
#include <algorithm>

#include "com/corvex/utils/motion/TweenFloat.h"
#include "com/corvex/utils/motion/TweenManager.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"

// A tween's callback by name: a callable value, read back as the value given.
template <>
struct runtime::Convert<com::corvex::utils::motion::TweenObject::Callback> {
    using Callback = com::corvex::utils::motion::TweenObject::Callback;
    using Fn = std::function<void()>;
    // An empty function becomes a null callback, so that the test in TweenObject::update skips it
    // instead of calling nothing.
    static Callback from(const Dynamic& v) {
        Fn f = Convert<Fn>::from(v);
        if (!f) return nullptr;
        return Callback(std::move(f));
    }
    // Hands back the stored function itself. A callback without one reads as null, not as a
    // function that would throw when called.
    static Dynamic to(const Callback& c) { return c ? Convert<Fn>::to(*c.function()) : Dynamic(); }
    // Null passes too, since it is what a tween without a handler reads as: a value that was read
    // can be written back.
    static bool accepts(const Dynamic& v) { return v.isNull() || v.isFunction(); }
};

namespace com::corvex::utils::motion {

// The list bookkeeping, listedCount_ and listedGeneration_, has no entry in this table and stays
// between the tween and its manager. A new member of TweenObject needs its own entry here.
RUNTIME_CLASS_TABLE(TweenObject, "com.corvex.utils.motion.TweenObject")
    RUNTIME_FIELD(easing)
    RUNTIME_FIELD(time)
    RUNTIME_FIELD(duration)
    RUNTIME_FIELD(active)
    RUNTIME_FIELD(paused)
    RUNTIME_FIELD(updated)
    RUNTIME_FIELD(finished)
    RUNTIME_FIELD_UNLISTED(onUpdate)
    RUNTIME_FIELD_UNLISTED(onComplete)
    RUNTIME_METHOD(update)
    RUNTIME_METHOD(updateValue)
    RUNTIME_METHOD(_tween)
    RUNTIME_METHOD(doOnUpdate)
    RUNTIME_METHOD(doOnComplete)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(TweenObject)

RUNTIME_CLASS_TABLE(TweenFloat, "com.corvex.utils.motion.TweenFloat")
    RUNTIME_FIELD(startValue)
    RUNTIME_FIELD(endValue)
    RUNTIME_FIELD(value)
    RUNTIME_METHOD(tween)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(TweenFloat)

RUNTIME_CLASS_TABLE(TweenFloat2, "com.corvex.utils.motion.TweenFloat2")
    RUNTIME_FIELD(startValue1)
    RUNTIME_FIELD(endValue1)
    RUNTIME_FIELD(value1)
    RUNTIME_FIELD(startValue2)
    RUNTIME_FIELD(endValue2)
    RUNTIME_FIELD(value2)
    RUNTIME_METHOD(tween)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(TweenFloat2)

RUNTIME_CLASS_TABLE(TweenTimer, "com.corvex.utils.motion.TweenTimer")
    RUNTIME_METHOD(tween)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(TweenTimer)

RUNTIME_CLASS_TABLE(TweenManager, "com.corvex.utils.motion.TweenManager")
    RUNTIME_STATIC_ACCESSOR(activeObjects, get_activeObjects, set_activeObjects)
    RUNTIME_STATIC_ACCESSOR(finishedObjects, get_finishedObjects, set_finishedObjects)
    RUNTIME_STATIC_METHOD(update)
    RUNTIME_STATIC_METHOD(markActive)
    RUNTIME_STATIC_METHOD(finish)
    RUNTIME_STATIC_METHOD(cancel)
    RUNTIME_STATIC_METHOD(timer)
    RUNTIME_STATIC_METHOD(resetStatics)
RUNTIME_CLASS_TABLE_END(TweenManager)

}  // namespace com::corvex::utils::motion
