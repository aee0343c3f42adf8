#pragma once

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
        auto* view = dynamic_cast<T*>(getNextObject().get());
        if (!view) throw TdxError("Record list element is a " + obj->toString() + ", not the class asked for");
        return *view;
    }


    TdxObjectPtr obj;
};

}  // namespace tdx
