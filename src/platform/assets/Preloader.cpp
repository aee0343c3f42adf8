/*
 * Gathers the preload ids of its libraries into one queue, then works through it in time slices.
 * load must come before update does anything, and libraries added after load are not picked up.
 */
#include "platform/assets/Preloader.h"

#include <chrono>

namespace platform {

void Preloader::addLibrary(AssetLibraryPtr library) {
    if (library) libraries_.push_back(std::move(library));
}

void Preloader::load() {
    if (started_) return;
    started_ = true;
    for (auto& lib : libraries_)
        for (auto& id : lib->preloadIds()) {
            uint64_t size = lib->sizeOf(id);
            items_.push_back({lib, id, size});
            total_ += size;
        }
}

void Preloader::update(double budgetMs) {
    if (!started_ || complete_) return;
    auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    do {
        if (next_ >= items_.size()) break;
        // next_ moves on before the load, so a failed asset is not tried again.
        Item& it = items_[next_++];
        if (!it.library->preloadOne(it.id)) failures_.push_back(it.id);
        loaded_ += it.size;
        // Handlers run from a copy, so they may change the list meanwhile.
        auto progress = onProgress;
        for (auto& f : progress)
            if (f) f(loaded_, total_);
    } while (elapsed() < budgetMs);
    if (next_ >= items_.size()) {
        // Set before the handlers, so an update called from one returns at once.
        complete_ = true;
        auto done = onComplete;
        for (auto& f : done)
            if (f) f();
    }
}

}  // namespace platform
