#pragma once

#include <cstddef>
#include <cstdint>

/// Opens `data` as a game-data file in every reader mode and walks all that
/// its root reaches. Malformed input must end in a TdxError, nothing else.
int tdxFuzzOne(const std::uint8_t* data, std::size_t size);
