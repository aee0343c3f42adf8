// The facade's readers of the error log and its memory figures.

#include <cstdint>
#include <cstdio>
#include <string>

#include <unistd.h>

#include "game/facade/BrenicEngine.h"
#include "game/facade/BrenicIsometric.h"
#include "game/render/DrawStack.h"

namespace game::facade {

using render::DrawStack;

// Gives access to the error log that DrawStack keeps and to the memory held by the process. The
// error methods read or reset DrawStack's static fields, and userError reports through
// brenicError. The memory is measured when rammb is called, while ramusage repeats the figure that
// updateramusage last stored.
std::string BrenicEngine::errorCodes() { return DrawStack::errorCodeListing(); }

bool BrenicEngine::errorState() { return DrawStack::errorState; }

bool BrenicEngine::hasErrors() { return DrawStack::errorState; }

runtime::ListPtr BrenicEngine::errors() { return DrawStack::errorStrings; }

void BrenicEngine::resetErrors() { DrawStack::resetErrors(); }

void BrenicEngine::userError(const std::string& code, const std::string& message) {
    BrenicIsometric::brenicError(code, message);
}

std::int32_t BrenicEngine::rammb() {
    // The resident set: the memory the process holds at the moment.
    long long pages = 0;
    long long resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        // The file counts in pages, and its second number is the resident set. If both numbers
        // cannot be read, the count goes back to 0 and the method answers 0.
        if (std::fscanf(f, "%lld %lld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (resident <= 0 || pageSize <= 0) return 0;
    const long long bytes = resident * pageSize;
    // Fractions are dropped: 25600 pages of 4096 bytes are 104857600 bytes, which gives 100.
    return static_cast<std::int32_t>(bytes / 1024 / 1024);
}

std::int32_t BrenicEngine::ramusage() { return storedRamUsage; }

void BrenicEngine::updateramusage() { storedRamUsage = rammb(); }

}  // namespace game::facade
