#pragma once

#include <type_traits>
#include <typeinfo>

#include "tdx/core/TdxError.h"
#include "tdx/io/TdxListBase.h"

namespace tdx {

/// A list of records read through one element view, re-seated on each
/// element: a caller copies what it needs before it asks for the next one.
class TdxList : public TdxListBase {
    RUNTIME_CLASS(TdxList, TdxListBase)
    TdxList(TdxIOPtr data, TdxTypePtr elementType, TdxObjectPtr elementView)
        : TdxListBase(std::move(data), std::move(elementType)), obj(std::move(elementView)) {}

    /// The element view, moved to the element at the cursor.
    const TdxObjectPtr& getNextObject() {
        if (!obj) throw TdxError("Record list has no element view");
        obj->setAddress(elementAddress);
        elementAddress += elementSize;
        return obj;
    }

    /// getNextObject as the element class `T`.
    template <class T>
    T& next() {
        // The view is checked once; it only changes when it is replaced (the
        // one checked is held, so a new view never takes its place unseen).
        // A view of exactly `T`, where `T` moves as every record view does,
        // is moved without the virtual call: two compares, `plainAs_` being
        // set only for such a view.
        if (obj.get() == plainView_ && plainAs_ == &typeid(T)) [[likely]] {
            obj->TdxObject::setAddress(elementAddress);
            elementAddress += elementSize;
            return static_cast<T&>(*obj);
        }
        return nextChecked<T>();
    }

    /// The element view is held by this list alone (it holds it twice once
    /// it has been checked) and keeps no view held elsewhere.
    bool viewsHeldOnlyHere() const override {
        if (!obj) return true;
        return obj.use_count() <= (checkedView_ == obj ? 2 : 1) && obj->viewsHeldOnlyHere();
    }

    TdxObjectPtr obj;

private:
    /// next() through the element view's own setAddress, checking it as a
    /// `T` first when it is not the view checked last.
    template <class T>
    [[gnu::noinline]] T& nextChecked() {
        const TdxObjectPtr& view = getNextObject();
        if (view != checkedView_ || checkedAs_ != &typeid(T)) {
            if (!dynamic_cast<T*>(view.get()))
                throw TdxError("Record list element is a " + obj->toString() + ", not the class asked for");
            checkedView_ = view;
            checkedAs_ = &typeid(T);
            const TdxObject& seen = *view;
            const bool plain = typeid(seen) == typeid(T) &&
                               std::is_same_v<decltype(&T::setAddress), void (TdxObject::*)(Address)>;
            plainView_ = plain ? view.get() : nullptr;
            plainAs_ = plain ? &typeid(T) : nullptr;
        }
        return static_cast<T&>(*view);
    }

    TdxObjectPtr checkedView_;
    const std::type_info* checkedAs_ = nullptr;
    /// The view checked, and the class it was checked as, when next() may
    /// move it in place; both null otherwise.
    const TdxObject* plainView_ = nullptr;
    const std::type_info* plainAs_ = nullptr;
};

}  // namespace tdx
