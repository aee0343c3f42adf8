#pragma once

// The inventory screen's helpers beside the cards: the scene's "Inventory
// Manager" that makes a card's action buttons and switches its pages, the
// "Inventory Button" itself, the "Chest Manager" of a chest in the world,
// and "Card on Click", an actor that opens a card when clicked.

#include <cstdint>
#include <memory>
#include <string>

#include "com/corvex/behavior/ActorScript.h"
#include "com/corvex/behavior/SceneScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace game::actors {
class YObject;
}

namespace scripts {

// The rows of INVENTORY_MANAGER_ATTRIBUTES, INVENTORY_BUTTON_ATTRIBUTES,
// CHEST_MANAGER_ATTRIBUTES, CARDON_CLICK_ATTRIBUTES stand in
// InventoryBehaviors.attributes; the build makes this header of them.
#include "scripts/hud/inventory/InventoryBehaviors.attributes.h"

/// The scene behaviour "Inventory Manager": makes one button actor of
/// "Inventory Button Type" per call of its block, relative to the screen on
/// the interface layer and at the end of the HUD's selectable actors, for
/// the card that registered itself as "Calling Card"; switches that card's
/// page on "stats" and "skills". It keeps the last selected object and the
/// chest being opened for reading by name, and registers no listeners.
class Design_659_659_InventoryManager : public com::corvex::behavior::SceneScript {
    RUNTIME_CLASS(Design_659_659_InventoryManager, SceneScript)
    Design_659_659_InventoryManager(std::int32_t, runtime::Dynamic);

    static constexpr std::int32_t BUTTON_TYPE = 1223;

    INVENTORY_MANAGER_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    /// A button of the action at (x, y) from the screen's top left corner.
    void _customBlock_im_makebutton(const runtime::Dynamic& action, double x, double y);
    void _customEvent_stats();
    void _customEvent_skills();

private:
    void showPage(const std::string& page);
};

/// The actor behaviour "Inventory Button": one action button of an active
/// card. Selected, it carries a highlight actor; Enter carries out its
/// action on the card's object ("back" closes the card), a mouse click
/// sends the action to the "Inventory Manager".
class Design_658_658_InventoryButton : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_658_658_InventoryButton, ActorScript)
    Design_658_658_InventoryButton(std::int32_t, ActorPtr actor, runtime::Dynamic);

    static constexpr std::int32_t HIGHLIGHT_TYPE = 1493;

    INVENTORY_BUTTON_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;

    void _customEvent_Initialize();
    void _customEvent_Select();
    void _customEvent_Unselect();

    // The steps behind the listeners, open to the tests.
    /// The "enter" control going down.
    void enterPressed();
    /// A mouse button released anywhere.
    void mouseReleased();

private:
    void dropHighlight();
};

/// The actor behaviour "Chest Manager" of a chest in the world: when the
/// player inspects it (its actor's "Action Trigger" fires InspectChest) it
/// shows a card of its chest object through the HUD, records the chest in
/// the "Inventory Manager" and reads the chest's game attribute: 0 while it
/// holds its "Contents", 1 once it does not. The card's object is the
/// chest's container, which holds the objects of "Contents" while the flag
/// is 0 and records the flag as 1 once its last object is taken.
class Design_666_666_ChestManager : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_666_666_ChestManager, ActorScript)
    Design_666_666_ChestManager(std::int32_t, ActorPtr actor, runtime::Dynamic);

    CHEST_MANAGER_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void _customEvent_InspectChest();

    /// The chest's container while the chest lives (null before the first
    /// inspection).
    const std::shared_ptr<game::actors::YObject>& container() const { return container_; }

private:
    std::shared_ptr<game::actors::YObject> container_;
    /// The container made once, filled from "Contents" when `full`; a
    /// name that no template has is reported and left out.
    void makeContainer(bool full);
};

/// The actor behaviour "Card on Click": a click on its actor creates a card
/// of "Card Type" at (2, 2), unless a live card of that type is among the
/// inventory screen's actors (group 12).
class Design_552_552_CardonClick : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_552_552_CardonClick, ActorScript)
    Design_552_552_CardonClick(std::int32_t, ActorPtr actor, runtime::Dynamic);

    static constexpr std::int32_t CARD_GROUP = 12;

    CARDON_CLICK_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    /// The mouse-over listener's work for a mouse state (5: released over the actor).
    void mouseOver(std::int32_t state);
};

}  // namespace scripts
