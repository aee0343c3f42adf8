// The HUD's attributes, its init, the set-up at the start of a scene, the
// gauges, their showing and hiding, and the enter latch.

#include <cstddef>

#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Font.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/actor/Group.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"
#include "scripts/hud/Design_319_319_HUDBehavior.h"
#include "scripts/hud/hudbehavior/Support.h"

namespace scripts {

using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;
using support::pressed;

// The attribute list that fills nameMap here is the same one that fills the class table at the end
// of the file, so both follow a change to it. The three actor types are looked up by id now and
// used later, when _customEvent_InitializeHUD hands them to makeGauge.
Design_319_319_HUDBehavior::Design_319_319_HUDBehavior(std::int32_t, Dynamic) {
    nameMap = support::names({HUD_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
    _HPBarType = getActorType(HP_BAR_TYPE);
    _MVBarType = getActorType(MV_BAR_TYPE);
    _A2IconType = getActorType(A2_ICON_TYPE);
}

// Makes the lists empty before any listener is registered. _customEvent_InitializeHUD pushes into
// _InventoryTypes without a null test, so it relies on init having run. The listeners hold a bare
// this, so the behaviour has to outlive them.
void Design_319_319_HUDBehavior::init() {
    _Inventory = std::make_shared<List>();
    _ActionTriggerQueue = std::make_shared<List>();
    _Messages = std::make_shared<List>();
    _InventoryTypes = std::make_shared<List>();
    _VisibleIconList = std::make_shared<List>();
    _MainFont = getFont(MAIN_FONT);
    _AuxFont = getFont(AUX_FONT);

    // draw raises drawnFrames_ before it tests whether the behaviour is enabled. The "enter"
    // handling stamps its claims with that count, so the count has to go on even when nothing is
    // drawn.
    addWhenDrawingListener(nullptr, makeFunction([this](const List& a) { draw(a); }));
    // Called without an argument, the step counts as 0 elapsed: the enter latch still moves on,
    // but no message line ages.
    addWhenUpdatedListener(nullptr, makeFunction([this](const List& a) {
                               updateStep(a.empty() ? 0 : support::numberOf(a[0]));
                           }));
    runPeriodically(1000, makeFunction([this](const List&) { timerTick(); }), nullptr);
    // Wraps a handler without arguments as a key listener. Whether the behaviour is enabled is
    // tested at each key event, not at registration. The inner function copies the member pointer,
    // because onPress itself is gone once init returns.
    const auto onPress = [this](void (Design_319_319_HUDBehavior::*action)()) {
        return makeFunction([this, action](const List& a) {
            if (enabled(*this) && pressed(a)) (this->*action)();
        });
    };
    addKeyStateListener("pause", onPress(&Design_319_319_HUDBehavior::pausePressed));
    addKeyStateListener("escape", onPress(&Design_319_319_HUDBehavior::escapePressed));
    addKeyStateListener("enter", onPress(&Design_319_319_HUDBehavior::enterPressed));
    addKeyStateListener("inventory", onPress(&Design_319_319_HUDBehavior::inventoryPressed));
    // The same for handlers that take a direction, so that one handler serves two keys: "left"
    // calls sidewaysPressed(-1), "right" calls sidewaysPressed(1).
    const auto onStep = [this](void (Design_319_319_HUDBehavior::*action)(int), int step) {
        return makeFunction([this, action, step](const List& a) {
            if (enabled(*this) && pressed(a)) (this->*action)(step);
        });
    };
    addKeyStateListener("right", onStep(&Design_319_319_HUDBehavior::sidewaysPressed, 1));
    addKeyStateListener("left", onStep(&Design_319_319_HUDBehavior::sidewaysPressed, -1));
    addKeyStateListener("up", onStep(&Design_319_319_HUDBehavior::upDownPressed, -1));
    addKeyStateListener("down", onStep(&Design_319_319_HUDBehavior::upDownPressed, 1));
}

void Design_319_319_HUDBehavior::updateStep(double elapsed) {
    if (!enabled(*this)) return;
    // Whatever set _EnterTemp since the last step shows in _Enter for exactly one step, then falls
    // back to false unless it is set again. This stands before the pause test, so the latch also
    // works while the game is paused.
    _Enter = _EnterTemp;
    _EnterTemp = false;
    if (engine && engine->isPaused()) return;
    lineClock_ += elapsed;
    // Time left over is carried to the next step, so ageing does not depend on the frame rate: a
    // long step worth two and a half ticks ages the lines twice and keeps the half.
    while (lineClock_ >= MESSAGE_TICK) {
        lineClock_ -= MESSAGE_TICK;
        // All lines age alike, so the live ones are the newest, at the front.
        for (std::size_t i = 0; _Messages && i < _Messages->size(); ++i) {
            const runtime::ListPtr record = (*_Messages)[i].list();
            if (!record || record->size() < 2) continue;
            const double life = support::numberOf((*record)[1]);
            // New lines go in at the front, so behind the first spent line stand only older ones.
            // The negated test also stops at a life that is not a number. Spent records stay in
            // the list at 0, where _customBlock_hud_msg2 still finds their text as a duplicate.
            if (!(life > 0)) break;
            (*record)[1] = Dynamic(life - 1);
        }
    }
}

void Design_319_319_HUDBehavior::_customEvent_Initialize() {
    _MVRefreshRate = 1;
    runLater(100, makeFunction([this](const List&) { setUp(); }), nullptr);
}

void Design_319_319_HUDBehavior::setUp() {
    if (!RoomName.empty()) _customBlock_hud_setmessage(Dynamic(RoomName));
    const Dynamic saved = getGameAttribute("Saved Cards");
    if (const runtime::ListPtr rows = saved.list()) {
        // The loop walks a copy of the outer list, so a change to the saved cards while actors are
        // being made cannot invalidate it. A row holds the type name, then x, then y; a missing
        // coordinate is 0.
        const List snapshot = *rows;
        for (const Dynamic& r : snapshot) {
            const runtime::ListPtr row = r.list();
            if (!row || row->empty()) {
                RUNTIME_TRACE("HUD: a saved card row without an actor type is skipped");
                continue;
            }
            const std::string name = (*row)[0].toText();
            auto type = getActorTypeByName(name);
            if (!type) {
                RUNTIME_TRACE("HUD: no actor type \"" + name + "\" for a saved card; skipped");
                continue;
            }
            // A save names its cards' types: one of another group (the player,
            // an enemy) would be made and held on the screen as a card.
            if (type->groupID != CARD_GROUP) {
                RUNTIME_TRACE("HUD: the actor type \"" + name + "\" of a saved card is no card; skipped");
                continue;
            }
            const double x = row->size() > 1 ? support::numberOf((*row)[1]) : 0;
            const double y = row->size() > 2 ? support::numberOf((*row)[2]) : 0;
            // Saved where it stood on the screen, the card comes back there.
            if (const ActorPtr card = createRecycledActor(type, x == x ? x : 0, y == y ? y : 0, 0))
                card->anchorToScreen();
        }
    }
    _DisplayHP = hud::number("HP");
    sayToScene("HUD Behavior", "_customEvent_InitializeHUD", nullptr);
    sayToScene("Jukebox", "_customEvent_OrvaneTrack", nullptr);
}

// A negative x counts from the right edge of the screen. On a screen 320 wide, a gauge 40 wide
// with x = -4 ends up at 320 - 40 - 4 = 276. The actor has to exist first, since its width is
// needed for this. The result may be null, so callers test it.
Design_319_319_HUDBehavior::ActorPtr Design_319_319_HUDBehavior::makeGauge(const ActorTypePtr& type, double x,
                                                                          double y) {
    if (!type) return nullptr;
    auto layer = engine ? engine->getLayerById(GAUGE_LAYER) : nullptr;
    ActorPtr a = createRecycledActorOnLayer(type, x, y, layer);
    if (a && x < 0) a->setX(getScreenWidth() - a->getWidth() + x);
    return a;
}

// Outside "Lab Mode" this does nothing. In it, only the two bars stop being drawn; they stay alive
// and the icons are left alone.
void Design_319_319_HUDBehavior::hideLabGauges() {
    if (!hud::flag("Lab Mode")) return;
    if (_HPBar) _HPBar->disableActorDrawing();
    if (_MVBar) _MVBar->disableActorDrawing();
}

// Needs to run once after init: it appends to the type list and makes new actors, so a second call
// would list the eight types twice and add a second set of gauges.
void Design_319_319_HUDBehavior::_customEvent_InitializeHUD() {
    RUNTIME_TRACE("InitializeHUD");
    for (const char* type : {"menu", "status", "weapon", "armor", "elixir", "books", "keys", "items"})
        _InventoryTypes->push_back(Dynamic(std::string(type)));
    _InventoryTypeSelected = 0;
    // A gauge type the game data lacks gives no gauge.
    _HPBar = makeGauge(_HPBarType, _HPBarX, _HPBarY);
    _MVBar = makeGauge(_MVBarType, _MVBarX, _MVBarY);
    _A2Icon = makeGauge(_A2IconType, _A2IconX, _A2IconY);
    sayToScene("HUD Behavior", "_customEvent_UpdateA2Icon", nullptr);
    _LightMeterIcon = makeGauge(_LightMeterIconType, _LightIconX, _LightIconY);
    // Has to follow the making of the bars, as it skips those that are still null.
    hideLabGauges();
    _customEvent_UpdateLightIcon();
}

using support::liveGroupMembers;

void Design_319_319_HUDBehavior::_customEvent_ShowHUD() {
    for (const ActorPtr& a : liveGroupMembers(HUD_GROUP)) {
        a->enableActorDrawing();
        a->shout("_customEvent_Activate", nullptr);
        // The loop has just turned drawing on for a member that may be one of the bars, so in "Lab
        // Mode" they are hidden again.
        hideLabGauges();
    }
    _customEvent_UpdateLightIcon();
}

// Members are only undrawn and told to deactivate, not removed, so _customEvent_ShowHUD can bring
// the same actors back.
void Design_319_319_HUDBehavior::_customEvent_HideHUD() {
    for (const ActorPtr& a : liveGroupMembers(HUD_GROUP)) {
        a->disableActorDrawing();
        a->shout("_customEvent_Deactivate", nullptr);
    }
}

// setUp sends its events by these names as plain strings, which the compiler does not check: a
// renamed method needs its entry here and each such string changed along with it.
RUNTIME_CLASS_TABLE(Design_319_319_HUDBehavior, "scripts.Design_319_319_HUDBehavior")
    HUD_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_Initialize)
    RUNTIME_METHOD(_customEvent_InitializeHUD)
    RUNTIME_METHOD(_customEvent_ShowHUD)
    RUNTIME_METHOD(_customEvent_HideHUD)
    RUNTIME_METHOD(_customBlock_hud_setmessage)
    RUNTIME_METHOD(_customBlock_hud_msg2)
    RUNTIME_METHOD(_customBlock_hud_add_action)
    RUNTIME_METHOD(_customEvent_PromptHandler)
    RUNTIME_METHOD(_customBlock_hud_dmgplayer, 0.0)
    RUNTIME_METHOD(_customBlock_hud_healplayer, 0.0)
    RUNTIME_METHOD(_customBlock_hud_reducemv, 0.0)
    RUNTIME_METHOD(_customEvent_HPHeal)
    RUNTIME_METHOD(_customEvent_KillPlayer)
    RUNTIME_METHOD(_customEvent_UpdateHPBar)
    RUNTIME_METHOD(_customEvent_UpdateMVBar)
    RUNTIME_METHOD(_customEvent_UpdateA2Icon)
    RUNTIME_METHOD(_customEvent_UpdateLightIcon)
    RUNTIME_METHOD(_customEvent_OpenInventory)
    RUNTIME_METHOD(_customEvent_CloseInventory)
    RUNTIME_METHOD(_customEvent_InventoryToggle)
    RUNTIME_METHOD(_customEvent_InventorySelect)
    RUNTIME_METHOD(_customEvent_NextCard)
    RUNTIME_METHOD(_customEvent_PreviousCard)
    RUNTIME_METHOD(_customEvent_ShowCard)
    RUNTIME_METHOD(_customEvent_CloseCard)
    RUNTIME_METHOD(_customEvent_KillInventory)
    RUNTIME_METHOD(_customEvent_MakeAllCards)
    RUNTIME_METHOD(_customEvent_RefreshCards)
    RUNTIME_METHOD(_customEvent_DeleteAllCards)
    RUNTIME_METHOD(_customEvent_SaveCards)
    RUNTIME_METHOD(_customBlock_hud_createcard, 0.0, 0.0)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_319_319_HUDBehavior)

}  // namespace scripts
