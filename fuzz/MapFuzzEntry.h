#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// Reads `data` as a map file the way the game reads its definition files
/// (the text registry, `ResourceHandler.readAssets`, the dispatch by kind),
/// after a library of tiles (`tiles`, the text of a definition file), then
/// builds the draw data of every map it registered and asks each a few
/// questions. Any input must end in reports, never in a crash. The codes
/// reported go to `codes` when given.
int mapFuzzOne(const std::string& tiles, const std::uint8_t* data, std::size_t size,
               std::vector<std::string>* codes = nullptr);
