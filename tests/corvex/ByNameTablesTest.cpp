// Every class of the general engine answers by name the members the system's
// behaviours, tools and scripts reach it by. One row per class: its full
// name, its instance names, its class-level names.

#include "support/ByNameTables.h"

namespace {

// Input, controls and configuration.
const ByNameRow inputRows[] = {
    {"com.corvex.Input", "", "enable mapKey check pressed released"},
};

// Utilities, colours, polygon decomposition, assets and the live link.
const ByNameRow utilsRows[] = {
    {"com.corvex.utils.Utils", "", "clamp lerp"},
};

TEST(ByNameTables, InputAndConfiguration) { expectByNameRows(inputRows); }
TEST(ByNameTables, UtilitiesAndLiveLink) { expectByNameRows(utilsRows); }

}  // namespace
