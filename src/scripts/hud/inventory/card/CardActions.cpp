// The card's actions: 250 ms after it is activated it fills its page and
// asks the scene's "Inventory Manager" for a row of buttons, "back" and
// the object's actions that apply as it stands; and the release events
// that the Enter key fires on a selected card.

#include <memory>
#include <string>

#include "com/corvex/models/Actor.h"
#include "game/actors/YObject.h"
#include "game/facade/BrenicEngine.h"
#include "scripts/hud/inventory/Design_551_551_CardBehavior.h"
#include "scripts/scene/StarTileBehaviors.h"

namespace scripts {

using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;

namespace {

const std::string HUD_BEHAVIOR = "HUD Behavior";

void toHud(const std::string& event) { com::corvex::behavior::Script::sayToScene(HUD_BEHAVIOR, "_customEvent_" + event, nullptr); }

/// A developer action: the command to the scene's debug overlay (which a
/// scene need not have), and the inventory closed.
void toDebug(const std::string& event) {
    com::corvex::behavior::Script::sayToScene("Debug Behavior", "_customEvent_" + event, nullptr);
    toHud("CloseInventory");
}

}  // namespace

bool Design_551_551_CardBehavior::offers(const std::string& action) const {
    const bool lamp = _TypeName == "light";
    const bool lit = lamp && _ObjectName == getGameAttribute("Current Lamp").toText();
    if (action == "light" && lit) return false;
    if (action == "putout" && lamp && !lit) return false;
    if ((action == "equip" || action == "wear") && _Equipped) return false;
    if ((action == "remove" || action == "disarm") && !_Equipped) return false;
    return true;
}

void Design_551_551_CardBehavior::activationStep() {
    _InMotion = false;
    tellSelf("_customEvent_UpdateStats");
    const auto self = actor.lock();
    setValueForScene("Inventory Manager", "_CallingCard", Dynamic(runtime::ObjectPtr(self)));
    _x = 0;
    _y = BUTTON_ROW_Y;
    // The buttons are made in the order of the object's actions, after "back";
    // a list of the game data is walked as it stood when the step began.
    std::vector<std::string> actions{"back"};
    if (_ActionsList)
        for (const Dynamic& a : List(*_ActionsList))
            if (const std::string name = a.toText(); offers(name)) actions.push_back(name);
    const Dynamic object = _YObjectData;
    bool first = true;
    for (const std::string& action : actions) {
        // A button may be an actor of the pool made before: only one made now counts.
        lastCreatedActor = nullptr;
        sayToScene("Inventory Manager", "_customBlock_im_makebutton",
                   std::make_shared<List>(List{Dynamic(action), Dynamic(_x), Dynamic(_y)}));
        const ActorPtr button = getLastCreatedActor();
        // No manager in the scene, or no button type: no button to set up.
        if (!button) continue;
        button->setValue("Inventory Button", "_YObjectData", object);
        if (first) button->say("Inventory Button", "_customEvent_Select", nullptr);
        first = false;
        _x += button->getWidth();
    }
}

void Design_551_551_CardBehavior::_customEvent_ClickBack() { toHud("InventoryToggle"); }
void Design_551_551_CardBehavior::_customEvent_ClickIcon() { toHud("InventorySelect"); }
void Design_551_551_CardBehavior::_customEvent_ClickMarika() { toHud("InventorySelect"); }

void Design_551_551_CardBehavior::_customEvent_ClickTakeAll() {
    // A card without an object takes nothing and still closes the inventory.
    if (const auto container = _YObjectData.objectAs<game::actors::YObject>()) BrenicEngine::takeAllFrom(container);
    Design_332_332_StarTileManager::foundWhatIsCarried();
    toHud("InventoryToggle");
}

void Design_551_551_CardBehavior::_customEvent_tExport() { toDebug("exportSightMap"); }
void Design_551_551_CardBehavior::_customEvent_tGenerate() { toDebug("RegenerateSightMap"); }
void Design_551_551_CardBehavior::_customEvent_tGraph() { toDebug("ToggleViewSGraph"); }
void Design_551_551_CardBehavior::_customEvent_tLOD() { toDebug("ToggleLOD"); }

void Design_551_551_CardBehavior::_customEvent_tReload() {
    toHud("CloseInventory");
    for (int i = 0; i < 8; ++i)
        sayToScene(HUD_BEHAVIOR, "_customBlock_hud_setmessage", std::make_shared<List>(List{Dynamic(std::string("Ciao!"))}));
    reloadCurrentScene(createFadeOut(0.5), createFadeIn(0.1));
}

}  // namespace scripts
