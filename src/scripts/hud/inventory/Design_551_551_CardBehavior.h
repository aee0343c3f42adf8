#pragma once

// "Card Behavior": one card of the inventory screen. Its code is spread
// over the files of card/, one per area:
//   CardLifecycle.cpp  attributes, init, selection, activation, the Enter key
//   CardDrawing.cpp    the full card's heading, description and table
//   CardPages.cpp      the statistics pages and the numeric statistic block
//   CardActions.cpp    the action buttons and the release events

#include <cstdint>
#include <memory>
#include <string>

#include "com/corvex/behavior/ActorScript.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace com::corvex::graphics {
class G;
}

namespace scripts {

// The rows of CARD_BEHAVIOR_ATTRIBUTES stand in
// Design_551_551_CardBehavior.attributes; the build makes this header of
// them.
#include "scripts/hud/inventory/Design_551_551_CardBehavior.attributes.h"

/// The actor behaviour "Card Behavior": a small picture in the inventory
/// row, highlighted ("on") while selected; once the HUD activates it, a
/// full card that draws its object's name, description and statistics on
/// the effects layer and offers the object's actions as buttons, made by
/// the scene's "Inventory Manager". The HUD fills the object's attributes
/// from its display row after the card's init; the card's own events
/// (its release event, statistics page and page retriever) are fired by
/// the names its attributes hold, and a name it does not define does
/// nothing.
class Design_551_551_CardBehavior : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_551_551_CardBehavior, ActorScript)
    Design_551_551_CardBehavior(std::int32_t, ActorPtr actor, runtime::Dynamic);

    // Resources of the game data.
    static constexpr std::int32_t STATS_FONT = 1385;
    static constexpr std::int32_t STATS_FONT_2 = 1386;
    /// The lamp page's fuel is shown in these units of the "Fuel" statistic.
    static constexpr double FUEL_UNIT = 1500;
    /// The row of action buttons starts here, in screen pixels.
    static constexpr double BUTTON_ROW_Y = 128;

    CARD_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;

    // The lifecycle.
    void _customEvent_Select();
    void _customEvent_Unselect();
    void _customEvent_Activate();
    void _customEvent_Deactivate();
    void _customEvent_UpdateStats();

    // The statistics pages.
    void _customEvent_generalstats();
    void _customEvent_playerskills();
    void _customEvent_StatsLamp();
    void _customEvent_StatsMarika();
    void _customEvent_StatsShield();
    void _customEvent_StatsWeapon();
    /// The first statistic of that name of the object, read as a number; 0
    /// when none has it.
    double _customBlock_getnumstat(const std::string& name);

    // The release events that the Enter key fires through "Release Event".
    void _customEvent_ClickBack();
    void _customEvent_ClickIcon();
    void _customEvent_ClickMarika();
    void _customEvent_ClickTakeAll();
    void _customEvent_tExport();
    void _customEvent_tGenerate();
    void _customEvent_tGraph();
    void _customEvent_tLOD();
    void _customEvent_tReload();

    // The steps behind the listeners and tasks, open to the tests.
    /// One drawn frame of the full card.
    void draw(const std::shared_ptr<com::corvex::graphics::G>& g);
    /// The "enter" control going down.
    void enterPressed();
    /// 250 ms after "Activate": the page, then the row of action buttons.
    void activationStep();
    /// Whether the action gets a button on this card as it stands.
    bool offers(const std::string& action) const;

private:
    /// The message to this card's own "Card Behavior".
    void tellSelf(const std::string& message);
    /// The caption column's widest entry in the statistics font, in screen units.
    double widestCaption() const;
    void addLine(const runtime::Dynamic& caption, const runtime::Dynamic& value);
    /// Empties the four lists a page fills.
    void clearPage();
};

}  // namespace scripts
