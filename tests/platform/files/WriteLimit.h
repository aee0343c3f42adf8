#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>

namespace platform {

/// For a forked child that stands for a process dying in the middle of a
/// write: from now on a write that would grow any file beyond `bytes` kills
/// the process (SIGXFSZ, without a core file), as a crash or a power cut
/// would end it. No seam in the writer is needed.
inline void dieOnWritesBeyond(uint64_t bytes) {
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    const rlimit size{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    ::setrlimit(RLIMIT_FSIZE, &size);
}

}  // namespace platform
