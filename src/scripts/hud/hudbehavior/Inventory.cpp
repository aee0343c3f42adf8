// The inventory's views: the overview of the player's own inventory (one
// row of cards per item type, the current type's drawn), a container's
// list of cards, and one card shown alone with its action buttons; their
// opening and closing, which pause and resume the game, and the keys that
// browse them.

#include <cmath>

#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/utils/motion/Easing.h"
#include "game/facade/BrenicEngine.h"
#include "scripts/hud/Design_319_319_HUDBehavior.h"
#include "scripts/hud/hudbehavior/Support.h"

namespace scripts {

using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;

// ---- helpers ----------------------------------------------------------------------------------

Design_319_319_HUDBehavior::ActorPtr Design_319_319_HUDBehavior::entryAt(const runtime::ListPtr& list, double index) {
    // An index from the attributes may be anything a write by name left.
    if (!list || !(index >= 0) || index >= double(list->size())) return nullptr;
    // NaN and negative values are already turned away, so the cast merely drops the fraction: 2.7
    // reads entry 2.
    return (*list)[std::size_t(index)].objectAs<com::corvex::models::Actor>();
}

// Cards and action buttons pass through the same lists, so the message goes to whichever of the
// two behaviours the actor has.
void Design_319_319_HUDBehavior::highlight(const ActorPtr& actor, bool on) {
    if (!actor) return;
    const char* message = on ? "_customEvent_Select" : "_customEvent_Unselect";
    if (actor->hasBehavior("Card Behavior")) actor->say("Card Behavior", message, nullptr);
    if (actor->hasBehavior("Inventory Button")) actor->say("Inventory Button", message, nullptr);
}

void Design_319_319_HUDBehavior::setPaused(bool paused) {
    // Asking for the state already in force does nothing, which lets the views call this freely,
    // as when a card is shown from an inventory that has already paused the game.
    if (!engine || engine->isPaused() == paused) return;
    if (paused)
        engine->pause();
    else
        engine->unpause();
}

void Design_319_319_HUDBehavior::dropSelector() {
    // Looks for live selectors by type instead of relying on _InventorySelector, so one that the
    // field no longer points to goes as well. The loop walks a copy because recycling may change
    // the list.
    if (const auto type = getActorType(SELECTOR_TYPE))
        if (const runtime::ListPtr all = getActorsOfType(type))
            for (const Dynamic& v : List(*all))
                if (const auto a = v.objectAs<com::corvex::models::Actor>(); hud::live(a)) recycleActor(a);
    _InventorySelector = nullptr;
}

// Takes cards and action buttons alike. The lists that refer to them are not emptied here;
// _customEvent_OpenInventory and _customEvent_ShowCard start a new _IconList.
void Design_319_319_HUDBehavior::recycleCards() {
    for (const ActorPtr& a : support::liveGroupMembers(CARD_GROUP))
        if (a->hasBehavior("Card Behavior") || a->hasBehavior("Inventory Button")) recycleActor(a);
}

// Only prepares the state. It must run before _customEvent_OpenInventory, which reads
// _MainInventory to choose the layout and builds its cards from _Inventory.
void Design_319_319_HUDBehavior::openOverview() {
    _MainInventory = true;
    _InventoryTypeSelected = 0;
    // Without any types the current type is empty, instead of a read past the end.
    _InventoryType = _InventoryTypes && !_InventoryTypes->empty() ? (*_InventoryTypes)[0].toText() : std::string();
    _Inventory = BrenicEngine::getInventoryDisplayList(std::nullopt);
}

// ---- the views ----------------------------------------------------------------------------------

void Design_319_319_HUDBehavior::_customEvent_OpenInventory() {
    // _customEvent_MakeAllCards appends to this list, so a new one is needed to keep earlier cards
    // out.
    _IconList = std::make_shared<List>();
    if (_MainInventory) {
        _InventorySelector = createRecycledActor(getActorType(SELECTOR_TYPE), getScreenX(), getScreenY(), FRONT);
        if (_InventorySelector) {
            support::moveToLayerNamed(_InventorySelector, _UILayerName);
            _InventorySelector->sendBackward();
        }
    }
    _customEvent_MakeAllCards();
    setPaused(true);
    _InventoryShowing = true;
    // A container's list gets its first highlight here. The overview already got one from
    // _customEvent_RefreshCards, at the end of _customEvent_MakeAllCards.
    if (!_MainInventory) {
        _SelectedCardIndex = 0;
        if (const ActorPtr first = entryAt(_IconList, 0); first && first->hasBehavior("Card Behavior"))
            first->say("Card Behavior", "_customEvent_Select", nullptr);
    }
    _customEvent_HideHUD();
}

void Design_319_319_HUDBehavior::_customEvent_CloseInventory() {
    // Without this test, a stray close message would resume a game that was paused for another
    // reason.
    if (!_InventoryShowing) return;
    // Cleared so that a container's list opened next is not laid out as the overview; openOverview
    // sets it again when needed.
    _MainInventory = false;
    dropSelector();
    _customEvent_DeleteAllCards();
    setPaused(false);
    _InventoryShowing = false;
    _customEvent_ShowHUD();
}

void Design_319_319_HUDBehavior::_customEvent_InventoryToggle() {
    if (!_InventoryShowing) {
        openOverview();
        playNamed("select-2");
        _customEvent_OpenInventory();
    } else {
        playNamed("select-2");
        _customEvent_CloseInventory();
    }
}

void Design_319_319_HUDBehavior::_customEvent_InventorySelect() {
    // The same message works both ways: with a card already shown it closes that card.
    if (_CardSelected) {
        _customEvent_CloseCard();
        return;
    }
    // The overview is browsed through the cards of the current type, a container's list through
    // all its cards, so the index belongs to a different list in each.
    const runtime::ListPtr list = _MainInventory ? _VisibleIconList : _IconList;
    const ActorPtr card = entryAt(list, std::floor(_SelectedCardIndex));
    // An overview type without cards, or an index past the list: no card to show.
    if (!card) return;
    _Card = card;
    // The other cards go, hidden ones of other types included, and only the chosen one is left to
    // be shown.
    if (_IconList)
        for (const Dynamic& v : List(*_IconList))
            if (const auto a = v.objectAs<com::corvex::models::Actor>(); a && a != card) recycleActor(a);
    // From here the keys work on _IconList instead of the overview's lists. _InventoryShowing
    // stays true, which is how _customEvent_CloseCard knows to return to the overview.
    if (_MainInventory) {
        _MainInventory = false;
        dropSelector();
    }
    _customEvent_ShowCard();
}

void Design_319_319_HUDBehavior::_customEvent_ShowCard() {
    // A local copy keeps the card at hand even if one of the messages below changes _Card.
    const ActorPtr card = _Card;
    if (!hud::live(card)) return;
    if (!support::isTrue(card->getValue("Card Behavior", "_Selected")))
        card->say("Card Behavior", "_customEvent_Select", nullptr);
    _customEvent_HideHUD();
    // The up and down keys look for "Inventory Button" actors in this list while a card is shown,
    // so the old cards must be out of it, and the index back at 0, before the card is activated.
    _IconList = std::make_shared<List>();
    card->say("Card Behavior", "_customEvent_Unselect", nullptr);
    _SelectedCardIndex = 0;
    // A width of 1 makes upDownPressed move by one button at a time.
    _CardsWidth = 1;
    _CardsHeight = 1;
    _x = 1;
    _y = 1;
    // The screen's own position is added so that the card ends one unit inside the top left
    // corner, wherever the view stands in the scene.
    card->moveTo(getScreenX() + 1, getScreenY() + 1, 0.15, com::corvex::utils::motion::Easing::quadInOut);
    _CardSelected = true;
    // Stays false while the card is shown; _customEvent_CloseCard sets it to true again.
    setValueForScene("Isometric Renderer", "_Ready", Dynamic(false));
    card->say("Card Behavior", "_customEvent_Activate", nullptr);
    setPaused(true);
}

void Design_319_319_HUDBehavior::_customEvent_CloseCard() {
    if (_Card) recycleActor(_Card);
    _CardSelected = false;
    setValueForScene("Isometric Renderer", "_Ready", Dynamic(true));
    recycleCards();
    // A card shown without the inventory returns straight to the game. Otherwise the overview is
    // rebuilt below, and the game stays paused throughout.
    if (!_InventoryShowing) {
        _customEvent_ShowHUD();
        setPaused(false);
        return;
    }
    // A card picked from a container's list also leads to the player's overview.
    _customEvent_KillInventory();
    openOverview();
    _customEvent_OpenInventory();
}

void Design_319_319_HUDBehavior::_customEvent_KillInventory() { recycleCards(); }

void Design_319_319_HUDBehavior::_customEvent_NextCard() {
    const runtime::ListPtr list = _MainInventory ? _VisibleIconList : _IconList;
    const double length = list ? double(list->size()) : 0;
    // An overview type without cards keeps its index of -1, which sidewaysPressed also tests for.
    if (_MainInventory && length == 0) return;
    // Stops at the last card instead of wrapping: with five cards, index 4 stays 4. An empty
    // container list gives -1 and ends on the next line.
    _SelectedCardIndex = std::min(std::floor(_SelectedCardIndex) + 1, length - 1);
    if (_SelectedCardIndex < 0) return;
    highlight(entryAt(list, _SelectedCardIndex), true);
}

void Design_319_319_HUDBehavior::_customEvent_PreviousCard() {
    const runtime::ListPtr list = _MainInventory ? _VisibleIconList : _IconList;
    if (_MainInventory && (!list || list->empty())) return;
    // Stops at the first card; an index of -1 also comes out as 0.
    _SelectedCardIndex = std::max(std::floor(_SelectedCardIndex) - 1, 0.0);
    highlight(entryAt(list, _SelectedCardIndex), true);
}

// ---- the keys -------------------------------------------------------------------------------------

void Design_319_319_HUDBehavior::pausePressed() {
    // The innermost view is closed first, so one press leads from a card back to the overview and
    // the next one to the game.
    if (_CardSelected) {
        _customEvent_CloseCard();
    } else if (_InventoryShowing) {
        _customEvent_InventoryToggle();
    } else if (engine) {
        setPaused(!engine->isPaused());
    }
}

void Design_319_319_HUDBehavior::escapePressed() {
    if (_CardSelected) {
        playNamed("select-2");
        _customEvent_CloseCard();
    } else {
        // With nothing open this opens the overview, so the key works in both directions.
        _customEvent_InventoryToggle();
    }
}

void Design_319_319_HUDBehavior::inventoryPressed() {
    if (_CardSelected)
        _customEvent_CloseCard();
    else
        _customEvent_InventoryToggle();
}

void Design_319_319_HUDBehavior::sidewaysPressed(int step) {
    if (!_InventoryShowing && !_CardSelected) return;
    playNamed("select-2");
    if (_MainInventory) {
        if (_SelectedCardIndex < 0 || !_VisibleIconList || _VisibleIconList->empty()) return;
        // The old card is unselected before the index moves, since afterwards its position is no
        // longer known.
        highlight(entryAt(_VisibleIconList, std::floor(_SelectedCardIndex)), false);
    } else {
        highlight(entryAt(_IconList, std::floor(_SelectedCardIndex)), false);
    }
    if (step > 0)
        _customEvent_NextCard();
    else
        _customEvent_PreviousCard();
}

void Design_319_319_HUDBehavior::upDownPressed(int step) {
    if (!_CardSelected && !_InventoryShowing) return;
    playNamed("select-2");
    if (!_CardSelected && _MainInventory) {
        const double types = _InventoryTypes ? double(_InventoryTypes->size()) : 0;
        if (types == 0) return;
        // The types wrap around, unlike the cards. With four types, a step of -1 from 0 gives -1
        // and so 3, and a step of 1 from 3 gives 4 and so 0.
        double at = std::floor(_InventoryTypeSelected) + step;
        if (at < 0) at = types - 1;
        if (at >= types) at = 0;
        _InventoryTypeSelected = at;
        _InventoryType = (*_InventoryTypes)[std::size_t(at)].toText();
        // The selector has one animation per type, chosen by the type's own name.
        if (hud::live(_InventorySelector)) _InventorySelector->setAnimation(_InventoryType);
        // Reads the _InventoryType just set, so it must come after it. It shows that type's cards,
        // hides the rest and selects the first.
        _customEvent_RefreshCards();
        return;
    }
    // The buttons of the card shown, or the cards of a container's list, a
    // row ("Cards Width") at a time.
    const char* behavior = _CardSelected ? "Inventory Button" : "Card Behavior";
    // Looks the entry up afresh at each call, so the first use reaches the old entry and the
    // second, after the index has moved, the new one.
    const auto tell = [&](const char* message) {
        const ActorPtr a = entryAt(_IconList, std::floor(_SelectedCardIndex));
        if (a && a->hasBehavior(behavior)) a->say(behavior, message, nullptr);
    };
    tell("_customEvent_Unselect");
    const double last = _IconList ? double(_IconList->size()) - 1 : -1;
    const double index = std::floor(_SelectedCardIndex), width = std::floor(_CardsWidth);
    // Moves a whole row and stops at the ends. With ten cards in rows of four, down from 7 gives 9
    // and up from 2 gives 0. An empty list gives -1 on the way down, and no entry is then told.
    _SelectedCardIndex = step < 0 ? std::max(index - width, 0.0) : std::min(index + width, last);
    tell("_customEvent_Select");
}

}  // namespace scripts
