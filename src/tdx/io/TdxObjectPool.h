#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/Class.h"

#include "tdx/core/TdxObject.h"
#include "tdx/core/TdxType.h"

namespace tdx {

/// One record view per record type, made for the data source of its first
/// use and re-seated by every pooled read of that type. A map keyed by the
/// type object; by name it is read only, entries coming from pooled reads.
class TdxObjectPool : public runtime::Object {
    RUNTIME_CLASS(TdxObjectPool, runtime::Object)
    /// The pooled view of `type`, or null.
    TdxObjectPtr get(const TdxTypePtr& type) const {
        auto it = views.find(type.get());
        return it == views.end() ? nullptr : it->second.view;
    }
    bool exists(const TdxTypePtr& type) const { return views.count(type.get()) != 0; }
    std::vector<TdxTypePtr> keys() const {
        std::vector<TdxTypePtr> out;
        out.reserve(views.size());
        for (const auto& [key, entry] : views) out.push_back(entry.type);
        return out;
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
