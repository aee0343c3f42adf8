#include "runtime/Statics.h"

#include <algorithm>
#include <vector>

namespace runtime {

namespace {
struct ResetEntry {
    int order;
    void (*reset)();
    std::string_view name;
};

std::vector<ResetEntry>& resets() {
    static std::vector<ResetEntry> r;
    return r;
}
}  // namespace

void registerStaticsReset(int order, void (*reset)(), std::string_view name) {
    auto& r = resets();
    // Kept sorted: after every entry of the same or a lower order.
    auto at = std::upper_bound(r.begin(), r.end(), order, [](int o, const ResetEntry& e) { return o < e.order; });
    r.insert(at, ResetEntry{order, reset, name});
}

void resetAllStatics() {
    // A copy: a reset may register another class for the first time.
    std::vector<ResetEntry> run = resets();
    for (const ResetEntry& e : run) e.reset();
}

}  // namespace runtime
