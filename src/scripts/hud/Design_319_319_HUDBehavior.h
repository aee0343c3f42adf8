#pragma once

// "HUD Behavior": the player-facing side of play in the scenes of the game
// world. The class is large; its code is spread over the files of
// hudbehavior/, one per area:
//   SetUp.cpp         attributes, init, the set-up, the gauges, the enter latch
//   Overlay.cpp       the drawing listener and the message lines
//   Prompt.cpp        the "enter" key, the action-trigger queue, near objects
//   Damage.cpp        blows, healing and movement points
//   Death.cpp         the end of a life, the bars and icons
//   Timer.cpp         the game timer
//   Inventory.cpp     the inventory's views: opening, browsing with the keys, the card view
//   Cards.cpp         the item cards: making, laying out, filtering by type, saving

#include <cstdint>
#include <string>
#include <vector>

#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace scripts {

// The rows of HUD_BEHAVIOR_ATTRIBUTES stand in
// Design_319_319_HUDBehavior.attributes; the build makes this header of them.
#include "scripts/hud/Design_319_319_HUDBehavior.attributes.h"

/// The scene behaviour "HUD Behavior": keeps the player's hit points and
/// movement points (game attributes "HP", "Max HP", "MV", "Max MV"),
/// handles blows, healing and death with its lives, makes the gauges,
/// records and shows message lines, runs the prompt line for actions on
/// nearby objects, shows the inventory as item cards that the player
/// browses with the keys, and counts the game timer down. Other behaviours
/// reach it only by its display name.
class Design_319_319_HUDBehavior : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_319_319_HUDBehavior, SceneScript)
    Design_319_319_HUDBehavior(std::int32_t, runtime::Dynamic);

    // Resources of the game data.
    static constexpr std::int32_t HP_BAR_TYPE = 1228;
    static constexpr std::int32_t MV_BAR_TYPE = 1245;
    static constexpr std::int32_t A2_ICON_TYPE = 1439;
    static constexpr std::int32_t MAIN_FONT = 1385;
    static constexpr std::int32_t AUX_FONT = 1386;
    static constexpr std::int32_t GAUGE_LAYER = 1;
    static constexpr std::int32_t BACKDROP_LAYER = 0;
    static constexpr std::int32_t CARD_LAYER = 3;
    static constexpr std::int32_t PLAYER_GROUP = 0;
    static constexpr std::int32_t HUD_GROUP = 16;
    /// The cards and action buttons of the inventory screen.
    static constexpr std::int32_t CARD_GROUP = 12;
    /// The overview's item type selector, one animation per type name.
    static constexpr std::int32_t SELECTOR_TYPE = 1489;
    static constexpr std::int32_t HURT_SOUND = 795;
    static constexpr std::int32_t DEATH_SOUND = 794;
    static constexpr std::int32_t AMBIENT_SOUND = 777;  // 777 to 780
    static constexpr std::int32_t GAME_OVER_SCENE = 9;
    /// The HUD's line as the last life is spent.
    static constexpr const char* GAME_OVER_LINE = "That was your last life. The game is over.";
    static constexpr std::int32_t BACKDROP_COLOUR = 0x111E25;
    /// A new message line's life, in ticks of the line clock.
    static constexpr double MESSAGE_LIFE = 22;
    /// The line clock's tick, in milliseconds of unpaused play.
    static constexpr double MESSAGE_TICK = 250;
    /// At most this many of the newest live lines are drawn.
    static constexpr std::size_t SHOWN_LINES = 4;

    HUD_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;

    // Set-up and the gauges.
    void _customEvent_Initialize();
    void _customEvent_InitializeHUD();
    void _customEvent_ShowHUD();
    void _customEvent_HideHUD();

    // Message lines.
    void _customBlock_hud_setmessage(const runtime::Dynamic& text);
    void _customBlock_hud_msg2(const runtime::Dynamic& text);

    // The prompt line and context actions.
    void _customBlock_hud_add_action(const ActorPtr& actor);
    void _customEvent_PromptHandler();

    // Damage, healing and movement points.
    void _customBlock_hud_dmgplayer(double amount);
    void _customBlock_hud_healplayer(double amount);
    void _customBlock_hud_reducemv(double amount);
    void _customEvent_HPHeal();

    // Death, lives, bars and icons.
    void _customEvent_KillPlayer();
    void _customEvent_UpdateHPBar();
    void _customEvent_UpdateMVBar();
    void _customEvent_UpdateA2Icon();
    void _customEvent_UpdateLightIcon();

    // The inventory's views and its cards.
    void _customEvent_OpenInventory();
    void _customEvent_CloseInventory();
    void _customEvent_InventoryToggle();
    void _customEvent_InventorySelect();
    void _customEvent_NextCard();
    void _customEvent_PreviousCard();
    void _customEvent_ShowCard();
    void _customEvent_CloseCard();
    void _customEvent_KillInventory();
    void _customEvent_MakeAllCards();
    void _customEvent_RefreshCards();
    void _customEvent_DeleteAllCards();
    void _customEvent_SaveCards();
    /// A card of the display row at (x, y) from the camera's top left corner,
    /// also the engine's last created actor; null, and nothing made, for a
    /// row too short or naming no card actor type.
    ActorPtr _customBlock_hud_createcard(const runtime::ListPtr& row, double x, double y);

    // The steps behind the listeners and tasks, open to the tests.
    /// The set-up 100 ms after Initialize.
    void setUp();
    /// The enter latch and the ageing of the message lines, each update step.
    void updateStep(double elapsed);
    /// One drawn frame of the overlay.
    void draw(const runtime::List& args);
    /// One tick of the game timer.
    void timerTick();
    /// The "enter" key going down.
    void enterPressed();
    /// The "pause" key going down.
    void pausePressed();
    /// The "escape" and "inventory" keys going down.
    void escapePressed();
    void inventoryPressed();
    /// The "right" or "left" key going down (`step` +1 or -1).
    void sidewaysPressed(int step);
    /// The "up" or "down" key going down (`step` -1 or +1).
    void upDownPressed(int step);
    /// The message lines still shown, newest first.
    std::vector<std::string> shownLines() const;

private:
    /// Milliseconds of unpaused play since the line clock last ticked.
    double lineClock_ = 0;
    /// Frames drawn so far, paused or not: every listener of one key press
    /// runs within one frame, so this tells one press from the next.
    long drawnFrames_ = 0;
    /// The frame in which the actors in "Action Trigger Queue" claimed Enter.
    long claimedAt_ = -1;

    /// A gauge of the type at (x, y) on the gauge layer, a negative x
    /// counting from the right screen edge; null without a type.
    ActorPtr makeGauge(const ActorTypePtr& type, double x, double y);
    /// Tells the bar actor's "Bar Behavior" to redraw, when there is one.
    static void updateBar(const ActorPtr& bar);
    /// Plays a sound of the game data through the scene's "Jukebox".
    static void playSound(std::int32_t soundID);
    /// Plays a named sound of the game engine's sound library.
    static void playNamed(const std::string& name);
    void hideLabGauges();

    /// The entry of the list at the whole part of `index`; null outside it.
    static ActorPtr entryAt(const runtime::ListPtr& list, double index);
    /// Select (or Unselect) to the actor's "Card Behavior", then its
    /// "Inventory Button", each that it carries.
    static void highlight(const ActorPtr& actor, bool on);
    /// Recycles the selector actors and forgets the selector.
    void dropSelector();
    /// The overview of the player's own inventory at its first type.
    void openOverview();
    /// Every live card and action button of the inventory screen recycled.
    void recycleCards();
    /// The engine paused, or running again.
    void setPaused(bool paused);
};

}  // namespace scripts
