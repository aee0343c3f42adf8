#include "platform/files/AtomicFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string sysError(const std::string& what, const fs::path& p) {
    return what + " " + p.string() + ": " + std::strerror(errno);
}

}  // namespace

std::optional<std::string> writeFileAtomic(const fs::path& path, std::string_view bytes, MissingFolders folders) {
    std::error_code ec;
    fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    if (folders == MissingFolders::Create) {
        fs::create_directories(dir, ec);
        if (ec) return "cannot create folder " + dir.string() + ": " + ec.message();
    } else if (!fs::is_directory(dir, ec)) {
        return "folder does not exist: " + dir.string();
    }
    static std::atomic<unsigned> counter{0};
    fs::path tmp = path;
    tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return sysError("cannot create", tmp);
    auto abandon = [&](std::string why) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return std::optional<std::string>(std::move(why));
    };
    uint64_t written = 0;
    while (written < bytes.size()) {
        size_t chunk = std::min<size_t>(bytes.size() - written, 64 * 1024);
        ssize_t n = ::write(fd, bytes.data() + written, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon(sysError("cannot write", tmp));
        }
        written += static_cast<uint64_t>(n);
    }
    if (::fsync(fd) != 0) return abandon(sysError("cannot sync", tmp));
    if (::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return sysError("cannot close", tmp);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        std::string why = sysError("cannot replace", path);
        ::unlink(tmp.c_str());
        return why;
    }
    // The rename itself must reach the disk too.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return std::nullopt;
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

}  // namespace platform
