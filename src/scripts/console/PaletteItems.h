#pragma once

// The block editor's palette items: a block type's palette generator, and
// the palette behaviour of its image actor that a click makes the editor's
// selection.

#include <cstdint>
#include <string>

#include "com/corvex/behavior/ActorScript.h"
#include "runtime/Dynamic.h"

namespace scripts {

/// The palette generator of a block type: 10 ms after its actor is made, it
/// tells the "Palette Behavior" of its actor's image actor which type it
/// stands for ("Base Type"). An actor without an image actor does nothing.
class Design_156_156_PaletteGenerator : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_156_156_PaletteGenerator, ActorScript)
    Design_156_156_PaletteGenerator(std::int32_t, ActorPtr actor, runtime::Dynamic);

    void init() override;
    /// The task 10 ms after init.
    void tellImage();
};

// The rows of PALETTE_BEHAVIOR_ATTRIBUTES stand in PaletteItems.attributes;
// the build makes this header of them.
#include "scripts/console/PaletteItems.attributes.h"

/// "Palette Behavior" on a block's image actor: the mouse button pressed
/// over it makes the "Editor Behavior"'s selection: "Base Type" the block
/// type that "enter" places, its actor the image highlighted, and "Special"
/// the editor event "enter" runs instead (empty for a plain block).
class Design_155_155_PaletteBehavior : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(Design_155_155_PaletteBehavior, ActorScript)
    Design_155_155_PaletteBehavior(std::int32_t, ActorPtr actor, runtime::Dynamic);

    PALETTE_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_MEMBER)

    void init() override;
    /// The mouse over the actor: 1 entering, 3 pressed, 4 held, 5 released,
    /// -1 leaving; only 3 selects.
    void mouseOver(double state);
};

}  // namespace scripts
