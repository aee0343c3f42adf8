/*
 * Shared helpers for the behaviours: reading loosely typed values, finding an actor's place on the
 * grid, picking out live actors, switching scenes by number and drawing text. Loose values pass
 * through numberOf, and wholeOf turns computed cell positions into 32-bit numbers. cellWhereStands
 * and layoutCentre each choose between an actor's grid data and its engine position, and the
 * distance helper builds on that choice. No state is kept here: the functions read the engine, the
 * facade and the player's record at each call, so an answer holds only for the moment it is given.
 */
#include "scripts/BehaviorSupport.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/graphics/fonts/BitmapFont.h"
#include "com/corvex/models/Font.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/GameModel.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/actor/Group.h"
#include "com/corvex/models/scene/Layer.h"
#include "game/actors/YActor.h"
#include "game/facade/BrenicEngine.h"
#include "game/map/MapNode.h"
#include "game/player/Player.h"
#include "platform/app/Application.h"
#include "runtime/Trace.h"

namespace scripts::support {

// A display name given twice keeps the field of its last pair.
runtime::TextMapPtr names(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    auto m = std::make_shared<runtime::TextMap>();
    // A member the game's data never names has no display name.
    for (const auto& [display, field] : pairs)
        if (display) (*m)[display] = runtime::Dynamic(std::string(field));
    return m;
}

runtime::ListPtr args(std::initializer_list<runtime::Dynamic> values) {
    return std::make_shared<runtime::List>(values);
}

bool paused() {
    using com::corvex::Engine;
    return Engine::engine ? Engine::engine->isPaused() : Engine::paused;
}

void endTheGame() {
    if (auto* application = platform::Application::current())
        application->exit(0);
    else
        com::corvex::behavior::Script::exitGame();
}

bool enabled(const com::corvex::behavior::Script& script) {
    // The wrapper is held weakly, so a script whose Behavior is gone counts as disabled. The lock
    // also keeps the Behavior alive while its flag is read.
    auto w = script.wrapper.lock();
    return w && w->enabled;
}

double numberOf(const runtime::Dynamic& value) {
    if (value.isNumber()) return value.toFloat();
    if (value.isBool()) return value.toBool() ? 1 : 0;
    if (value.isNull()) return 0;
    // Text such as "12px" reads as 12. The NaN for text without a number passes through to the
    // caller; wholeOf would make it 0.
    return runtime::readLeadingNumber(value.toText());
}

std::int32_t wholeOf(double value) {
    // NaN and the limits are settled before the cast, because converting a double that does not
    // fit into an integer is undefined in C++. What remains is cut toward zero, so -2.7 gives -2.
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return static_cast<std::int32_t>(value);
}

GridCell cellOfScenePoint(double x, double y) {
    using game::facade::BrenicEngine;
    const double w = BrenicEngine::getDimension(0), t = BrenicEngine::getTileDimension(1);
    const double t0 = BrenicEngine::getTileDimension(0);
    GridCell c;
    // Floor, not truncation, keeps the cells before the origin apart from cell 0: with tiles 32
    // high, y = -5 is row -1.
    c.row = t > 0 ? wholeOf(std::floor(y / t)) : 0;
    c.level = w > 0 ? wholeOf(std::floor(x / w)) : 0;
    // The column is counted inside the level's own strip. With a grid 640 wide and tiles 32 wide,
    // x = 700 is level 1 and column floor(60 / 32) = 1, while x = -10 is level -1 and column
    // floor(630 / 32) = 19.
    c.col = t0 > 0 ? wholeOf(std::floor((x - c.level * w) / t0)) : 0;
    return c;
}

GridCell cellOfGridPoint(double gx, double gy, double gz) {
    using game::facade::BrenicEngine;
    // GridCell is filled in the order row, column, level, so the y coordinate comes first.
    return {BrenicEngine::rowAtGridY(gy), BrenicEngine::columnAtGridX(gx), BrenicEngine::levelAtGridZ(gz)};
}

GridCell cellOfActor(const std::shared_ptr<com::corvex::models::Actor>& a) {
    using game::facade::BrenicEngine;
    return cellOfGridPoint(BrenicEngine::gridActorPosition(0, a), BrenicEngine::gridActorPosition(1, a),
                           BrenicEngine::gridActorPosition(2, a));
}

GridCell cellWhereStands(const std::shared_ptr<com::corvex::models::Actor>& a) {
    if (!a) return {};
    const bool gridded = game::facade::BrenicEngine::isIsometric(a) ||
                         std::dynamic_pointer_cast<game::actors::YActor>(a->brenicData);
    return gridded ? cellOfActor(a) : cellOfScenePoint(a->getX(), a->getY());
}

LayoutPoint layoutCentre(const std::shared_ptr<com::corvex::models::Actor>& a) {
    using game::facade::BrenicEngine;
    if (!a) return {};
    // The record counts only if it names this very actor as its owner; otherwise the engine
    // actor's own position is used. For a record with gx = 100 on level 2 of a grid 640 wide, the
    // x returned is 100 + 2 * 640 = 1380.
    if (const auto record = std::dynamic_pointer_cast<game::actors::YActor>(a->brenicData); record && record->owner.lock() == a)
        return {record->gx + BrenicEngine::levelAtGridZ(record->gz) * BrenicEngine::getDimension(0), record->gy};
    return {a->getX(false) + a->getWidth() * 0.5, a->getY(false) + a->getHeight() * 0.5};
}

double layoutDistance(const std::shared_ptr<com::corvex::models::Actor>& a,
                      const std::shared_ptr<com::corvex::models::Actor>& b) {
    // A null actor is measured as the point (0, 0), so a caller that needs a real distance must
    // test both actors first.
    const LayoutPoint p = layoutCentre(a), q = layoutCentre(b);
    return std::hypot(p.x - q.x, p.y - q.y);
}

std::shared_ptr<com::corvex::models::Actor> playerOnCellOf(const std::shared_ptr<com::corvex::models::Actor>& self) {
    const auto map = game::map::MapNode::currentMap;
    const auto record = game::player::Player::yactor;
    // Cells carry no map, so a record on another map could match by row, column and level alone;
    // it must therefore belong to the current map.
    if (!self || !map || !record || record->map.lock() != map || map->tileSize <= 0) return nullptr;
    const auto player = record->owner.lock();
    // The player always shares a cell with itself, so asking on its behalf gives null.
    if (!player || player == self) return nullptr;
    return cellOfActor(self) == cellOfActor(player) ? player : nullptr;
}

double reportedSector(const std::shared_ptr<com::corvex::models::Actor>& a) {
    using com::corvex::behavior::Script;
    const runtime::Dynamic answer =
        Script::sayToScene("General Game Manager", "_customBlock_GMM_Sector",
                           std::make_shared<runtime::List>(runtime::List{runtime::Dynamic(runtime::ObjectPtr(a))}));
    return answer.isNull() ? 0 : numberOf(answer);
}

bool pressed(const runtime::List& args) { return !args.empty() && args[0].toBool(); }

bool isTrue(const runtime::Dynamic& v) { return v.isBool() && v.toBool(); }

bool flag(const std::string& name) { return isTrue(com::corvex::behavior::Script::getGameAttribute(name)); }

bool live(const std::shared_ptr<com::corvex::models::Actor>& a) { return a && !a->dead && !a->recycled; }

std::optional<std::int32_t> sceneID(std::int32_t number) {
    auto model = com::corvex::models::GameModel::get();
    std::shared_ptr<com::corvex::models::Scene> scene;
    if (model && model->scenes)
        if (auto it = model->scenes->find(number); it != model->scenes->end())
            scene = it->second.objectAs<com::corvex::models::Scene>();
    // A missing model, an unknown number and an entry that yields no Scene all end here.
    if (!scene) {
        RUNTIME_TRACE("No scene " + std::to_string(number) + " in the game.");
        return std::nullopt;
    }
    return scene->getID();
}

void switchToScene(std::int32_t number, com::corvex::behavior::Script::TransitionPtr leave,
                   com::corvex::behavior::Script::TransitionPtr enter) {
    if (auto id = sceneID(number)) com::corvex::behavior::Script::switchScene(*id, std::move(leave), std::move(enter));
}

void tellHUD(const std::string& text) {
    com::corvex::behavior::Script::sayToScene("HUD Behavior", "_customBlock_hud_setmessage",
                                              args({runtime::Dynamic(text)}));
}

std::string numberText(double value) {
    char buf[64];
    // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 gives "0.3". From 1e15 on the
    // text takes exponent form ("1e+15"). The longest result fits well within the 64 characters.
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return buf;
}

std::shared_ptr<com::corvex::graphics::G> drawing(const runtime::List& args) {
    return args.empty() ? nullptr : args[0].objectAs<com::corvex::graphics::G>();
}

double textWidth(const std::shared_ptr<com::corvex::models::Font>& font, const std::string& text) {
    if (!font || !font->font) return 0;
    return font->font->getTextWidth(text, font->letterSpacing);
}

double lineHeight(const std::shared_ptr<com::corvex::models::Font>& font) { return font ? font->getHeight() : 0; }

void drawAtFootOfScreen(const std::shared_ptr<com::corvex::graphics::G>& g,
                        const std::shared_ptr<com::corvex::models::Font>& font, const std::string& text) {
    using com::corvex::Engine;
    using com::corvex::behavior::Script;
    if (!g) return;
    g->translateToScreen();
    g->setFont(font);
    // The size is taken from g->font after setFont, so it belongs to the font g holds for drawing.
    // Dividing by SCALE turns font pixels into screen units: at SCALE 2 a text 200 pixels wide
    // counts as 100, and on a screen 640 wide it starts at x = 270.
    const double w = textWidth(g->font, text) / Engine::SCALE;
    const double h = lineHeight(g->font) / Engine::SCALE;
    g->drawString(text, (Script::getScreenWidth() - w) * 0.5, Script::getScreenHeight() - (h + 2));
}

void fadeToScene(std::int32_t number, double seconds, std::int32_t colour) {
    using com::corvex::behavior::Script;
    switchToScene(number, Script::createFadeOut(seconds, colour), Script::createFadeIn(seconds, colour));
}

runtime::ListPtr split(const std::string& text, char separator) {
    auto out = std::make_shared<runtime::List>();
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        // The piece is added before the end is tested, so the rest after the last separator is
        // kept even when empty: "a,,b" gives "a", "" and "b", and "a," gives "a" and "".
        out->push_back(runtime::Dynamic(text.substr(from, at == std::string::npos ? std::string::npos : at - from)));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return out;
}

void moveToLayerNamed(const std::shared_ptr<com::corvex::models::Actor>& actor, const std::string& layerName) {
    const auto& engine = com::corvex::behavior::Script::engine;
    if (!actor || !engine) return;
    actor->moveToLayer(std::dynamic_pointer_cast<com::corvex::models::scene::Layer>(engine->getLayerByName(layerName)));
}

// The result is a separate vector that shares ownership of its actors, so a caller may remove
// actors from the group while looping over it. An actor that dies during the loop stays in the
// vector, so test it again with live() where that matters.
std::vector<std::shared_ptr<com::corvex::models::Actor>> liveActors(const runtime::ListPtr& list) {
    std::vector<std::shared_ptr<com::corvex::models::Actor>> out;
    if (!list) return out;
    for (const runtime::Dynamic& v : *list)
        if (auto a = v.objectAs<com::corvex::models::Actor>(); live(a)) out.push_back(a);
    return out;
}

std::vector<std::shared_ptr<com::corvex::models::Actor>> liveGroupMembers(std::int32_t group) {
    auto g = com::corvex::behavior::Script::getActorGroup(group);
    return liveActors(g ? g->list : nullptr);
}

std::function<void()> whileAlive(const runtime::Object& owner, std::function<void()> f) {
    // The owner must already be held by a shared_ptr: in its constructor weak_from_this is still
    // empty, and the function returned would never run f.
    std::weak_ptr<const runtime::Object> self = owner.weak_from_this();
    return [self, f = std::move(f)] {
        // Holding the lock keeps the owner alive until f returns, even if f drops the last other
        // reference to it.
        if (auto held = self.lock()) f();
    };
}

std::shared_ptr<com::corvex::models::scene::Layer> sceneLayer(std::int32_t id) {
    auto engine = com::corvex::Engine::engine;
    return engine ? std::dynamic_pointer_cast<com::corvex::models::scene::Layer>(engine->getLayerById(id)) : nullptr;
}

}  // namespace scripts::support
