#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace platform {

/// Each piece of a text as it is read, with the size the file reports (the
/// whole text's, unless the file grows or shrinks meanwhile): for a reader
/// that makes something of the text while its piece is in the cache.
using TextPieces = std::function<void(std::string_view piece, uint64_t reportedSize)>;

}  // namespace platform
