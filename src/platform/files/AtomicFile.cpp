#include "platform/files/AtomicFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <memory>
#include <dirent.h>
#include <utility>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/SafePath.h"

namespace platform {

namespace fs = std::filesystem;

// The one maker of a pending replacement's descriptors.
struct PendingReplacementMaker {
    static PendingReplacement make(int dirFd, int fd, std::string tmp, std::string name, fs::path shown) {
        return PendingReplacement(dirFd, fd, std::move(tmp), std::move(name), std::move(shown));
    }
};

namespace {

std::string sysError(const std::string& what, const fs::path& p) {
    return what + " " + p.string() + ": " + std::strerror(errno);
}

class AtomicFileFd {
public:
    explicit AtomicFileFd(int fd = -1) : fd_(fd) {}
    AtomicFileFd(const AtomicFileFd&) = delete;
    AtomicFileFd& operator=(const AtomicFileFd&) = delete;
    ~AtomicFileFd() { reset(-1); }
    int get() const { return fd_; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset(int fd) {
        // Closing must not hide why a call failed.
        const int saved = errno;
        if (fd_ >= 0) ::close(fd_);
        errno = saved;
        fd_ = fd;
    }

private:
    int fd_;
};

constexpr std::string_view kTemporaryMark = ".tmp-";

// "." + the target's name + ".tmp-<pid>-<count>": hidden, so that the asset
// scan passes it by, and shortened so that a long target name still leaves
// room for the mark.
std::string temporaryNameFor(const std::string& name) {
    static std::atomic<unsigned> counter{0};
    return "." + name.substr(0, 200) + std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" +
           std::to_string(counter++);
}

bool isTemporaryName(std::string_view name) {
    if (name.size() < 2 || name[0] != '.') return false;
    auto mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark < 1) return false;
    std::string_view rest = name.substr(mark + kTemporaryMark.size());
    auto dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return false;
    for (size_t i = 0; i < rest.size(); ++i)
        if (i != dash && (rest[i] < '0' || rest[i] > '9')) return false;
    return true;
}

// A temporary file that a write of `target` makes (temporaryNameFor).
bool isTemporaryNameOf(std::string_view name, const std::string& target) {
    const std::string prefix = "." + target.substr(0, 200) + std::string(kTemporaryMark);
    return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
           name.rfind(kTemporaryMark) == prefix.size() - kTemporaryMark.size() && isTemporaryName(name);
}

// Removes the temporary files of the open folder whose names pass `which`
// and that no running write holds; returns how many.
template <class Which>
int removeAbandoned(int dirFd, Which which) {
    // The folder is read through its own descriptor: the names listed are
    // those of the folder the write has open.
    const int listFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0) return 0;
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return 0;
    }
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(dir))
        if (which(std::string_view(e->d_name))) names.emplace_back(e->d_name);
    ::closedir(dir);
    int removed = 0;
    const time_t now = std::time(nullptr);
    for (const std::string& name : names) {
        AtomicFileFd fd(::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (fd.get() < 0) continue;
        struct stat st {};
        if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // A write locks its file just after making it: an empty, new file may
        // be one whose lock is not taken yet.
        if (st.st_size == 0 && now - st.st_mtime < 60) continue;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
        if (::unlinkat(dirFd, name.c_str(), 0) == 0) ++removed;
    }
    return removed;
}

// The one way a file is replaced: everything happens relative to the folder
// already opened, so no path is resolved again between the check and the
// rename. Takes `dirFd` into `out` on success.
std::optional<std::string> beginInFolder(AtomicFileFd& dirFd, const std::string& name, const FilePieces& pieces,
                                         const fs::path& shown, PendingReplacement& out) {
    struct stat st {};
    if (::fstatat(dirFd.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(st.st_mode)) return "cannot replace " + shown.string() + ": it is not a regular file";
    } else if (errno != ENOENT) {
        return sysError("cannot replace", shown);
    }
    // A write of this file killed before its rename left its temporary file
    // beside it: the next write of the file takes away those no running
    // write holds.
    removeAbandoned(dirFd.get(), [&name](std::string_view n) { return isTemporaryNameOf(n, name); });
    const std::string tmp = temporaryNameFor(name);
    const fs::path shownTmp = shown.parent_path() / tmp;
    AtomicFileFd fd(::openat(dirFd.get(), tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (fd.get() < 0) return sysError("cannot create", shownTmp);
    // Held until the rename: removeAbandonedTemporaryFiles leaves a locked
    // file to the write that is still going on.
    ::flock(fd.get(), LOCK_EX);
    auto abandon = [&](std::string why) {
        ::unlinkat(dirFd.get(), tmp.c_str(), 0);
        return std::optional<std::string>(std::move(why));
    };
    std::optional<std::string> failed;
    auto put = [&](std::string_view piece) {
        if (failed) return false;
        size_t written = 0;
        while (written < piece.size()) {
            ssize_t n = ::write(fd.get(), piece.data() + written, piece.size() - written);
            if (n < 0) {
                if (errno == EINTR) continue;
                failed = sysError("cannot write", shownTmp);
                return false;
            }
            written += static_cast<size_t>(n);
        }
        return true;
    };
    try {
        pieces(put);
    } catch (...) {
        // A maker of pieces that throws leaves the old file, and no partial one.
        ::unlinkat(dirFd.get(), tmp.c_str(), 0);
        throw;
    }
    if (failed) return abandon(std::move(*failed));
    out = PendingReplacementMaker::make(dirFd.release(), fd.release(), tmp, name, shown);
    return std::nullopt;
}

std::optional<std::string> notAFileName(const fs::path& shown) {
    return "not a file name: " + shown.string();
}

// The whole of `bytes` as the one piece of a file.
FilePieces whole(std::string_view bytes) {
    return [bytes](const FilePut& put) { put(bytes); };
}

}  // namespace

std::optional<std::string> writeFileAtomic(const fs::path& path, std::string_view bytes, MissingFolders folders) {
    return writeFileAtomic(path, whole(bytes), folders);
}

std::optional<std::string> writeConfinedFileAtomic(const fs::path& root, std::string_view relative,
                                                   std::string_view bytes, MissingFolders folders) {
    return writeConfinedFileAtomic(root, relative, whole(bytes), folders);
}

PendingReplacement::PendingReplacement(int dirFd, int fd, std::string tmp, std::string name, fs::path shown)
    : dirFd_(dirFd), fd_(fd), tmp_(std::move(tmp)), name_(std::move(name)), shown_(std::move(shown)) {}

PendingReplacement::PendingReplacement(PendingReplacement&& o) noexcept { *this = std::move(o); }

PendingReplacement& PendingReplacement::operator=(PendingReplacement&& o) noexcept {
    if (this != &o) {
        abandon();
        dirFd_ = std::exchange(o.dirFd_, -1);
        fd_ = std::exchange(o.fd_, -1);
        tmp_ = std::move(o.tmp_);
        name_ = std::move(o.name_);
        shown_ = std::move(o.shown_);
    }
    return *this;
}

PendingReplacement::~PendingReplacement() { abandon(); }

void PendingReplacement::abandon() {
    if (fd_ >= 0) ::unlinkat(dirFd_, tmp_.c_str(), 0);
    close();
}

void PendingReplacement::close() {
    const int saved = errno;
    if (fd_ >= 0) ::close(fd_);
    if (dirFd_ >= 0) ::close(dirFd_);
    fd_ = dirFd_ = -1;
    errno = saved;
}

std::optional<std::string> PendingReplacement::finish() {
    if (fd_ < 0) return "nothing to replace";
    const fs::path shownTmp = shown_.parent_path() / tmp_;
    if (::fsync(fd_) != 0) {
        std::string why = sysError("cannot sync", shownTmp);
        abandon();
        return why;
    }
    if (::renameat(dirFd_, tmp_.c_str(), dirFd_, name_.c_str()) != 0) {
        std::string why = sysError("cannot replace", shown_);
        abandon();
        return why;
    }
    // The rename itself must reach the disk too.
    ::fsync(dirFd_);
    close();
    return std::nullopt;
}

std::optional<std::string> writeFileAtomic(const fs::path& path, const FilePieces& pieces, MissingFolders folders) {
    PendingReplacement pending;
    if (auto why = beginFileAtomic(path, pieces, pending, folders)) return why;
    return pending.finish();
}

std::optional<std::string> writeConfinedFileAtomic(const fs::path& root, std::string_view relative,
                                                   const FilePieces& pieces, MissingFolders folders) {
    PendingReplacement pending;
    if (auto why = beginConfinedFileAtomic(root, relative, pieces, pending, folders)) return why;
    return pending.finish();
}

std::optional<std::string> beginConfinedFileAtomic(const fs::path& root, std::string_view relative,
                                                   std::string_view bytes, PendingReplacement& out,
                                                   MissingFolders folders) {
    return beginConfinedFileAtomic(root, relative, whole(bytes), out, folders);
}

std::optional<std::string> beginFileAtomic(const fs::path& path, const FilePieces& pieces, PendingReplacement& out,
                                           MissingFolders folders) {
    std::error_code ec;
    fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    const std::string name = path.filename().string();
    if (name.empty() || name == "." || name == "..") return notAFileName(path);
    if (folders == MissingFolders::Create) {
        fs::create_directories(dir, ec);
        if (ec) return "cannot create folder " + dir.string() + ": " + ec.message();
    } else if (!fs::is_directory(dir, ec)) {
        return "folder does not exist: " + dir.string();
    }
    AtomicFileFd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dirFd.get() < 0) return sysError("cannot open folder", dir);
    return beginInFolder(dirFd, name, pieces, path, out);
}

std::optional<std::string> beginConfinedFileAtomic(const fs::path& root, std::string_view relative,
                                                   const FilePieces& pieces, PendingReplacement& out,
                                                   MissingFolders folders) {
    std::string why;
    auto shown = confinedPath(root, relative, &why);
    if (!shown) return why;
    std::vector<std::string> steps;
    for (const auto& part : fs::path(relative).lexically_normal())
        if (!part.empty() && part != ".") steps.push_back(part.string());
    if (steps.empty() || relative.back() == '/') return notAFileName(*shown);
    const std::string name = steps.back();
    steps.pop_back();

    std::error_code ec;
    if (folders == MissingFolders::Create) {
        fs::create_directories(root, ec);
        if (ec) return "cannot create folder " + root.string() + ": " + ec.message();
    }
    AtomicFileFd rootFd(::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (rootFd.get() < 0) {
        if (errno == ENOENT) return "folder does not exist: " + root.string();
        return sysError("cannot open folder", root);
    }
    AtomicFileFd dirFd(::openat(rootFd.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dirFd.get() < 0) return sysError("cannot open folder", root);
    // Each folder is resolved from the root as a whole, as a read of the
    // file would resolve it, and made inside the folder above it as opened.
    std::string prefix;
    for (const std::string& step : steps) {
        prefix += prefix.empty() ? step : "/" + step;
        int fd = openBeneath(rootFd.get(), prefix, O_RDONLY | O_DIRECTORY, &why);
        if (fd < 0 && errno == ENOENT && folders == MissingFolders::Create) {
            if (::mkdirat(dirFd.get(), step.c_str(), 0755) != 0 && errno != EEXIST)
                return sysError("cannot create folder", root / prefix);
            fd = openBeneath(rootFd.get(), prefix, O_RDONLY | O_DIRECTORY, &why);
        }
        if (fd < 0) {
            if (errno == ENOENT) return "folder does not exist: " + (root / prefix).string();
            return why;
        }
        dirFd.reset(fd);
    }
    return beginInFolder(dirFd, name, pieces, *shown, out);
}

int removeAbandonedTemporaryFiles(const fs::path& folder) {
    AtomicFileFd dirFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dirFd.get() < 0) return 0;
    return removeAbandoned(dirFd.get(), isTemporaryName);
}

std::optional<std::vector<uint8_t>> readWholeFile(const fs::path& path, std::string* error, uint64_t maxBytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = sysError("cannot open", path);
        return std::nullopt;
    }
    // Read straight into a buffer of the size the file reports; a file that
    // turns out longer (or shorter) than that is still read whole.
    struct stat st {};
    uint64_t expected = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? uint64_t(st.st_size) : 0;
    if (expected > maxBytes) {
        if (error) *error = "file too large: " + path.string();
        ::close(fd);
        return std::nullopt;
    }
    std::vector<uint8_t> out(static_cast<size_t>(expected) + 1);
    size_t got = 0;
    for (;;) {
        if (got == out.size()) {
            if (out.size() > maxBytes) {
                if (error) *error = "file too large: " + path.string();
                ::close(fd);
                return std::nullopt;
            }
            out.resize(std::min<uint64_t>(out.size() * 2, maxBytes + 1));
        }
        ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            if (error) *error = sysError("cannot read", path);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    if (got > maxBytes) {
        if (error) *error = "file too large: " + path.string();
        ::close(fd);
        return std::nullopt;
    }
    out.resize(got);
    ::close(fd);
    return out;
}

namespace {

// The size that the file open on `fd` (opened without waiting), shown in
// messages as `shown`, reports: refused when it is no regular file (a FIFO,
// a device, a folder) or larger than `maxBytes`.
std::optional<uint64_t> regularFileSize(const AtomicFileFd& fd, const fs::path& shown, std::string* error,
                                        uint64_t maxBytes) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return std::optional<uint64_t>();
    };
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return fail(sysError("cannot read", shown));
    if (!S_ISREG(st.st_mode)) return fail("not a regular file: " + shown.string());
    if (static_cast<uint64_t>(st.st_size) > maxBytes) return fail("file too large: " + shown.string());
    return static_cast<uint64_t>(st.st_size);
}

// The whole of that file, refused as regularFileSize refuses it; the bytes
// land in `Bytes` directly.
template <class Bytes>
std::optional<Bytes> readOpenedRegularFile(const AtomicFileFd& fd, const fs::path& shown, std::string* error,
                                           uint64_t maxBytes) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return std::optional<Bytes>();
    };
    const std::optional<uint64_t> size = regularFileSize(fd, shown, error, maxBytes);
    if (!size) return std::nullopt;
    // One byte past the limit is enough to tell a file that grew too large.
    const uint64_t cap = maxBytes < UINT64_MAX ? maxBytes + 1 : maxBytes;
    Bytes out(static_cast<size_t>(*size), typename Bytes::value_type(0));
    size_t got = 0;
    for (;;) {
        if (got == out.size()) {
            // A full buffer is usually the whole file: a small read tells
            // the end before the buffer is grown (and copied).
            char probe[4096];
            ssize_t n = ::read(fd.get(), probe, sizeof probe);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return fail(sysError("cannot read", shown));
            if (n == 0) break;
            if (out.size() >= cap) return fail("file too large: " + shown.string());
            out.resize(std::min<uint64_t>(cap, std::max<size_t>(out.size() * 2, 64 * 1024)));
            const size_t kept = std::min<size_t>(size_t(n), out.size() - got);
            std::memcpy(reinterpret_cast<char*>(out.data()) + got, probe, kept);
            got += kept;
            if (kept < size_t(n)) return fail("file too large: " + shown.string());
            continue;
        }
        ssize_t n = ::read(fd.get(), out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(sysError("cannot read", shown));
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    if (got > maxBytes) return fail("file too large: " + shown.string());
    out.resize(got);
    return out;
}

// The whole of that file as a text, a piece at a time, each handed to
// `eachPiece` while it is in the cache: the text is written once, with no
// fill before the read.
std::optional<std::string> readOpenedRegularText(const AtomicFileFd& fd, const fs::path& shown, std::string* error,
                                                 uint64_t maxBytes, const TextPieces& eachPiece) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return std::optional<std::string>();
    };
    const std::optional<uint64_t> size = regularFileSize(fd, shown, error, maxBytes);
    if (!size) return std::nullopt;
    constexpr size_t PIECE = 64 * 1024;
    const auto piece = std::make_unique_for_overwrite<char[]>(PIECE);
    std::string out;
    out.reserve(static_cast<size_t>(*size));
    for (;;) {
        const ssize_t n = ::read(fd.get(), piece.get(), PIECE);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(sysError("cannot read", shown));
        if (n == 0) break;
        if (static_cast<uint64_t>(n) > maxBytes - out.size()) return fail("file too large: " + shown.string());
        out.append(piece.get(), static_cast<size_t>(n));
        if (eachPiece) eachPiece(std::string_view(piece.get(), static_cast<size_t>(n)), *size);
    }
    return out;
}

}  // namespace

namespace {

// The file `relative` names beneath `root`, read by `read` (fd, the path
// shown in messages).
template <class Read>
auto readConfined(const fs::path& root, std::string_view relative, std::string* error, Read&& read)
    -> decltype(read(std::declval<const AtomicFileFd&>(), fs::path())) {
    // The open alone confines the name (beneath the folder's descriptor,
    // the links on the way included): no walk of the folders before it, and
    // no canonical form of the root's path on every read.
    // Not blocking: a FIFO put where a file should be would wait forever.
    std::string why;
    AtomicFileFd fd(openBeneath(root, relative, O_RDONLY | O_NONBLOCK, &why));
    if (fd.get() < 0) {
        if (error) *error = why;
        return std::nullopt;
    }
    return read(fd, (root / fs::path(relative)).lexically_normal());
}

}  // namespace

std::optional<std::vector<uint8_t>> readConfinedFile(const fs::path& root, std::string_view relative,
                                                     std::string* error, uint64_t maxBytes) {
    return readConfined(root, relative, error, [&](const AtomicFileFd& fd, const fs::path& shown) {
        return readOpenedRegularFile<std::vector<uint8_t>>(fd, shown, error, maxBytes);
    });
}

std::optional<std::string> readConfinedText(const fs::path& root, std::string_view relative, std::string* error,
                                            uint64_t maxBytes, const TextPieces& eachPiece) {
    return readConfined(root, relative, error, [&](const AtomicFileFd& fd, const fs::path& shown) {
        return readOpenedRegularText(fd, shown, error, maxBytes, eachPiece);
    });
}

std::optional<std::vector<uint8_t>> readRegularFile(const fs::path& path, std::string* error, uint64_t maxBytes) {
    AtomicFileFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        if (error) *error = sysError("cannot open", path);
        return std::nullopt;
    }
    return readOpenedRegularFile<std::vector<uint8_t>>(fd, path, error, maxBytes);
}

}  // namespace platform
