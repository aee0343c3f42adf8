#pragma once

#include <cstddef>
#include <cstdint>

/// Reads `data` as a definition file the way the boot console reads the
/// game's: as the index (every library it names read in turn, among them
/// the fixture libraries of the resource tests) and as a library itself, in
/// a data folder of its own holding the resource tests' fixture files. A
/// hostile file must end in reports: no crash, no failure thrown out, no
/// hang, no memory beyond what its size allows. Registries and the error
/// log are emptied around each input; the data folder and the trace are put
/// back as they were.
int definitionFuzzOne(const std::uint8_t* data, std::size_t size);
