// The item cards: one card actor per display row of the game engine, laid
// out in rows across the screen for a container's list or one row per item
// type for the overview, filtered to the current type, removed, and
// recorded in "Saved Cards" before a room is reloaded.

#include <cmath>

#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorType.h"
#include "game/facade/BrenicEngine.h"
#include "runtime/Trace.h"
#include "scripts/hud/Design_319_319_HUDBehavior.h"
#include "scripts/hud/hudbehavior/Support.h"

namespace scripts {

using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;

namespace {

/// A display row's entries, in order.
constexpr std::size_t ROW_ENTRIES = 13;
/// The card attributes and the row entries they take, in the order set.
constexpr struct {
    const char* field;
    std::size_t entry;
} CARD_FIELDS[] = {{"_ObjectName", 0}, {"_Tally", 3},         {"_Description", 4},    {"_Actions", 5},
                   {"_TypeName", 6},   {"_Equipped", 7},      {"_ObjectStatsArray", 8}, {"_DisplayName", 9},
                   {"_YObjectData", 10}, {"_HasContents", 11}, {"_DisplayType", 12}};

/// The row's display type, as the overview's rows are chosen by.
std::string displayTypeOf(const Dynamic& row) {
    const runtime::ListPtr r = row.list();
    return r && r->size() > 12 ? (*r)[12].toText() : std::string();
}

}  // namespace

Design_319_319_HUDBehavior::ActorPtr Design_319_319_HUDBehavior::_customBlock_hud_createcard(
    const runtime::ListPtr& row, double x, double y) {
    // Rows come from the game engine or by name from any behaviour: one that
    // cannot make a card is left out with a word, never read past its end.
    if (!row || row->size() < ROW_ENTRIES) {
        RUNTIME_TRACE("WARNING: HUD: a display row of " + std::to_string(row ? row->size() : 0) +
                      " entries makes no card");
        return nullptr;
    }
    const std::string typeName = (*row)[2].toText();
    const ActorTypePtr type = getActorTypeByName(typeName);
    if (!type) {
        RUNTIME_TRACE("WARNING: HUD: no card actor type \"" + typeName + "\" for \"" + (*row)[0].toText() +
                      "\"; the card is left out");
        return nullptr;
    }
    const ActorPtr card = createRecycledActor(type, 0, 0, FRONT);
    if (!card) return nullptr;
    support::moveToLayerNamed(card, _UILayerName);
    BrenicEngine::setDataFromMeta(card, (*row)[1].toNullableText(), std::string("Initialize"));
    card->setX(getScreenX() + (std::isfinite(x) ? x : 0));
    card->setY(getScreenY() + (std::isfinite(y) ? y : 0));
    for (const auto& f : CARD_FIELDS) card->setValue("Card Behavior", f.field, (*row)[f.entry]);
    // The meta data and the attributes may have made actors of their own.
    lastCreatedActor = card;
    return card;
}

void Design_319_319_HUDBehavior::_customEvent_MakeAllCards() {
    _CardsWidth = 0;
    if (!_IconList) _IconList = std::make_shared<List>();
    const List rows = _Inventory ? *_Inventory : List();
    const auto made = [&](const Dynamic& row) {
        const ActorPtr card = _customBlock_hud_createcard(row.list(), _x, _y);
        if (!card) return card;
        _Card = card;
        _IconList->push_back(Dynamic(runtime::ObjectPtr(card)));
        return card;
    };
    if (!_MainInventory) {
        _CardsHeight = 1;
        _x = 0;
        _y = 0;
        for (const Dynamic& row : rows) {
            const ActorPtr card = made(row);
            if (!card) continue;
            const double w = card->getWidth(), h = card->getHeight();
            _x += w + 4;
            if (_CardsHeight == 1) _CardsWidth += 1;
            if (_x + w + 4 > getScreenWidth()) {
                _x = 0;
                _y += h;
                _CardsHeight += 1;
            }
        }
        return;
    }
    _x = 42;
    _y = 19;
    _CardsHeight = 1;
    const List types = _InventoryTypes ? *_InventoryTypes : List();
    for (const Dynamic& t : types) {
        _t = t.toText();
        double count = 0;
        for (const Dynamic& row : rows)
            if (displayTypeOf(row) == _t) count += 1;
        _CardsinRow = count;
        _x = 42;
        if (count == 0) {
            _y += 10;
            continue;
        }
        // Up to three cards stand 40 apart; more share 80 between the first
        // and the last and overlap.
        _ExpansionWidth = count <= 3 ? 40 : 40 - (40 * count - 120) / (count - 1);
        for (const Dynamic& row : rows) {
            if (displayTypeOf(row) != _t) continue;
            if (made(row)) _x += _ExpansionWidth;
        }
        _y += 10;
    }
    _customEvent_RefreshCards();
}

void Design_319_319_HUDBehavior::_customEvent_RefreshCards() {
    for (const ActorPtr& a : support::liveGroupMembers(CARD_GROUP)) {
        const ActorPtr shown = entryAt(_VisibleIconList, std::floor(_SelectedCardIndex));
        if (!shown) break;
        if (a->hasBehavior("Card Behavior") && support::isTrue(a->getValue("Card Behavior", "_Selected")) &&
            shown->hasBehavior("Card Behavior"))
            shown->say("Card Behavior", "_customEvent_Unselect", nullptr);
        if (a->hasBehavior("Inventory Button") && support::isTrue(a->getValue("Inventory Button", "_Selected")) &&
            shown->hasBehavior("Inventory Button"))
            shown->say("Inventory Button", "_customEvent_Unselect", nullptr);
    }
    _VisibleIconList = std::make_shared<List>();
    _SelectedCardIndex = -1;
    const List cards = _IconList ? *_IconList : List();
    for (const Dynamic& v : cards) {
        const auto card = v.objectAs<com::corvex::models::Actor>();
        if (!card || !card->hasBehavior("Card Behavior")) continue;
        if (card->getValue("Card Behavior", "_DisplayType").toText() == _InventoryType) {
            card->enableActorDrawing();
            if (_VisibleIconList->empty()) _SelectedCardIndex = 0;
            _VisibleIconList->push_back(v);
        } else {
            card->disableActorDrawing();
        }
    }
    if (_SelectedCardIndex >= 0) highlight(entryAt(_VisibleIconList, 0), true);
}

void Design_319_319_HUDBehavior::_customEvent_DeleteAllCards() { recycleCards(); }

void Design_319_319_HUDBehavior::_customEvent_SaveCards() {
    auto saved = std::make_shared<List>();
    setGameAttribute("Saved Cards", Dynamic(saved));
    for (const ActorPtr& a : support::liveGroupMembers(CARD_GROUP)) {
        if (!a->hasBehavior("Card Behavior")) continue;
        const auto type = a->getType();
        _CardData = hud::args({Dynamic(type ? type->name : std::string()), Dynamic(a->getScreenX()),
                               Dynamic(a->getScreenY())});
        saved->push_back(Dynamic(_CardData));
    }
}

}  // namespace scripts
