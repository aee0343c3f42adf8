// Map processing (every registered map's draw data, one map per call) and
// the loading of a map's scene: chunked (a sector draw stack, or a part of
// one within a budget of pixels, or one placement per frame, the sprites
// its actors will read read ahead of it, a frame each or, for a sprite of
// many pictures, a bounded number of its pictures a frame), stepwise and in
// one call, and one engine actor made from a meta actor.
//
// The World, the map and sector draw stacks, the bucketed draw stack's view
// settings and the player belong to other subsystems and are called
// directly. A missing World ends the chunked start with RHAM, and a map
// without a draw stack leaves the sector queue empty.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "com/corvex/Data.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Attribute.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/BehaviorInstance.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/actor/Animation.h"
#include "com/corvex/models/actor/Sprite.h"
#include "com/corvex/utils/LazyStringMap.h"
#include "game/actors/World.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricActor.h"
#include "game/iso/IsometricLight.h"
#include "game/map/CellMath.h"
#include "game/map/MapExit.h"
#include "game/map/MapNode.h"
#include "game/map/MapSpecial.h"
#include "game/map/MetaActor.h"
#include "game/map/Sector.h"
#include "game/player/Flag.h"
#include "game/render/DrawStack.h"
#include "game/render/MapDrawStack.h"
#include "game/player/Player.h"
#include "game/resources/ReaderSupport.h"
#include "game/resources/ResourceHandler.h"
#include "runtime/Failure.h"
#include "runtime/Trace.h"

namespace game::resources {

using com::corvex::Engine;
using com::corvex::behavior::Script;
using facade::BrenicIsometric;
using map::MapNode;
using render::DrawStack;

namespace {

using detail::report;

std::string text(const runtime::NullableText& t) { return t.value_or("null"); }

// The scene holds the map's levels side by side.
void sizeScene(const MapNode& m) {
    const std::int32_t w = map::detail::wrapMul(map::detail::wrapMul(m.width, m.tileSize), m.depth);
    const std::int32_t h = map::detail::wrapMul(m.height, m.tileSize);
    if (auto scene = Script::getScene()) {
        scene->sceneWidth = w;
        scene->sceneHeight = h;
    }
    Engine::sceneWidth = w;
    Engine::sceneHeight = h;
    BrenicIsometric::engineInitialize(map::detail::wrapMul(m.tileDepth, m.depth), m.tileDepth, 0, m.tileSize);
}

// The map's own values set on the scene's behaviours; false (after the
// report) at the first behaviour the scene lacks.
bool applyMapValues(const MapNode& m, const char* code, const std::string& prefix, const std::string& mapName) {
    const runtime::ListPtr vectors = m.toNodeVector();
    for (const auto& v : *vectors) {
        const runtime::ListPtr e = v.list();
        if (!e || e->size() < 4) continue;
        const std::string behavior = (*e)[0].toText();
        if (!Script::sceneHasBehavior(behavior)) {
            report(code, prefix + "no behavior \"" + behavior + "\" for \"" + mapName + "\".");
            return false;
        }
        Script::setValueForScene(behavior, (*e)[1].toText(), (*e)[3]);
    }
    return true;
}

// The bucketed draw stack's view box, current map and sector limit; the
// light system's reach is the map's own, whichever map was read last.
void prepareDrawStack(const std::shared_ptr<MapNode>& m) {
    using map::detail::wrapMul;
    iso::IsometricLight::setLightReach(m->lightReach);
    DrawStack::setViewWidth(wrapMul(m->viewboxWidth, m->tileSize));
    DrawStack::setViewHeight(wrapMul(m->viewboxHeight, m->tileSize));
    DrawStack::setViewDepth(wrapMul(m->viewboxDepth, m->tileDepth));
    DrawStack::currentMap = m;
    std::int32_t limit = DrawStack::MAX_SECTOR_LOADED;
    for (const auto& s : m->sectors)
        if (s && s->id > limit) limit = s->id;
    DrawStack::MAX_SECTOR_LOADED = limit;
    RUNTIME_TRACE("MAX_SECTOR_LOADED=" + std::to_string(limit));
}

// The codes of one placement: those of the stepwise loading and those of
// the one-call loading.
struct PlaceCodes {
    const char* noAsset;
    const char* noType;
    const char* outOfBounds;
    const char* noEvent;
    const char* noBehavior;
};
constexpr PlaceCodes STEP_CODES{"RHB1", "RHB2", "RHCQ", "RHB3", "RH44"};
constexpr PlaceCodes ONE_CALL_CODES{"RHA1", "RHA2", "RHCP", "RHA3", "RH43"};

// Places one placement on the layer; false after a failure (reported).
bool placeOne(const map::PlaceNode& p, const std::string& mapName, const PlaceCodes& codes,
              const Script::RegularLayerPtr& layer, const std::shared_ptr<MapNode>& m) {
    const auto& meta = p.asset;
    if (!meta) {
        report(codes.noAsset, "Placement node with null asset in \"" + mapName + "\".");
        return false;
    }
    auto type = Script::getActorTypeByName(text(meta->templateName));
    if (!type) {
        report(codes.noType, "Could not create actor from template \"" + text(meta->templateName) + "\".");
        return false;
    }
    const double ts = m ? m->tileSize : 0, w = m ? m->width : 0;
    const std::int32_t x = runtime::truncateToInt(ts * p.column + w * p.level * ts);
    const std::int32_t y = runtime::truncateToInt(ts * p.row);
    const std::int32_t sw = Script::getSceneWidth(), sh = Script::getSceneHeight();
    if (x > sw || y > sh) {
        report(codes.outOfBounds, "Place \"" + text(meta->templateName) + "\" out of bounds. X=" + std::to_string(x) +
                                      "/" + std::to_string(sw) + "Y=" + std::to_string(y) + "/" + std::to_string(sh));
        return false;
    }
    Script::createRecycledActorOnLayer(type, x, y, layer);
    auto actor = Script::getLastCreatedActor();
    if (!actor) return false;
    if (!meta->event) {
        report(codes.noEvent, "No event for \"" + type->toString() + "\".");
        return false;
    }
    iso::IsometricActor::setDataFromMeta2(actor, meta, std::string());
    actor->sectorData = p.sectors;
    if (!p.sectors.empty()) iso::IsometricActor::setSectorVisible(actor, false);
    const runtime::ListPtr values = p.toNodeVector();
    for (const auto& v : *values) {
        const runtime::ListPtr e = v.list();
        if (!e || e->size() < 4) continue;
        const std::string behavior = (*e)[0].toText();
        if (!actor->hasBehavior(behavior)) {
            report(codes.noBehavior,
                   "setDataFromMeta: no behavior \"" + behavior + "\" for \"" + actor->toString() + "\".");
            return false;
        }
        actor->setValue(behavior, (*e)[1].toText(), (*e)[3]);
    }
    for (const auto& b : meta->behaviors)
        actor->say(b, "_customEvent_" + *meta->event, std::make_shared<runtime::List>());
    return true;
}

// A sprite of many pictures is read over several loading frames: its
// record in the first, its animations' pictures (a file each) at most
// MOST_PICTURES_A_FRAME a frame, and it is filed where actors find it only
// once all are read. A sprite of fewer pictures is read in one frame.
constexpr std::size_t MOST_PICTURES_A_FRAME = ResourceHandler::MOST_PICTURES_A_FRAME;

struct SpriteInSteps {
    std::weak_ptr<com::corvex::Data> data;
    std::shared_ptr<com::corvex::models::actor::Sprite> sprite;
    std::vector<std::shared_ptr<com::corvex::models::actor::Animation>> unread;
    std::size_t next = 0;
    // What the pictures were read for: another scale, picture folder or an
    // atlas let go since would make those already read stale.
    std::string imageBase;
    double scale = 0;
};

SpriteInSteps& spriteInSteps() {
    static SpriteInSteps pending;
    return pending;
}

// Whether the sprite being read in steps can go on as it began: the same
// registry, which has not filed another reading of it meanwhile, and the
// same pictures wanted.
// A scale that is no number is the same one still: a sprite begun again at
// every frame would never be read.
bool stillWanted(const SpriteInSteps& s, const std::shared_ptr<com::corvex::Data>& data) {
    const bool sameScale = s.scale == Engine::SCALE || (std::isnan(s.scale) && std::isnan(Engine::SCALE));
    return s.sprite && s.data.lock() == data && !data->resources->exists(s.sprite->ID) &&
           s.imageBase == Engine::IMG_BASE && sameScale && s.sprite->isAtlasActive();
}

// Reads the next pictures of the sprite being read in steps, and files it
// when none is left.
void readPicturesOf(SpriteInSteps& s, com::corvex::Data& data) {
    for (std::size_t read = 0; s.next < s.unread.size() && read < MOST_PICTURES_A_FRAME; ++read)
        s.unread[s.next++]->loadGraphics();
    if (s.next < s.unread.size()) return;
    const auto sprite = std::move(s.sprite);
    s = SpriteInSteps{};
    data.keepResource(sprite);
}

// Reads resource `id`, a sprite as above (the first of its steps), anything
// else whole. A resource that cannot be read is filed as none, as the
// registry's own lookup files it.
void beginReading(const std::shared_ptr<com::corvex::Data>& data, std::int32_t id) {
    using com::corvex::models::actor::Animation;
    using com::corvex::models::actor::Sprite;
    std::shared_ptr<com::corvex::models::Resource> model;
    {
        const Animation::PicturesLater later;
        model = data->readResourceFromTdx(id);
    }
    if (!model) {
        data->resources->set(id, runtime::Dynamic());
        return;
    }
    const auto sprite = std::dynamic_pointer_cast<Sprite>(model);
    if (!sprite) {
        data->keepResource(model);
        return;
    }
    SpriteInSteps s;
    s.data = data;
    s.sprite = sprite;
    s.imageBase = Engine::IMG_BASE;
    s.scale = Engine::SCALE;
    if (sprite->isAtlasActive() && sprite->animations)
        for (const auto& [animID, value] : *sprite->animations) {
            (void)animID;
            if (auto a = value.objectAs<Animation>()) s.unread.push_back(a);
        }
    spriteInSteps() = std::move(s);
    readPicturesOf(spriteInSteps(), *data);
}

// Reads one resource that making an actor of the type will read, if one is
// not read yet: the type's sprite, or an actor type that one of its
// behaviours names (the image actors of a lit piece), or theirs in turn. A
// sprite is read when the first actor of its type is made, each of its
// pictures from its own file (a lit piece's 33 levels take a few
// milliseconds); read ahead of its placement, in steps, it leaves the
// placement's frame short. Answers whether it read something (a sprite's
// step counts).
bool readOneAheadOf(const std::shared_ptr<com::corvex::models::actor::ActorType>& type) {
    namespace behavior = com::corvex::behavior;
    using com::corvex::models::actor::ActorType;
    const auto data = com::corvex::Data::instance ? com::corvex::Data::instance : com::corvex::Data::get();
    if (!type || !data || !data->resources) return false;
    auto& resources = *data->resources;
    // A sprite begun goes on first: it is one that this placement's actors
    // read, since the placement waits for it.
    if (auto& pending = spriteInSteps(); pending.sprite) {
        if (stillWanted(pending, data)) {
            readPicturesOf(pending, *data);
            return true;
        }
        pending = SpriteInSteps{};
    }
    // Breadth first over the types reached, each once, a bounded number.
    constexpr std::size_t MOST_TYPES = 64;
    std::vector<std::shared_ptr<ActorType>> types{type};
    for (std::size_t i = 0; i < types.size() && i < MOST_TYPES; ++i) {
        const auto t = types[i];
        if (t->spriteID >= 0 && !resources.exists(t->spriteID)) {
            beginReading(data, t->spriteID);
            return true;
        }
        if (!t->behaviorValues || !data->behaviors) continue;
        for (const auto& [key, v] : *t->behaviorValues) {
            (void)key;
            const auto bi = v.objectAs<behavior::BehaviorInstance>();
            if (!bi || !bi->enabled || !bi->values) continue;
            const auto templ = data->behaviors->get(bi->behaviorID).objectAs<behavior::Behavior>();
            if (!templ || !templ->attributes) continue;
            for (const auto& [name, value] : *bi->values) {
                const auto at = templ->attributes->find(name);
                if (at == templ->attributes->end()) continue;
                const auto a = at->second.objectAs<behavior::Attribute>();
                if (!a || a->type != "actortype" || value.isNull() || !value.isNumber()) continue;
                const double id = value.toFloat();
                if (!(id >= 0 && id <= double(INT32_MAX))) continue;
                const auto named = std::int32_t(id);
                if (!resources.exists(named)) {
                    beginReading(data, named);
                    return true;
                }
                const auto found = resources.get(named).objectAs<ActorType>();
                if (found && std::find(types.begin(), types.end(), found) == types.end()) types.push_back(found);
            }
        }
    }
    return false;
}

Script::RegularLayerPtr layerById(std::int32_t id) {
    return Engine::engine ? Engine::engine->getLayerById(id) : nullptr;
}

}  // namespace

std::vector<std::shared_ptr<map::PlaceNode>> ResourceHandler::cPlacements() {
    return mData ? mData->placements : std::vector<std::shared_ptr<map::PlaceNode>>{};
}

void ResourceHandler::startMapProcessing() {
    for (const auto& m : maps) {
        mapsToProcess.push_back(m);
        ++mapCount;
    }
    RUNTIME_TRACE("Number of maps: " + std::to_string(mapCount) + "/" + std::to_string(mapsToProcess.size()));
}

bool ResourceHandler::processNextMap() {
    if (mapsToProcess.empty()) return true;
    auto m = mapsToProcess.front();
    mapsToProcess.erase(mapsToProcess.begin());
    if (!m) return false;
    const auto from = render::DrawStack::errorMark();
    m->makeDrawData();
    const auto to = render::DrawStack::errorMark();
    if (!(to == from)) faultyMaps.push_back({std::string(), m->nameText(), m, from, to});
    return false;
}

std::vector<std::string> ResourceHandler::refuseFaultyMaps() {
    std::vector<std::string> lines(faultyMaps.size());
    // The last reports first, so that the marks of the earlier ones hold.
    for (std::size_t i = faultyMaps.size(); i-- > 0;) {
        const auto& f = faultyMaps[i];
        const auto reports = render::DrawStack::takeErrors(f.from, f.to);
        if (f.map) {
            std::erase(maps, f.map);
            std::erase(mapsToProcess, f.map);
            // Its specials go with it: a game begins by setting up every
            // special there is, and one of a map no one plays would look
            // for its object in vain.
            std::erase_if(map::MapSpecial::allSpecials,
                          [&](const std::shared_ptr<map::MapSpecial>& s) { return s && s->map.lock() == f.map; });
        }
        std::string line = "Map \"" + f.name + "\"" + (f.file.empty() ? "" : " (" + f.file + ")") + " refused: ";
        line += reports.empty() ? std::string("its reports were lost") : reports.front();
        if (reports.size() > 1) line += " (and " + std::to_string(reports.size() - 1) + " more)";
        refusedMaps.emplace(f.name, line);
        lines[i] = line;
        RUNTIME_TRACE(line);
    }
    faultyMaps.clear();
    return lines;
}

bool ResourceHandler::startLoadingSequence(std::int32_t layerID) {
    const auto& world = actors::World::currentWorld;
    auto m = world ? world->map : nullptr;
    if (!m) {
        report("RHAM", "No such map as World.currentWorld.map.");
        return false;
    }
    sizeScene(*m);
    actors::World::dropEndedRecords(*m);
    actors::World::dropEndedShots(*m);
    // The map being played is the bucketed draw stack's too: the camera
    // that follows the player aims at its sectors.
    prepareDrawStack(m);
    mData = m;
    cIndex = sIndex = dIndex = 0;
    forgetSpriteInSteps();
    const std::size_t placements = m->placements.size();
    chunksToLoad = map::detail::wrapMul(3, std::int32_t(placements));
    chunksLoaded = 0;
    player::Player::yactor = nullptr;
    RUNTIME_TRACE(m->nameText() + ".cPlacements = " + std::to_string(placements));
    if (!applyMapValues(*m, "RHAO", "startLoadingSequence: ", m->nameText())) return false;
    MapNode::currentMap = m;
    for (const auto& exit : m->mapExits) {
        if (!exit) continue;
        auto target = getMapData(exit->mapName);
        exit->targetMap = target;
        if (!target) {
            report("RHDP", "startLoadingSequence: Cannot find ex.targetMap=" + text(exit->mapName));
            return false;
        }
        auto targetExit = target->getMapExit(exit->targetName);
        exit->targetExit = targetExit;
        if (!targetExit) {
            report("RHDQ", "startLoadingSequence: Cannot find ex.targetExit=" + text(exit->mapName) + "." +
                               text(exit->targetName));
            return false;
        }
    }
    render::MapDrawStack::loadMapDrawStack(m->nameText(), false);
    render::MapDrawStack::setRenderingLayer(layerID);
    render::MapDrawStack::beginDrawWalls(render::MapDrawStack::currentDrawStack);
    const std::int32_t totalSectors = render::MapDrawStack::totalSectors;
    RUNTIME_TRACE(m->nameText() + ".MapDrawStack.totalSectors = " + std::to_string(totalSectors));
    chunksToLoad = map::detail::wrapAdd(chunksToLoad, map::detail::wrapMul(20, totalSectors));
    return true;
}

bool ResourceHandler::loadNextChunk() {
    // A sector's draw stack may take several steps: its units are counted
    // when it is finished.
    const std::int64_t finished = render::MapDrawStack::sectorsFinished;
    if (!render::MapDrawStack::initUpdate()) {
        if (render::MapDrawStack::sectorsFinished != finished) chunksLoaded = map::detail::wrapAdd(chunksLoaded, 20);
        return false;
    }
    // What the next placement's actors will read is read first, a frame for
    // each sprite, and counts as no step of the loading.
    if (mData && cIndex >= 0 && std::size_t(cIndex) < mData->placements.size())
        if (const auto& p = mData->placements[std::size_t(cIndex)]; p && p->asset)
            if (readOneAheadOf(Script::getActorTypeByName(text(p->asset->templateName)))) return false;
    if (loadSceneFromMeta2(mData ? mData->name : runtime::NullableText(), std::nullopt)) {
        chunksLoaded = map::detail::wrapAdd(chunksLoaded, 3);
        return false;
    }
    finishMapLoading();
    return true;
}

bool ResourceHandler::loadFirstChunk() {
    struct PlainWallsOnly {
        PlainWallsOnly() { render::MapDrawStack::plainWallsOnly = true; }
        ~PlainWallsOnly() { render::MapDrawStack::plainWallsOnly = false; }
    } plain;
    return loadNextChunk();
}

void ResourceHandler::forgetSpriteInSteps() { spriteInSteps() = SpriteInSteps{}; }

std::int32_t ResourceHandler::spriteInStepsID() {
    const auto& sprite = spriteInSteps().sprite;
    return sprite ? sprite->ID : -1;
}

void ResourceHandler::finishMapLoading() {
    if (const auto& world = actors::World::currentWorld) world->setMap(MapNode::currentMap);
}

bool ResourceHandler::loadSceneFromMeta2(const runtime::NullableText& mapName, const runtime::NullableText&) {
    if (!mData || cIndex < 0 || std::size_t(cIndex) >= mData->placements.size()) return false;
    const auto p = mData->placements[std::size_t(cIndex)];
    const auto layer = layerById(render::MapDrawStack::renderingLayerID);
    // A failed placement is reported and skipped, so that the loading goes
    // on with the next one instead of meeting it again on every frame: the
    // step is counted first, and a value for a field its behaviour lacks
    // (which the behaviour refuses by throwing) is reported here.
    const auto data = mData;
    ++cIndex;
    if (p) {
        try {
            placeOne(*p, text(mapName), STEP_CODES, layer, data);
        } catch (const runtime::Failure& failure) {
            if (!failure.isText()) throw;
            report(STEP_CODES.noBehavior, "setDataFromMeta: " + failure.text() + " for \"" +
                                              text(p->asset ? p->asset->name : runtime::NullableText()) + "\" in \"" +
                                              text(mapName) + "\".");
        }
    }
    return data && std::size_t(cIndex) < data->placements.size();
}

bool ResourceHandler::loadSceneFromMeta1(const runtime::NullableText& mapName, const runtime::NullableText&) {
    auto m = getMapData(mapName);
    if (!m) {
        report("RHC1", "No such map as \"" + text(mapName) + "\".");
        return false;
    }
    sizeScene(*m);
    prepareDrawStack(m);
    mData = m;
    cIndex = sIndex = dIndex = 0;
    DrawStack::sectorMapReset();
    if (!applyMapValues(*m, "RHC3", "loadSceneFromMeta1: ", text(mapName))) return false;
    if (!m->importFile.empty()) m->importSightMapFromFile(m->importFile);
    m->loadSightMap1();
    return true;
}

bool ResourceHandler::loadSceneFromMeta2B(const runtime::NullableText&, const runtime::NullableText&) { return false; }

bool ResourceHandler::loadSceneFromMeta3(const runtime::NullableText&, const runtime::NullableText&) {
    DrawStack::preOptimizeWalls(sIndex);
    ++sIndex;
    return sIndex <= DrawStack::MAX_SECTOR_LOADED;
}

bool ResourceHandler::loadSceneFromMeta4(const runtime::NullableText&, const runtime::NullableText& event) {
    Script::shoutToScene("_customEvent_" + event.value_or(""), std::make_shared<runtime::List>());
    return false;
}

void ResourceHandler::loadSceneFromMeta(const runtime::NullableText& mapName, const runtime::NullableText& event) {
    auto m = getMapData(mapName);
    RUNTIME_TRACE("loadSceneFromMeta: " + text(mapName));
    if (!m) {
        report("RHA0", "No such map as \"" + text(mapName) + "\".");
        return;
    }
    sizeScene(*m);
    prepareDrawStack(m);
    DrawStack::sectorMapReset();
    if (!applyMapValues(*m, "RHA4", "loadSceneFromMeta: ", text(mapName))) return;
    const auto layer = layerById(0);
    const auto placements = m->placements;
    for (const auto& p : placements)
        if (p && !placeOne(*p, text(mapName), ONE_CALL_CODES, layer, m)) return;
    RUNTIME_TRACE("loadSceneFromMeta: [[Done]]");
    if (MapNode::currentMap) {
        MapNode::currentMap->loadSightMap1();
        for (const auto& s : MapNode::currentMap->sectors)
            if (s) DrawStack::preOptimizeWalls(s->id);
    }
    Script::shoutToScene("_customEvent_" + event.value_or(""), std::make_shared<runtime::List>());
}

runtime::ObjectPtr ResourceHandler::createActorFromMeta(const runtime::NullableText& name, double x, double y,
                                                        double z, bool flag, const runtime::ListPtr& sectors) {
    auto meta = getMetaActor(name);
    if (!meta) {
        report("RH71", "Could not create actor from name \"" + text(name) + "\".");
        return nullptr;
    }
    auto type = Script::getActorTypeByName(text(meta->templateName));
    if (!type) {
        report("RHB2", "Could not create actor from template \"" + text(meta->templateName) + "\".");
        return nullptr;
    }
    const double td = BrenicIsometric::tileDepth;
    // A level from a quotient that is no number lies on no level.
    const double levelNumber = std::floor(z / td);
    const std::int32_t level = std::isfinite(levelNumber) ? runtime::truncateToInt(levelNumber) : 0;
    const std::int32_t sx = runtime::truncateToInt(x + double(level) * BrenicIsometric::gridWidth);
    const std::int32_t sy = runtime::truncateToInt(y);
    const std::int32_t sw = Script::getSceneWidth(), sh = Script::getSceneHeight();
    if (sx > sw || sy > sh) {
        report("RHCR", "Place \"" + text(name) + "\" out of bounds. X=" + std::to_string(sx) + "/" +
                           std::to_string(sw) + "Y=" + std::to_string(sy) + "/" + std::to_string(sh));
        return nullptr;
    }
    Script::createRecycledActorOnLayer(type, sx, sy, layerById(0));
    auto actor = Script::getLastCreatedActor();
    if (!actor) return nullptr;
    if (!meta->event) {
        report("RHB3", "No event for \"" + type->toString() + "\".");
        return nullptr;
    }
    iso::IsometricActor::setDataFromMeta2(actor, meta, std::string());
    if (flag) {
        actor->sectorData.clear();
        if (sectors)
            for (const auto& s : *sectors) actor->sectorData.push_back(s.toInt());
        if (!actor->sectorData.empty()) iso::IsometricActor::setSectorVisible(actor, false);
    }
    if (const auto& m = DrawStack::currentMap)
        if (auto f = m->getFlag(meta->name, -1, -1, -1))
            for (const auto& n : f->metaNodes) {
                if (!n) continue;
                const runtime::ListPtr e = n->toVector();
                if (!e || e->size() < 4) continue;
                const std::string behavior = (*e)[0].toText();
                if (!actor->hasBehavior(behavior)) {
                    report("RH72", "createActorFromMeta: no behavior \"" + behavior + "\" for \"" +
                                       actor->toString() + "\".");
                    return nullptr;
                }
                actor->setValue(behavior, (*e)[1].toText(), (*e)[3]);
            }
    for (const auto& b : meta->behaviors)
        actor->say(b, "_customEvent_" + *meta->event, std::make_shared<runtime::List>());
    return actor;
}

}  // namespace game::resources
