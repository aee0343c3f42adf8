/*
 * Keeps named records as one JSON file each, loading a record when it is first asked for and
 * writing it back on flush. A flush encodes the fields and begins the replacement on the calling
 * thread, then queues the finishing step on a single writer thread. Failures on that thread are
 * collected in a list under a mutex, which the calling thread drains into the warning sink. Code
 * that deletes a save or switches folders calls settle first, so that no queued replacement lands
 * afterwards. File paths are worked out from the store's current folder at each use.
 */
#include "platform/storage/SharedObject.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>

#include <future>
#include <vector>

#include "platform/files/AtomicFile.h"
#include "platform/storage/SaveCodec.h"
#include "runtime/Failure.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The name with every byte outside A-Z, a-z, 0-9, "_" and "-" as %XX; with
// `dots`, a "." that does not start the name is kept too.
std::string encodeName(std::string_view name, bool dots = false) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : name) {
        // "%" is itself escaped, so two different names never give the same result: "a/b" becomes
        // "a%2Fb" and "a%2Fb" becomes "a%252Fb". With `dots`, "v1.2" stays as it is, while ".."
        // becomes "%2E." and so cannot mean the parent folder.
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
            (dots && c == '.' && !out.empty())) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Moves an unreadable save to the first free name of "<file>.corrupt",
// "<file>.corrupt-2", ...: a file kept aside earlier is never replaced.
std::optional<std::string> keepAside(const fs::path& file) {
    // Returns none on success and the reason otherwise. After 1000 taken names it gives up, and
    // the flush that called it fails with the unreadable file still in place.
    for (int n = 1; n <= 1000; ++n) {
        fs::path aside = file;
        aside += n == 1 ? std::string(".corrupt") : ".corrupt-" + std::to_string(n);
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return std::nullopt;
        // Copied at once, as later library calls may overwrite errno.
        int err = errno;
        if (err == EEXIST) continue;
        if (err == ENOENT) return std::nullopt;  // gone already: nothing to keep
        if (err != EINVAL && err != ENOSYS) return std::string(std::strerror(err));
        // A file system without the no-replace rename.
        std::error_code ec;
        // The link itself is examined, so a link that leads nowhere still counts as a taken name.
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        fs::rename(file, aside, ec);
        if (ec && ec != std::errc::no_such_file_or_directory) return ec.message();
        return std::nullopt;
    }
    return std::string("too many kept-aside saves");
}

}  // namespace

SharedObject::SharedObject(SharedObjectStore& store, std::string name, runtime::TextMapPtr data)
    : store_(store), name_(std::move(name)), data_(std::move(data)) {}

std::shared_ptr<SharedObject> SharedObject::getLocal(std::string_view name) {
    return SharedObjectStore::get().getLocal(name);
}

FlushStatus SharedObject::flush() {
    // Encoding comes before any file is touched: fields that cannot be saved leave both the save
    // and an unreadable file where they are.
    std::string text;
    try {
        text = encodeSave(*data_);
    } catch (const runtime::Failure& f) {
        throw runtime::Failure("cannot save \"" + name_ + "\": " + f.what());
    }
    // Must come before the replacement, which would otherwise overwrite the unreadable file. The
    // flag falls only after success, so a failed attempt is made again at the next flush. If clear
    // has deleted the file meanwhile, keepAside finds nothing and the flush goes on.
    if (setAsideCorrupt_) {
        if (auto why = keepAside(store_.fileFor(name_)))
            throw runtime::Failure("cannot keep the unreadable save aside: " + *why);
        setAsideCorrupt_ = false;
    }
    // Tells of earlier flushes that have failed by now, without waiting for those still queued.
    store_.reportWriterFailures();
    PendingReplacement pending;
    if (auto why = beginConfinedFileAtomic(store_.directory(), store_.fileNameFor(name_), text, pending))
        throw runtime::Failure(*why);
    store_.finishLater(std::move(pending));
    return FlushStatus::Flushed;
}

void SharedObject::clear() {
    data_->clear();
    // A flush still on its way would bring the file back.
    store_.settle();
    std::error_code ec;
    fs::remove(store_.fileFor(name_), ec);
}

// The sink is set before the folder is opened, because copying earlier saves may already need to
// warn.
SharedObjectStore::SharedObjectStore(fs::path directory) : shared_(std::move(directory)) {
    warn_ = [](const std::string& m) { std::fprintf(stderr, "%s\n", m.c_str()); };
    openFolder();
}

SharedObjectStore::~SharedObjectStore() { settle(); }

void SharedObjectStore::finishLater(PendingReplacement pending) {
    // Exactly one worker: its queue runs in posting order, so of two flushes of one name the later
    // one wins, and settle can rely on that order. The thread starts with the first flush.
    if (!writer_) writer_ = std::make_unique<WorkerPool>(1);
    // A pool's job is copied: the replacement rides in a shared holder.
    auto held = std::make_shared<PendingReplacement>(std::move(pending));
    // The job holds the failure list by shared pointer and not the store, so it stays valid if the
    // store is moved.
    const bool posted = writer_->post(0, [failed = failed_, held] {
        if (auto why = held->finish()) {
            std::lock_guard lock(failed->mutex);
            failed->whys.push_back(std::move(*why));
        }
    });
    // A refused job is finished here on the calling thread, and its failure then reaches the
    // caller of flush as an exception.
    if (!posted) {
        if (auto why = held->finish()) throw runtime::Failure(*why);
    }
}

void SharedObjectStore::settle() {
    if (writer_) {
        // A marker job goes to the end of the queue; once it runs, every job posted before it has
        // ended. Capturing `done` by reference holds because this call waits for the marker before
        // leaving the block.
        std::promise<void> done;
        if (writer_->post(0, [&done] { done.set_value(); })) done.get_future().wait();
    }
    reportWriterFailures();
}

void SharedObjectStore::reportWriterFailures() {
    if (!failed_) return;  // moved from
    std::vector<std::string> failed;
    {
        // The list is swapped out under the lock and reported after it, so a slow sink does not
        // hold up the writer and each failure is told once.
        std::lock_guard lock(failed_->mutex);
        failed.swap(failed_->whys);
    }
    for (const std::string& why : failed)
        if (warn_) warn_("Could not save: " + why);
}

SharedObjectStore& SharedObjectStore::get() {
    static SharedObjectStore store(defaultDirectory());
    return store;
}

fs::path SharedObjectStore::defaultDirectory() {
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG rules say.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    fs::path base;
    // A variable that is set but empty counts as unset. Without a usable home either, the saves go
    // beneath the system's temporary folder.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home) base = fs::path(home) / ".local" / "share";
    else base = fs::temp_directory_path();
    return base / "brenic" / "saves";
}

void SharedObjectStore::setDirectory(fs::path directory) {
    // Queued flushes finish in the old folder first. An object a caller still holds is no longer
    // the one getLocal returns, yet its next flush writes into the new folder.
    settle();
    shared_ = std::move(directory);
    objects_.clear();
    openFolder();
}

void SharedObjectStore::setGame(std::string_view game) {
    settle();
    game_ = std::string(game);
    objects_.clear();
    openFolder();
}

std::string SharedObjectStore::folderNameFor(std::string_view game) { return encodeName(game, true); }

void SharedObjectStore::openFolder() {
    if (game_.empty()) {
        directory_ = shared_;
        removeAbandonedTemporaryFiles(directory_);
        return;
    }
    directory_ = shared_ / folderNameFor(game_);
    std::error_code ec;
    // The folder's existence marks the earlier saves as already taken over, so a later opening
    // does not copy old files over newer ones.
    if (!fs::exists(fs::symlink_status(directory_, ec))) {
        // The saves of the time when every game wrote into the shared folder:
        // each game takes a copy of them the first time it opens its own.
        std::vector<std::string> earlier;
        // Names are gathered before any copying, since the copies go into a folder beneath the one
        // being walked.
        for (fs::directory_iterator it(shared_, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            // Takes "a.json" but neither a bare ".json", a hidden file, nor a save kept aside such
            // as "a.json.corrupt".
            if (name.empty() || name[0] == '.' || name.size() <= 5 || name.compare(name.size() - 5, 5, ".json") != 0)
                continue;
            std::error_code kind;
            // The type is that of the entry itself, so links and folders are passed over.
            if (it->symlink_status(kind).type() == fs::file_type::regular) earlier.push_back(name);
        }
        for (const std::string& name : earlier) {
            std::string err;
            auto bytes = readConfinedFile(shared_, name, &err, kMaxSaveBytes);
            std::optional<std::string> failed = bytes ? writeConfinedFileAtomic(
                                                            directory_, name,
                                                            std::string_view(reinterpret_cast<const char*>(bytes->data()),
                                                                             bytes->size()))
                                                      : std::optional<std::string>(err);
            // One save that cannot be copied is reported and the rest are still tried.
            if (failed && warn_)
                warn_("Could not copy the save " + (shared_ / name).string() + " into " + directory_.string() + ": " +
                      *failed);
        }
    }
    removeAbandonedTemporaryFiles(directory_);
}

// Dots are escaped here, so "a.b" gives "a%2Eb.json" and the only plain dot is that of the
// extension.
std::string SharedObjectStore::fileNameFor(std::string_view name) { return encodeName(name) + ".json"; }

fs::path SharedObjectStore::fileFor(std::string_view name) const { return directory_ / fileNameFor(name); }

SharedObjectPtr SharedObjectStore::getLocal(std::string_view name) {
    if (name.empty()) throw runtime::Failure("Error: a shared object needs a name");
    if (auto it = objects_.find(name); it != objects_.end()) return it->second;
    auto data = std::make_shared<runtime::TextMap>();
    auto so = std::make_shared<SharedObject>(*this, std::string(name), data);
    fs::path file = fileFor(name);
    std::error_code ec;
    // A link counts as a file: one that leads nowhere is refused and kept aside.
    if (fs::exists(fs::symlink_status(file, ec))) {
        std::string err;
        auto bytes = readConfinedFile(directory_, fileNameFor(name), &err, kMaxSaveBytes);
        std::optional<runtime::TextMap> fields;
        // A file that cannot be read and one that cannot be decoded both leave `fields` empty with
        // the reason in `err`, and are treated alike below.
        if (bytes) fields = decodeSave(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &err);
        if (fields) {
            *data = std::move(*fields);
        } else {
            so->loadError_ = err;
            so->setAsideCorrupt_ = true;
            if (warn_) warn_("Could not read save \"" + std::string(name) + "\" (" + file.string() + "): " + err);
        }
    }
    // Entered even when loading failed, so later calls get the same object and the warning is not
    // repeated.
    objects_.emplace(std::string(name), so);
    return so;
}

}  // namespace platform
