#include "scripts/hud/inventory/InventoryBehaviors.h"

#include <cmath>
#include <memory>
#include <string>

#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/actor/Group.h"
#include "game/actors/YObject.h"
#include "game/actors/YObjectData.h"
#include "game/facade/BrenicEngine.h"
#include "game/resources/ResourceHandler.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/scene/RoomBehaviors.h"
#include "scripts/scene/StarTileBehaviors.h"

namespace scripts {

using game::actors::YObject;
using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;
using support::live;

namespace {

const std::string HUD = "HUD Behavior";
const std::string MANAGER = "Inventory Manager";

}  // namespace

// ---- the inventory manager ------------------------------------------------------------------

Design_659_659_InventoryManager::Design_659_659_InventoryManager(std::int32_t, Dynamic) {
    nameMap = support::names({INVENTORY_MANAGER_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
    _InventoryButtonType = getActorType(BUTTON_TYPE);
}

void Design_659_659_InventoryManager::_customBlock_im_makebutton(const Dynamic& action, double x, double y) {
    // A position that is no number counts as the screen's corner.
    const double sx = std::isfinite(x) ? x : 0, sy = std::isfinite(y) ? y : 0;
    const ActorPtr button = createRecycledActor(_InventoryButtonType, sx + getScreenX(), sy + getScreenY(), FRONT);
    // Without a button type there is no button (the engine traced it).
    if (!button) return;
    support::moveToLayerNamed(button, _UILayerName);
    button->setValue("Inventory Button", "_Action", Dynamic(action.toText()));
    button->setValue("Inventory Button", "_OwningCard", Dynamic(runtime::ObjectPtr(_CallingCard)));
    button->say("Inventory Button", "_customEvent_Initialize", nullptr);
    if (const runtime::ListPtr icons = getValueForScene(HUD, "_IconList").list())
        icons->push_back(Dynamic(runtime::ObjectPtr(button)));
    else
        RUNTIME_TRACE("Inventory Manager: the HUD has no icon list; the button is not selectable");
}

void Design_659_659_InventoryManager::showPage(const std::string& page) {
    // Before any card asked for buttons there is no page to switch.
    if (!_CallingCard) return;
    _CallingCard->setValue("Card Behavior", "_StatsPage", Dynamic(page));
    _CallingCard->say("Card Behavior", "_customEvent_UpdateStats", nullptr);
}

void Design_659_659_InventoryManager::_customEvent_stats() { showPage("generalstats"); }
void Design_659_659_InventoryManager::_customEvent_skills() { showPage("playerskills"); }

// ---- the inventory button -------------------------------------------------------------------

Design_658_658_InventoryButton::Design_658_658_InventoryButton(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, INVENTORY_BUTTON_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
    _HighlightAT = getActorType(HIGHLIGHT_TYPE);
}

void Design_658_658_InventoryButton::init() {
    const auto self = actor.lock();
    runPeriodically(500, makeFunction([this](const List&) {
                        if (enabled(*this)) _NVar += 1;
                    }),
                    self);
    addMousePressedListener(makeFunction([this](const List&) {
        if (enabled(*this)) _ButtonPressed = true;
    }));
    if (self)
        addMouseOverActorListener(self, makeFunction([this](const List& a) {
                                      if (enabled(*this) && !a.empty() && a[0].toInt() == 3) _ButtonPressed = true;
                                  }));
    addMouseReleasedListener(makeFunction([this](const List&) {
        if (enabled(*this)) mouseReleased();
    }));
    addKeyStateListener("enter", makeFunction([this](const List& a) {
                            if (enabled(*this) && support::pressed(a)) enterPressed();
                        }));
    // The HUD recycles the buttons when it closes a card: a selected one's
    // highlight would stay on the screen.
    if (self) addWhenKilledListener(self, makeFunction([this](const List&) { dropHighlight(); }));
}

void Design_658_658_InventoryButton::_customEvent_Initialize() {
    if (const auto self = actor.lock()) self->setAnimation(_Action);
}

void Design_658_658_InventoryButton::_customEvent_Select() {
    _Selected = true;
    if (_HAT) return;
    const auto self = actor.lock();
    if (!self) return;
    _HAT = createRecycledActor(_HighlightAT, std::round(self->getX(false)), std::round(self->getY(false)), FRONT);
}

void Design_658_658_InventoryButton::dropHighlight() {
    if (!_HAT) return;
    const ActorPtr highlight = _HAT;
    _HAT = nullptr;
    recycleActor(highlight);
}

void Design_658_658_InventoryButton::_customEvent_Unselect() {
    _Selected = false;
    dropHighlight();
}

void Design_658_658_InventoryButton::mouseReleased() {
    if (!_ButtonPressed) return;
    _ButtonPressed = false;
    const auto self = actor.lock();
    if (self && self->isMouseOver() && self->isMouseReleased()) sayToScene(MANAGER, "_customEvent_" + _Action, nullptr);
}

void Design_658_658_InventoryButton::enterPressed() {
    if (!_Selected) return;
    _Selected = false;
    dropHighlight();
    const auto object = _YObjectData.objectAs<YObject>();
    if (!object) {
        BrenicEngine::userError("Inventory Button", "_YObjectData is NULL");
        return;
    }
    if (_Action == "back") {
        sayToScene(HUD, "_customEvent_CloseCard", nullptr);
        return;
    }
    // The action may close the card and recycle this very button: nothing of
    // the button is read after it.
    BrenicEngine::objectAction(object, std::string(_Action));
    // The fight reads the wielded weapon from game attributes: they follow
    // the equipment at once, not at the next room; and what the player
    // owns (the shield that halves a blow, the win screen's count) follows
    // what it took.
    Design_207_207_LoadMetaScene::setWieldedAttributes();
    Design_332_332_StarTileManager::foundWhatIsCarried();
}

// ---- the chest ----------------------------------------------------------------------------------

Design_666_666_ChestManager::Design_666_666_ChestManager(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, CHEST_MANAGER_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_666_666_ChestManager::makeContainer(bool full) {
    if (container_) return;
    container_ = YObject::create(game::resources::ResourceHandler::getObject(ChestObject));
    container_->chestFlag = ChestFlag;
    if (!full) return;
    const runtime::ListPtr names = support::split(Contents, ',');
    for (const Dynamic& piece : *names) {
        const std::string name = piece.toText();
        if (name.empty()) continue;
        if (const auto t = game::resources::ResourceHandler::getObject(name))
            YObject::create(t)->putInObject(container_);
        else
            RUNTIME_TRACE("WARNING: Chest Manager: no object \"" + name + "\" defined for the chest \"" + ChestFlag +
                          "\"; it is left out");
    }
}

void Design_666_666_ChestManager::_customEvent_InspectChest() {
    if (ChestFlag.empty()) {
        BrenicEngine::userError("Chest Manager", "No chest flag defined");
        return;
    }
    _ChestData = BrenicEngine::objectDataAsList(ChestObject);
    // The card needs a row: a chest object of no template shows nothing.
    if (!_ChestData) {
        BrenicEngine::userError("Chest Manager", "No object \"" + ChestObject + "\" defined for the chest card");
        return;
    }
    const std::string state = getGameAttribute(ChestFlag).toText();
    // A template's row has no object: the card's buttons act on the chest's
    // container, which holds the contents until they are taken.
    makeContainer(state == "0");
    _ChestData->resize(13);
    (*_ChestData)[10] = Dynamic(runtime::ObjectPtr(container_));
    (*_ChestData)[11] = Dynamic(!container_->isEmpty());
    if (const auto t = container_->index) (*_ChestData)[12] = Dynamic(t->displayType);

    // The card may be an actor of the pool made before: only a card made
    // now counts.
    lastCreatedActor = nullptr;
    sayToScene(HUD, "_customBlock_hud_createcard",
               std::make_shared<List>(List{Dynamic(_ChestData), Dynamic(0.0), Dynamic(0.0)}));
    const ActorPtr card = getLastCreatedActor();
    if (card) setValueForScene(HUD, "_Card", Dynamic(runtime::ObjectPtr(card)));
    if (state == "1") {
        setValueForScene(MANAGER, "_OpeningChest", Dynamic(true));
        setValueForScene(MANAGER, "_ChestContents", Dynamic(std::string()));
    } else if (state == "0") {
        setValueForScene(MANAGER, "_OpeningChest", Dynamic(true));
        setValueForScene(MANAGER, "_ChestContents", Dynamic(Contents));
        setValueForScene(MANAGER, "_Flag", Dynamic(ChestFlag));
    } else {
        BrenicEngine::userError("Chest Manager", "Chest flag uninitialized");
        return;
    }
    // No card made (no HUD, or a card type the game lacks): nothing to show.
    if (!card) return;
    sayToScene(HUD, "_customEvent_ShowCard", nullptr);
}

// ---- the card on click ----------------------------------------------------------------------

Design_552_552_CardonClick::Design_552_552_CardonClick(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, CARDON_CLICK_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_552_552_CardonClick::init() {
    if (const auto self = actor.lock())
        addMouseOverActorListener(self, makeFunction([this](const List& a) {
                                      if (enabled(*this) && !a.empty()) mouseOver(a[0].toInt());
                                  }));
}

void Design_552_552_CardonClick::mouseOver(std::int32_t state) {
    if (state != 5) return;
    if (const auto group = getActorGroup(CARD_GROUP); group && group->list) {
        for (const Dynamic& m : List(*group->list)) {
            const auto a = m.objectAs<com::corvex::models::Actor>();
            if (live(a) && a->getType() == _CardType) return;
        }
    }
    // At the screen's corner, where the player sees it: the scene's own
    // corner is off the view of a room that scrolls.
    if (const ActorPtr card = createRecycledActor(_CardType, 2, 2, FRONT)) card->anchorToScreen();
}

// ---- the member tables ------------------------------------------------------------------------

RUNTIME_CLASS_TABLE(Design_659_659_InventoryManager, "scripts.Design_659_659_InventoryManager")
    INVENTORY_MANAGER_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(_customBlock_im_makebutton, 0.0, 0.0)
    RUNTIME_METHOD(_customEvent_stats)
    RUNTIME_METHOD(_customEvent_skills)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_659_659_InventoryManager)

RUNTIME_CLASS_TABLE(Design_658_658_InventoryButton, "scripts.Design_658_658_InventoryButton")
    INVENTORY_BUTTON_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_Initialize)
    RUNTIME_METHOD(_customEvent_Select)
    RUNTIME_METHOD(_customEvent_Unselect)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_658_658_InventoryButton)

RUNTIME_CLASS_TABLE(Design_666_666_ChestManager, "scripts.Design_666_666_ChestManager")
    CHEST_MANAGER_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(_customEvent_InspectChest)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_666_666_ChestManager)

RUNTIME_CLASS_TABLE(Design_552_552_CardonClick, "scripts.Design_552_552_CardonClick")
    CARDON_CLICK_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_552_552_CardonClick)

}  // namespace scripts
