// The inventory's side of the HUD. The item cards and the views that
// browse them come later: until then no view ever opens, so the messages
// that the objects, cards and scene exits send are answered and change
// nothing, and the "pause" key only pauses and resumes the game.

#include "com/corvex/Engine.h"
#include "scripts/hud/Design_319_319_HUDBehavior.h"

namespace scripts {

void Design_319_319_HUDBehavior::pausePressed() {
    if (_CardSelected) {
        _customEvent_CloseCard();
    } else if (_InventoryShowing) {
        _customEvent_InventoryToggle();
    } else if (engine) {
        if (engine->isPaused()) engine->unpause();
        else engine->pause();
    }
}

void Design_319_319_HUDBehavior::_customEvent_OpenInventory() {}
void Design_319_319_HUDBehavior::_customEvent_CloseInventory() {}
void Design_319_319_HUDBehavior::_customEvent_InventoryToggle() {}
void Design_319_319_HUDBehavior::_customEvent_InventorySelect() {}
void Design_319_319_HUDBehavior::_customEvent_NextCard() {}
void Design_319_319_HUDBehavior::_customEvent_PreviousCard() {}
void Design_319_319_HUDBehavior::_customEvent_ShowCard() {}
void Design_319_319_HUDBehavior::_customEvent_CloseCard() {}
void Design_319_319_HUDBehavior::_customEvent_KillInventory() {}
void Design_319_319_HUDBehavior::_customEvent_MakeAllCards() {}
void Design_319_319_HUDBehavior::_customEvent_RefreshCards() {}
void Design_319_319_HUDBehavior::_customEvent_DeleteAllCards() {}
// The cards on screen are saved with the cards themselves; without cards,
// "Saved Cards" keeps what it holds.
void Design_319_319_HUDBehavior::_customEvent_SaveCards() {}

Design_319_319_HUDBehavior::ActorPtr Design_319_319_HUDBehavior::_customBlock_hud_createcard(const runtime::ListPtr&,
                                                                                            double, double) {
    return nullptr;
}

}  // namespace scripts
