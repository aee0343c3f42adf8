// The readers of game actor types, NPC types, projectile types and the
// player data.

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "com/corvex/behavior/Script.h"
#include "game/actors/YActorType.h"
#include "game/actors/YAStateAnimation.h"
#include "game/facade/BrenicIsometric.h"
#include "game/player/Consts.h"
#include "game/player/MobileIndexData.h"
#include "game/player/Player.h"
#include "game/player/ProjectileType.h"
#include "game/resources/ReaderSupport.h"
#include "game/resources/ResourceHandler.h"
#include "game/resources/XmlElement.h"
#include "game/sound/YSound.h"

namespace game::resources {

namespace {

using Element = XmlElement;

using detail::report;

using detail::in;

/// The numbers of one asset: a text that is no finite number, or an
/// integer beyond 32 bits, is refused with the reader's code and leaves the
/// field as it was.
class Numbers {
public:
    // The file name is kept by reference and the code as a bare pointer, so a Numbers may not
    // outlive either. The readers here build it on the stack from their own parameter and a string
    // literal. `what` names the asset in the messages.
    Numbers(const std::string& file, const char* code, std::string what)
        : file_(file), code_(code), what_(std::move(what)) {}

    // False means either that the attribute is absent or that its text was refused, and `out` is
    // untouched in both cases. A caller that must tell the two apart asks has() as well, as
    // readNPC does for its view angles.
    bool real(const Element& x, const char* attribute, double& out) const {
        const auto text = x.att(attribute);
        if (!text) return false;
        const double v = detail::number(*text);
        // Turns away NaN and both infinities before anything is written to the field.
        if (!std::isfinite(v)) return refuse(attribute, *text);
        out = v;
        return true;
    }
    bool integer(const Element& x, const char* attribute, std::int32_t& out) const {
        const auto text = x.att(attribute);
        if (!text) return false;
        return integerOf(attribute, *text, out);
    }
    bool integerOf(const char* attribute, const std::string& text, std::int32_t& out) const {
        const double v = detail::number(text);
        // The comparison is negated so that NaN, which fails every comparison, is refused too. The
        // bounds lie one beyond the 32-bit range because the fraction is cut off afterwards:
        // 2147483647.9 passes and becomes 2147483647, while 2147483648 is refused. Without this
        // check the cast below would be undefined for large values.
        if (!(v > -2147483649.0 && v < 2147483648.0)) return refuse(attribute, text);
        // Cuts toward zero: "3.9" gives 3 and "-3.9" gives -3.
        out = static_cast<std::int32_t>(std::trunc(v));
        return true;
    }

private:
    // Its result is false in every case, so that the callers can report and fail in one return
    // statement.
    bool refuse(const char* attribute, const std::string& text) const {
        report(code_, in(file_) + "\"" + attribute + "\" of " + what_ + " is not a number in range: \"" + text + "\".");
        return false;
    }
    const std::string& file_;
    const char* code_;
    std::string what_;
};

// Only the exact text "true" sets the flag. Any other text, "1" and "TRUE" included, clears it,
// and an absent attribute leaves the field at the value it had. No text is reported as wrong.
bool flag(const Element& x, const char* attribute, bool& out) {
    const auto text = x.att(attribute);
    if (!text) return false;
    out = *text == "true";
    return true;
}

/// The codes of an "animation" child by reader.
struct AnimationCodes {
    // Both users fill these by position, so the order here must match their brace lists: animdir,
    // state, directions, frames, times.
    const char *noAnimdir, *noState, *noDirections, *noFrames, *noTimes;
    std::string animdirMessage;
};

/// An "animation" child into the map: false when a report ends the asset.
bool readAnimation(const std::string& file, const Element& c, const std::string& animdir, const AnimationCodes& codes,
                   const Numbers& numbers, std::map<std::string, std::shared_ptr<actors::YAStateAnimation>>& into) {
    // The folder is checked only once an animation child turns up, so an asset without animations
    // needs no animdir.
    if (animdir.empty()) {
        report(codes.noAnimdir, in(file) + codes.animdirMessage);
        return false;
    }
    const auto state = c.att("state");
    // The comma expression reports first and then yields false, which makes the calling reader
    // stop. The three checks below work the same way.
    if (!state) return report(codes.noState, in(file) + "no state declared for animation"), false;
    const auto directions = c.att("directions");
    if (!directions) return report(codes.noDirections, in(file) + "no directions declared for animation"), false;
    const auto frames = c.att("frames");
    if (!frames) return report(codes.noFrames, in(file) + "no frames declared for animation"), false;
    const auto times = c.att("times");
    if (!times) return report(codes.noTimes, in(file) + "no times declared for animation"), false;

    std::int32_t count = 0;
    // A number refused leaves the animation out; the next child is read.
    if (!numbers.integerOf("frames", *frames, count)) return true;
    // One duration list serves all directions of the animation. A single refused piece drops the
    // whole animation rather than shortening the list, which would shift the later times to the
    // wrong frames.
    std::vector<std::int32_t> ticks;
    for (const auto& piece : detail::splitAtCommas(*times)) {
        std::int32_t t = 0;
        if (!numbers.integerOf("times", piece, t)) return true;
        ticks.push_back(t);
    }
    // The directions are turned into numbers before the animation is created, so a refused one
    // leaves no half-loaded entry in the map.
    std::vector<std::int32_t> codesOfDirections;
    for (const auto& piece : detail::splitAtCommas(*directions)) {
        std::int32_t d = 0;
        if (!numbers.integerOf("directions", piece, d)) return true;
        codesOfDirections.push_back(d);
    }
    const auto loops = c.att("loops");
    auto animation = actors::YAStateAnimation::create(*state);
    // Unlike flag(), this takes "1" as well as "true"; an absent attribute means no looping.
    animation->looping = loops && (*loops == "true" || *loops == "1");
    // A second animation for the same state replaces the first. The map shares the object, so the
    // frames loaded below reach the stored entry.
    into[*state] = animation;
    // One load for each listed direction: directions="0,2" calls loadFrames twice, with the same
    // times and frame count.
    for (std::int32_t d : codesOfDirections) animation->loadFrames(animdir, d, ticks, count);
    return true;
}

}  // namespace

// Only a missing name stops this reader. The other attributes are optional, and one that is absent
// or refused leaves the field as create() set it.
void ResourceHandler::readYActorType(const std::string& file, const std::shared_ptr<XmlElement>& x) {
    if (!x) return;
    const auto name = x->att("name");
    if (!name) return report("RHAQ", in(file) + "name not specified for yactor");
    auto t = actors::YActorType::create(*name);
    // The type joins the list before its attributes are read, so a refused number does not keep it
    // out.
    yActorTypes.push_back(t);
    const Numbers numbers(file, "RHN0", "yactor \"" + *name + "\"");
    numbers.real(*x, "originx", t->originX);
    numbers.real(*x, "originy", t->originY);
    numbers.real(*x, "offsetx", t->offsetX);
    numbers.real(*x, "offsety", t->offsetY);
    numbers.real(*x, "radius", t->radius);
    numbers.real(*x, "depth", t->depth);
    numbers.real(*x, "width", t->width);
    numbers.real(*x, "height", t->height);
    flag(*x, "ysm", t->useStateManager);
    flag(*x, "player", t->player);
    flag(*x, "npc", t->npc);
    flag(*x, "projectile", t->projectile);
    flag(*x, "object", t->yobject);
    flag(*x, "stayonbottom", t->drawBottom);
    flag(*x, "sensor", t->sensor);
    if (auto v = x->att("onxycollision")) t->onXYCollision = *v;
    if (auto v = x->att("onzcollision")) t->onZCollision = *v;
}

// Needs name, template, yatname, aihandler and states. The first one missing is reported and ends
// the reading, with the fields set so far left in place. Projectile types and sounds are looked up
// by name on the way, so they must have been read before the NPC that uses them.
void ResourceHandler::readNPC(const std::string& file, const std::string&, const std::shared_ptr<XmlElement>& x) {
    if (!x) return;
    const auto name = x->att("name");
    if (!name) return report("RHCJ", in(file) + "name not specified for NPC");
    const auto templateName = x->att("template");
    if (!templateName) return report("RHCM", in(file) + "no template set for NPC " + *name);
    auto d = player::MobileIndexData::create(*name, *templateName);
    if (auto v = x->att("displayname")) d->displayName = *v;
    const auto yatname = x->att("yatname");
    if (!yatname) return report("RHCN", in(file) + "no yatname set for NPC " + *name);
    d->yatname = *yatname;
    const auto brain = x->att("aihandler");
    if (!brain) return report("RHDA", in(file) + "no aihandler set for NPC " + *name);
    d->AIHandler = *brain;

    const Numbers n(file, "RHN1", "NPC \"" + *name + "\"");
    n.integer(*x, "level", d->level);
    n.integer(*x, "difficulty", d->difficulty);
    flag(*x, "gravity", d->gravity);
    flag(*x, "movable", d->movable);
    if (auto v = x->att("defaultstate")) d->defaultstate = *v;
    n.integer(*x, "defaultdir", d->defaultdir);
    n.integer(*x, "hitpoints", d->maxHP);
    n.integer(*x, "enpoints", d->maxEN);
    n.integer(*x, "armor", d->armor);
    n.integer(*x, "strikemean", d->strikeMean);
    // strikestd is a shorthand for both spreads and has to be read before the two single
    // attributes, which override it. With strikestd="4" and strikemissstd="6" the critical spread
    // is 4 and the miss spread 6.
    std::int32_t both = 0;
    if (n.integer(*x, "strikestd", both)) d->strikeCriticalStd = d->strikeMissStd = both;
    n.integer(*x, "strikecriticalstd", d->strikeCriticalStd);
    n.integer(*x, "strikemissstd", d->strikeMissStd);
    n.integer(*x, "strikedmgvsarmor", d->strikeDmgVsArmor);
    n.real(*x, "striketime", d->strikeTime);
    n.real(*x, "strikeanimtime", d->strikeAnimationTime);
    n.real(*x, "strikedelay", d->strikeDelay);
    n.real(*x, "strikewarmup", d->strikeWarmup);
    n.integer(*x, "strikemoves", d->strikeMoves);
    n.real(*x, "stunresist", d->stunResist);
    n.real(*x, "shoottime", d->shootTime);
    n.real(*x, "shootanimtime", d->shootAnimationTime);
    n.real(*x, "shootmindist", d->shootMinimumDistance);
    n.real(*x, "shootprob", d->shootProbability);
    n.real(*x, "shootdelay", d->shootDelay);
    if (const auto p = x->att("projectile")) {
        // An unknown projectile ends the NPC here, before its view angles, states, flags and
        // children are read.
        const auto type = getProjectileTypeByName(*p);
        if (!type) return report("RHEW", in(file) + "no projectile \"" + *p + "\" for NPC " + *name);
        d->shootProjectile = type;
    }
    // The default of 80 applies only when the attribute is absent. A text that is there but
    // refused has been reported, and the field then keeps the value from create(). The vertical
    // angle below follows the same rule with 60.
    if (!n.real(*x, "hfov", d->angle_hfov) && !x->has("hfov")) d->angle_hfov = 80;
    if (!n.real(*x, "vfov", d->angle_vfov) && !x->has("vfov")) d->angle_vfov = 60;
    n.integer(*x, "sounddelay", d->soundDelay);
    n.real(*x, "hearingrange", d->hearingRange);
    n.real(*x, "raisingtime", d->raisingTime);
    n.real(*x, "loweringtime", d->loweringTime);
    const auto states = x->att("states");
    if (!states) return report("RHDD", in(file) + "no states set for NPC " + *name);
    d->states = detail::splitAtCommas(*states);
    // An absent animdir becomes the empty string, which readAnimation reports at the first
    // animation child.
    d->animdir = x->att("animdir").value_or(std::string());
    if (const auto flags = x->att("flags")) {
        const auto pieces = detail::splitAtCommas(*flags);
        // front() relies on the split giving at least one piece. A list whose first piece is empty
        // is passed over whole, so flags=",guard" sets nothing.
        if (!pieces.front().empty()) {
            for (const auto& piece : pieces) {
                // The words are matched exactly. An unknown one ends the NPC, while flags set by
                // earlier pieces stay set.
                if (piece == "guard")
                    d->flag_sector_guard = true;
                else if (piece == "shooter")
                    d->shooter = true;
                else
                    return report("RHEV",
                                  in(file) + "no such flag \"" + piece + "\" configurable for NPC " + *name);
            }
        }
    }
    n.real(*x, "walkspeed", d->walk_speed);

    const AnimationCodes codes{"RHEG", "RHEN", "RHEO", "RHEP", "RHEQ", "no animdir set for NPC " + *name};
    // Children are taken in document order, and a failure ends the loop with the earlier
    // animations and sounds kept.
    for (const auto& c : x->elements()) {
        if (c->name() == "animation") {
            // False stands for a missing attribute or folder and ends the NPC. An animation
            // dropped for a bad number returns true, and the loop goes on.
            if (!readAnimation(file, *c, d->animdir, codes, n, d->animations)) return;
        } else if (c->name() == "sound") {
            const auto soundName = c->att("name");
            if (!soundName) return report("RHEA", in(file) + "no sound name declared for NPC \"" + *name + "\".");
            const auto track = c->att("track");
            if (!track) return report("RHEB", in(file) + "no track declared for NPC \"" + *name + "\".");
            // Full volume stands when the attribute is absent or refused.
            double volume = 1.0;
            n.real(*c, "volume", volume);
            const auto sound = getSound(*track);
            if (!sound) return report("RHE9", in(file) + "no sound \"" + *track + "\" for NPC " + *name + ".");
            // The entry is what volumeCopy returns for this volume, not the pointer from getSound.
            // A repeated name replaces the earlier sound.
            d->soundMap[*soundName] = sound::YSound::volumeCopy(sound, volume);
        } else {
            return report("RHE8", in(file) + "no such element as \"" + c->name() + "\" for NPC \"" + *name + "\".");
        }
    }
}

// Name, template and yatname are reported when absent, but they weigh differently: without a name
// nothing is created, without a template the reading stops, and without a yatname the type just
// lacks it.
void ResourceHandler::readProjectileType(const std::string& file, const std::shared_ptr<XmlElement>& x) {
    if (!x) return;
    const auto name = x->att("name");
    if (!name) return report("RHDZ", in(file) + "name not specified for projectile");
    auto t = player::ProjectileType::create(*name);
    // Added before the checks below, so a projectile that fails on its sound or template remains
    // in the list with the fields read up to then.
    projectileTypes.push_back(t);
    const Numbers n(file, "RHN2", "projectile \"" + *name + "\"");
    if (auto v = x->att("displayname")) t->displayName = *v;
    n.integer(*x, "mean", t->mean);
    n.integer(*x, "criticalstd", t->criticalStd);
    n.integer(*x, "missstd", t->missStd);
    n.integer(*x, "dmgvsarmor", t->dmgVsArmor);
    // The sound is optional, but a named one that is not found ends the reading before lifetime,
    // velocity and template.
    if (const auto s = x->att("explodesound")) {
        const auto sound = getSound(*s);
        if (!sound)
            return report("RHE0",
                          in(file) + "sound \"" + *s + "\" not found for projectile \"" + *name + "\".");
        t->explodeSound = sound;
    }
    n.integer(*x, "maxlife", t->max_life_ticks);
    n.real(*x, "velocity", t->velocity);
    const auto templateName = x->att("template");
    if (!templateName) return report("RHE1", in(file) + "no template found for projectile \"" + *name + "\".");
    // The template is looked up among the Script actor types, not in the yActorTypes filled by
    // readYActorType.
    const auto type = com::corvex::behavior::Script::getActorTypeByName(*templateName);
    if (!type)
        return report("RHE2", in(file) + "template \"" + *templateName + "\" not found for projectile \"" + *name +
                                  "\".");
    t->templateType = type;
    if (const auto yat = x->att("yatname"))
        t->yatname = *yat;
    else
        report("RHE3", in(file) + "no yatname \"\" found for projectile \"" + *name + "\".");
}

// Writes to static members of Player and Consts, so there is one set of player data. Reading a
// second player asset overwrites the numbers it gives, keeps those it omits, and adds to or
// replaces entries in the animation and sound maps.
void ResourceHandler::readPlayerData(const std::string& file, const std::shared_ptr<XmlElement>& x) {
    if (!x) return;
    using player::Player;
    const Numbers n(file, "RHN3", "PLAYER");
    if (auto v = x->att("displayname")) player::Consts::CHAR_NAME = *v;
    // Starting and current values are separate: hitpoints="50" alone sets start_hp and leaves
    // curr_hp as it was.
    n.integer(*x, "hitpoints", Player::start_hp);
    n.integer(*x, "enpoints", Player::start_en);
    n.integer(*x, "currhitpoints", Player::curr_hp);
    n.integer(*x, "currenpoints", Player::curr_en);
    n.integer(*x, "currgold", Player::gold);
    n.integer(*x, "exp", Player::curr_exp);
    n.integer(*x, "earnedexp", Player::perm_exp);
    n.real(*x, "jump", Player::jump_vz);
    n.real(*x, "walkspeed", Player::WALK_SPEED);
    // Assigned even when absent, so unlike the numbers above it does not keep a value from an
    // earlier read.
    Player::animdir = x->att("animdir").value_or(std::string());

    const AnimationCodes codes{"RHEI", "RHEJ", "RHEK", "RHEL", "RHEM", "no animdir set for PLAYER"};
    for (const auto& c : x->elements()) {
        if (c->name() == "animation") {
            if (!readAnimation(file, *c, Player::animdir, codes, n, Player::animations)) return;
        } else if (c->name() == "sound") {
            const auto soundName = c->att("name");
            if (!soundName) return report("RHED", in(file) + "no sound name declared for PLAYER");
            const auto track = c->att("track");
            if (!track) return report("RHEE", in(file) + "no track declared for PLAYER");
            const auto sound = getSound(*track);
            if (!sound) return report("RHEF", in(file) + "no sound \"" + *track + "\" for PLAYER");
            // Stored as getSound returns it; no volume attribute is read for the player.
            Player::soundMap[*soundName] = sound;
        } else {
            return report("RHEC", in(file) + "no such element as \"" + c->name() + "\" for PLAYER");
        }
    }
}

}  // namespace game::resources
