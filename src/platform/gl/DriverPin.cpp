/*
 * Lists the shared objects loaded at the moment, picks the graphics ones by file name and reopens
 * each with RTLD_NODELETE, so that a later dlclose cannot unmap it.
 */
#include "platform/gl/DriverPin.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string>
#include <vector>

namespace platform::gl {

namespace {

bool isGraphicsLibrary(const char* path) {
    const char* base = std::strrchr(path, '/');
    base = base ? base + 1 : path;
    // Prefixes are matched, so "libGL" also covers "libGLX.so.0"; drivers such as "swrast_dri.so"
    // are caught by their ending below.
    static const char* const prefixes[] = {"libGL", "libEGL", "libglapi", "libgallium", "libLLVM"};
    for (const char* prefix : prefixes)
        if (std::strncmp(base, prefix, std::strlen(prefix)) == 0) return true;
    return std::strstr(base, "_dri.so") != nullptr;
}

}  // namespace

void pinGraphicsDrivers() {
    std::vector<std::string> found;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            // The main program is usually listed with an empty name, and dlopen needs a path.
            if (info->dlpi_name != nullptr && *info->dlpi_name != '\0' && isGraphicsLibrary(info->dlpi_name))
                static_cast<std::vector<std::string>*>(data)->push_back(info->dlpi_name);
            return 0;
        },
        &found);
    // RTLD_NOLOAD only marks libraries already there; the handle is kept.
    for (const std::string& path : found) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace platform::gl
