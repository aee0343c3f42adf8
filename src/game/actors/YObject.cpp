// Objects of the game world: made from their template with their own
// statistics, placed into a map or a container, dropped into the scene with
// an engine actor and a game actor while their map is current, and the
// switch that moves the gates of their map.

#include "game/actors/YObject.h"

#include <algorithm>
#include <cmath>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "game/actors/World.h"
#include "game/actors/YAState.h"
#include "game/actors/YAStateLibrary.h"
#include "game/actors/YActor.h"
#include "game/actors/YActorType.h"
#include "game/actors/YObjectData.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/CellMath.h"
#include "game/map/MapNode.h"
#include "game/map/MetaActor.h"
#include "game/map/PGate.h"
#include "game/map/PMotor.h"
#include "game/map/PSwitch.h"
#include "game/map/Sector.h"
#include "game/player/Game.h"
#include "game/player/Player.h"
#include "game/render/MapDrawStack.h"
#include "game/resources/ResourceHandler.h"
#include "game/ui/YPrompt.h"
#include "runtime/ClassTable.h"

namespace game::actors {

using com::corvex::Engine;
using com::corvex::behavior::Script;
using facade::BrenicIsometric;

namespace {

// Makes world objects from a template, places them in a map or a container and gives them an actor
// in the scene. The order matters: putInMap sets the coordinates and the sector, and drop refuses
// to build an actor before that; undrop removes the actor but keeps the placement, so the object
// can be dropped again. Containment has two sides, the container's contents and the object's
// contained_in, which putInObject and takeFromObject change together. The template may be null,
// and the methods that read it check for that. useSwitch acts on the current map.
std::string quoted(const runtime::NullableText& text) { return "\"" + text.value_or("null") + "\""; }

void showMessage(const std::string& name, const runtime::List& arguments = {}) {
    player::Game::show(name, std::make_shared<runtime::List>(arguments));
}

}  // namespace

// Without a template the object stays bare. Each statistic is copied rather than shared, so that a
// change made to one object does not show in the template or in its other objects.
YObject::YObject(const std::shared_ptr<YObjectData>& index_) : index(index_) {
    if (!index_) return;
    actions = index_->actions;
    statistics.reserve(index_->statistics.size());
    for (const auto& s : index_->statistics)
        if (s) statistics.push_back(s->copy());
}

// Asking for registration is not enough: with no current world the object goes through
// registerObject_0, just as when registerNow is false.
YObject::Ptr YObject::create(const std::shared_ptr<YObjectData>& index, bool registerNow) {
    auto object = std::make_shared<YObject>(index);
    if (registerNow && World::currentWorld)
        World::currentWorld->registerObject(object);
    else
        World::registerObject_0(object);
    return object;
}

runtime::NullableText YObject::displayName() const { return index ? index->displayName : std::nullopt; }

runtime::NullableText YObject::templateName() const { return index ? index->name : std::nullopt; }

runtime::NullableText YObject::typeName() const { return index ? index->typeName : std::nullopt; }

bool YObject::isType(const char* kind) const { return index && index->isType(kind); }

std::shared_ptr<Statistic> YObject::getStatistic(const runtime::NullableText& name) const {
    return Statistic::find(statistics, name);
}

runtime::Dynamic YObject::getStatisticValue(const runtime::NullableText& name) const {
    return Statistic::valueOf(statistics, name, "OB82", templateName());
}

// Asks getStatistic rather than getStatisticValue, so a mere check does not involve the OB82 code.
bool YObject::hasStatistic(const runtime::NullableText& name) const { return getStatistic(name) != nullptr; }

void YObject::setStatistic(const runtime::NullableText& name, const runtime::Dynamic& value) {
    Statistic::set(statistics, name, value);
}

// Finds the sector from the point and enters the object in the lists of both the sector and the
// map. When no sector is found, the map and the null sector are stored, but coordinates, lists and
// coordsSet stay as they were.
void YObject::putInMap(const std::shared_ptr<map::MapNode>& m, double x, double y, double z) {
    map = m;
    std::shared_ptr<map::Sector> s;
    if (m) {
        // Rows follow y and columns follow x. With tileSize 32, the point x = 70, y = 40 falls in
        // column 2, row 1.
        const std::int32_t row = map::detail::truncCell(y / m->tileSize);
        const std::int32_t column = map::detail::truncCell(x / m->tileSize);
        const std::int32_t level = map::detail::truncCell(z / m->tileDepth);
        s = m->getSector(m->sectorAt(row, column, level));
    }
    sector = s;
    if (!s) {
        BrenicIsometric::brenicError("OB86", "Could putInMap( ) " + quoted(templateName()) + " null target sector.");
        return;
    }
    gx = x;
    gy = y;
    gz = z;
    s->addObject(self());
    m->objects.push_back(self());
    // Opens the way for drop, which gives up with OB85 while this is false.
    coordsSet = true;
}

// Places the object at the cell's corner, not its centre: column 3 with tileSize 32 gives x = 96.
// A null map gives zeros here and is reported by putInMap as OB86.
void YObject::putInMapRCL(const std::shared_ptr<map::MapNode>& m, std::int32_t row, std::int32_t column,
                          std::int32_t level) {
    const double ts = m ? m->tileSize : 0, td = m ? m->tileDepth : 0;
    putInMap(m, column * ts, row * ts, level * td);
}

void YObject::pullFromMap() {}

std::shared_ptr<YActor> YObject::drop() {
    if (!coordsSet) {
        BrenicIsometric::brenicError("OB85", "Could not drop( ) " + quoted(templateName()) + " coordinates not set.");
        return nullptr;
    }
    const runtime::NullableText yatname = index ? index->yatname : std::nullopt;
    const auto yat = resources::ResourceHandler::getYActorTypeByName(yatname);

    // The levels lie side by side in the scene, one grid width apart (the
    // grid's width in pixels: a raised gate, dropped again as its room
    // loads after a death, stood 32 widths off, on no cell).
    const auto& current = map::MapNode::currentMap;
    // Without a current map the level height is 0 and the division below yields no finite level;
    // the isfinite test then counts it as level 0.
    const double td = current ? current->tileDepth : 0;
    const double gridWidth = current ? double(current->get_gridWidth()) : 0;
    const double level = std::floor(gz / td);
    // Each level moves the actor one grid width to the right. With gz = 70 and tileDepth 32 the
    // level is 2, so gx = 100 on a grid 640 wide gives 1380.
    const double sceneX = std::trunc(gx + (std::isfinite(level) ? level : 0) * gridWidth);
    const double sceneY = std::trunc(gy);

    const auto type = index ? index->actorTemplate : nullptr;
    if (!type) {
        BrenicIsometric::brenicError("OB83", "Could not makeYActor (" + templateName().value_or("null") +
                                                 ") template not found.");
        return nullptr;
    }
    const std::int32_t layerID = render::MapDrawStack::renderingLayerID;
    auto layer = Engine::engine ? Engine::engine->getLayerById(layerID, true) : nullptr;
    Script::createRecycledActorOnLayer(type, sceneX, sceneY, layer);
    // The new actor is fetched as the last one created, so nothing that creates actors may come
    // between these two calls.
    auto actor = Script::getLastCreatedActor();
    const std::string actorText = actor ? actor->toString() : std::string("null");

    if (!yat) {
        BrenicIsometric::brenicError("OB84", "Could not makeYActor (" + actorText + "," + yatname.value_or("null") +
                                                 ") yat not found.");
        return nullptr;
    }
    // One object has at most one game actor; undrop has to clear the old one before the next drop.
    if (yactor) {
        BrenicIsometric::brenicError("OB88", "Could not makeYActor (" + actorText + "," + yatname.value_or("null") +
                                                 ") old yactor still persists.");
        return nullptr;
    }
    // The game actor receives the grid coordinates; the scene coordinates above serve the engine
    // actor only.
    yactor = YActor::makeYActor(actor, gx, gy, gz, yat);
    if (!yactor) return nullptr;
    // The link back is set before the states and the position are worked out, so that code run by
    // those steps can find its object through the actor.
    yactor->yobject = self();
    yactor->gravity = false;
    yactor->movable = false;
    if (yat->useStateManager) yactor->initializeYAState(false);
    yactor->positionUpdate();
    if (gateControl) {
        gateControl->objPositionUpdate();
        gateControl->yactorUpdate();
    }
    // Runs on each successful drop, so a chest shows open or closed according to its contents as
    // they are now.
    setYActorState();
    return yactor;
}

void YObject::undrop() {
    // The actor is killed while the pointer still holds it. Clearing the pointer afterwards is
    // what lets a later drop pass its OB88 check.
    if (yactor) yactor->killMe();
    yactor = nullptr;
}

void YObject::update() {
    if (gateControl) gateControl->update();
}

// Needs the game actor, so it does nothing before a drop. The idle state is made for any object;
// the further states come from the names in the template, in their order.
void YObject::makeStates() {
    if (!yactor) return;
    yactor->idleState = YAStateLibrary::make_obj_idle(yactor);
    if (!index) return;
    for (const auto& name : index->states) yactor->states.push_back(YAStateLibrary::make_obj_gen(yactor, name));
}

void YObject::setYActorState() {
    // Saved with the game, the flag keeps an emptied chest from filling again
    // when the game is loaded; it is never set back to 0 here.
    if (!chestFlag.empty() && isEmpty()) Script::setGameAttribute(chestFlag, runtime::Dynamic(std::string("1")));
    // Comes after the flag on purpose of order: the flag is set even for an object without an
    // actor, while the look needs a chest that has one.
    if (!isType("chest") || !yactor) return;
    // An empty chest is shown open and a filled one closed.
    yactor->forceState(isEmpty() ? "open" : "closed", 0);
}

// Adds to the new container without looking for an earlier one, so an object already contained has
// to be taken out first or it stays listed in both.
void YObject::putInObject(const Ptr& container) {
    if (!container) return;
    container->contents.push_back(self());
    contained_in = container;
}

// Clears contained_in even when the container is null or does not list the object; a caller that
// needs certainty should use takeObject, which checks first.
void YObject::takeFromObject(const Ptr& container) {
    if (container) {
        auto& list = container->contents;
        auto it = std::find(list.begin(), list.end(), self());
        if (it != list.end()) list.erase(it);
    }
    contained_in.reset();
}

YObject::Ptr YObject::takeObject(const Ptr& object) {
    // Checks membership before changing anything, so an object held elsewhere keeps its own
    // container link.
    if (!object || std::find(contents.begin(), contents.end(), object) == contents.end()) return nullptr;
    object->takeFromObject(self());
    return object;
}

YObject::Ptr YObject::takeObjectByName(const runtime::NullableText& name) {
    for (const auto& o : contents) {
        // The first match wins. A null name matches an object that has no template name, as two
        // empty optionals compare equal.
        if (o && o->templateName() == name) {
            const Ptr taken = o;  // the entry goes away with the erase
            taken->takeFromObject(self());
            // Leaves at once, because the erase has invalidated the iterators this loop runs on.
            return taken;
        }
    }
    return nullptr;
}

bool YObject::containsObjectByName(const runtime::NullableText& name) const {
    return std::any_of(contents.begin(), contents.end(), [&](const Ptr& o) { return o && o->templateName() == name; });
}

// A container with no entries is empty. A null entry counts as content and makes the result false.
bool YObject::isEmpty() const {
    // Utility objects (a chest's "Back" entry) do not count as contents.
    return std::all_of(contents.begin(), contents.end(), [](const Ptr& o) { return o && o->isType("utility"); });
}

// Acts by the type of the switch: a gate switch toggles the gates that carry its target UID, a
// goat switch trades an item for gold, and another type is reported as OB87.
void YObject::useSwitch() {
    if (!switchControl) return;
    const auto& sw = *switchControl;
    // A missing key name becomes empty text, which the checks below read as no key needed.
    const std::string key = sw.key_name.value_or("");
    const auto& current = map::MapNode::currentMap;
    if (sw.type == runtime::NullableText("gate")) {
        if (!key.empty() && !player::Player::hasInventoryByName(key)) {
            showMessage("nokey", runtime::List{runtime::Dynamic(key)});
            return;
        }
        // No current map gives an empty list, and so the same swnone message as a UID that no gate
        // has.
        const auto gates = current ? current->gatesWithUID(sw.target_uid) : std::vector<Ptr>{};
        if (gates.empty()) {
            showMessage("swnone");
            return;
        }
        // Each call below stands to the left of the ||, so every gate gets its turn; with moved on
        // the left, the first success would skip the rest.
        bool moved = false;
        for (const auto& o : gates) {
            const auto g = o ? o->gateControl : nullptr;
            if (!g) continue;
            // Gates toggle one by one, so an open and a closed gate under one UID swap states. A
            // gate with neither flag set is left alone.
            if (g->opened)
                moved = g->do_close() || moved;
            else if (g->closed)
                moved = g->do_open() || moved;
        }
        // One moved gate is enough to stay silent: with three gates, the message appears only if
        // all three stayed put.
        if (!moved) showMessage("swnone");
    } else if (sw.type == runtime::NullableText("goat")) {
        if (!key.empty() && !player::Player::hasInventoryByName(key)) {
            ui::YPrompt::send_to_char_gb("Need trash", std::nullopt);
            return;
        }
        // The goat is looked for before anything is taken, so without one the player keeps the
        // item and gets no gold.
        if (current && current->getGoat()) {
            ui::YPrompt::send_to_char_gb("You feed the statue", std::nullopt);
            // Here the key item is used up, whereas the gate branch only checks that the player
            // has it.
            player::Player::removeInventoryByName(key);
            player::Player::addGold(1);
        } else {
            showMessage("swnone");
        }
    } else {
        BrenicIsometric::brenicError("OB87", "Could not useSwitch( ) (" + sw.type.value_or("null") +
                                                 ") not a valid switchType.");
    }
}

// Describes the object as a row of 13 values. Readers can tell the values apart by position only,
// so new ones belong at the end.
runtime::ListPtr YObject::objectAsList() {
    auto row = std::make_shared<runtime::List>();
    row->reserve(13);
    const auto icon = index ? index->icon : nullptr;
    row->push_back(runtime::Dynamic(templateName()));
    // A missing icon still fills its two places with empty values, which keeps the later positions
    // fixed.
    row->push_back(icon ? runtime::Dynamic(icon->name) : runtime::Dynamic());
    row->push_back(icon ? runtime::Dynamic(icon->templateName) : runtime::Dynamic());
    row->push_back(runtime::Dynamic(1));
    row->push_back(runtime::Dynamic(index ? index->description : std::nullopt));
    row->push_back(runtime::Dynamic(index ? index->actions : std::nullopt));
    row->push_back(runtime::Dynamic(typeName()));
    row->push_back(runtime::Dynamic(equipped));
    row->push_back(runtime::Dynamic(Statistic::rows(statistics)));
    row->push_back(runtime::Dynamic(displayName()));
    row->push_back(runtime::Dynamic(runtime::ObjectPtr(self())));
    // Tests the raw list, not isEmpty, so a chest holding only a utility entry still gives true
    // here.
    row->push_back(runtime::Dynamic(!contents.empty()));
    row->push_back(runtime::Dynamic(index ? index->displayType : std::nullopt));
    return row;
}

// Construction by name goes through create with registerNow defaulting to true, so objects made
// that way are registered like those made in code.
RUNTIME_CLASS_TABLE(YObject, "game.actors.YObject")
    RUNTIME_FIELD(index)
    RUNTIME_FIELD(actions)
    RUNTIME_FIELD(equipped)
    RUNTIME_FIELD(statistics)
    RUNTIME_FIELD(contents)
    RUNTIME_FIELD(contained_in)
    RUNTIME_FIELD(vnum)
    RUNTIME_FIELD(yactor)
    RUNTIME_FIELD(map)
    RUNTIME_FIELD(sector)
    RUNTIME_FIELD(gx)
    RUNTIME_FIELD(gy)
    RUNTIME_FIELD(gz)
    RUNTIME_FIELD(coordsSet)
    RUNTIME_FIELD(motor)
    RUNTIME_FIELD(gateControl)
    RUNTIME_FIELD(switchControl)
    RUNTIME_STATIC_METHOD(create, true)
    RUNTIME_METHOD(displayName)
    RUNTIME_METHOD(getStatistic)
    RUNTIME_METHOD(getStatisticValue)
    RUNTIME_METHOD(hasStatistic)
    RUNTIME_METHOD(setStatistic)
    RUNTIME_METHOD(putInMap)
    RUNTIME_METHOD(putInMapRCL)
    RUNTIME_METHOD(pullFromMap)
    RUNTIME_METHOD(drop)
    RUNTIME_METHOD(undrop)
    RUNTIME_METHOD(update)
    RUNTIME_METHOD(makeStates)
    RUNTIME_METHOD(setYActorState)
    RUNTIME_METHOD(putInObject)
    RUNTIME_METHOD(takeFromObject)
    RUNTIME_METHOD(takeObject)
    RUNTIME_METHOD(takeObjectByName)
    RUNTIME_METHOD(containsObjectByName)
    RUNTIME_METHOD(isEmpty)
    RUNTIME_METHOD(useSwitch)
    RUNTIME_METHOD(objectAsList)
    RUNTIME_CONSTRUCTOR_VIA(create, std::shared_ptr<YObjectData>, bool)
    RUNTIME_CONSTRUCTOR_DEFAULTS(true)
RUNTIME_CLASS_TABLE_END(YObject)

}  // namespace game::actors
