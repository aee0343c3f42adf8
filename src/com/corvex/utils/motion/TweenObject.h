#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "com/corvex/utils/motion/EasingFunction.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/Object.h"

namespace com::corvex::utils::motion {

/// A run of whole milliseconds along an easing curve, advanced only by the
/// tween manager. Owners keep their tween and restart it with `tween` instead
/// of making new ones.
class TweenObject : public runtime::Object {
    RUNTIME_CLASS(TweenObject, runtime::Object)
    /// A callback that survives being replaced or cleared while it runs (a
    /// completion handler often clears or re-sets its own tween's handler).
    class Callback {
    public:
        Callback() = default;
        Callback(std::nullptr_t) {}
        template <class F, class = std::enable_if_t<std::is_invocable_v<F&>>>
        Callback(F f) : fn_(std::make_shared<const std::function<void()>>(std::move(f))) {
            if (!*fn_) fn_.reset();
        }
        explicit operator bool() const { return fn_ != nullptr; }
        /// The function held; null for none.
        const std::function<void()>* function() const { return fn_.get(); }
        void operator()() const {
            auto keep = fn_;
            (*keep)();
        }

    private:
        std::shared_ptr<const std::function<void()>> fn_;
    };

    std::shared_ptr<EasingFunction> easing;  ///< null until the first start
    int32_t time = 0;                        ///< ms since the last start
    int32_t duration = 0;                    ///< ms; a start with 0 makes it 1
    bool active = false;                     ///< listed as running by the manager
    bool paused = false;                     ///< held: advancing does nothing
    bool updated = false;   ///< advanced since its last start; cleared one manager update after it finished
    bool finished = false;  ///< reached its duration
    Callback onUpdate;      ///< after every advance, first of the two at the end
    Callback onComplete;    ///< once, when the run ends

    /// Starts or restarts the run; used by the subclasses' `tween`.
    void _tween(std::shared_ptr<EasingFunction> easing, int32_t duration);
    /// Advances by `elapsed` milliseconds; called only by the manager.
    void update(int32_t elapsed);
    /// Recomputes the tweened values from time, duration and easing.
    virtual void updateValue() {}

    TweenObject& doOnUpdate(Callback cb) { onUpdate = std::move(cb); return *this; }
    TweenObject& doOnComplete(Callback cb) { onComplete = std::move(cb); return *this; }


    /// Whether the manager's active list holds this tween.
    bool listed() const;

protected:
    /// Progress for the current time: easing applied to time / duration.
    double progress() const {
        return easing->apply(static_cast<double>(time) / static_cast<double>(duration));
    }

private:
    friend class TweenManager;
    // How often the active list holds this tween, valid for the list
    // generation noted (a reset of the lists starts a new generation).
    int listedCount_ = 0;
    uint32_t listedGeneration_ = 0;
};

using TweenObjectPtr = std::shared_ptr<TweenObject>;

}  // namespace com::corvex::utils::motion
