#pragma once

#include <chrono>
#include <thread>

#include "platform/net/Socket.h"

namespace platform {

// Pumps the sockets until `done` holds; false when `timeoutMs` passes first.
template <class Pred>
bool pumpUntil(Pred done, int timeoutMs = 5000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        pumpSockets();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace platform
