/*
 * Steps through a list of dynamic values, with the decoding and encoding left to TdxDynamicHelper.
 * Reads and writes share one cursor, elementAddress, which moves on only after the helper returns,
 * so a call that throws leaves it on the same element.
 */
#pragma once

#include "tdx/core/TdxTypes.h"
#include "tdx/io/TdxDynamicHelper.h"
#include "tdx/io/TdxListBase.h"

namespace tdx {

/// A list of dynamic values (8 bytes each).
class TdxDynamicList : public TdxListBase {
    RUNTIME_CLASS(TdxDynamicList, TdxListBase)
    explicit TdxDynamicList(TdxIOPtr data) : TdxListBase(std::move(data), TdxTypes::DYNAMIC) {}

    TdxValue readObject() {
        auto v = TdxDynamicHelper::readDynamic(data, elementAddress);
        elementAddress += elementSize;
        return v;
    }
    TdxValue readObjectUsingPool(const TdxObjectPoolPtr& pool) {
        // Record elements of one type share the pool's view, so a record returned here moves when
        // the next one of its type is read.
        auto v = TdxDynamicHelper::readDynamicUsingPool(data, elementAddress, pool);
        elementAddress += elementSize;
        return v;
    }
    void writeObject(const TdxValue& v) {
        TdxDynamicHelper::writeDynamic(data, elementAddress, v);
        elementAddress += elementSize;
    }
};

}  // namespace tdx
