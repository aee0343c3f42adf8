// The card's statistics pages: the general page (the card's own lines
// first, then the object's visible statistics, the count and the empty
// chest), the player's skills page, the lamp, shield and player lines, and
// the numeric statistic block.

#include <algorithm>
#include <cmath>
#include <string>

#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "game/facade/BrenicEngine.h"
#include "game/ui/TextUtils.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/hud/inventory/Design_551_551_CardBehavior.h"

namespace scripts {

using com::corvex::Engine;
using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using support::numberOf;
using support::numberText;

namespace {

// These two fix the type a line holds: draw() writes a number through numberText and anything else
// through toText.
Dynamic text(const std::string& s) { return Dynamic(s); }
Dynamic number(double v) { return Dynamic(v); }

/// A value in a line of text: a number as "%.15g" writes it.
std::string shown(const Dynamic& v) { return v.isNumber() ? numberText(numberOf(v)) : v.toText(); }

}  // namespace

// Finds a statistic by its exact name in rows of name, value and an optional hidden flag. Hidden
// rows count too. A result of 0 may mean a missing list, row or value as well as a real zero.
double Design_551_551_CardBehavior::_customBlock_getnumstat(const std::string& name) {
    if (!_ObjectStatsArray) return 0;
    for (const Dynamic& entry : *_ObjectStatsArray) {
        const runtime::ListPtr row = entry.list();
        if (!row || row->empty() || (*row)[0].toText() != name) continue;
        // The first row of that name decides; a later duplicate is not looked at.
        return row->size() > 1 ? numberOf((*row)[1]) : 0;
    }
    return 0;
}

// Makes new lists instead of emptying the old ones, so anyone still holding an old list keeps its
// contents. The object's statistics are the source of the page and are left alone.
void Design_551_551_CardBehavior::clearPage() {
    _StatsCaptions = std::make_shared<List>();
    _StatsValues = std::make_shared<List>();
    _DescriptionWords = std::make_shared<List>();
    _GenText = std::make_shared<List>();
}

// Captions and values grow together, because draw() pairs them by index; pushing to one list alone
// would shift the lines after it.
void Design_551_551_CardBehavior::addLine(const Dynamic& caption, const Dynamic& value) {
    // A list the game data or a caller cleared counts as empty.
    if (!_StatsCaptions) _StatsCaptions = std::make_shared<List>();
    if (!_StatsValues) _StatsValues = std::make_shared<List>();
    _StatsCaptions->push_back(caption);
    _StatsValues->push_back(value);
}

// Measures in _StatsFont and divides by the scale, as draw() does, so the result is in screen
// units. Call it once the captions are in; without any it gives 0.
double Design_551_551_CardBehavior::widestCaption() const {
    double widest = 0;
    if (!_StatsCaptions) return 0;
    for (const Dynamic& c : *_StatsCaptions)
        widest = std::max(widest, support::textWidth(_StatsFont, c.toText()) / Engine::SCALE);
    return widest;
}

void Design_551_551_CardBehavior::_customEvent_generalstats() {
    clearPage();
    // The retriever only appends, as StatsLamp does, so it must run after clearPage() and before
    // the object's rows to put its lines at the top.
    if (!_StatsRetriever.empty()) tellSelf("_customEvent_" + _StatsRetriever);
    // The retriever's own page may have replaced the lists: they are read anew.
    if (_ObjectStatsArray) {
        // The loop walks a copy, so a change to the shared list cannot disturb it.
        const List rows = *_ObjectStatsArray;
        for (const Dynamic& entry : rows) {
            const runtime::ListPtr row = entry.list();
            if (!row || row->empty()) continue;
            // Only a boolean true hides; a row of two entries shows.
            if (row->size() > 2 && (*row)[2].isBool() && (*row)[2].toBool()) continue;
            // A row {"Weight", 3} becomes "Weight:" with 3; a row with a name alone gets an empty
            // value, which keeps both lists the same length.
            addLine(text((*row)[0].toText() + ":"), row->size() > 1 ? (*row)[1] : Dynamic());
        }
    }
    _MinX = 40;
    // A widest caption of 50 puts the values at 40 + 50 + 6 = 96. The lines added below have just
    // a blank as caption, so they are left out of the measuring.
    _MinX2 = _MinX + widestCaption() + 6;
    _MaxX = getScreenWidth() * 0.9;
    _MinY = 12;
    _MaxY = getScreenHeight();
    // A count of 3 shows " x3"; a single object gets no line.
    if (_Tally > 1) addLine(text(" "), text(" x" + numberText(_Tally)));
    if (_TypeName == "chest" && !_HasContents) addLine(text(" "), text("(Empty)"));
    // Split into words because draw() wraps word by word at _MaxX. The description is drawn above
    // the table although it is set last.
    if (!_Description.empty()) _DescriptionWords = support::split(_Description, ' ');
}

void Design_551_551_CardBehavior::_customEvent_playerskills() {
    clearPage();
    addLine(text("Experience Points: "),
            text(game::ui::TextUtils::processNumber(numberOf(Dynamic(BrenicEngine::player_experience())), ",")));
    addLine(text("Total Experience Earned: "),
            text(game::ui::TextUtils::processNumber(numberOf(Dynamic(BrenicEngine::player_earned_exp())), ",")));
    static const char* const skills[][2] = {
        {"skill_3rdattack", "Third Attack"}, {"skill_2ndattack", "Second Attack"}, {"skill_parry", "Parry"}};
    for (const auto& skill : skills) {
        const Dynamic level = getGameAttribute(skill[0]);
        // A skill at level 0 gets no line; "skill_parry" at 2 gives "Parry: " and "(Lv 2)". The
        // lines follow the order of the array.
        if (numberOf(level) > 0) addLine(text(std::string(skill[1]) + ": "), text("(Lv " + shown(level) + ")"));
    }
    const auto self = actor.lock();
    // The page stands beside the card: one at 10 with width 100 puts the captions at 118. Its top
    // is level with the card's; without an actor the page starts at 8, 0.
    _MinX = (self ? self->getScreenX() + self->getWidth() : 0) + 8;
    _MinX2 = _MinX + widestCaption() + 6;
    _MaxX = getScreenWidth() * 0.9;
    _MinY = self ? self->getScreenY() : 0;
    _MaxY = getScreenHeight();
}

void Design_551_551_CardBehavior::_customEvent_StatsLamp() {
    // Rounded up, so a lamp with 2.2 units left shows 3, and any remainder above zero does not
    // show as 0.
    const double fuel = std::ceil(_customBlock_getnumstat("Fuel") / FUEL_UNIT);
    _pct = support::wholeOf(fuel);
    addLine(text("Fuel: "), number(_pct));
}

void Design_551_551_CardBehavior::_customEvent_StatsShield() {
    // Without the skill the statistic has no effect yet and is shown as such: 15 reads "0/15", and
    // plain 15 from skill level 1 on.
    const auto guarded = [this](const char* skill, const char* statistic) {
        const double value = _customBlock_getnumstat(statistic);
        return BrenicEngine::playerSkillLevel(skill) > 0 ? number(value) : text("0/" + numberText(value));
    };
    addLine(text("vs Strike"), guarded("Shield Block", "Shield Block Strike HP"));
    addLine(text("Skill Lv:"), number(BrenicEngine::playerSkillLevel("Shield Block")));
    // A blank on both sides makes an empty line between the groups and keeps the columns paired.
    addLine(text(" "), text(" "));
    addLine(text("vs Projectile"), guarded("Projectile Block", "Shield Block Projectile HP"));
    addLine(text("Skill Lv:"), number(BrenicEngine::playerSkillLevel("Projectile Block")));
    addLine(text(" "), text(" "));
    addLine(text("Move Cost"), number(_customBlock_getnumstat("Shield Block Max Move Cost")));
}

void Design_551_551_CardBehavior::_customEvent_StatsMarika() {
    // Only the current value is held at zero: -3 of 20 reads "0 / 20".
    const auto pair = [](double now, double most) {
        return text(numberText(std::max(0.0, now)) + " / " + numberText(most));
    };
    addLine(text("HP:"), pair(BrenicEngine::player_hp(), BrenicEngine::player_max_hp()));
    addLine(text("EN:"), pair(BrenicEngine::player_mv(), BrenicEngine::player_max_mv()));
    addLine(text("AC:"), number(BrenicEngine::player_armor()));
    addLine(text("EXP:"), number(BrenicEngine::player_experience()));
    addLine(text("AU:"), number(BrenicEngine::player_gold()));
}

// Adds no lines of its own; as a retriever it leaves the general page with just the object's
// statistics.
void Design_551_551_CardBehavior::_customEvent_StatsWeapon() {}

}  // namespace scripts
