#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/TextPieces.h"

namespace platform {

/// What a write does about a folder of the path that does not exist.
enum class MissingFolders { Create, Refuse };

/// Replaces `path` with `bytes` so that a crash at any moment leaves either
/// the old file or the new one whole: the bytes go to a temporary file in the
/// same folder, which is synced and then renamed over the target. Missing
/// folders are created unless `folders` refuses them. A target that exists
/// and is not a regular file (a folder, a link, a device, a FIFO) is refused,
/// never renamed over. Returns the error text, or none on success; on an
/// error the old file is untouched. Every file the platform writes goes
/// through here or through writeConfinedFileAtomic.
std::optional<std::string> writeFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                                           MissingFolders folders = MissingFolders::Create);

/// writeFileAtomic for a name from data: the folders of `relative` are
/// opened (and made) beneath `root` as openBeneath resolves them, and the
/// temporary file, the rename and the target stay in the folder so opened,
/// whatever links are swapped meanwhile. The root itself is made when missing
/// unless `folders` refuses it. Names are refused as confinedPath refuses them.
std::optional<std::string> writeConfinedFileAtomic(const std::filesystem::path& root, std::string_view relative,
                                                   std::string_view bytes,
                                                   MissingFolders folders = MissingFolders::Create);

/// Hands each piece of a file, in order, to the writer; false once the
/// writer has failed (the rest is then not wanted).
using FilePut = std::function<bool(std::string_view piece)>;
/// Makes a file's bytes piece by piece into the function it is given, so
/// that a large file is never held whole.
using FilePieces = std::function<void(const FilePut& put)>;

/// writeFileAtomic and writeConfinedFileAtomic for bytes made piece by piece:
/// each piece goes to the temporary file as it comes. A failed write stops
/// taking pieces and leaves the old file untouched, as above.
std::optional<std::string> writeFileAtomic(const std::filesystem::path& path, const FilePieces& pieces,
                                           MissingFolders folders = MissingFolders::Create);
std::optional<std::string> writeConfinedFileAtomic(const std::filesystem::path& root, std::string_view relative,
                                                   const FilePieces& pieces,
                                                   MissingFolders folders = MissingFolders::Create);

/// A replacement whose bytes are all in its temporary file beside the
/// target, where a full disk or a refused name has shown already: what is
/// left is the slow part, the sync that waits for the disk, the rename and
/// the folder's sync, which `finish` does on any thread. Until then the old
/// file stands whole; one dropped unfinished takes its temporary file away.
class PendingReplacement {
public:
    PendingReplacement() = default;
    PendingReplacement(PendingReplacement&&) noexcept;
    PendingReplacement& operator=(PendingReplacement&&) noexcept;
    PendingReplacement(const PendingReplacement&) = delete;
    PendingReplacement& operator=(const PendingReplacement&) = delete;
    ~PendingReplacement();

    /// Syncs the temporary file, renames it over the target and syncs the
    /// folder: the error text, or none. A replacement finishes once.
    std::optional<std::string> finish();

private:
    friend struct PendingReplacementMaker;
    PendingReplacement(int dirFd, int fd, std::string tmp, std::string name, std::filesystem::path shown);
    void abandon();
    void close();
    int dirFd_ = -1, fd_ = -1;
    std::string tmp_, name_;
    std::filesystem::path shown_;
};

/// writeFileAtomic and writeConfinedFileAtomic up to the sync: every check,
/// the folders and the temporary file with all its bytes are done here, the
/// rest is left to `out`. The error text, or none.
std::optional<std::string> beginFileAtomic(const std::filesystem::path& path, const FilePieces& pieces,
                                           PendingReplacement& out, MissingFolders folders = MissingFolders::Create);
std::optional<std::string> beginConfinedFileAtomic(const std::filesystem::path& root, std::string_view relative,
                                                   const FilePieces& pieces, PendingReplacement& out,
                                                   MissingFolders folders = MissingFolders::Create);
std::optional<std::string> beginConfinedFileAtomic(const std::filesystem::path& root, std::string_view relative,
                                                   std::string_view bytes, PendingReplacement& out,
                                                   MissingFolders folders = MissingFolders::Create);

/// Removes the temporary files that writes killed before their rename left
/// in `folder`, and only those no running write still holds. Returns how
/// many were removed.
int removeAbandonedTemporaryFiles(const std::filesystem::path& folder);

/// The whole file, or none when it is missing or unreadable (`error` says
/// which); files above `maxBytes` are refused.
std::optional<std::vector<uint8_t>> readWholeFile(const std::filesystem::path& path, std::string* error = nullptr,
                                                  uint64_t maxBytes = uint64_t(1) << 30);

/// The whole file `relative` names beneath `root`, opened by openBeneath;
/// none (with `error`) when the name is refused, the file is missing or
/// unreadable, is not a regular file (a FIFO is never waited on) or is
/// larger than `maxBytes`.
std::optional<std::vector<uint8_t>> readConfinedFile(const std::filesystem::path& root, std::string_view relative,
                                                     std::string* error = nullptr,
                                                     uint64_t maxBytes = uint64_t(1) << 30);

/// The same, read into a text a piece at a time, each piece handed to
/// `eachPiece` (when given) as it comes; a read that fails after some
/// pieces came gives none, as any other.
std::optional<std::string> readConfinedText(const std::filesystem::path& root, std::string_view relative,
                                            std::string* error = nullptr, uint64_t maxBytes = uint64_t(1) << 30,
                                            const TextPieces& eachPiece = nullptr);

/// The whole file at `path` (a path the program chose, not a name from
/// data), read as readConfinedFile reads: none (with `error`) when it is
/// missing or unreadable, is not a regular file (a FIFO or device is never
/// waited on) or is larger than `maxBytes`.
std::optional<std::vector<uint8_t>> readRegularFile(const std::filesystem::path& path, std::string* error = nullptr,
                                                    uint64_t maxBytes = uint64_t(1) << 30);

}  // namespace platform
