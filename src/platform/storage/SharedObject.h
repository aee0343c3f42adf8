#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/AtomicFile.h"
#include "platform/thread/WorkerPool.h"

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

    /// Writes the fields to the store's file. Answers Flushed once every byte
    /// is written beside the file, where a full disk or a refused name has
    /// shown; fails (runtime::Failure with the reason) when writing fails or
    /// the fields cannot be saved so that they read back (see encodeSave),
    /// and the previous file stays whole. The wait for the disk, and the
    /// rename over the file after it, are the store's writer's (see
    /// SharedObjectStore::settle): a flush does not hold up the frame it is
    /// called in. This desktop store never answers Pending.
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
/// ($XDG_DATA_HOME/brenic/saves, else ~/.local/share/brenic/saves), in a
/// folder of the game's own beneath it once the game is named (setGame), so
/// that two games never share a save. Names are written into file names with
/// every byte outside A-Z, a-z, 0-9, "_" and "-" as %XX, so no name reaches
/// outside the folder. Opening the folder (the constructor, setDirectory,
/// setGame) removes the temporary files of flushes that were killed before
/// they finished. Main thread only; the store's writer, a thread of its
/// own, finishes the flushes in their order (the sync that waits for the
/// disk, the rename over the file), and the store waits for it before it
/// reads or removes a file, moves its folder or ends.
class SharedObjectStore {
public:
    explicit SharedObjectStore(std::filesystem::path directory);
    ~SharedObjectStore();
    /// A store moves only before it hands out objects (they refer to it).
    SharedObjectStore(SharedObjectStore&&) = default;
    SharedObjectStore(const SharedObjectStore&) = delete;
    SharedObjectStore& operator=(const SharedObjectStore&) = delete;

    /// Waits until every flush so far is on disk under its own name. A
    /// flush whose last steps failed there (the old file then stands whole)
    /// is reported to the warning sink, here or at the next flush.
    void settle();

    /// The process's store in the default folder (read from the environment
    /// on first use).
    static SharedObjectStore& get();
    /// The default folder for the current environment: the shared folder
    /// that holds the games' folders.
    static std::filesystem::path defaultDirectory();

    /// The folder of the files: the game's folder once a game is named,
    /// else the shared folder.
    const std::filesystem::path& directory() const { return directory_; }
    /// The folder the store was opened on or moved to, beneath which each
    /// game has its folder.
    const std::filesystem::path& sharedDirectory() const { return shared_; }
    /// Moves the store's shared folder (the game's folder moves with it) and
    /// forgets the objects opened so far.
    void setDirectory(std::filesystem::path directory);

    /// Keeps the objects of the game `game` apart from every other game's:
    /// from now on the files are those of `<shared folder>/<folderNameFor(game)>/`.
    /// The first time a game's folder is used (it does not exist yet), the
    /// saves lying in the shared folder itself, where every game wrote before
    /// saves were kept per game, are copied into it, so the game finds what
    /// it saved there; those files stay where they are. The empty name goes
    /// back to the shared folder. Forgets the objects opened so far.
    void setGame(std::string_view game);
    const std::string& game() const { return game_; }
    /// The folder name of a game within the shared folder: the name with
    /// every byte outside A-Z, a-z, 0-9, "_", "-" and "." (a leading "." too)
    /// as %XX, so it is always one folder of the shared one.
    static std::string folderNameFor(std::string_view game);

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
    /// Points the files at the shared folder or the game's and opens it.
    void openFolder();
    /// Hands a flush's last steps to the writer.
    void finishLater(PendingReplacement pending);
    /// Tells the warning sink what the writer could not finish.
    void reportWriterFailures();

    std::filesystem::path shared_;
    std::filesystem::path directory_;
    std::string game_;
    std::map<std::string, SharedObjectPtr, std::less<>> objects_;
    std::function<void(const std::string&)> warn_;
    // What the writer could not finish, for the main thread to tell.
    struct Failures {
        std::mutex mutex;
        std::vector<std::string> whys;
    };
    std::shared_ptr<Failures> failed_ = std::make_shared<Failures>();
    // Last, so that it ends (finishing what it holds) first.
    std::unique_ptr<WorkerPool> writer_;
};

}  // namespace platform
