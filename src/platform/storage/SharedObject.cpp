#include "platform/storage/SharedObject.h"

#include <cstdio>
#include <cstdlib>

#include "platform/files/AtomicFile.h"
#include "platform/storage/SaveCodec.h"
#include "runtime/Failure.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// A save file larger than this is not a save file of this game.
constexpr uint64_t kMaxSaveBytes = uint64_t(64) << 20;

std::string encodeName(std::string_view name) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : name) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

SharedObject::SharedObject(SharedObjectStore& store, std::string name, runtime::TextMapPtr data)
    : store_(store), name_(std::move(name)), data_(std::move(data)) {}

std::shared_ptr<SharedObject> SharedObject::getLocal(std::string_view name) {
    return SharedObjectStore::get().getLocal(name);
}

FlushStatus SharedObject::flush() {
    fs::path file = store_.fileFor(name_);
    if (setAsideCorrupt_) {
        std::error_code ec;
        fs::path aside = file;
        aside += ".corrupt";
        fs::rename(file, aside, ec);
        if (ec && fs::exists(file)) throw runtime::Failure("cannot keep the unreadable save aside: " + ec.message());
        setAsideCorrupt_ = false;
    }
    if (auto why = writeFileAtomic(file, encodeSave(*data_))) throw runtime::Failure(*why);
    return FlushStatus::Flushed;
}

void SharedObject::clear() {
    data_->clear();
    std::error_code ec;
    fs::remove(store_.fileFor(name_), ec);
}

SharedObjectStore::SharedObjectStore(fs::path directory) : directory_(std::move(directory)) {
    warn_ = [](const std::string& m) { std::fprintf(stderr, "%s\n", m.c_str()); };
}

SharedObjectStore& SharedObjectStore::get() {
    static SharedObjectStore store(defaultDirectory());
    return store;
}

fs::path SharedObjectStore::defaultDirectory() {
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG rules say.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    fs::path base;
    if (xdg && *xdg && fs::path(xdg).is_absolute()) base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home) base = fs::path(home) / ".local" / "share";
    else base = fs::temp_directory_path();
    return base / "brenic" / "saves";
}

void SharedObjectStore::setDirectory(fs::path directory) {
    directory_ = std::move(directory);
    objects_.clear();
}

fs::path SharedObjectStore::fileFor(std::string_view name) const { return directory_ / (encodeName(name) + ".json"); }

SharedObjectPtr SharedObjectStore::getLocal(std::string_view name) {
    if (name.empty()) throw runtime::Failure("Error: a shared object needs a name");
    if (auto it = objects_.find(name); it != objects_.end()) return it->second;
    auto data = std::make_shared<runtime::TextMap>();
    auto so = std::make_shared<SharedObject>(*this, std::string(name), data);
    fs::path file = fileFor(name);
    std::error_code ec;
    if (fs::exists(file, ec)) {
        std::string err;
        auto bytes = readWholeFile(file, &err, kMaxSaveBytes);
        std::optional<runtime::TextMap> fields;
        if (bytes) fields = decodeSave(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &err);
        if (fields) {
            *data = std::move(*fields);
        } else {
            so->loadError_ = err;
            so->setAsideCorrupt_ = true;
            if (warn_) warn_("Could not read save \"" + std::string(name) + "\" (" + file.string() + "): " + err);
        }
    }
    objects_.emplace(std::string(name), so);
    return so;
}

}  // namespace platform
