// Map specials: markers with parameters on one cell that, at every game
// start, fill a chest, give a door its gate or give a switch its record.

#include "game/map/MapSpecial.h"

#include <cmath>

#include "game/actors/YObject.h"
#include "game/ai/YGraph.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/CellMath.h"
#include "game/map/Links.h"
#include "game/map/MapNode.h"
#include "game/map/PGate.h"
#include "game/map/PMotor.h"
#include "game/map/PSwitch.h"
#include "game/map/Sector.h"
#include "game/resources/ReaderSupport.h"
#include "game/resources/ResourceHandler.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace game::map {

using facade::BrenicIsometric;

namespace {

using detail::rcl;

}  // namespace

// Each special ties a name and a parameter list to one cell of a map, and the code acts on
// whatever object stands there. Creation puts the special in the shared list allSpecials and in
// its sector, and a later link step attaches tile specials to their node. At game start useAll
// walks that list, and use dispatches by name to the chest, door or switch set-up. These read
// their parameters by fixed position, so the order of the list is part of the format.
MapSpecial::MapSpecial(const std::shared_ptr<MapNode>& map_, const runtime::NullableText& name_, std::int32_t row_,
                       std::int32_t col_, std::int32_t lvl_)
    : map(map_), name(name_), row(row_), col(col_), lvl(lvl_) {
    // Without a map the sector stays empty, which enterLists then reports as SP00.
    if (map_) sector = map_->getSector(map_->sectorAt(row, col, lvl));
}

std::shared_ptr<MapSpecial> MapSpecial::create(const std::shared_ptr<MapNode>& map, const runtime::NullableText& name,
                                               std::int32_t row, std::int32_t col, std::int32_t lvl) {
    auto special = std::make_shared<MapSpecial>(map, name, row, col, lvl);
    special->enterLists();
    return special;
}

// The global list is entered before the sector is looked up, so a special without a sector is
// reported but still takes part in useAll.
void MapSpecial::enterLists() {
    auto self = std::static_pointer_cast<MapSpecial>(shared_from_this());
    allSpecials.push_back(self);
    if (auto s = sector.lock())
        s->addSpecial(self);
    else
        BrenicIsometric::brenicError("SP00", "No sector at RCL=(" + rcl(row, col, lvl) + ") for map special");
}

// The flags tileSpecial and spriteSpecial both start false and must be set between create and this
// call, otherwise SP01 is reported. A sprite special needs no link, and if both flags are set the
// tile branch wins.
void MapSpecial::link() {
    if (tileSpecial) {
        auto m = map.lock();
        auto node = m ? m->nodeAtGrid(row, col, lvl) : nullptr;
        if (node)
            node->addSpecial(std::static_pointer_cast<MapSpecial>(shared_from_this()));
        else
            BrenicIsometric::brenicError("SP02", "No node at RCL=(" + rcl(row, col, lvl) + ") for map special");
    } else if (!spriteSpecial) {
        BrenicIsometric::brenicError("SP01", "MapSpecial not configured for either tile or sprite");
    }
}

runtime::NullableText MapSpecial::textParameter(std::size_t position) const {
    if (!parameters || position >= parameters->size()) return std::nullopt;
    return (*parameters)[position].toNullableText();
}

// A missing parameter reads as 0, so a door special with an empty list gets no displacement and no
// steps, and its gate refuses to start.
double MapSpecial::numberParameter(std::size_t position) const {
    if (!parameters || position >= parameters->size()) return 0;
    return (*parameters)[position].toFloat();
}

std::int32_t MapSpecial::integerParameter(std::size_t position) const {
    return detail::truncCount(numberParameter(position));
}

// Converts each object's world position to a cell and returns the first match in the map's object
// order. Rows come from gy and columns from gx: with a tile size of 64, gy = 130 gives 2.03 and so
// row 2.
std::shared_ptr<actors::YObject> MapSpecial::objectInCell() const {
    auto m = map.lock();
    if (!m) return nullptr;
    const double ts = m->tileSize, td = m->tileDepth;
    for (const auto& o : m->objects) {
        if (!o) continue;
        if (detail::truncCell(o->gy / ts) == row && detail::truncCell(o->gx / ts) == col &&
            detail::truncCell(o->gz / td) == lvl)
            return o;
    }
    return nullptr;
}

void MapSpecial::useAll() {
    // By position: a special's set-up makes no special, but the walk does
    // not rely on it.
    for (std::size_t i = 0; i < allSpecials.size(); ++i) {
        // The shared pointer is copied, not referenced, because growth of the list during use
        // would leave a reference dangling.
        const auto special = allSpecials[i];
        if (!special) continue;
        special->used = false;
        special->use();
    }
}

void MapSpecial::use() {
    if (used) return;
    // Marked before the checks below, so a special with no name, another name or no object also
    // counts as used until useAll clears the mark.
    used = true;
    if (!name) return;
    if (!actsOnObject(*name)) return;
    const bool chest = *name == "chest", door = *name == "door";
    auto object = objectInCell();
    if (!object) {
        auto m = map.lock();
        BrenicIsometric::brenicError(chest ? "SP03" : door ? "SP05" : "SP06",
                                     "Object was not found at " + (m ? m->nameText() : std::string("null")) + "," +
                                         rcl(row, col, lvl));
        return;
    }
    if (chest)
        useChest(object);
    else if (door)
        useDoor(object);
    else
        useSwitch(object);
}

void MapSpecial::useChest(const std::shared_ptr<actors::YObject>& object) {
    // Emptied first, so that a repeated game start refills the chest instead of adding to what is
    // left in it.
    object->contents.clear();
    // A missing or non-text parameter names one empty item.
    const runtime::NullableText list = parameters && !parameters->empty() && (*parameters)[0].isText()
                                           ? runtime::NullableText((*parameters)[0].text())
                                           : runtime::NullableText(std::string());
    auto m = map.lock();
    // An empty list is an empty chest.
    if (list->empty()) return;
    for (const auto& item : resources::detail::splitAtCommas(*list)) {
        const auto found = resources::ResourceHandler::getObject(item);
        if (!found) {
            BrenicIsometric::brenicError("SP04", "Cannot chest add inventory: No object \"" + item +
                                                     "\" defined. Special at " +
                                                     (m ? m->nameText() : std::string("null")) + "," +
                                                     rcl(row, col, lvl));
            // One unknown item ends the filling: for "a,b,c" with b undefined, the chest keeps a
            // and never gets c.
            return;
        }
        actors::YObject::create(found)->putInObject(object);
    }
}

// Parameters by position: 0 uid, 1 to 3 displacement in cells, 4 opening steps in hundreds, 5
// openWait, 6 closing steps in hundreds, 7 and 8 sounds, 9 the starting state. Each call makes a
// new gate that replaces the object's former one.
void MapSpecial::useDoor(const std::shared_ptr<actors::YObject>& object) {
    auto m = map.lock();
    const double ts = m ? m->tileSize : 0, td = m ? m->tileDepth : 0;
    auto gate = PGate::create(object, textParameter(0));
    object->gateControl = gate;
    const double dx = numberParameter(1), dy = numberParameter(2), dz = numberParameter(3);
    // Turns the displacement from cells into world units, levels by tile depth and the rest by
    // tile size. With dx = 3, dy = 4, dz = 0 and a tile size of 10 the travel is 5 * 10 = 50, and
    // the end point lies 30 along x and 40 along y.
    const double travel = std::fabs(dz) * td + std::sqrt(dx * dx + dy * dy) * ts;
    auto& f = *gate->f_motor;
    auto& r = *gate->r_motor;
    // The position must be set before the direction, since setDirection computes the end point
    // from the start point. The object's present place becomes the closed position.
    f.setPosition(object->gx, object->gy, object->gz);
    f.setDirection(dx, dy, dz, travel);
    // A parameter of 1.5 gives 150 steps.
    f.setSteps(detail::truncCount(numberParameter(4) * 100));
    // The reverse motor starts where the forward one ends, so this has to follow f.setDirection,
    // which fills p1x, p1y and p1z.
    r.setPosition(f.p1x, f.p1y, f.p1z);
    r.setDirection(-dx, -dy, -dz, travel);
    r.setSteps(detail::truncCount(numberParameter(6) * 100));
    gate->openWait = integerParameter(5);
    auto sound = [](const runtime::NullableText& n) { return resources::ResourceHandler::getSound(n); };
    gate->openSound = sound(textParameter(7));
    gate->closeSound = sound(textParameter(8));
    const runtime::Dynamic state = parameters && parameters->size() > 9 ? (*parameters)[9] : runtime::Dynamic();
    if (state.isText() && state.text() == "open") {
        // Only t is set here and both step counts stay 0, so it is the opened and closed flags
        // that tell the gate which motion it may start.
        f.setCurrentPosition(1.0);
        r.setCurrentPosition(0.0);
        gate->opened = true;
        gate->closed = false;
    } else if (state.isText() && state.text() == "closed") {
        f.setCurrentPosition(0.0);
        r.setCurrentPosition(1.0);
        gate->opened = false;
        gate->closed = true;
    } else {
        // The gate stays attached to the object with opened and closed both false and both motors
        // at t = 0.
        BrenicIsometric::brenicError("SP07", "Invalid gate control state \"" + state.toText() + "\" at " +
                                                 (m ? m->nameText() : std::string("null")) + "," +
                                                 rcl(row, col, lvl));
    }
}

// Parameters by position: 0 uid, 1 type, 2 target uid, 3 key name. The constructor takes the first
// two and the others are filled in afterwards.
void MapSpecial::useSwitch(const std::shared_ptr<actors::YObject>& object) {
    auto sw = std::make_shared<PSwitch>(object, textParameter(0), textParameter(1));
    object->switchControl = sw;
    sw->target_uid = textParameter(2);
    sw->key_name = textParameter(3);
}

void MapSpecial::resetStatics() { allSpecials.clear(); }

// Construction by name goes through create, so a special made that way also enters its lists.
RUNTIME_CLASS_TABLE(MapSpecial, "game.map.MapSpecial")
    RUNTIME_FIELD(sector)
    RUNTIME_FIELD(map)
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(parameters)
    RUNTIME_FIELD(tileSpecial)
    RUNTIME_FIELD(spriteSpecial)
    RUNTIME_FIELD(row)
    RUNTIME_FIELD(col)
    RUNTIME_FIELD(lvl)
    RUNTIME_FIELD(used)
    RUNTIME_STATIC_FIELD(allSpecials)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_METHOD(link)
    RUNTIME_METHOD(use)
    RUNTIME_CONSTRUCTOR_VIA(create, std::shared_ptr<MapNode>, runtime::NullableText, std::int32_t, std::int32_t,
                            std::int32_t)
RUNTIME_CLASS_TABLE_END(MapSpecial)

RUNTIME_STATICS_RESET(MapSpecial, 300)

}  // namespace game::map
