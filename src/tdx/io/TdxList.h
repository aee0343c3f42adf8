#pragma once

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
        const TdxObjectPtr& view = getNextObject();
        // The view is checked once; it only changes when it is replaced (the
        // one checked is held, so a new view never takes its place unseen).
        if (view != checkedView_ || checkedAs_ != &typeid(T)) {
            if (!dynamic_cast<T*>(view.get()))
                throw TdxError("Record list element is a " + obj->toString() + ", not the class asked for");
            checkedView_ = view;
            checkedAs_ = &typeid(T);
        }
        return static_cast<T&>(*view);
    }

    TdxObjectPtr obj;

private:
    TdxObjectPtr checkedView_;
    const std::type_info* checkedAs_ = nullptr;
};

}  // namespace tdx
