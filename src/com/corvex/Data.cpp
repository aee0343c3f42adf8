/*
 * Opens the game's data files and builds behaviour and resource models from their records on
 * request. The first get creates the shared instance, and loadAll opens the files, sets up the
 * lazy maps with their loader callbacks, and scans the lists into lookups from id or name to a
 * place in the file. Later loads depend on those lookups: a resource record is found by id, turned
 * into a model by the first reader that accepts its type, and kept in both resource maps. The
 * atlas methods then load and unload the graphics of such models.
 */
#include "com/corvex/Data.h"

#include <vector>

#include "com/corvex/io/AbstractReader.h"
#include "com/corvex/io/ActorTypeReader.h"
#include "com/corvex/io/BackgroundReader.h"
#include "com/corvex/io/BehaviorReader.h"
#include "com/corvex/io/FontReader.h"
#include "com/corvex/io/ReaderSupport.h"
#include "com/corvex/io/SoundReader.h"
#include "com/corvex/io/SpriteReader.h"
#include "com/corvex/io/TilesetReader.h"
#include "com/corvex/io/tdx/TdxResource.h"
#include "com/corvex/io/tdx/Typedefs.h"
#include "com/corvex/io/tdx/actortype/TdxActorType.h"
#include "com/corvex/io/tdx/actortype/TdxSprite.h"
#include "com/corvex/models/GameModel.h"
#include "com/corvex/models/Sound.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/actor/Sprite.h"
#include "com/corvex/utils/Assets.h"
#include "com/corvex/utils/ByteArray.h"
#include "runtime/Failure.h"
#include "runtime/Function.h"
#include "runtime/Statics.h"
#include "runtime/Trace.h"
#include "tdx/io/TdxDynamicHelper.h"
#include "tdx/io/TdxDynamicList.h"
#include "tdx/io/TdxList.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/io/tdx/snippet/TdxSnippetDef.h"
#include "com/corvex/models/Resource.h"
#include "com/corvex/utils/LazyStringMap.h"
#include "runtime/ClassTable.h"
#include "tdx/core/TdxObject.h"
#include "tdx/io/TdxObjectPool.h"
#include "tdx/io/TdxReader.h"

namespace com::corvex {

namespace {

using io::detail::whileReading;

// Throws when the asset has no bytes, so callers get a reader that has already taken in its data.
// The path is handed to whileReading as the context of the read.
std::shared_ptr<::tdx::TdxReader> openFile(const std::string& path, bool initStringList) {
    auto bytes = utils::Assets::getBytes(path);
    if (!bytes) throw runtime::Failure("Data - Could not load game. Check your logs for a possible cause.");
    auto reader = ::tdx::TdxReader::create(io::tdx::Typedefs::get(), false, initStringList);
    whileReading(path, [&] { reader->readData(*bytes->bytes); });
    return reader;
}

// Sprites get a prefix so that a sprite and another resource may share a name: "Hero" and
// "Sprite_Hero" are separate keys. keepResource must build its keys the same way.
std::string lookupKey(std::int32_t typecode, const std::string& name) {
    const auto sprite =
        io::tdx::Typedefs::get()->getTypecode(io::tdx::actortype::TdxSprite::TDX_SPRITE);
    return typecode == sprite ? "Sprite_" + name : name;
}

}  // namespace

Data::Data() {
    actorTypesLoaded = false;
    // Checks just that the game file is there; the reading is left to loadAll. A throw here
    // happens before instance is assigned, so it stays null.
    if (!utils::Assets::getBytes(GAME_FILE))
        throw runtime::Failure("Data - Could not load game. Check your logs for a possible cause.");
}

std::shared_ptr<Data> Data::get() {
    if (!instance) {
        // The instance is stored before loadAll runs, so a call to get made during loading finds
        // this object and does not start a second load.
        instance = std::make_shared<Data>();
        try {
            instance->loadAll();
        } catch (...) {
            // A registry that could not read its files is no registry.
            instance = nullptr;
            // The failure still reaches the caller, and since instance is null again, the next get
            // starts over with a new object.
            throw;
        }
    }
    return instance;
}

// The next get reads the files again; an old instance lives on for as long as others hold it.
void Data::resetStatics() { instance = nullptr; }

void Data::loadAll() {
    gameTdx = openFile(GAME_FILE, true);
    sceneListTdx = openFile(SCENES_FILE, true);
    resourceListTdx = openFile(RESOURCES_FILE, false);
    behaviorListTdx = openFile(BEHAVIORS_FILE, false);
    // The callbacks are held by maps that this object owns, so a strong pointer would form a cycle
    // and the data would not be freed. shared_from_this also needs an owning shared_ptr, which is
    // why loadAll cannot be run from the constructor.
    std::weak_ptr<Data> self = std::static_pointer_cast<Data>(shared_from_this());
    behaviors = std::make_shared<utils::LazyIntMap>(
        std::make_shared<runtime::IntMap>(), runtime::makeFunction([self](const runtime::List& args) -> runtime::Dynamic {
                                                 auto d = self.lock();
                                                 // When the data is gone or no key is passed, the
                                                 // callback answers with an empty value.
                                                 if (!d || args.empty()) return {};
                                                 return d->loadBehaviorFromTdx(args[0].toInt());
                                             }).function());
    resources = std::make_shared<utils::LazyIntMap>(
        std::make_shared<runtime::IntMap>(), runtime::makeFunction([self](const runtime::List& args) -> runtime::Dynamic {
                                                 auto d = self.lock();
                                                 if (!d || args.empty()) return {};
                                                 return d->loadResourceFromTdx(args[0].toInt());
                                             }).function());
    // Keys here are the prefixed names made by lookupKey, so a sprite is asked for as "Sprite_"
    // plus its name.
    resourceMap = std::make_shared<utils::LazyStringMap>(
        std::make_shared<runtime::TextMap>(), runtime::makeFunction([self](const runtime::List& args) -> runtime::Dynamic {
                                                  auto d = self.lock();
                                                  if (!d || args.empty()) return {};
                                                  return d->loadResourceFromTdxByName(args[0].toText());
                                              }).function());
    loadReaders();
    // Until the scans have run, the loaders find no ids, so nothing may be asked of the maps
    // before this point.
    whileReading(BEHAVIORS_FILE, [&] { scanBehaviorTdx(); });
    whileReading(RESOURCES_FILE, [&] { scanResourceTdx(); });
}

void Data::loadReaders() {
    // readResource takes the first reader that accepts a type name, so the order matters if two
    // accept the same one. A new kind of resource needs its reader added here, or it loads as
    // null.
    readers = std::make_shared<runtime::List>();
    readers->push_back(std::make_shared<io::BackgroundReader>());
    readers->push_back(std::make_shared<io::SoundReader>());
    readers->push_back(std::make_shared<io::TilesetReader>());
    readers->push_back(std::make_shared<io::ActorTypeReader>());
    readers->push_back(std::make_shared<io::SpriteReader>());
    readers->push_back(std::make_shared<io::FontReader>());
}

void Data::scanBehaviorTdx() {
    // Created before the early returns, so a missing list leaves an empty lookup and not a null
    // one.
    behaviorLookup = std::make_shared<runtime::IntMap>();
    if (!behaviorListTdx) return;
    auto list = behaviorListTdx->getRootRecordList();
    if (!list) return;
    const std::int32_t n = list->length();
    for (std::int32_t i = 0; i < n; ++i) {
        auto& view = list->next<io::tdx::snippet::TdxSnippetDef>();
        (*behaviorLookup)[view.getId()] = view.getAddress();
    }
    // The list's own view is kept for later reads and moved from record to record by
    // loadBehaviorFromTdx. If it is not of the expected type, a new view on the same file is made.
    behaviorReader = std::dynamic_pointer_cast<io::tdx::snippet::TdxSnippetDef>(list->obj);
    if (!behaviorReader) behaviorReader = std::make_shared<io::tdx::snippet::TdxSnippetDef>(behaviorListTdx);
}

void Data::scanResourceTdx() {
    resourceLookup = std::make_shared<runtime::IntMap>();
    resourceNameLookup = std::make_shared<runtime::TextMap>();
    resourceReaderPool = ::tdx::TdxDynamicHelper::createObjectPool();
    if (!resourceListTdx) return;
    auto list = resourceListTdx->getRootDynamicList();
    if (!list) return;
    auto view = std::make_shared<io::tdx::TdxResource>(resourceListTdx);
    // Elements follow an 8-byte header and take 8 bytes: a typecode, then the address of the
    // record 4 bytes on. With the list at 100, the third element is at 124 and its record address
    // is read from 128.
    const std::int32_t n = list->length();
    ::tdx::Address element = list->getAddress() + 8;
    for (std::int32_t i = 0; i < n; ++i, element += 8) {
        const std::int32_t typecode = resourceListTdx->readInt(element);
        // One view is moved over the records, so its id and name must be read before the next
        // step.
        view->setAddress(resourceListTdx->readInt(element + 4));
        // The lookup keeps the address of the element, not of the record, because
        // readDynamicUsingPool needs the typecode as well. With a repeated id or key, the later
        // element replaces the earlier one.
        const std::int32_t id = view->getId();
        (*resourceLookup)[id] = element;
        (*resourceNameLookup)[lookupKey(typecode, view->getName())] = id;
    }
}

// Reading and keeping are separate steps: readResourceFromTdx leaves the maps alone, and
// keepResource puts the model into them.
std::shared_ptr<models::Resource> Data::loadResourceFromTdx(std::int32_t id) {
    auto model = readResourceFromTdx(id);
    keepResource(model);
    return model;
}

std::shared_ptr<models::Resource> Data::readResourceFromTdx(std::int32_t id) {
    if (!resourceLookup) resourceLookup = std::make_shared<runtime::IntMap>();
    auto found = resourceLookup->find(id);
    // An unknown id is traced and gives null; it does not throw.
    if (found == resourceLookup->end()) {
        RUNTIME_TRACE("Error: resource with id " + std::to_string(id) + " doesn't exist.");
        return nullptr;
    }
    return whileReading(std::string(RESOURCES_FILE) + ", resource " + std::to_string(id),
                        [&]() -> std::shared_ptr<models::Resource> {
                            // Reads the typecode and address pair at the stored element and yields
                            // a record of the matching type. A value that is not a TDX object
                            // gives null.
                            runtime::Dynamic value = ::tdx::TdxDynamicHelper::readDynamicUsingPool(
                                resourceListTdx, found->second.toInt(), resourceReaderPool);
                            auto record = value.objectAs<::tdx::TdxObject>();
                            if (!record) return nullptr;
                            // The name of the record's type, not the id, decides which reader
                            // builds the model.
                            return readResource(record->getTdxType()->getName(), record);
                        });
}

void Data::keepResource(const std::shared_ptr<models::Resource>& model) {
    // A failed read is not stored, so it replaces nothing already in the maps.
    if (!model) return;
    if (resources) resources->set(model->ID, model);
    // The model's class takes the place of the typecode test in lookupKey. Both maps receive the
    // same object, so lookups by id and by name agree.
    const bool sprite = std::dynamic_pointer_cast<models::actor::Sprite>(model) != nullptr;
    if (resourceMap) resourceMap->set(sprite ? "Sprite_" + model->name : model->name, model);
}

// Goes from name to id and then through loadResourceFromTdx, so a resource found by name is stored
// under its id as well.
std::shared_ptr<models::Resource> Data::loadResourceFromTdxByName(const std::string& name) {
    if (!resourceNameLookup) resourceNameLookup = std::make_shared<runtime::TextMap>();
    auto found = resourceNameLookup->find(name);
    if (found == resourceNameLookup->end()) {
        RUNTIME_TRACE("Resource with name " + name + " doesn't exist.");
        return nullptr;
    }
    return loadResourceFromTdx(found->second.toInt());
}

std::shared_ptr<behavior::Behavior> Data::loadBehaviorFromTdx(std::int32_t id) {
    // Both are set by scanBehaviorTdx; without a behaviour list there is no view to read with, and
    // the answer is null.
    if (!behaviorLookup || !behaviorReader) return nullptr;
    auto found = behaviorLookup->find(id);
    if (found == behaviorLookup->end()) return nullptr;
    return whileReading(std::string(BEHAVIORS_FILE) + ", behaviour " + std::to_string(id), [&] {
        // The single shared view must be moved to the wanted record before each read, as it still
        // points at the one used last. Unlike the resource lookup, this one holds the record
        // address itself.
        behaviorReader->setAddress(found->second.toInt());
        return io::BehaviorReader::readBehavior(behaviorReader);
    });
}

std::shared_ptr<models::Resource> Data::readResource(const std::string& typeName,
                                                     const std::shared_ptr<::tdx::TdxObject>& record) {
    if (!readers) return nullptr;
    for (const auto& value : *readers) {
        auto reader = value.objectAs<io::AbstractReader>();
        if (reader && reader->accepts(typeName)) return reader->read(record);
    }
    // Reached when no reader accepts the type; callers treat null as no such resource.
    return nullptr;
}

void Data::loadAllResourcesOfType(const std::shared_ptr<::tdx::TdxType>& type) {
    if (!resourceListTdx || !type) return;
    auto list = resourceListTdx->getRootDynamicList();
    if (!list) return;
    // A type without a typecode cannot occur in the list, so there is nothing to load.
    const auto wanted = io::tdx::Typedefs::get()->findTypecode(type.get());
    if (!wanted) return;
    auto view = std::make_shared<io::tdx::TdxResource>(resourceListTdx);
    const std::int32_t n = list->length();
    ::tdx::Address element = list->getAddress() + 8;
    for (std::int32_t i = 0; i < n; ++i, element += 8) {
        // Compares the typecode in the element first, so records of other types are skipped
        // without being looked at.
        if (resourceListTdx->readInt(element) != *wanted) continue;
        view->setAddress(resourceListTdx->readInt(element + 4));
        // Just the reading of the id is wrapped here, since loadResourceFromTdx wraps its own read
        // and adds the id to the context.
        loadResourceFromTdx(whileReading(RESOURCES_FILE, [&] { return view->getId(); }));
    }
}

runtime::ListPtr Data::getAllActorTypes() {
    if (!actorTypesLoaded) {
        // Called for its effect alone, before TDX_ACTOR_TYPE is read as the argument below.
        io::tdx::Typedefs::get();
        loadAllResourcesOfType(io::tdx::actortype::TdxActorType::TDX_ACTOR_TYPE);
        // Set after the loading, so if that throws, the next call tries again. Later calls skip it
        // and just gather the types from the map.
        actorTypesLoaded = true;
    }
    auto result = std::make_shared<runtime::List>();
    if (resources && resources->map)
        for (const auto& [id, value] : *resources->map)
            if (auto type = value.objectAs<models::actor::ActorType>()) result->push_back(type);
    return result;
}

namespace {

// Gives null for a missing game model, missing atlases, an unknown id or an entry of another type,
// so callers need one check.
std::shared_ptr<models::Atlas> atlasWithID(std::int32_t atlasID) {
    auto model = models::GameModel::get();
    if (!model || !model->atlases) return nullptr;
    auto it = model->atlases->find(atlasID);
    return it == model->atlases->end() ? nullptr : it->second.objectAs<models::Atlas>();
}

// The member IDs as they are now.
std::vector<std::int32_t> membersOf(const models::Atlas& atlas) {
    // Returns a copy, so the loops in loadAtlas and unloadAtlas keep their course even if the
    // member list changes while graphics are handled.
    std::vector<std::int32_t> out;
    if (atlas.members)
        for (const auto& m : *atlas.members) out.push_back(m.toInt());
    return out;
}

}  // namespace

void Data::loadAtlas(std::int32_t atlasID) {
    RUNTIME_TRACE("Load Atlas: " + std::to_string(atlasID));
    auto atlas = atlasWithID(atlasID);
    // An atlas that is already active is left alone, so asking twice does not load its graphics
    // twice.
    if (!atlas || atlas->active) return;
    // Marked before the graphics are loaded, so code reached from loadGraphics already sees the
    // atlas as active.
    atlas->active = true;
    for (std::int32_t id : membersOf(*atlas))
        if (auto resource = resources->get(id).objectAs<models::Resource>()) resource->loadGraphics();
}

void Data::unloadAtlas(std::int32_t atlasID) {
    RUNTIME_TRACE("Unload Atlas: " + std::to_string(atlasID));
    auto atlas = atlasWithID(atlasID);
    // The reverse of loadAtlas: nothing happens unless the atlas is active, and the mark is
    // removed before the members drop their graphics.
    if (!atlas || !atlas->active) return;
    atlas->active = false;
    for (std::int32_t id : membersOf(*atlas))
        if (auto resource = resources->get(id).objectAs<models::Resource>()) resource->unloadGraphics();
}

void Data::reloadScaledResources() {
    if (!resources || !resources->map) return;
    // The models are gathered first because reloading may add entries to the map, which must not
    // happen while it is being walked. The shared pointers also keep them alive until the loop
    // ends.
    std::vector<std::shared_ptr<models::Resource>> made;
    for (const auto& [id, value] : *resources->map)
        if (auto resource = value.objectAs<models::Resource>()) made.push_back(resource);
    for (const auto& resource : made) {
        // Sounds and actor types are passed over.
        if (std::dynamic_pointer_cast<models::Sound>(resource) ||
            std::dynamic_pointer_cast<models::actor::ActorType>(resource))
            continue;
        // Resources whose atlas is not active are skipped, so a reload does not bring in graphics
        // that were not wanted.
        if (resource->isAtlasActive()) resource->reloadGraphics(-1);
    }
}

// The rows use the member names of the class, so renaming or removing a listed member means
// changing its row too.
RUNTIME_CLASS_TABLE(Data, "com.corvex.Data")
    RUNTIME_FIELD(readers)
    RUNTIME_FIELD(gameTdx)
    RUNTIME_FIELD(resourceListTdx)
    RUNTIME_FIELD(sceneListTdx)
    RUNTIME_FIELD(behaviorListTdx)
    RUNTIME_FIELD(resources)
    RUNTIME_FIELD(resourceMap)
    RUNTIME_FIELD(behaviors)
    RUNTIME_FIELD(resourceLookup)
    RUNTIME_FIELD(resourceNameLookup)
    RUNTIME_FIELD(behaviorLookup)
    RUNTIME_FIELD(behaviorReader)
    RUNTIME_FIELD(resourceReaderPool)
    RUNTIME_FIELD(actorTypesLoaded)
    RUNTIME_METHOD(loadAll)
    RUNTIME_METHOD(loadReaders)
    RUNTIME_METHOD(scanBehaviorTdx)
    RUNTIME_METHOD(scanResourceTdx)
    RUNTIME_METHOD(loadResourceFromTdx)
    RUNTIME_METHOD(loadResourceFromTdxByName)
    RUNTIME_METHOD(loadBehaviorFromTdx)
    RUNTIME_METHOD(readResource)
    RUNTIME_METHOD(loadAllResourcesOfType)
    RUNTIME_METHOD(getAllActorTypes)
    RUNTIME_METHOD(loadAtlas)
    RUNTIME_METHOD(unloadAtlas)
    RUNTIME_METHOD(reloadScaledResources)
    RUNTIME_STATIC_FIELD(instance)
    RUNTIME_STATIC_METHOD(get)
    RUNTIME_STATIC_METHOD(resetStatics)
RUNTIME_CLASS_TABLE_END(Data)

// After the models (200), as a reload resets them: the next game reads its own data.
RUNTIME_STATICS_RESET(Data, 250)

}  // namespace com::corvex
