#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The file `relative` names under `root`, or none (with `error` set) when the
/// name could leave the folder: an absolute path, a ".." step, a NUL byte, an
/// empty name, or a symbolic link on the way that leads outside `root` or is
/// absolute. Missing files and folders are fine; only what exists is resolved.
/// The answer is only a name: read and write through the calls below (and
/// readConfinedFile, writeConfinedFileAtomic), which resolve the name again
/// at the moment they open it.
std::optional<std::filesystem::path> confinedPath(const std::filesystem::path& root, std::string_view relative,
                                                  std::string* error = nullptr);

/// `relative` written one way, "." steps and repeated separators dropped
/// ("./a//b.png" is "a/b.png"), so that two spellings of one name compare
/// equal; none for a name that confinedPath refuses by its text alone.
/// Touches no file: a link is another name.
std::optional<std::string> normalRelativeName(std::string_view relative);

/// Opens what `relative` names beneath the folder `rootFd` so that no step,
/// the links on the way included, resolves outside it at the moment of the
/// open: a link swapped in after any check cannot lead out. Relative links
/// that stay inside are followed; absolute links and links out are refused.
/// `flags` are open(2)'s without O_CREAT (O_CLOEXEC is added). Uses the
/// kernel's openat2 with RESOLVE_BENEATH, or openBeneathByWalk where the
/// kernel lacks it. The descriptor, or -1 with errno and `error` set.
int openBeneath(int rootFd, std::string_view relative, int flags, std::string* error = nullptr);
/// The same for a folder given by its path (the folder itself is trusted).
int openBeneath(const std::filesystem::path& root, std::string_view relative, int flags, std::string* error = nullptr);

/// The resolution openBeneath falls back to: one step at a time from held
/// folder descriptors, each opened without following links, a link's text
/// read from the link that was opened and walked the same way.
int openBeneathByWalk(int rootFd, std::string_view relative, int flags, std::string* error = nullptr);

}  // namespace platform
