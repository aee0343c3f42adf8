// The context key "enter": a chest or switch next to the player, else the
// first action trigger or star tile that claimed the press, else the
// inventory; and the queue the triggers claim it in.

#include "com/corvex/models/Actor.h"
#include "game/facade/BrenicEngine.h"
#include "runtime/Function.h"
#include "scripts/hud/Design_319_319_HUDBehavior.h"
#include "scripts/hud/hudbehavior/Support.h"

namespace scripts {

using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;

void Design_319_319_HUDBehavior::playNamed(const std::string& name) {
    BrenicEngine::yjbPlay(name, hud::args({Dynamic(1.0)}), 0, 8);
}

void Design_319_319_HUDBehavior::_customBlock_hud_add_action(const ActorPtr& actor) {
    if (!_ActionTriggerQueue) _ActionTriggerQueue = std::make_shared<List>();
    // A claim belongs to its press. Claims of an earlier press that a card,
    // the inventory or an object next to the player answered instead are
    // dropped: the thing claiming now is where the player stands, the thing
    // claimed then may be a room's width away (a chest left for the shrine).
    if (claimedAt_ != drawnFrames_) _ActionTriggerQueue->clear();
    claimedAt_ = drawnFrames_;
    _ActionTriggerQueue->push_back(Dynamic(actor));
}

void Design_319_319_HUDBehavior::enterPressed() {
    if (isTransitioning()) return;
    if (_InventoryShowing || _CardSelected) {
        playNamed("select-2");
        return;
    }
    if (BrenicEngine::isNearObject()) {
        _customEvent_PromptHandler();
        return;
    }
    // Later in the step, once the triggers' own "enter" listeners have queued.
    const long press = drawnFrames_;
    runLater(10, makeFunction([this, press](const List&) {
                 // Only what claimed this very press is acted on.
                 if (_ActionTriggerQueue && claimedAt_ != press) _ActionTriggerQueue->clear();
                 if (!_ActionTriggerQueue || _ActionTriggerQueue->empty()) {
                     _customEvent_InventoryToggle();
                     return;
                 }
                 // Of several that claimed it, the one whose prompt the line
                 // shows (the last written in the step, where the queue
                 // holds them in the order they heard the key); the first
                 // when none shows its own.
                 auto first = (*_ActionTriggerQueue)[0].objectAs<com::corvex::models::Actor>();
                 if (!_PromptString.empty())
                     for (const Dynamic& v : List(*_ActionTriggerQueue))
                         if (const auto a = v.objectAs<com::corvex::models::Actor>();
                             a && a->hasBehavior("Action Trigger") &&
                             a->getValue("Action Trigger", "_PromptString").toText() == _PromptString) {
                             first = a;
                             break;
                         }
                 if (first && first->hasBehavior("Action Trigger"))
                     first->say("Action Trigger", "_customEvent_DoAction", nullptr);
                 if (first && first->hasBehavior("Star Tile Behavior"))
                     first->say("Star Tile Behavior", "_customEvent_DoAction", nullptr);
                 // The others queued get nothing.
                 if (_ActionTriggerQueue) _ActionTriggerQueue->clear();
             }),
             nullptr);
}

void Design_319_319_HUDBehavior::_customEvent_PromptHandler() {
    const std::string type = BrenicEngine::nearObjectType();
    if (type == "chest") {
        playNamed("select-2");
        if (BrenicEngine::nearObjectEmpty()) {
            BrenicEngine::send_to_char_gb("Empty!");
            return;
        }
        _ItemData = BrenicEngine::nearObjectAsList();
        ActorPtr card = _customBlock_hud_createcard(_ItemData, 0, 0);
        setValueForScene("HUD Behavior", "_Card", Dynamic(card));
        _customEvent_ShowCard();
    } else if (type == "switch") {
        playNamed("select-2");
        BrenicEngine::nearObjectSwitch();
    } else {
        playNamed("blip-2");
    }
}

}  // namespace scripts
