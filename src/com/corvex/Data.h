#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace tdx {
class TdxObject;
class TdxObjectPool;
class TdxReader;
class TdxType;
}  // namespace tdx
namespace com::corvex::behavior {
class Behavior;
}
namespace com::corvex::io::tdx::snippet {
class TdxSnippetDef;
}
namespace com::corvex::models {
class Resource;
}
namespace com::corvex::utils {
class LazyIntMap;
class LazyStringMap;
}  // namespace com::corvex::utils

namespace com::corvex {

/// The registry of the four game-data files. It opens them once and files
/// where each resource and behaviour record lies; a resource model or
/// behaviour definition is built the first time it is asked for and kept.
/// It also switches the graphics of atlases on and off.
class Data : public runtime::Object {
    RUNTIME_CLASS(Data, runtime::Object)

    /// The six resource readers (AbstractReaders), asked in this order.
    runtime::ListPtr readers;
    /// "assets/data/game.tdx"; dropped by the game model once it has read it.
    std::shared_ptr<::tdx::TdxReader> gameTdx;
    /// "assets/data/resources.tdx": a list of dynamic values, one per resource record.
    std::shared_ptr<::tdx::TdxReader> resourceListTdx;
    /// "assets/data/scenes.tdx"; dropped by the game model once it has read it.
    std::shared_ptr<::tdx::TdxReader> sceneListTdx;
    /// "assets/data/behaviors.tdx": a list of TdxSnippetDef records.
    std::shared_ptr<::tdx::TdxReader> behaviorListTdx;
    /// Resource models by ID, made by `loadResourceFromTdx`.
    std::shared_ptr<utils::LazyIntMap> resources;
    /// Resource models by name (sprites by "Sprite_" + name), made by `loadResourceFromTdxByName`.
    std::shared_ptr<utils::LazyStringMap> resourceMap;
    /// Behaviour definitions by ID, made by `loadBehaviorFromTdx`.
    std::shared_ptr<utils::LazyIntMap> behaviors;
    /// Every actor type has been made.
    bool actorTypesLoaded = false;

    /// The one registry, or null.
    static inline std::shared_ptr<Data> instance;

    // The four game-data files.
    static constexpr const char* GAME_FILE = "assets/data/game.tdx";
    static constexpr const char* SCENES_FILE = "assets/data/scenes.tdx";
    static constexpr const char* RESOURCES_FILE = "assets/data/resources.tdx";
    static constexpr const char* BEHAVIORS_FILE = "assets/data/behaviors.tdx";

    /// Fails when the game file is missing.
    Data();

    /// The registry, made and loaded by the first call.
    static std::shared_ptr<Data> get();
    /// Forgets the registry: the next `get` reads all four files again.
    static void resetStatics();

    /// Opens the four files and builds the lookups.
    void loadAll();
    void loadReaders();
    void scanBehaviorTdx();
    void scanResourceTdx();
    /// Makes the resource model with that ID, files it by ID and name; null when there is none.
    std::shared_ptr<models::Resource> loadResourceFromTdx(std::int32_t id);
    std::shared_ptr<models::Resource> loadResourceFromTdxByName(const std::string& name);
    /// The resource model with that ID made from its record and filed
    /// nowhere: `loadResourceFromTdx` without `keepResource`.
    std::shared_ptr<models::Resource> readResourceFromTdx(std::int32_t id);
    /// Files a model by ID and name, as `loadResourceFromTdx` files what it makes.
    void keepResource(const std::shared_ptr<models::Resource>& model);
    /// A new behaviour definition, or null for an ID the behaviour file lacks.
    std::shared_ptr<behavior::Behavior> loadBehaviorFromTdx(std::int32_t id);
    /// The model that the first reader accepting `typeName` builds, or null.
    std::shared_ptr<models::Resource> readResource(const std::string& typeName,
                                                   const std::shared_ptr<::tdx::TdxObject>& record);
    /// Makes (again) every resource whose record has that type.
    void loadAllResourcesOfType(const std::shared_ptr<::tdx::TdxType>& type);
    /// A new List of every actor-type model, all of them made on the first call.
    runtime::ListPtr getAllActorTypes();
    void loadAtlas(std::int32_t atlasID);
    void unloadAtlas(std::int32_t atlasID);
    /// Reloads the graphics of every resource made so far whose atlas is
    /// active, sounds and actor types excepted (after a change of scale).
    void reloadScaledResources();

private:
    /// Resource ID to the address (Int) of its element in the resource file's root list.
    runtime::IntMapPtr resourceLookup;
    /// Resource name (sprites: "Sprite_" + name) to resource ID (Int).
    runtime::TextMapPtr resourceNameLookup;
    /// Behaviour ID to the address (Int) of its TdxSnippetDef record.
    runtime::IntMapPtr behaviorLookup;
    /// The one view moved to whichever behaviour record is read.
    std::shared_ptr<io::tdx::snippet::TdxSnippetDef> behaviorReader;
    /// One view per record type for reading resource records.
    std::shared_ptr<::tdx::TdxObjectPool> resourceReaderPool;
};

}  // namespace com::corvex
