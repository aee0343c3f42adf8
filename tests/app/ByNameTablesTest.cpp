// The application entry answers by name the members the root display object
// and the live link reach it by.

#include "support/ByNameTables.h"

namespace {

const ByNameRow applicationRows[] = {
    {"ApplicationMain", "", "universal reloadListeners main create reloadGame"},
    {"ManifestResources", "", "preloadLibraryNames rootPath init"},
};

TEST(ByNameTables, ApplicationEntry) { expectByNameRows(applicationRows); }

}  // namespace
