/*
 * Tallies the finished game once and draws the result as eight centred lines of text. init runs
 * the tally before it registers the drawing listener, so the first drawn frame already has its
 * totals. The counts and score stay as sumUp left them, while lines reads "Game Timer" again for
 * each frame.
 */
#include "scripts/hud/Design_398_398_WinScreenBehavior.h"

#include <cmath>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/models/Font.h"
#include "game/ui/TextUtils.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "scripts/hud/hudbehavior/Support.h"

namespace scripts {

using com::corvex::Engine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;

namespace {

// One row of the tally: `treasure` picks which of the two counters goes up, and `score` is added
// either way, so a row worth 0 still counts as found. The table has ten rows that are not
// treasures and six that are, which the "of 10" and "of 6" in lines must match.
struct Find {
    const char* flag;
    bool treasure;
    double score;
};

/// The objects and treasures, in the order they are counted.
constexpr Find FINDS[] = {
    {"Has Sword", false, 0},       {"Has Key 1", false, 0},    {"Has Key 3", false, 0},
    {"Has Key 2", false, 0},       {"Has Lamp", false, 0},     {"Has Shield", false, 500},
    {"Has Bow", false, 500},       {"Has Arrows", false, 500}, {"Has Wand", false, 1000},
    {"Has Necklace", true, 1000},  {"Has Emerald", true, 1000}, {"Has Coins", true, 1000},
    {"Has Goblet", true, 1000},    {"Has Gold", true, 1000},   {"Has Crown", true, 1000},
    {"Has Bomb", false, 0},
};

/// A whole number of the summary as text; beyond the range of whole
/// numbers it is written as it stands.
std::string whole(double v) { return support::numberText(v); }

}  // namespace

Design_398_398_WinScreenBehavior::Design_398_398_WinScreenBehavior(std::int32_t, Dynamic) {
    nameMap = support::names({WIN_SCREEN_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_398_398_WinScreenBehavior::init() {
    sumUp();
    addWhenDrawingListener(nullptr, makeFunction([this](const List& a) { draw(a); }));
}

void Design_398_398_WinScreenBehavior::sumUp() {
    // Starting from zero keeps a second call from adding to the first.
    _ItemsFound = _TreasuresFound = _Score = 0;
    for (const Find& f : FINDS) {
        if (!hud::flag(f.flag)) continue;
        (f.treasure ? _TreasuresFound : _ItemsFound) += 1;
        _Score += f.score;
    }
    const Dynamic timer = getGameAttribute("Game Timer");
    const double left = support::numberOf(timer);
    // The time bonus grows with the square root of the seconds left: 900 gives 7500 * 0.5 = 3750,
    // and 3600 gives 7500, which with the table's 8500 makes 16,000. With no time left the timer
    // is set to 0, so lines shows no negative time.
    if (!timer.isNull() && left > 0)
        _Score += std::ceil(7500 * std::sqrt(left / 3600));
    else
        hud::setNumber("Game Timer", 0);
}

std::vector<std::string> Design_398_398_WinScreenBehavior::lines() const {
    double left = support::numberOf(getGameAttribute("Game Timer"));
    if (!std::isfinite(left)) left = 0;
    const double minutes = std::floor(left / 60);
    // Rounded down before the remainder is taken: 125.7 gives 2 minutes, 5 seconds.
    const double seconds = std::fmod(std::floor(left), 60);
    return {"You have completed your mission!",
            "Items Found: " + whole(_ItemsFound) + " of 10",
            "Treasures Found: " + whole(_TreasuresFound) + " of 6",
            "Time Left: " + whole(minutes) + " minutes, " + whole(seconds) + (seconds == 1 ? " second" : " seconds"),
            "Score: " + game::ui::TextUtils::processNumber(_Score, ","),
            "(16,000 is perfect)",
            "Thanks for playing!",
            "The temple of Orvane sleeps again."};
}

void Design_398_398_WinScreenBehavior::draw(const List& args) {
    if (!support::enabled(*this)) return;
    auto g = support::drawing(args);
    if (!g) return;
    g->translateToScreen();
    if (auto font = getFont(FONT); font && font != g->font) g->setFont(font);
    const double h = support::lineHeight(g->font) / Engine::SCALE;
    const double w = getScreenWidth(), s = getScreenHeight();
    // One height per entry of lines, in the same order; a line added there needs its height here.
    // The last two are measured up from the bottom edge.
    const double ys[] = {h * 1.1 + 4, h * 3.3 + 4, h * 5.5 + 4, h * 7.7 + 4,
                         h * 9.9 + 4, h * 11 + 4,  s - (h * 3.3 + 2), s - (h * 1.1 + 2)};
    const std::vector<std::string> texts = lines();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        _msg = texts[i];
        g->drawString(_msg, (w - support::textWidth(g->font, _msg) / Engine::SCALE) * 0.5, ys[i]);
    }
}

RUNTIME_CLASS_TABLE(Design_398_398_WinScreenBehavior, "scripts.Design_398_398_WinScreenBehavior")
    WIN_SCREEN_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_398_398_WinScreenBehavior)

}  // namespace scripts
