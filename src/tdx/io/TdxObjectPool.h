#pragma once

#include <memory>
#include <unordered_map>

#include "runtime/Class.h"

#include "tdx/core/TdxObject.h"
#include "tdx/core/TdxType.h"

namespace tdx {

/// One record view per record type, made for the data source of its first
/// use and re-seated by every pooled read of that type.
class TdxObjectPool : public runtime::Object {
    RUNTIME_CLASS(TdxObjectPool, runtime::Object)
    /// The pooled view of `type`, or null.
    TdxObjectPtr find(const TdxTypePtr& type) const {
        auto it = views.find(type.get());
        return it == views.end() ? nullptr : it->second.view;
    }
    void put(const TdxTypePtr& type, TdxObjectPtr view) { views[type.get()] = {type, std::move(view)}; }
    std::size_t size() const { return views.size(); }

private:
    struct Entry {
        TdxTypePtr type;  // keeps the key's object alive
        TdxObjectPtr view;
    };
    std::unordered_map<const TdxType*, Entry> views;
};

using TdxObjectPoolPtr = std::shared_ptr<TdxObjectPool>;

}  // namespace tdx
