// Every class of the data format answers by name the members the engine's
// readers, the tools and scripts reach it by. One row per class: its full
// name, its instance names, its class-level names.

#include "support/ByNameTables.h"

namespace {

const ByNameRow tdxRows[] = {
    {"com.corvex.io.tdx.TdxMusic", "getTdxType allocateNew", "TDX_MUSIC initializeType"},
};

TEST(ByNameTables, DataFormat) { expectByNameRows(tdxRows); }

}  // namespace
