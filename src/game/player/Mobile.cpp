// The NPCs: their life in the World and the scene, their walk, strike and
// shot, and their member table.

#include "game/player/Mobile.h"

#include <algorithm>
#include <cmath>

#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "game/actors/RendererLinks.h"
#include "game/actors/World.h"
#include "game/actors/YActor.h"
#include "game/actors/YActorType.h"
#include "game/actors/YAStateLibrary.h"
#include "game/actors/YCircle.h"
#include "game/actors/YCylinder.h"
#include "game/ai/AIHandler.h"
#include "game/ai/AITask.h"
#include "game/ai/YGraph.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricUtils.h"
#include "game/map/MapNode.h"
#include "game/map/MapSpecial.h"
#include "game/map/Sector.h"
#include "game/player/CharacterData.h"
#include "game/player/MobileIndexData.h"
#include "game/player/Player.h"
#include "game/player/Projectile.h"
#include "game/player/ProjectileType.h"
#include "game/resources/ResourceHandler.h"
#include "game/sound/YJukebox.h"
#include "game/sound/YSound.h"
#include "game/ui/YLabel.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/List.h"

namespace game::player {

using actors::YActor;
using actors::YAStateLibrary;
using facade::BrenicIsometric;

namespace {

// Carries an NPC from its making to its removal: create builds it from a type, putInMap gives it a
// cell, enable adds the actors and a brain, update steps it, and disable, clear and pullFromMap
// take it out again. In a step the game actor is updated first and the brain thinks after it. The
// brain acts through calls such as startWalkingTo and shootToward, which leave coordinates in its
// memory and force a state; do_walk and do_shoot read them back. The delayed half of a strike,
// shot or hit is queued on the game actor through later, so it checks again what is still there.
template <class T>
void removeFirst(std::vector<std::shared_ptr<T>>& list, const T* e) {
    // Compared by address, and only the first match goes; an element that is not listed leaves the
    // list as it was.
    auto at = std::find_if(list.begin(), list.end(), [e](const std::shared_ptr<T>& x) { return x.get() == e; });
    if (at != list.end()) list.erase(at);
}

/// A function value running the mobile's method later, holding it weakly.
runtime::Dynamic later(const std::shared_ptr<Mobile>& m, void (Mobile::*method)()) {
    // A strong pointer here would keep the mobile alive for as long as the queued call is held,
    // while the mobile itself holds the game actor it is queued on.
    const std::weak_ptr<Mobile> weak = m;
    return runtime::makeFunction(
        [weak, method](const runtime::List&) {
            // The locked pointer keeps the mobile alive until the method returns; a call that
            // comes after the mobile's end does nothing.
            if (auto me = weak.lock()) ((*me).*method)();
        },
        0);
}

/// The brain's memory under the key; null without a brain.
runtime::Dynamic recalled(const std::shared_ptr<ai::AIHandler>& brain, const std::string& key) {
    return brain ? brain->recall(key) : runtime::Dynamic();
}

/// One think cycle given a new task of the event (no delay, normal priority).
void thinkAbout(const std::shared_ptr<ai::AIHandler>& brain, const std::string& event) {
    if (!brain) return;
    const runtime::Dynamic& normal = ai::AIHandler::priorityFunction(&ai::AIHandler::priority_normal);
    const auto task = ai::AITask::create(brain, event, 0, normal, runtime::Dynamic(), runtime::Dynamic(), nullptr);
    // The same flags as the plain think cycle in update, which passes no task.
    brain->think(task, true, true, false);
}

double number(const runtime::Dynamic& v) { return v.toFloat(); }

}  // namespace

// The numbers are copied, so a mobile can change its own without touching the type. Without a type
// the header's defaults stay. walk_speed is still in the type's unit here; enable multiplies it by
// the tile size.
Mobile::Mobile(const std::shared_ptr<MobileIndexData>& index_) : index(index_) {
    if (!index_) return;
    name = index_->name.value_or("");
    // Needs name set first: a type without a display name shows its name, and one with neither
    // gives empty text for both.
    displayName = index_->displayName.value_or(name);
    soundMap = index_->soundMap;
    soundDelay = index_->soundDelay;
    angle_hfov = index_->angle_hfov;
    angle_vfov = index_->angle_vfov;
    walk_speed = index_->walk_speed;
}

// Done here and not in the constructor because the character data points back to the mobile, and
// no shared pointer to it exists while it is being constructed.
std::shared_ptr<Mobile> Mobile::create(const std::shared_ptr<MobileIndexData>& index, bool doRegister) {
    auto m = std::make_shared<Mobile>(index);
    auto c = CharacterData::create();
    c->owning_mobile = m;
    if (index) {
        // Life starts full: a maxHP of 40 sets both max_hp and hp to 40.
        c->hp = c->max_hp = index->maxHP;
        c->en = c->max_en = index->maxEN;
        c->armor = index->armor;
        c->strikeMean = index->strikeMean;
        c->strikeCriticalStd = index->strikeCriticalStd;
        c->strikeMissStd = index->strikeMissStd;
        c->strikeDmgVsArmor = index->strikeDmgVsArmor;
    }
    m->charData = c;
    // Without a current World the mobile takes the static way even when doRegister is true.
    const auto& world = actors::World::currentWorld;
    if (doRegister && world)
        world->registerMobile(m);
    else
        actors::World::registerMobile_0(m);
    return m;
}

// Node and sector are both found before anything is written, so a failed call leaves the mobile
// and the lists unchanged. It does not take the mobile off an earlier map; pullFromMap has to come
// first, or it stays listed there as well.
void Mobile::putInMap(const MapPtr& m, std::int32_t row, std::int32_t column, std::int32_t level) {
    if (!m) return;
    // The place as both errors show it: row 3, column 5, level 0 reads "3,5,0@" followed by the
    // map's name.
    const std::string at = std::to_string(row) + "," + std::to_string(column) + "," + std::to_string(level) + "@" +
                           m->nameText();
    const auto n = m->nodeAtGrid(row, column, level);
    if (!n) {
        BrenicIsometric::brenicError("MB06", "Mobile " + name + " no node at " + at);
        return;
    }
    // While the map is being read its cells have no sectors yet (they get
    // them when the map builds its draw data): the sector map names it.
    auto s = n->sector.lock();
    if (!s) s = m->getSector(m->sectorAt(row, column, level));
    if (!s) {
        BrenicIsometric::brenicError("MB05", "Mobile " + name + " no sector at " + at);
        return;
    }
    // The start cell is kept apart from node and sector: enable always begins from it, wherever
    // the last life ended.
    init_row = row;
    init_col = column;
    init_lvl = level;
    map = m;
    node = n;
    sector = s;
    const auto me = self();
    m->mobiles.push_back(me);
    s->mobiles.push_back(me);
}

// Needs a number and an earlier putInMap on the map that is now current. Each check that fails
// returns before actor or yactor is touched.
void Mobile::enable() {
    if (vnum < 0) {
        BrenicIsometric::brenicError("MB00", "Mobile " + name + " no vnum or not initialized");
        return;
    }
    const auto m = map.lock();
    if (!m || m != map::MapNode::currentMap) {
        BrenicIsometric::brenicError("MB01", "Mobile " + name + " cannot enable( ) not in MapNode.currentMap");
        return;
    }
    const auto yat = index ? resources::ResourceHandler::getYActorTypeByName(index->yatname) : nullptr;
    if (!yat) {
        BrenicIsometric::brenicError("MB02", "Mobile " + name + " no actor type \"" +
                                                 (index ? index->yatname.value_or("null") : std::string("null")) + "\"");
        return;
    }
    // index cannot be null here: without one yat would be null and the call already over.
    if (!index->templateType) {
        BrenicIsometric::brenicError("MB03", "Mobile " + name + " no engine actor type");
        return;
    }
    const double ts = m->tileSize, td = m->tileDepth;
    // The middle of the start cell in grid pixels: with tiles of 32, column 2 and row 3 give gx 80
    // and gy 112. The level gets no half, so level 0 is height 0.
    const double gx = (init_col + 0.5) * ts, gy = (init_row + 0.5) * ts, gz = double(init_lvl) * td;
    double sx = 0, sy = 0;
    // The engine actor is placed in scene coordinates, the game actor in grid ones; this turns the
    // second into the first.
    YActor::sceneAtGrid(gx, gy, gz, *yat, sx, sy);
    const auto a = actors::renderer::makeEngineActor(index->templateType, sx, sy);
    if (!a) return;
    const auto me = self();
    auto ya = YActor::makeYActor(a, gx, gy, gz, yat);
    if (!ya) {
        // The engine actor exists already and is given back, or a figure with no game actor behind
        // it would be left over.
        com::corvex::behavior::Script::recycleActor(a);
        return;
    }
    // Set only once both exist, so the two pointers are filled together here and emptied together
    // in disable.
    actor = a;
    yactor = ya;
    // Made again at its start: its cell and sector are its new game actor's,
    // not those its last life ended in.
    node = ya->node;
    sector = ya->sector;
    ya->mob = me;
    ya->gravity = index->gravity;
    ya->movable = index->movable;
    // Worked out from the type's value, not from the present one, so that coming back does not
    // scale it twice: 0.01 on tiles of 32 gives 0.32 each time.
    walk_speed = index->walk_speed * ts;
    ya->initializeYAState(yat->player);
    // A brain for each life in the scene: what it planned and remembered
    // (paths over the cell graphs, targets, timers) belongs to the scene
    // it was made in.
    initBrain();
}

// A second call returns at once. The start cell and the map stay, so enable can bring the mobile
// back; the old brain stays too, until enable replaces it.
void Mobile::disable() {
    if (!yactor) return;
    // Both are held to the end of the call, whatever references physicsClear lets go.
    const auto keep = self();
    const YActor::Ptr ya = yactor;
    ya->physicsClear();
    actor = nullptr;
    yactor = nullptr;
}

// Only asks the World; without a current one nothing happens.
void Mobile::clear() {
    if (const auto& world = actors::World::currentWorld) world->unregisterMobile(self());
}

// A second call finds no map and returns. sector and node are not reset and keep their last
// values.
void Mobile::pullFromMap() {
    const auto m = map.lock();
    if (!m) return;
    if (const auto s = sector.lock()) removeFirst(s->mobiles, this);
    removeFirst(m->mobiles, this);
    map.reset();
}

void Mobile::update() {
    ++ticks;
    // Comes before the check for a game actor, so points refill out of the scene too: one each at
    // ticks 100, 200, 300.
    if (charData && ticks % EN_REFILL_TICKS == 0) charData->increase_mv(1);
    const YActor::Ptr ya = yactor;
    if (!ya) return;
    const auto keep = self();
    // A room reloaded tears its engine actors down without the World: the
    // mobile leaves the scene with them, and comes back when its map comes
    // to life again, instead of walking a game actor no scene shows.
    if (actor && actor->destroyed) {
        disable();
        return;
    }
    // Any state but the walk loses speed step by step: with a factor of 0.5, 0.32 falls to 0.16,
    // then 0.08.
    if (ya->getStateName() != "walk") ya->XYDecelerate(STOP_FACTOR);
    ya->update();
    // The update may have ended with the mobile out of the scene, and then it must not think any
    // more in this step.
    if (!yactor) return;
    // A stun of 3 skips three think cycles and the fourth step thinks again. The game actor was
    // updated above all the same, so timers and motion are not held up by it.
    if (charData && charData->stun > 0) {
        charData->stun -= 1;
        return;
    }
    if (brain) brain->think(nullptr, true, true, false);
}

// The idle state has a field of its own and is made for every NPC; the others are appended to the
// game actor's list in the type's order.
void Mobile::makeStates(const YActorPtr& ya) {
    if (!ya) return;
    ya->idleState = YAStateLibrary::make_npc_idle(ya);
    if (!index || !index->states) return;
    for (const std::string& s : *index->states) {
        YActor::StatePtr state;
        // These are the names used in the type's list. For damage, start_damage asks the game
        // actor for "dmg", not for "damage".
        if (s == "alert")
            state = YAStateLibrary::make_npc_alert(ya);
        else if (s == "attack")
            state = YAStateLibrary::make_npc_attack(ya);
        else if (s == "damage")
            state = YAStateLibrary::make_npc_damage(ya);
        else if (s == "lowering")
            state = YAStateLibrary::make_npc_lowering(ya);
        else if (s == "raised")
            state = YAStateLibrary::make_npc_raised(ya);
        else if (s == "raising")
            state = YAStateLibrary::make_npc_raising(ya);
        else if (s == "shoot")
            state = YAStateLibrary::make_npc_shoot(ya);
        else if (s == "walk")
            state = YAStateLibrary::make_npc_walk(ya);
        // What was added before the unknown name stays: a list of walk, fly, shoot gives the walk
        // state and no shoot state.
        if (!state) {
            BrenicIsometric::brenicError("MB13", "Mobile " + name + " invalid state \"" + s + "\"");
            return;
        }
        ya->states.push_back(state);
    }
}

// The brain is stored before it is initialized, so whatever that reaches through the mobile finds
// the new brain and not the old one. A failure leaves it null, which the methods here take as no
// memory and no thinking.
void Mobile::initBrain() {
    const std::string kind = index ? index->AIHandler.value_or("null") : std::string("null");
    brain = ai::AIHandler::make(kind, self());
    if (!brain) {
        BrenicIsometric::brenicError("MB12", "Mobile " + name + " no such AI Handler \"" + kind + "\"");
        return;
    }
    brain->initialize();
}

// Reaches over one neighbour and no further: an NPC touching another that touches the player
// counts, but a third one behind it does not. Without a map only direct touch counts.
bool Mobile::metThePlayer(const YActor::Ptr& self, const YActor::Ptr& player) const {
    if (self->is_close_to(player)) return true;
    const auto m = map.lock();
    if (!m) return false;
    // A snapshot: the mobiles' list is the map's.
    const auto others = m->mobiles;
    for (const auto& o : others) {
        const YActor::Ptr a = o ? o->yactor : nullptr;
        // NPCs out of the scene have no game actor to touch, and the walker must not serve as its
        // own neighbour.
        if (!a || a == self) continue;
        if (a->is_close_to(player) && self->is_close_to(a)) return true;
    }
    return false;
}

// One step toward the point startWalkingTo remembered, read anew each time, so a changed target
// bends the walk at once.
void Mobile::do_walk() {
    const YActor::Ptr ya = yactor;
    if (!ya) return;
    const double tx = number(recalled(brain, "target_gx"));
    const double ty = number(recalled(brain, "target_gy"));
    const double dx = tx - ya->gx, dy = ty - ya->gy;
    // Less than one grid pixel off counts as there: from (99.4, 99.5) to (100, 100) is about 0.78,
    // so the actor is set on the exact point. The state is left alone; what follows is up to the
    // brain.
    if (std::sqrt(dx * dx + dy * dy) < 1) {
        ya->jump_to(tx, ty);
        thinkAbout(brain, "arrived");
        return;
    }
    // A walk ends where the NPC meets the player, or one who stands by him.
    // Walked on to its target, the place where the player was seen or
    // heard, each villager that came up to him stood in his place, hidden
    // behind his figure, or in the place of the one before it: the player
    // saw them vanish one by one.
    if (const YActor::Ptr p = Player::yactor; p && p != ya && metThePlayer(ya, p)) {
        // It turns to the player, not to its target. Idle is forced before the brain hears of the
        // arrival, or it would overwrite a state the brain picks in answer.
        setDirectionToPoint(p->gx, p->gy);
        stop_walk(true);
        thinkAbout(brain, "arrived");
        return;
    }
    setDirectionToPoint(tx, ty);
    ya->XYAccelerate(dx, dy, walk_speed, 1.0, 0.1 * walk_speed);
    // The sound comes on every 30th tick, counted since the mobile was made and not since the walk
    // began.
    auto step = soundMap.find("step");
    if (step != soundMap.end() && ticks % 30 == 0)
        sound::YJukebox::playToPlayer(step->second, ya->gx, ya->gy, ya->gz);
}

// Without a remembered target the brain is not disturbed during the walk.
void Mobile::scan_on_frame_while_walking() {
    if (brain && brain->knows("targetYA")) thinkAbout(brain, "walkscan");
}

// Starts a strike on the spot; do_strike finishes it later. The cast gives null when nothing, or
// something other than a game actor, is remembered, and at least one movement point is needed.
void Mobile::do_stand_and_strike() {
    const YActor::Ptr ya = yactor;
    const auto target = std::dynamic_pointer_cast<YActor>(recalled(brain, "targetYA").object());
    if (!ya || !target || !charData || charData->en < 1 || !ya->is_close_to(target)) return;
    ya->setDirectionToPoint(target->gx, target->gy);
    // Stops without going idle, since the attack state is forced right after.
    stop_walk(false);
    ya->forceState("attack");
    // Seconds to milliseconds: a strikeTime of 0.4 lands the strike after 400.
    const double delay = index ? index->strikeTime * 1000 : 0;
    ya->doLater(delay, later(self(), &Mobile::do_strike));
}

// Has the same conditions as the standing strike, but neither stops nor changes the state, so the
// walk goes on while the strike is under way.
void Mobile::do_walk_and_strike() {
    const YActor::Ptr ya = yactor;
    const auto target = std::dynamic_pointer_cast<YActor>(recalled(brain, "targetYA").object());
    if (!ya || !target || !charData || charData->en < 1 || !ya->is_close_to(target)) return;
    ya->setDirectionToPoint(target->gx, target->gy);
    const double delay = index ? index->strikeTime * 1000 : 0;
    ya->doLater(delay, later(self(), &Mobile::do_strike));
}

// Everything is looked up again, since the strike time has passed and either side may have moved
// or gone.
void Mobile::do_strike() {
    const YActor::Ptr ya = yactor;
    const YActor::Ptr p = Player::yactor;
    if (!ya || !p || !charData || !Player::charData) return;
    const auto keep = self();
    // Paid before reach and facing are checked, so a strike into the air costs as much as a hit.
    // The lower bound keeps a negative cost from handing out points.
    charData->decrease_mv(std::max<std::int32_t>(index ? index->strikeMoves : 0, 0));
    // Only the attack state is ended; one that took its place in the meantime is kept.
    if (ya->getStateName() == "attack") ya->forceState("idle");
    if (!ya->is_close_to(p) || !ya->is_facing_h(p, angle_hfov)) return;
    // Never above zero: -5 against armor 3 gives -2, and against armor 8 it gives 0 instead of 3.
    // A quarter of it goes into the random draw.
    const double t = std::min(double(charData->strikeDmgVsArmor) + Player::charData->armor, 0.0);
    std::int32_t damage = runtime::truncateToInt(iso::IsometricUtils::pnSkewRandomNormal(
        charData->strikeMean, charData->strikeCriticalStd, charData->strikeMissStd, t * 0.25));
    // A draw below zero counts as no damage, so a strike cannot heal; the message then shows 0.
    damage = std::max(damage, 0);
    ui::YLabel::damage_message(p->owner.lock(), damage);
    auto strike = soundMap.find("strike");
    if (strike != soundMap.end())
        sound::YJukebox::playToPlayer(strike->second, ya->gx, ya->gy, ya->gz);
    if (Player::charData->decrease_hp(damage, true)) Player::start_damage();
}

void Mobile::setDirectionToPoint(double x, double y) {
    if (!yactor) {
        BrenicIsometric::brenicError("MB10", "Mobile " + name + " setDirectionToPoint( ) without a game actor");
        return;
    }
    yactor->setDirectionToPoint(x, y);
}

// Sets two timers: the shot itself after 400 milliseconds, and the end of the pause after
// shootDelay seconds. The "no_shoot" mark is only written here; nothing in this method refuses a
// shot because of it.
void Mobile::shootToward(double x, double y, double z) {
    const YActor::Ptr ya = yactor;
    if (!ya) return;
    const auto me = self();
    if (brain) brain->remember("no_shoot", runtime::Dynamic(true));
    const double cool = index ? index->shootDelay * 1000 : 0;
    ya->doLater(cool, later(me, &Mobile::resume_shoot));
    setDirectionToPoint(x, y);
    stop_walk(false);
    // The queued do_shoot takes no arguments, so the point travels through the brain's memory.
    if (brain) brain->remember("shoot_gx", runtime::Dynamic(x));
    if (brain) brain->remember("shoot_gy", runtime::Dynamic(y));
    if (brain) brain->remember("shoot_gz", runtime::Dynamic(z));
    ya->forceState("shoot");
    ya->doLater(400, later(me, &Mobile::do_shoot));
}

void Mobile::do_shoot() {
    const YActor::Ptr ya = yactor;
    if (!ya || !index || !index->shootProjectile) return;
    const auto keep = self();
    const double tx = number(recalled(brain, "shoot_gx"));
    const double ty = number(recalled(brain, "shoot_gy"));
    const auto m = map.lock();
    const double ts = m ? m->tileSize : 0;
    double dx = tx - ya->gx, dy = ty - ya->gy;
    const double l = std::sqrt(dx * dx + dy * dy);
    // A target on the shooter itself has no direction and would divide by zero, so the shot goes
    // along x. Written as a negation, the test catches a NaN length too.
    if (!(l > 0)) {
        dx = 1;
        dy = 0;
    } else {
        // Length 1 lets the direction be multiplied by distance and speed alike: (30, 40) has
        // length 50 and becomes (0.6, 0.8).
        dx /= l;
        dy /= l;
    }
    // From just beyond the shooter's footprint toward the point.
    const double reach = (ya->bounding_cyl && ya->bounding_cyl->base ? ya->bounding_cyl->base->radius : 0) + 0.5 * ts;
    // The shot leaves at half the shooter's height: a depth of 40 puts it 20 above gz.
    const double depth = ya->bounding_cyl ? ya->bounding_cyl->depth : 0;
    // With a radius of 12 and tiles of 32 the reach is 28, so a direction of (0.6, 0.8) starts the
    // shot 16.8 and 22.4 away from the shooter.
    const auto shot = Projectile::makeProjectile(index->shootProjectile, ya->gx + dx * reach, ya->gy + dy * reach,
                                                 ya->gz + 0.5 * depth);
    if (shot) {
        // Projectile speeds are grid pixels per millisecond as they stand.
        const double v = index->shootProjectile->velocity;
        shot->vx = dx * v;
        shot->vy = dy * v;
    }
    // Also done when no projectile came back, or the NPC would stay in its shooting state.
    if (ya->getStateName() == "shoot") ya->forceState("idle");
}

// The key is taken out rather than set to false, so a test for its mere presence works too.
void Mobile::resume_shoot() {
    if (brain) brain->forget("no_shoot");
}

void Mobile::startWalkingTo(double x, double y) {
    if (!yactor) {
        BrenicIsometric::brenicError("MB11", "Mobile " + name + " startWalkingTo( ) without a game actor");
        return;
    }
    // Remembered before the state is forced, since do_walk reads the target from there.
    if (brain) brain->remember("target_gx", runtime::Dynamic(x));
    if (brain) brain->remember("target_gy", runtime::Dynamic(y));
    yactor->forceState("walk");
}

// Clears the horizontal speed only. Callers that force a state of their own next pass false.
void Mobile::stop_walk(bool toIdle) {
    const YActor::Ptr ya = yactor;
    if (!ya) return;
    ya->vx = 0;
    ya->vy = 0;
    if (toIdle) ya->forceState("idle");
}

void Mobile::start_damage(const std::optional<double>& stun) {
    const YActor::Ptr ya = yactor;
    if (!ya) return;
    if (stun && charData) {
        const double resisted = *stun - (index ? index->stunResist : 0);
        // A stun of 5 against a resistance of 2 leaves 3 steps, while 2.5 leaves 0.5 and does
        // nothing. The larger count wins, so a light hit cannot shorten a longer stun.
        if (resisted >= 1) charData->stun = std::max(charData->stun, runtime::truncateToInt(resisted));
    }
    // An NPC whose type has no damage state is still stunned; it just shows no reaction.
    if (ya->getState("dmg")) {
        ya->forceState("dmg");
        ya->doLater(Player::DAMAGE_TIME, later(self(), &Mobile::end_damage));
    }
}

void Mobile::end_damage() {
    // Another state may have replaced the damage state since the hit, and that one is left to run.
    if (yactor && yactor->getStateName() == "dmg") yactor->forceState("idle");
}

Mobile::SpecialPtr Mobile::getSpecialByName(const runtime::NullableText& wanted) const {
    // Null entries are skipped, and of several with the same name the first is returned.
    for (const auto& s : mapSpecials)
        if (s && s->name == wanted) return s;
    return nullptr;
}

std::string Mobile::uniqueName() const {
    if (vnum < 0) {
        BrenicIsometric::brenicError("MB07", "Mobile " + name + " uniqueName( ) before it was numbered");
        return name + ".ERR";
    }
    // No separator: "guard" with number 12 gives "guard12".
    return name + std::to_string(vnum);
}

// Construction by way of this table runs through create, so such a mobile gets its character data
// and is registered too. metThePlayer, mapNode and self are not listed.
RUNTIME_CLASS_TABLE(Mobile, "game.player.Mobile")
    RUNTIME_FIELD(vnum)
    RUNTIME_FIELD(index)
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(displayName)
    RUNTIME_FIELD(charData)
    RUNTIME_FIELD(yactor)
    RUNTIME_FIELD(actor)
    RUNTIME_FIELD(map)
    RUNTIME_FIELD(sector)
    RUNTIME_FIELD(node)
    RUNTIME_FIELD(brain)
    RUNTIME_FIELD(soundMap)
    RUNTIME_FIELD(soundDelay)
    RUNTIME_FIELD(angle_hfov)
    RUNTIME_FIELD(angle_vfov)
    RUNTIME_FIELD(mapSpecials)
    RUNTIME_FIELD(init_row)
    RUNTIME_FIELD(init_col)
    RUNTIME_FIELD(init_lvl)
    RUNTIME_FIELD(ticks)
    RUNTIME_FIELD(walk_speed)
    RUNTIME_STATIC_METHOD(create, true)
    RUNTIME_METHOD(putInMap)
    RUNTIME_METHOD(enable)
    RUNTIME_METHOD(disable)
    RUNTIME_METHOD(clear)
    RUNTIME_METHOD(pullFromMap)
    RUNTIME_METHOD(update)
    RUNTIME_METHOD(makeStates)
    RUNTIME_METHOD(initBrain)
    RUNTIME_METHOD(do_walk)
    RUNTIME_METHOD(scan_on_frame_while_walking)
    RUNTIME_METHOD(do_stand_and_strike)
    RUNTIME_METHOD(do_walk_and_strike)
    RUNTIME_METHOD(do_strike)
    RUNTIME_METHOD(setDirectionToPoint)
    RUNTIME_METHOD(shootToward)
    RUNTIME_METHOD(do_shoot)
    RUNTIME_METHOD(resume_shoot)
    RUNTIME_METHOD(startWalkingTo)
    RUNTIME_METHOD(stop_walk, true)
    RUNTIME_METHOD(start_damage)
    RUNTIME_METHOD(end_damage)
    RUNTIME_METHOD(getSpecialByName)
    RUNTIME_METHOD(uniqueName)
    RUNTIME_CONSTRUCTOR_VIA(create, std::shared_ptr<MobileIndexData>, bool)
    RUNTIME_CONSTRUCTOR_DEFAULTS(true)
RUNTIME_CLASS_TABLE_END(Mobile)

}  // namespace game::player
