// The HUD played on the isometric game: the game timer counting down with
// its words and stopping while the game is paused; the hit-point and
// movement-point bars at values other than full; the oil lamp's card, its
// statistics and its buttons, which light the lamp and put it out, and the
// fuel meter that shows while it burns; the sling's icon counting the
// stones; the journal's card opened by a click on the explorer, and kept
// on the screen across a room exit; the jukebox's effects, by their
// distance to the player and no oftener than they may repeat.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <algorithm>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "ScenarioRunner.h"
#include "TempleRun.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Sound.h"
#include "com/corvex/models/SoundChannel.h"
#include "game/facade/BrenicEngine.h"
#include "game/player/CharacterData.h"
#include "game/player/Player.h"
#include "platform/assets/Image.h"
#include "runtime/List.h"

namespace fs = std::filesystem;
using com::corvex::behavior::Script;
using e2e::ScenarioRunner;
using game::facade::BrenicEngine;

namespace hud_in_play {

using temple_run::ActorPtr;
using temple_run::actorsOf;
using temple_run::firstOf;
using temple_run::player;
using temple_run::ScreenBox;

/// The HUD's attribute by field name.
runtime::Dynamic hud(const char* field) {
    const auto b = ScenarioRunner::sceneBehavior("HUD Behavior");
    return b && b->script ? b->script->getFieldByName(field) : runtime::Dynamic();
}
ActorPtr hudActor(const char* field) { return hud(field).objectAs<com::corvex::models::Actor>(); }
/// Whether a message line of that text is among the HUD's lines.
bool said(const std::string& text) {
    const auto lines = hud("_Messages").list();
    if (!lines) return false;
    for (const auto& l : *lines)
        if (const auto record = l.list(); record && !record->empty() && (*record)[0].toText() == text) return true;
    return false;
}
/// The stage rectangle of a HUD actor's picture, shifted by (dx, dy) and
/// cut to w by h: HUD actors stand at their screen place.
ScreenBox onScreen(const ActorPtr& a, int dx, int dy, int w, int h) {
    const int x = int(a->getScreenX()) + dx, y = int(a->getScreenY()) + dy;
    return {x, y, x + w, y + h};
}
bool paused() { return com::corvex::Engine::engine && com::corvex::Engine::engine->isPaused(); }

class HudInPlay : public temple_run::TempleRun {
protected:
    /// The player's hit points and movement points as the engine's rules
    /// change them, and the game told, as the engine tells it.
    static void setPoints(int hp, int mv) {
        auto& c = *game::player::Player::charData;
        c.hp = hp;
        c.en = mv;
        BrenicEngine::playerPointsChanged(true);
        BrenicEngine::playerPointsChanged(false);
    }
    /// The red of the hit-point bar's picture, and how much of the bar
    /// shows it: the black cover hides the missing share.
    int barPixels(const char* bar, std::uint32_t rgb) {
        const ActorPtr a = hudActor(bar);
        return a ? temple_run::pixelsIn(runner->screenshot(), onScreen(a, 28, 8, 100, 6), temple_run::colourNear(rgb, 8)) : 0;
    }
    /// The inventory opened, its type `type` chosen, the first card shown.
    void openCardOf(const std::string& type) {
        runner->tap("I", 2), runner->frames(10);
        ASSERT_TRUE(hud("_InventoryShowing").toBool());
        for (int i = 0; i < 8 && hud("_InventoryType").toText() != type; ++i) runner->tap("DOWN", 2), runner->frames(5);
        ASSERT_EQ(hud("_InventoryType").toText(), type);
        enter();
        runner->frames(20);
        ASSERT_TRUE(hud("_CardSelected").toBool()) << "the card shown";
    }
    /// The action buttons on the screen, left to right.
    static std::vector<std::string> buttons() {
        std::vector<std::pair<double, std::string>> at;
        for (const auto& b : actorsOf("Inventory Button"))
            at.emplace_back(b->getX(), b->getValue("Inventory Button", "_Action").toText());
        std::sort(at.begin(), at.end());
        std::vector<std::string> out;
        for (const auto& [x, name] : at) out.push_back(name);
        return out;
    }
    /// Down to the button of that action, and Enter.
    void press(const std::string& action) {
        const auto row = buttons();
        const auto at = std::find(row.begin(), row.end(), action);
        ASSERT_NE(at, row.end()) << action;
        for (auto i = row.begin(); i != at; ++i) runner->tap("DOWN", 2), runner->frames(5);
        enter();
    }
};

// The game timer, from the game's 3604 seconds, says "60 minutes remain."
// four seconds into the game, where the player reads the HUD's lines; it
// stands still while the game is paused. The bars at values other than
// full: the hit-point bar's cover grows to the missing share step by step,
// the bar turns "low" under a quarter and "0" at none; the movement-point
// bar shows a loss step by step and a refill at once.
TEST_F(HudInPlay, TheTimerCountsDownAndTheBarsShowWhatIsLeft) {
    newGameIn("Room A");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(runner->until([] { return ScenarioRunner::gameAttribute("Game Timer").toFloat() <= 3600; }, 65 * 6));
    runner->frames(2);
    EXPECT_TRUE(said("60 minutes remain.")) << "the minutes left, on the hour";
    const double at = ScenarioRunner::gameAttribute("Game Timer").toFloat();
    runner->tap("P", 2);
    ASSERT_TRUE(paused());
    runner->frames(65 * 2);
    EXPECT_EQ(ScenarioRunner::gameAttribute("Game Timer").toFloat(), at) << "paused, the time stands";
    runner->tap("P", 2);
    ASSERT_FALSE(paused());
    ASSERT_TRUE(runner->until([&] { return ScenarioRunner::gameAttribute("Game Timer").toFloat() < at; }, 80))
        << "and runs again";

    const int full = barPixels("_HPBar", 0xD83C3C);
    EXPECT_GT(full, 500) << "the full bar";
    setPoints(8, 20);
    runner->frames(8);
    const int moving = barPixels("_HPBar", 0xD83C3C);
    EXPECT_LT(moving, full) << "the cover grows";
    runner->frames(40);
    const int eight = barPixels("_HPBar", 0xD83C3C);
    EXPECT_LT(eight, moving);
    EXPECT_NEAR(eight, full * 0.4, full * 0.03) << "8 of 20: two fifths of the bar";
    EXPECT_EQ(hudActor("_HPBar")->getAnimation(), "ok");
    setPoints(4, 20);
    runner->frames(30);
    EXPECT_EQ(hudActor("_HPBar")->getAnimation(), "low") << "under a quarter";
    EXPECT_NEAR(barPixels("_HPBar", 0xFF9A3C), full * 0.2, full * 0.03) << "a fifth of the bar, in the low colour";
    setPoints(0, 20);
    runner->frames(30);
    EXPECT_EQ(hudActor("_HPBar")->getAnimation(), "0");
    setPoints(20, 20);
    runner->frames(60);

    // Movement points spent, then refilled.
    const int mvFull = barPixels("_MVBar", 0x000000) ;
    setPoints(20, 10);
    runner->frames(5);
    const double losing = hudActor("_MVBar")->getValue("Bar Behavior", "_DisplayPct").toFloat();
    EXPECT_GT(losing, 0);
    EXPECT_LT(losing, 0.5) << "a loss shows step by step";
    runner->frames(40);
    EXPECT_DOUBLE_EQ(hudActor("_MVBar")->getValue("Bar Behavior", "_DisplayPct").toFloat(), 0.5);
    EXPECT_GT(barPixels("_MVBar", 0x000000), mvFull) << "the cover over the half spent";
    setPoints(20, 20);
    runner->frames(1);
    EXPECT_DOUBLE_EQ(hudActor("_MVBar")->getValue("Bar Behavior", "_DisplayPct").toFloat(), 0) << "a refill at once";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// The oil lamp, taken from its star, is the lamp in use: its card, among
// the items, shows its fuel and offers to put it out. Put out, its card
// offers to light it; lit, it is the player's light and the HUD's fuel
// meter shows below the movement-point bar, falling as it burns.
TEST_F(HudInPlay, TheLampsCardPutsItOutAndLightsItAndTheMeterShowsItsFuel) {
    newGameIn("Room A");
    if (HasFatalFailure()) return;
    const ActorPtr meter = hudActor("_LightMeterIcon");
    ASSERT_TRUE(meter) << "the HUD makes the light meter";
    EXPECT_FALSE(meter->drawActor) << "hidden while no lamp is lit";
    ASSERT_TRUE(walkTo(1, 1)) << "to the lamp";
    enter();
    ASSERT_EQ(ScenarioRunner::gameAttribute("Current Lamp").toText(), "Oil Lamp");
    runner->frames(100);

    ASSERT_NO_FATAL_FAILURE(openCardOf("items"));
    const ActorPtr card = firstOf("Lamp Card");
    ASSERT_TRUE(card);
    const auto captions = card->getValue("Card Behavior", "_StatsCaptions").list();
    const auto values = card->getValue("Card Behavior", "_StatsValues").list();
    ASSERT_TRUE(captions && values && !captions->empty() && !values->empty());
    EXPECT_EQ((*captions)[0].toText(), "Fuel: ");
    EXPECT_EQ((*values)[0].toText(), "100") << "a full lamp";
    EXPECT_EQ(buttons(), (std::vector<std::string>{"back", "putout"})) << "the lamp in use";
    ASSERT_NO_FATAL_FAILURE(press("putout"));
    EXPECT_EQ(ScenarioRunner::gameAttribute("Current Lamp").toText(), "");
    EXPECT_FALSE(paused()) << "the card closes";

    runner->frames(20);
    ASSERT_NO_FATAL_FAILURE(openCardOf("items"));
    EXPECT_EQ(buttons(), (std::vector<std::string>{"back", "light"}));
    ASSERT_NO_FATAL_FAILURE(press("light"));
    EXPECT_EQ(ScenarioRunner::gameAttribute("Current Lamp").toText(), "Oil Lamp");
    EXPECT_TRUE(BrenicEngine::player_light_equipped()) << "the player's light";
    runner->frames(10);
    ASSERT_TRUE(meter->drawActor) << "the meter shows";
    EXPECT_EQ(meter->getAnimation(), "9") << "as soon as it burns, less than full";
    EXPECT_GT(temple_run::pixelsIn(runner->screenshot(), onScreen(meter, 0, 0, 44, 4), temple_run::colourIs(0xE8B64C)), 60)
        << "its fuel drawn below the movement-point bar";
    EXPECT_LT(BrenicEngine::player_light(), 150000) << "it burns";

    ASSERT_NO_FATAL_FAILURE(openCardOf("items"));
    EXPECT_EQ(buttons(), (std::vector<std::string>{"back", "putout"}));
    ASSERT_NO_FATAL_FAILURE(press("putout"));
    runner->frames(10);
    EXPECT_FALSE(BrenicEngine::player_light_equipped());
    EXPECT_FALSE(meter->drawActor) << "the meter goes with the light";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// The atrium's sling and its stones, taken from their chests: the sling
// equipped, the HUD's icon shows it and counts the twelve stones.
TEST_F(HudInPlay, TheSlingsIconCountsTheStones) {
    newGameIn("Atrium");
    if (HasFatalFailure()) return;
    // A chest's card, "open", the card of its contents, "take".
    const auto take = [&](double row, double col) {
        ASSERT_TRUE(walkTo(row, col)) << "to the chest, " << temple_run::where();
        takeFromTheChest();
        runner->frames(20);
    };
    ASSERT_NO_FATAL_FAILURE(take(3, 0));
    ASSERT_EQ(BrenicEngine::countInventoryByName("Sling"), 1);
    ASSERT_NO_FATAL_FAILURE(take(5, 1));
    ASSERT_EQ(BrenicEngine::countInventoryByName("Stone"), 12);
    ASSERT_NO_FATAL_FAILURE(openCardOf("weapon"));
    ASSERT_NO_FATAL_FAILURE(press("equip"));
    runner->frames(10);
    const ActorPtr icon = hudActor("_A2Icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->getAnimation(), "Sling");
    EXPECT_EQ(icon->getValue("A2 Icon Behavior", "_n").toFloat(), 12);
    // Two digits, from 13 pixels into the icon, in the font's gold.
    EXPECT_GT(temple_run::pixelsIn(runner->screenshot(), onScreen(icon, 13, 2, 11, 12), temple_run::colourIs(0xE8B64C)), 8)
        << "the count drawn on the icon";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// A click on the explorer opens the journal's card at the screen's corner;
// through the east exit (the ivory key carried) the room is made again
// and the card is on the screen there still, where it stood.
TEST_F(HudInPlay, TheJournalsCardOpensAtTheCornerAndStaysAcrossAnExit) {
    newGameIn("Room A");
    if (HasFatalFailure()) return;
    clickOnTheExplorer();
    const ActorPtr card = firstOf("Journal Card");
    ASSERT_TRUE(card);
    const auto corner = [] { return ScreenBox{2, 2, 34, 34}; };
    const auto journal = temple_run::colourIs(0x3060C0);
    EXPECT_GT(temple_run::pixelsIn(runner->screenshot(), corner(), journal), 100) << "the journal's cover at the corner";

    Script::setGameAttribute("Has Key 1", runtime::Dynamic(true));
    ASSERT_TRUE(walkTo(3, 2)) << temple_run::where();
    ASSERT_TRUE(walkTo(3, 5)) << temple_run::where();
    ASSERT_TRUE(walkTo(3, 10)) << "onto the east exit, " << temple_run::where();
    runner->tap("ENTER", 2);
    madeAgain();
    if (HasFatalFailure()) return;
    ASSERT_EQ(ScenarioRunner::actorCount("Journal Card"), 1) << "the card saved as the room was left";
    EXPECT_GT(temple_run::pixelsIn(runner->screenshot(), corner(), journal), 100) << "and shown where it stood";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}


/// The jukebox's effects now playing: each one's entry, its sound's ID and
/// its channel's volume.
struct Effect {
    const void* entry;
    int sound;
    double volume;
};
std::vector<Effect> effectsPlaying() {
    std::vector<Effect> out;
    const auto b = ScenarioRunner::sceneBehavior("Jukebox");
    const auto list = b && b->script ? b->script->getFieldByName("_SFXPlaylist").list() : nullptr;
    if (!list) return out;
    for (const auto& e : *list) {
        const auto entry = e.list();
        if (!entry || entry->size() < 4) continue;
        const auto sound = (*entry)[0].objectAs<com::corvex::models::Sound>();
        const auto ch = std::size_t((*entry)[3].toInt());
        const auto& channels = *com::corvex::Engine::engine->channels;
        const auto channel = ch < channels.size() ? channels[ch].objectAs<com::corvex::models::SoundChannel>() : nullptr;
        out.push_back({entry.get(), sound ? sound->ID : -1, channel ? channel->volume : -1});
    }
    return out;
}

// The jukebox's effects: the guard's call as it wakes, from across the
// antechamber, sounds softer by its distance to the player; the player's
// footsteps, walking, sound at full volume, one at a time.
TEST_F(HudInPlay, TheJukeboxPlaysTheGuardsCallByItsDistanceAndTheFootstepsOneAtATime) {
    toTheTitleOf("Guard Room");
    if (HasFatalFailure()) return;
    choose(false);
    if (HasFatalFailure()) return;
    // The call, as the player arrives: its volume is what the distance
    // between the two leaves of the full one.
    double volume = -1;
    ASSERT_TRUE(runner->until(
        [&] {
            for (const auto& e : effectsPlaying())
                if (e.sound == 3013) volume = e.volume;
            return volume >= 0;
        },
        400))
        << "the guard's call on an effect channel";
    const auto jukebox = ScenarioRunner::sceneBehavior("Jukebox");
    ASSERT_TRUE(jukebox && jukebox->script);
    const double distance = jukebox->script->getFieldByName("_Distance").toFloat();
    EXPECT_GT(distance, 0);
    EXPECT_NEAR(volume, (100 - distance * 0.2604) / 100, 0.001);
    EXPECT_LT(volume, 1) << "softer from afar";

    for (const char* t : {"Guard", "Sentry", "Archer"})
        for (const auto& a : actorsOf(t)) Script::recycleActor(a);
    runner->frames(40);
    // West along row 2, the grid's west held: the footsteps one after the
    // other, each at full volume, never two at once.
    std::set<const void*> steps;
    int most = 0;
    const auto listen = [&] {
        int now = 0;
        for (const auto& e : effectsPlaying())
            if (e.sound == 801) {
                ++now;
                steps.insert(e.entry);
                EXPECT_EQ(e.volume, 1) << "a footstep at full volume";
            }
        most = std::max(most, now);
    };
    runner->press("LEFT");
    runner->press("UP");
    runner->until(
        [&] {
            listen();
            return player()->gx < 1.5 * temple_run::TILE;
        },
        300);
    runner->release("LEFT");
    runner->release("UP");
    EXPECT_GE(steps.size(), 3u) << "footsteps while walking";
    EXPECT_EQ(most, 1) << "one at a time";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

}  // namespace hud_in_play
namespace hud_in_play {

// The overview's first two pages as a new game has them: "menu", which no
// object of the game is shown on, is empty; "status" shows the explorer's
// journal, the one thing a new game carries, its card drawn at the row's
// place and its name at the foot of the screen.
TEST_F(HudInPlay, TheOverviewsMenuPageIsEmptyAndItsStatusPageShowsTheJournal) {
    newGameInTheHall();
    if (HasFatalFailure()) return;
    runner->tap("I", 2), runner->frames(10);
    ASSERT_TRUE(hud("_InventoryShowing").toBool());
    ASSERT_EQ(hud("_InventoryType").toText(), "menu");
    const platform::Image menu = runner->screenshot();
    EXPECT_EQ(hud("_SelectedCardIndex").toFloat(), -1) << "no card on \"menu\"";
    runner->tap("DOWN", 2), runner->frames(10);
    ASSERT_EQ(hud("_InventoryType").toText(), "status");
    const platform::Image status = runner->screenshot();
    const ActorPtr journal = firstOf("Journal Card");
    ASSERT_TRUE(journal);
    // The status row: 42 from the left, 19 and one empty row's 10 down.
    EXPECT_EQ(journal->getScreenX(), 42);
    EXPECT_EQ(journal->getScreenY(), 29);
    const ScreenBox card = onScreen(journal, 0, 0, int(journal->getWidth()), int(journal->getHeight()));
    const int size = (card.x1 - card.x0) * (card.y1 - card.y0);
    ASSERT_GT(size, 100);
    // On "menu" the card's place is the backdrop; on "status" the card.
    EXPECT_EQ(temple_run::pixelsIn(menu, card, temple_run::colourIs(menu.at(card.x0, card.y0) & 0xFFFFFFu)), size);
    EXPECT_GT(temple_run::changedPixels(menu, status, card), size / 3) << "the journal's card drawn";
    // Its name at the foot, in the HUD's letters, where the menu page has none.
    const ScreenBox foot{0, status.height - 16, status.width, status.height};
    const auto letters = temple_run::colourNear(0xE8B64C, 24);
    EXPECT_EQ(temple_run::pixelsIn(menu, foot, letters), 0);
    EXPECT_GT(temple_run::pixelsIn(status, foot, letters), 40) << "\"Explorer's Journal\" at the foot";
}

}  // namespace hud_in_play
namespace hud_in_play {

// The keys after a take and after a card. Taking the ivory key holds the
// player still for the take's 1.5 s, as a take does; a Down held from
// 0.6 s on moves him within a few frames of its end, his figure moving on
// the screen. The gallery's chest card closed with Escape: the very next P
// pauses the game, and the screen says "(Paused)".
TEST_F(HudInPlay, AKeyHeldThroughATakeIsAnsweredAsItEndsAndPPausesAfterACardClosedWithEscape) {
    newGameInTheHall();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(walkTo(4, 3));
    runner->frames(5);
    const ActorPtr explorer = player()->ownerActor();
    ASSERT_TRUE(explorer);
    runner->tap("ENTER", 2);
    const long took = runner->frameCount();
    runner->frames(39 - 2);  // 0.6 s
    ASSERT_TRUE(temple_run::flag("Has Key 1"));
    const double x0 = explorer->getScreenX(), y0 = explorer->getScreenY();
    runner->press("DOWN");
    // Still through the take, moving a few frames after it.
    const long takeEnds = took + long(std::ceil(1.5 * 65));
    runner->frames(takeEnds - 4 - runner->frameCount());
    EXPECT_EQ(explorer->getScreenX(), x0) << "held still by the take";
    EXPECT_EQ(explorer->getScreenY(), y0);
    const bool moved = runner->until(
        [&] { return explorer->getScreenX() != x0 || explorer->getScreenY() != y0; }, 12);
    runner->release("DOWN");
    EXPECT_TRUE(moved) << "the held key answered " << runner->frameCount() - takeEnds << " frames after the take";
    runner->frames(20);

    // The gallery's chest: its card, Escape, P.
    ASSERT_TRUE(walkTo(4, 6));
    ASSERT_TRUE(walkTo(3, 9));
    runner->frames(5);
    enter();
    ASSERT_TRUE(hud("_CardSelected").toBool()) << "the chest's card";
    runner->tap("ESCAPE", 2);
    runner->frames(1);
    EXPECT_FALSE(hud("_CardSelected").toBool());
    EXPECT_FALSE(hud("_InventoryShowing").toBool());
    EXPECT_FALSE(paused());
    runner->tap("P", 2);
    EXPECT_TRUE(paused()) << "the first P after the card";
    runner->frames(2);
    const platform::Image shot = runner->screenshot();
    const ScreenBox foot{0, shot.height - 16, shot.width, shot.height};
    // The pause notice's letters, in the small font's pale blue.
    EXPECT_GT(temple_run::pixelsIn(shot, foot, temple_run::colourNear(0x9FB8C8, 16)), 40) << "\"(Paused)\" at the foot";
    runner->tap("P", 2);
    EXPECT_FALSE(paused());
}

}  // namespace hud_in_play
