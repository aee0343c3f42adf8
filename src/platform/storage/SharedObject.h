#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/Dynamic.h"
#include "runtime/Object.h"

namespace platform {

enum class FlushStatus { Flushed = 0, Pending = 1 };

class SharedObjectStore;

/// A named persistent record: `data` holds its fields, which `flush` writes
/// to the store. The store hands out one object per name for the whole run.
class SharedObject : public runtime::Object {
public:
    SharedObject(SharedObjectStore& store, std::string name, runtime::TextMapPtr data);

    /// The object of a name in the process's store (SharedObjectStore::get()).
    static std::shared_ptr<SharedObject> getLocal(std::string_view name);

    const std::string& name() const { return name_; }
    /// The fields, shared: changes show at once and are written by `flush`.
    const runtime::TextMapPtr& data() const { return data_; }

    /// Writes the fields to the store's file. Answers Flushed once they are on
    /// disk; fails (runtime::Failure with the reason) when writing fails or
    /// the fields cannot be saved so that they read back (see encodeSave),
    /// and the previous file stays whole. This desktop store never answers
    /// Pending.
    FlushStatus flush();
    /// Empties the fields and deletes the file.
    void clear();

    /// Why the file could not be read when the object was opened, if it could not.
    const std::optional<std::string>& loadError() const { return loadError_; }

private:
    friend class SharedObjectStore;
    SharedObjectStore& store_;
    std::string name_;
    runtime::TextMapPtr data_;
    std::optional<std::string> loadError_;
    bool setAsideCorrupt_ = false;
};

using SharedObjectPtr = std::shared_ptr<SharedObject>;

/// The store of shared objects: one file per name in the user's data folder
/// ($XDG_DATA_HOME/brenic/saves, else ~/.local/share/brenic/saves). Names
/// are written into file names with every byte outside A-Z, a-z, 0-9, "_"
/// and "-" as %XX, so no name reaches outside the folder. Opening the folder
/// (the constructor, setDirectory) removes the temporary files of flushes
/// that were killed before they finished. Main thread only.
class SharedObjectStore {
public:
    explicit SharedObjectStore(std::filesystem::path directory);

    /// The process's store in the default folder (read from the environment
    /// on first use).
    static SharedObjectStore& get();
    /// The default folder for the current environment.
    static std::filesystem::path defaultDirectory();

    const std::filesystem::path& directory() const { return directory_; }
    /// Moves the store to another folder and forgets the objects opened so far.
    void setDirectory(std::filesystem::path directory);

    /// The one object of a name, read from its file on first use. A file that
    /// cannot be read is reported to the warning sink and the object starts
    /// empty; the unreadable file is kept aside as "<file>.corrupt" (or
    /// "<file>.corrupt-2" and so on, when that name is taken) when the object
    /// is first flushed. Fails for the empty name.
    SharedObjectPtr getLocal(std::string_view name);

    /// The file of a name.
    std::filesystem::path fileFor(std::string_view name) const;
    /// The file of a name within the folder.
    static std::string fileNameFor(std::string_view name);

    /// Receives the messages of unreadable files (by default standard error).
    void setWarningSink(std::function<void(const std::string&)> sink) { warn_ = std::move(sink); }

private:
    friend class SharedObject;
    std::filesystem::path directory_;
    std::map<std::string, SharedObjectPtr, std::less<>> objects_;
    std::function<void(const std::string&)> warn_;
};

}  // namespace platform
