#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// What a write does about a folder of the path that does not exist.
enum class MissingFolders { Create, Refuse };

/// Replaces `path` with `bytes` so that a crash at any moment leaves either
/// the old file or the new one whole: the bytes go to a temporary file in the
/// same folder, which is synced and then renamed over the target. Missing
/// folders are created unless `folders` refuses them. Returns the error text,
/// or none on success; on an error the old file is untouched. Every file the
/// platform writes goes through here.
std::optional<std::string> writeFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                                           MissingFolders folders = MissingFolders::Create);

/// The whole file, or none when it is missing or unreadable (`error` says
/// which); files above `maxBytes` are refused.
std::optional<std::vector<uint8_t>> readWholeFile(const std::filesystem::path& path, std::string* error = nullptr,
                                                  uint64_t maxBytes = uint64_t(1) << 30);

}  // namespace platform
