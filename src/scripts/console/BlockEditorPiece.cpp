/*
 * Prepares a block editor actor for the isometric view when the scene starts, then returns it to
 * ordinary sprite drawing if it stands on a layer other than the world layer.
 */
#include "scripts/console/BlockEditorPiece.h"

#include <string>
#include <utility>

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/scene/Layer.h"
#include "runtime/ClassTable.h"
#include "scripts/BehaviorSupport.h"

namespace scripts {

using runtime::Dynamic;
using support::wholeOf;

BlockEditorPiece::BlockEditorPiece(std::int32_t, ActorPtr actor, Dynamic)
    : IsometricSetUp(std::move(actor)) {
    // The map must exist before this class's own attribute can be added to it.
    nameMap = setUpNames(true, false, true);
    (*nameMap)["World Layer"] = Dynamic(std::string("WorldLayer"));
}

void BlockEditorPiece::init() {
    setUpFromImage(0, true, true, false);
    const auto a = actor.lock();
    const auto layer = a ? a->layer.lock() : nullptr;
    // An actor without a layer stays as setUpFromImage left it.
    if (layer && layer->ID != wholeOf(WorldLayer)) a->enableActorDrawing();
}

RUNTIME_CLASS_TABLE(BlockEditorPiece, "scripts.BlockEditorPiece")
    RUNTIME_FIELD(WorldLayer)
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(BlockEditorPiece)

}  // namespace scripts
