/*
 * Turns a name from data into a path or a descriptor that stays beneath a root folder. Each public
 * call first checks the name's text, which needs no disk. Opening then goes to the kernel's
 * openat2 where one cached probe found it working, and otherwise to a walk that holds a descriptor
 * for every folder it has entered. Both ways report an escape as EXDEV and too many links as
 * ELOOP; confinedPath relies on these two codes to tell a refusal from a file that is merely
 * missing. Failures therefore keep errno intact up to the caller.
 */
#include "platform/files/SafePath.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

bool safePathFail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

// The rules a name from data must meet before anything is opened.
bool acceptableRelativeName(std::string_view relative, std::string* error) {
    std::string shown(relative);
    if (relative.empty()) return safePathFail(error, "empty file name");
    // The system calls take C strings, which end at the first NUL: the name checked and the name
    // opened would differ.
    if (relative.find('\0') != std::string_view::npos) return safePathFail(error, "file name with a NUL byte");
    fs::path rel(relative);
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
        return safePathFail(error, "absolute path not allowed: " + shown);
    // Whole steps are compared, so "a..b" passes, while "a/../b" is refused even though it would
    // end inside the folder.
    for (const auto& part : rel)
        if (part == "..") return safePathFail(error, "path leaves its folder: " + shown);
    return true;
}

// Takes the code as a value and sets errno last, because building the message may change errno.
// The -1 lets callers return the result directly.
int safePathRefuse(std::string* error, int err, std::string_view shown) {
    if (error) {
        if (err == EXDEV) *error = "path leaves its folder through a link: " + std::string(shown);
        else if (err == ELOOP) *error = "too many links on the path: " + std::string(shown);
        else *error = "cannot open " + std::string(shown) + ": " + std::strerror(err);
    }
    errno = err;
    return -1;
}

// Sole owner of a descriptor, -1 meaning none. Moving empties the source, so each descriptor is
// closed once; release hands it to the caller, who must then close it.
class SafePathFd {
public:
    explicit SafePathFd(int fd = -1) : fd_(fd) {}
    SafePathFd(SafePathFd&& o) noexcept : fd_(o.release()) {}
    SafePathFd& operator=(SafePathFd&& o) noexcept {
        if (this != &o) reset(o.release());
        return *this;
    }
    ~SafePathFd() { reset(); }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    void reset(int fd = -1) {
        // Closing must not hide why an open failed.
        const int saved = errno;
        if (fd_ >= 0) ::close(fd_);
        errno = saved;
        fd_ = fd;
    }

private:
    int fd_;
};

long callOpenat2(int dirFd, const char* path, int flags) {
    open_how how{};
    how.flags = static_cast<uint64_t>(flags);
    // RESOLVE_BENEATH fails with EXDEV on absolute links and on any ".." above dirFd. The mode
    // field stays zero, as openat2 demands when no file is created.
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    return ::syscall(SYS_openat2, dirFd, path, &how, sizeof how);
}

bool kernelHasOpenat2() {
    // Older kernels answer ENOSYS; some sandboxes' filters answer EPERM.
    static const bool has = [] {
        long fd = callOpenat2(AT_FDCWD, ".", O_PATH | O_CLOEXEC);
        if (fd >= 0) ::close(static_cast<int>(fd));
        // Any failure of this single probe, whatever its errno, settles on the walk for the rest
        // of the process.
        return fd >= 0;
    }();
    return has;
}

// Puts the steps of a text before those still to do, dropping empty ones. With "c" waiting, "../b"
// gives "..", "b", "c". Pushing to the front reverses the order, hence the backward loop.
void pushLinkSteps(std::deque<std::string>& todo, std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t slash = text.find('/', start);
        if (slash == std::string_view::npos) slash = text.size();
        if (slash > start) parts.emplace_back(text.substr(start, slash - start));
        start = slash + 1;
    }
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) todo.push_front(std::move(*it));
}

// The 40th link is still followed, the 41st gives ELOOP; this is what ends a walk through links
// that point at each other.
constexpr int kMaxLinksOnAPath = 40;

}  // namespace

int openBeneathByWalk(int rootFd, std::string_view relative, int flags, std::string* error) {
    if (!acceptableRelativeName(relative, error)) {
        errno = EINVAL;
        return -1;
    }
    flags |= O_CLOEXEC;
    const bool followLast = (flags & O_NOFOLLOW) == 0;
    // The folders from the root down to the current one, never empty. The root is a duplicate, so
    // the caller's rootFd stays open when the walk ends.
    std::vector<SafePathFd> dirs;
    dirs.emplace_back(::fcntl(rootFd, F_DUPFD_CLOEXEC, 0));
    if (dirs.back().get() < 0) return safePathRefuse(error, errno, relative);
    std::deque<std::string> todo;
    pushLinkSteps(todo, relative);
    int links = 0;
    auto openTop = [&] {
        int fd = ::openat(dirs.back().get(), ".", flags);
        return fd >= 0 ? fd : safePathRefuse(error, errno, relative);
    };
    if (todo.empty()) return openTop();
    while (!todo.empty()) {
        std::string step = std::move(todo.front());
        todo.pop_front();
        const bool last = todo.empty();
        if (step == "." || step == "..") {
            if (step == "..") {
                // Only a link's text can hold "..": it may climb back up the
                // folders this walk went down, never above the root.
                if (dirs.size() == 1) return safePathRefuse(error, EXDEV, relative);
                // Going back to the held parent, rather than opening "..", stays right even if the
                // folder was moved meanwhile. A link in "a" reading "../b" leaves only the root
                // here and then opens "b"; "../../b" meets the check above on its second step.
                dirs.pop_back();
            }
            if (last) return openTop();
            continue;
        }
        const int top = dirs.back().get();
        // O_PATH with O_NOFOLLOW takes hold of the entry itself, even a link, without reading it
        // or waiting on a FIFO. The type check and the next step then concern the same object.
        SafePathFd probe(::openat(top, step.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (probe.get() < 0) return safePathRefuse(error, errno, relative);
        struct stat st {};
        if (::fstat(probe.get(), &st) != 0) return safePathRefuse(error, errno, relative);
        if (S_ISLNK(st.st_mode)) {
            if (last && !followLast) return safePathRefuse(error, ELOOP, relative);
            if (++links > kMaxLinksOnAPath) return safePathRefuse(error, ELOOP, relative);
            // The text of the link that was opened, not of whatever the name
            // holds by now.
            std::vector<char> text(PATH_MAX + 1);
            ssize_t n = ::readlinkat(probe.get(), "", text.data(), text.size());
            if (n < 0) return safePathRefuse(error, errno, relative);
            // A filled buffer may hold a target that was cut short, and following that could open
            // another file.
            if (n == 0 || static_cast<size_t>(n) >= text.size()) return safePathRefuse(error, ENOENT, relative);
            if (text[0] == '/') return safePathRefuse(error, EXDEV, relative);
            // The link's steps replace its name and are resolved from the folder holding the link,
            // which is still the top of dirs.
            pushLinkSteps(todo, std::string_view(text.data(), static_cast<size_t>(n)));
            if (todo.empty()) todo.emplace_back(".");
            continue;
        }
        if (!last) {
            if (!S_ISDIR(st.st_mode)) return safePathRefuse(error, ENOTDIR, relative);
            dirs.push_back(std::move(probe));
            continue;
        }
        // The probe is already the descriptor asked for, so it is handed over without a second
        // open by name.
        if (flags & O_PATH) {
            if ((flags & O_DIRECTORY) && !S_ISDIR(st.st_mode)) return safePathRefuse(error, ENOTDIR, relative);
            return probe.release();
        }
        // A second open by name is needed to get the caller's access mode; O_NOFOLLOW makes it
        // fail if a link has taken the name since the probe.
        int fd = ::openat(top, step.c_str(), flags | O_NOFOLLOW);
        if (fd < 0) {
            int err = errno;
            // Swapped for a link since the probe: resolve the name again.
            struct stat now {};
            // With O_DIRECTORY a link met under O_NOFOLLOW gives ENOTDIR instead of ELOOP, so both
            // are looked into. Each retry counts as a link, which bounds the loop if the name
            // keeps changing.
            if ((err == ELOOP || err == ENOTDIR) && ::fstatat(top, step.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISLNK(now.st_mode) && ++links <= kMaxLinksOnAPath) {
                todo.push_front(std::move(step));
                continue;
            }
            return safePathRefuse(error, err, relative);
        }
        return fd;
    }
    return openTop();
}

int openBeneath(int rootFd, std::string_view relative, int flags, std::string* error) {
    if (!acceptableRelativeName(relative, error)) {
        errno = EINVAL;
        return -1;
    }
    if (kernelHasOpenat2()) {
        std::string name(relative);
        // EAGAIN: the kernel could not rule out a rename racing a "..";
        // the walk has no such limit.
        for (int attempt = 0; attempt < 8; ++attempt) {
            long fd = callOpenat2(rootFd, name.c_str(), flags | O_CLOEXEC);
            if (fd >= 0) return static_cast<int>(fd);
            if (errno != EAGAIN) return safePathRefuse(error, errno, relative);
        }
    }
    return openBeneathByWalk(rootFd, relative, flags, error);
}

int openBeneath(const fs::path& root, std::string_view relative, int flags, std::string* error) {
    SafePathFd rootFd(::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (rootFd.get() < 0) {
        int err = errno;
        if (error) *error = "cannot open folder " + root.string() + ": " + std::strerror(err);
        errno = err;
        return -1;
    }
    int fd = openBeneath(rootFd.get(), relative, flags, error);
    if (fd >= 0) return fd;
    const int err = errno;
    // Other failures are reworded to show the root as well. For these three the inner message
    // already gives the real reason, which strerror would blur.
    if (error && err != EXDEV && err != ELOOP && err != EINVAL)
        *error = "cannot open " + (root / relative).string() + ": " + std::strerror(err);
    errno = err;
    return -1;
}

std::optional<std::string> normalRelativeName(std::string_view relative) {
    if (!acceptableRelativeName(relative, nullptr)) return std::nullopt;
    // With ".." already refused, normalising by text cannot skip over a folder that is a link. A
    // trailing slash survives: "a/" and "a" stay different.
    return fs::path(relative).lexically_normal().generic_string();
}

std::optional<fs::path> confinedPath(const fs::path& root, std::string_view relative, std::string* error) {
    if (!acceptableRelativeName(relative, error)) return std::nullopt;
    std::error_code ec;
    // Links in the root's own path are resolved here, and parts of it that do not exist yet are
    // allowed.
    fs::path base = fs::weakly_canonical(fs::absolute(root, ec), ec);
    if (ec) return safePathFail(error, "folder not usable: " + root.string()), std::nullopt;
    fs::path full = (base / fs::path(relative)).lexically_normal();
    SafePathFd rootFd(::open(base.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (rootFd.get() < 0) return full;  // nothing exists yet, so no link can lead out
    std::string why;
    SafePathFd fd(openBeneath(rootFd.get(), relative, O_PATH, &why));
    // Only a way out or too many links refuses the name. Other failures, such as a missing file,
    // still give the path, so a caller can name a file before it is written.
    if (fd.get() < 0 && (errno == EXDEV || errno == ELOOP)) return safePathFail(error, why), std::nullopt;
    return full;
}

}  // namespace platform
