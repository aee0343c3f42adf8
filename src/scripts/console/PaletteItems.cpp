/*
 * Carries a block type from the palette to the editor in two steps. The generator first writes its
 * actor's type into the palette behaviour of the linked image actor; a mouse press on that image
 * later copies the type, the image's actor and the special event to the scene's editor behaviour.
 */
#include "scripts/console/PaletteItems.h"

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorType.h"
#include "game/facade/BrenicEngine.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "scripts/BehaviorSupport.h"

namespace scripts {

using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;

namespace {

// Values are addressed by these texts and by attribute names at run time, so a renamed behaviour
// or attribute breaks the link without a compile error.
constexpr const char* EDITOR = "Editor Behavior";
constexpr const char* PALETTE = "Palette Behavior";

}  // namespace

Design_156_156_PaletteGenerator::Design_156_156_PaletteGenerator(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}});
}

void Design_156_156_PaletteGenerator::init() {
    // The task belongs to the actor: it ends unrun with the actor.
    runLater(10, makeFunction([this](const List&) {
                 if (enabled(*this)) tellImage();
             }),
             actor.lock());
}

void Design_156_156_PaletteGenerator::tellImage() {
    const auto a = actor.lock();
    const auto image = BrenicEngine::getImageActor(a);
    if (!image) return;
    image->setValue(PALETTE, "_BaseType", Dynamic(runtime::ObjectPtr(a->getType())));
}

Design_155_155_PaletteBehavior::Design_155_155_PaletteBehavior(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, PALETTE_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_155_155_PaletteBehavior::init() {
    addMouseOverActorListener(actor.lock(), makeFunction([this](const List& args) {
                                  // An empty argument list is dropped before args[0] is read.
                                  if (enabled(*this) && !args.empty()) mouseOver(support::numberOf(args[0]));
                              }));
}

void Design_155_155_PaletteBehavior::mouseOver(double state) {
    // Holding the button reports 4, so a long press selects once.
    if (state != 3) return;
    setValueForScene(EDITOR, "_SelectedBlock", Dynamic(runtime::ObjectPtr(_BaseType)));
    setValueForScene(EDITOR, "_SelectedImage", Dynamic(runtime::ObjectPtr(actor.lock())));
    // Sent even when empty: otherwise a plain block chosen after a special one would leave the
    // earlier special event in the editor.
    setValueForScene(EDITOR, "_Special", Dynamic(_Special));
}

RUNTIME_CLASS_TABLE(Design_156_156_PaletteGenerator, "scripts.Design_156_156_PaletteGenerator")
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_156_156_PaletteGenerator)

RUNTIME_CLASS_TABLE(Design_155_155_PaletteBehavior, "scripts.Design_155_155_PaletteBehavior")
    PALETTE_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_155_155_PaletteBehavior)

}  // namespace scripts
