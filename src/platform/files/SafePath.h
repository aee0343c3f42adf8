#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The file `relative` names under `root`, or none (with `error` set) when the
/// name could leave the folder: an absolute path, a ".." step, a NUL byte, an
/// empty name, or a symbolic link on the way that points outside `root`.
/// Missing files and folders are fine; only what exists is resolved.
std::optional<std::filesystem::path> confinedPath(const std::filesystem::path& root, std::string_view relative,
                                                  std::string* error = nullptr);

}  // namespace platform
