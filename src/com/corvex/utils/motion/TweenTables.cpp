#include "com/corvex/utils/motion/TweenFloat.h"
#include "com/corvex/utils/motion/TweenManager.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"

namespace com::corvex::utils::motion {

using runtime::Dynamic;
using runtime::List;
using runtime::Object;

namespace {

Dynamic callbackValue(const TweenObject::Callback& cb) {
    if (!cb) return {};
    return runtime::makeFunction([cb](const List&) { cb(); }, 0);
}

TweenObject::Callback fromValue(const Dynamic& v) {
    auto fn = v.function();
    if (!fn) return nullptr;
    return [fn] { fn->call({}); };
}

Dynamic self(Object* o) { return Dynamic(std::static_pointer_cast<Object>(o->shared_from_this())); }

const Dynamic& arg(const List& a, std::size_t i) {
    static const Dynamic none;
    return i < a.size() ? a[i] : none;
}

std::shared_ptr<EasingFunction> easingArg(const Dynamic& v) { return v.objectAs<EasingFunction>(); }

runtime::ListPtr snapshot(const std::vector<TweenObjectPtr>& l) {
    auto out = std::make_shared<List>();
    for (auto& t : l) out->push_back(Dynamic(t));
    return out;
}

std::vector<TweenObjectPtr> tweensOf(const Dynamic& v) {
    std::vector<TweenObjectPtr> out;
    if (auto l = v.list())
        for (auto& e : *l)
            if (auto t = e.objectAs<TweenObject>()) out.push_back(t);
    return out;
}

}  // namespace

Dynamic TweenObject::getFieldByName(std::string_view name) {
    if (name == "onUpdate") return callbackValue(onUpdate);
    if (name == "onComplete") return callbackValue(onComplete);
    return getFieldFromTable(name);
}

Dynamic TweenObject::setFieldByName(std::string_view name, const Dynamic& value) {
    if (name == "onUpdate") {
        onUpdate = fromValue(value);
        return value;
    }
    if (name == "onComplete") {
        onComplete = fromValue(value);
        return value;
    }
    return Object::setFieldByName(name, value);
}

RUNTIME_CLASS_TABLE(TweenObject, "com.corvex.utils.motion.TweenObject")
    RUNTIME_FIELD(easing)
    RUNTIME_FIELD(time)
    RUNTIME_FIELD(duration)
    RUNTIME_FIELD(active)
    RUNTIME_FIELD(paused)
    RUNTIME_FIELD(updated)
    RUNTIME_FIELD(finished)
    RUNTIME_METHOD(update)
    RUNTIME_METHOD(updateValue)
    .method("_tween", [](Object* o, const List& a) -> Dynamic {
        static_cast<TweenObject*>(o)->_tween(easingArg(arg(a, 0)), arg(a, 1).toInt());
        return {};
    }, 2)
    .method("doOnUpdate", [](Object* o, const List& a) -> Dynamic {
        static_cast<TweenObject*>(o)->doOnUpdate(fromValue(arg(a, 0)));
        return self(o);
    }, 1)
    .method("doOnComplete", [](Object* o, const List& a) -> Dynamic {
        static_cast<TweenObject*>(o)->doOnComplete(fromValue(arg(a, 0)));
        return self(o);
    }, 1)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(TweenObject)

RUNTIME_CLASS_TABLE(TweenFloat, "com.corvex.utils.motion.TweenFloat")
    RUNTIME_FIELD(startValue)
    RUNTIME_FIELD(endValue)
    RUNTIME_FIELD(value)
    .method("tween", [](Object* o, const List& a) -> Dynamic {
        static_cast<TweenFloat*>(o)->tween(arg(a, 0).toFloat(), arg(a, 1).toFloat(), easingArg(arg(a, 2)),
                                           arg(a, 3).toInt());
        return self(o);
    }, 4)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(TweenFloat)

RUNTIME_CLASS_TABLE(TweenFloat2, "com.corvex.utils.motion.TweenFloat2")
    RUNTIME_FIELD(startValue1)
    RUNTIME_FIELD(endValue1)
    RUNTIME_FIELD(value1)
    RUNTIME_FIELD(startValue2)
    RUNTIME_FIELD(endValue2)
    RUNTIME_FIELD(value2)
    .method("tween", [](Object* o, const List& a) -> Dynamic {
        static_cast<TweenFloat2*>(o)->tween(arg(a, 0).toFloat(), arg(a, 1).toFloat(), arg(a, 2).toFloat(),
                                            arg(a, 3).toFloat(), easingArg(arg(a, 4)), arg(a, 5).toInt());
        return self(o);
    }, 6)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(TweenFloat2)

RUNTIME_CLASS_TABLE(TweenTimer, "com.corvex.utils.motion.TweenTimer")
    .method("tween", [](Object* o, const List& a) -> Dynamic {
        static_cast<TweenTimer*>(o)->tween(arg(a, 0).toInt());
        return self(o);
    }, 1)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(TweenTimer)

// The lists read by name as lists of the tweens they hold at that moment,
// and can be replaced by a list of tweens.
RUNTIME_CLASS_TABLE(TweenManager, "com.corvex.utils.motion.TweenManager")
    .staticField("activeObjects", [] { return Dynamic(snapshot(TweenManager::activeObjects)); },
                 [](const Dynamic& v) {
                     auto finished = TweenManager::finishedObjects;
                     TweenManager::resetStatics();
                     TweenManager::finishedObjects = std::move(finished);
                     for (auto& t : tweensOf(v)) TweenManager::markActive(t);
                 })
    .staticField("finishedObjects", [] { return Dynamic(snapshot(TweenManager::finishedObjects)); },
                 [](const Dynamic& v) { TweenManager::finishedObjects = tweensOf(v); })
    RUNTIME_STATIC_METHOD(update)
    RUNTIME_STATIC_METHOD(markActive)
    RUNTIME_STATIC_METHOD(finish)
    RUNTIME_STATIC_METHOD(cancel)
    RUNTIME_STATIC_METHOD(timer)
    RUNTIME_STATIC_METHOD(resetStatics)
RUNTIME_CLASS_TABLE_END(TweenManager)

}  // namespace com::corvex::utils::motion
