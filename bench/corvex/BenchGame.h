#pragma once

// A small game for the engine benchmarks, written into the asset cache as
// the four game-data files and one file per scene, and an engine brought up
// on it headless: no window and no stage, the engine made as the root
// display object makes it and started on a scene, so that its update step
// and its scene switch run exactly as in a game.
//
// A benchmark describes its sprites, actor types, behaviours and scenes
// with the builders below, installs them, and starts the engine.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "TdxDescription.h"
#include "com/corvex/config/Config.h"
#include "com/corvex/Data.h"
#include "com/corvex/Engine.h"
#include "com/corvex/Universal.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/io/tdx/Typedefs.h"
#include "com/corvex/models/GameModel.h"
#include "com/corvex/models/actor/Animation.h"
#include "com/corvex/utils/Assets.h"
#include "com/corvex/utils/ByteArray.h"
#include "runtime/Trace.h"

namespace benchgame {

using json = nlohmann::ordered_json;

inline json list(const std::string& type, json items = json::array()) {
    return json{{"$list", type}, {"items", std::move(items)}};
}
inline json floating(double v) { return json{{"$float", v}}; }

/// A box shape of an animation, in pixels of its frame.
inline json boxShape(double x, double y, double w, double h, bool sensor = false) {
    json points = json::array();
    for (auto [px, py] : {std::pair{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}})
        points.push_back({{"$type", "TdxPoint"}, {"x", floating(px)}, {"y", floating(py)}});
    return {{"$type", "TdxAnimShape"},
            {"shape", {{"$type", "TdxPolygon"}, {"points", list("TdxPoint", points)}}},
            {"density", floating(1)},
            {"friction", floating(0.3)},
            {"groupID", -1000},
            {"id", 0},
            {"name", ""},
            {"restitution", floating(0)},
            {"sensor", sensor}};
}

/// A sprite of one animation of one w x h frame whose shape is the whole frame.
inline json sprite(int id, const std::string& name, int w, int h) {
    json anim = {{"$type", "TdxAnimation"},
                 {"across", 1},
                 {"down", 1},
                 {"durations", list("integer", json::array({100}))},
                 {"height", h},
                 {"id", 0},
                 {"loop", true},
                 {"name", "Still"},
                 {"numFrames", 1},
                 {"originX", w / 2},
                 {"originY", h / 2},
                 {"sync", false},
                 {"version", 1},
                 {"width", w},
                 {"shapes", list("TdxAnimShape", json::array({boxShape(0, 0, w, h)}))}};
    return {{"$type", "TdxSprite"},    {"atlasID", 0},   {"description", ""},
            {"id", id},                {"name", name},   {"defaultAnimation", 0},
            {"readableImages", false}, {"height", h},    {"width", w},
            {"animations", list("TdxAnimation", json::array({anim}))}};
}

/// Behaviour attachments: behaviour IDs, all enabled, default values.
inline json snippets(const std::vector<int>& behaviorIDs) {
    json items = json::array();
    for (int id : behaviorIDs)
        items.push_back({{"$type", "TdxSnippet"}, {"enabled", true}, {"id", id}, {"properties", list("TdxAttribute")}});
    return list("TdxSnippet", items);
}

enum class Body { STATIC = 0, KINEMATIC = 1, DYNAMIC = 2 };

/// An actor type; `physicsMode` 0 normal (a Box2D body), 1 simple (masks).
inline json actorType(int id, const std::string& name, int spriteID, int groupID, int physicsMode, Body body,
                      const std::vector<int>& behaviorIDs = {}, bool ignoreGravity = false) {
    return {{"$type", "TdxActorType"},
            {"atlasID", 0},
            {"description", ""},
            {"id", id},
            {"name", name},
            {"angularDamping", floating(0)},
            {"autoScale", true},
            {"bodyType", static_cast<int>(body)},
            {"continuous", false},
            {"eventSnippetID", -1},
            {"fixedRotation", true},
            {"friction", floating(0.3)},
            {"groupID", groupID},
            {"ignoreGravity", ignoreGravity},
            {"inertia", floating(0)},
            {"linearDamping", floating(0)},
            {"mass", floating(1)},
            {"pausable", true},
            {"physicsMode", physicsMode},
            {"restitution", floating(0)},
            {"sprite", spriteID},
            {"isStatic", body == Body::STATIC},
            {"snippets", snippets(behaviorIDs)}};
}

/// A behaviour definition of class scripts.Design_<id>_<id>_<name>; `kind`
/// is "actor" or "scene".
inline json behavior(int id, const std::string& name, const std::string& kind) {
    const std::string n = std::to_string(id);
    return {{"$type", "TdxSnippetDef"}, {"attachedEvent", false}, {"actorID", -1},
            {"classname", "scripts.Design_" + n + "_" + n + "_" + name},
            {"description", ""},         {"design", true},         {"drawOrder", 0},
            {"id", id},                  {"name", name},           {"packageName", "scripts"},
            {"sceneID", -1},             {"type", kind},           {"attributes", list("TdxAttributeDef")}};
}

/// A placement of an actor of the type on layer 0.
inline json placement(int aid, int typeID, int groupID, int x, int y) {
    return {{"$type", "TdxActorInstance"}, {"angle", floating(0)}, {"aid", aid},     {"customized", false},
            {"groupID", groupID},          {"id", typeID},         {"name", "a"},    {"scaleX", floating(1)},
            {"scaleY", floating(1)},       {"x", x},               {"y", y},         {"z", 0},
            {"snippets", nullptr}};
}

struct SceneDef {
    int id = 0;
    std::string name;
    int width = 480, height = 432;
    double gravityY = 0;
    json actors = json::array();
    std::vector<int> behaviors;  ///< scene behaviours
};

struct GameDef {
    /// {id, name} of the groups; pairs of group IDs that collide.
    std::vector<std::pair<int, std::string>> groups;
    std::vector<std::pair<int, int>> collide;
    json resources = json::array();
    json behaviors = json::array();
    std::vector<SceneDef> scenes;
};

inline std::vector<std::uint8_t> describe(const json& root) {
    return tdxwriter::writeDescription(json{{"root", root}}, com::corvex::io::tdx::Typedefs::get());
}

inline void put(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    com::corvex::utils::Assets::updateAsset(path, "BINARY", std::make_shared<com::corvex::utils::ByteArray>(bytes),
                                            nullptr);
}

/// Forgets the game models read so far (a running engine keeps its own),
/// so that another engine reads the installed files afresh.
inline void forgetReadGame() {
    using namespace com::corvex;
    Data::resetStatics();
    models::GameModel::resetStatics();
    models::actor::Animation::resetStatics();
}

/// Forgets any game read before and puts the game's files in the asset cache.
inline void install(const GameDef& g) {
    using namespace com::corvex;
    utils::Assets::modifiedAssetCache = std::make_shared<runtime::TextMap>();
    forgetReadGame();

    json groups = json::array(), pairs = json::array();
    for (auto& [id, name] : g.groups) groups.push_back({{"$type", "TdxCollisionGroup"}, {"id", id}, {"name", name}});
    for (auto& [a, b] : g.collide) pairs.push_back({{"$type", "TdxCollisionPair"}, {"group1", a}, {"group2", b}});
    put("assets/data/game.tdx",
        describe({{"$type", "TdxGame"},
                  {"shapes", list("TdxCollisionShape")},
                  {"atlases", list("TdxAtlas", json::array({{{"$type", "TdxAtlas"},
                                                             {"id", 0},
                                                             {"name", "All"},
                                                             {"members", list("integer")},
                                                             {"allScenes", false}}}))},
                  {"autotileFormats", list("TdxAutotileFormat")},
                  {"groups", list("TdxCollisionGroup", groups)},
                  {"cgroups", list("TdxCollisionPair", pairs)},
                  {"gameAttributes", list("TdxMapElement")}}));
    json headers = json::array();
    for (const auto& s : g.scenes)
        headers.push_back({{"$type", "TdxSceneHeader"}, {"id", s.id}, {"name", s.name}, {"description", ""}, {"format", ""}});
    put("assets/data/scenes.tdx", describe(list("TdxSceneHeader", headers)));
    put("assets/data/resources.tdx", describe(list("dynamic", g.resources)));
    put("assets/data/behaviors.tdx", describe(list("TdxSnippetDef", g.behaviors)));
    for (const auto& s : g.scenes) {
        json layer = {{"$type", "TdxInteractiveLayer"}, {"id", 0},          {"name", "Main"},
                      {"order", 0},                     {"opacity", 100},   {"blendmode", "normal"},
                      {"scrollFactorX", floating(1)},   {"scrollFactorY", floating(1)},
                      {"visible", true},                {"locked", false},  {"color", 0}};
        put("assets/data/scene-" + std::to_string(s.id) + ".tdx",
            describe({{"$type", "TdxScene"},
                      {"retainAtlases", false},
                      {"depth", 0},
                      {"description", ""},
                      {"eventSnippetID", -1},
                      {"format", ""},
                      {"gravityX", floating(0)},
                      {"gravityY", floating(s.gravityY)},
                      {"height", s.height},
                      {"id", s.id},
                      {"name", s.name},
                      {"revision", ""},
                      {"savecount", 0},
                      {"tileDepth", 0},
                      {"tileHeight", 16},
                      {"tileWidth", 16},
                      {"type", ""},
                      {"width", s.width},
                      {"actorInstances", list("TdxActorInstance", s.actors)},
                      {"atlasMembers", list("integer", json::array({0}))},
                      {"layers", list("dynamic", json::array({layer}))},
                      {"joints", list("dynamic")},
                      {"regions", list("TdxRegion")},
                      {"snippets", snippets(s.behaviors)},
                      {"terrain", nullptr},
                      {"terrainRegions", nullptr}}));
    }
}

/// The running engine on a 480 x 432 screen, started on `sceneID`; tracing
/// is silenced while it runs. The engine statics go back to their start
/// values when it ends.
class RunningEngine {
public:
    explicit RunningEngine(int sceneID, bool simplePhysics = false) {
        using namespace com::corvex;
        runtime::setTraceSink([](const runtime::TracePosition&, const std::string&, const std::string&) {});
        Universal::logicalWidth = 480;
        Universal::logicalHeight = 432;
        Config::physicsMode = simplePhysics ? 1 : 0;
        Config::initSceneID = sceneID;
        Engine::timer = [this] { return now; };
        engine = std::make_shared<Engine>(nullptr);
        Engine::engine = engine;
        behavior::Script::engine = engine;
        engine->begin(sceneID);
    }
    ~RunningEngine() {
        using namespace com::corvex;
        engine->tearDown();
        behavior::Script::engine = nullptr;
        Engine::resetStatics();
        Engine::timer = nullptr;
        Config::physicsMode = 0;
        runtime::setTraceSink({});
        // The game's models go with the engine: a benchmark after this one
        // would find its atlases active and load their pictures.
        forgetReadGame();
    }
    RunningEngine(const RunningEngine&) = delete;
    RunningEngine& operator=(const RunningEngine&) = delete;

    /// One fixed update step, as a frame runs it.
    void step() { engine->update(com::corvex::Engine::STEP_SIZE); }

    /// A switch to the scene without transitions, run to its end as the
    /// frame handler runs it: the old scene torn down, the new one loaded.
    void switchTo(int sceneID) {
        engine->switchScene(sceneID);
        now += com::corvex::Engine::STEP_SIZE;
        engine->onUpdate(nullptr);
    }

    double now = 1000;
    std::shared_ptr<com::corvex::Engine> engine;
};

}  // namespace benchgame
