#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/assets/AssetLibrary.h"

namespace platform {

/// Loads the preload sets of its libraries a little each frame and reports
/// progress (bytes loaded, bytes in total) and, once, completion. The frame
/// loop calls `update`; handlers run inside it, on the main thread. An asset
/// that fails to load is counted as done (its failure shows when it is used).
class Preloader {
public:
    std::vector<std::function<void(uint64_t loaded, uint64_t total)>> onProgress;
    std::vector<std::function<void()>> onComplete;

    void addLibrary(AssetLibraryPtr library);
    /// Collects what to load; completion may come in the first `update`.
    void load();
    /// Loads for about `budgetMs` milliseconds, at least one asset.
    void update(double budgetMs = 8.0);

    bool started() const { return started_; }
    bool complete() const { return complete_; }
    uint64_t bytesLoaded() const { return loaded_; }
    uint64_t bytesTotal() const { return total_; }
    /// Ids that failed to load.
    const std::vector<std::string>& failures() const { return failures_; }

private:
    struct Item {
        AssetLibraryPtr library;
        std::string id;
        uint64_t size;
    };
    std::vector<AssetLibraryPtr> libraries_;
    std::vector<Item> items_;
    size_t next_ = 0;
    uint64_t loaded_ = 0, total_ = 0;
    bool started_ = false, complete_ = false;
    std::vector<std::string> failures_;
};

}  // namespace platform
