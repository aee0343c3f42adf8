#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include <utility>

#include "tdx/core/ComposedType.h"
#include "tdx/io/TdxListBase.h"
#include "tdx/io/TdxIO.h"

namespace tdx {

/// Counts of what a walk met.
struct TdxWalkCounts {
    std::int64_t records = 0;
    std::int64_t lists = 0;
    std::int64_t values = 0;
};

/// Reads everything reachable from a file's root, through the list views and
/// dynamic values: every record's fields by its type, every list's elements.
/// Each list block and each record reached through a dynamic value is walked
/// once, so blocks shared or holding themselves end the walk; nesting deeper
/// than the limit fails. Used to check a whole file, by the tests and tools.
class TdxWalker {
public:
    explicit TdxWalker(TdxIOPtr data, int maxDepth = 64) : data(std::move(data)), maxDepth(maxDepth) {}

    TdxWalkCounts walkRoot();
    void walkDynamic(Address address, int depth);
    void walkList(Address listAddress, int depth);
    void walkRecord(Address address, const ComposedType& type, int depth);

    const TdxWalkCounts& counts() const { return counts_; }

private:
    struct KeyHash {
        std::size_t operator()(const std::pair<Address, const void*>& k) const {
            return std::hash<Address>()(k.first) * 31 + std::hash<const void*>()(k.second);
        }
    };
    bool firstVisit(Address address, const void* kind) { return seen.insert({address, kind}).second; }
    void enter(int depth) const;

    TdxIOPtr data;
    int maxDepth;
    TdxWalkCounts counts_;
    std::unordered_set<std::pair<Address, const void*>, KeyHash> seen;
    std::unordered_map<const ComposedType*, std::vector<TdxFieldPtr>> fieldsByType;
    // One list view per nesting depth and element type, re-seated for each
    // list met there, so that a walk makes no view per list.
    std::unordered_map<std::pair<Address, const void*>, std::shared_ptr<TdxListBase>, KeyHash> listViews;
};

}  // namespace tdx
