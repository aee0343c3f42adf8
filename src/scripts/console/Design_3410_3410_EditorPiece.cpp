/*
 * Sets the actor up from its image through the inherited isometric set-up, then turns on the
 * actor's own drawing unless its layer is the one named by the WorldLayer attribute.
 */
#include "scripts/console/Design_3410_3410_EditorPiece.h"

#include <string>
#include <utility>

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/scene/Layer.h"
#include "runtime/ClassTable.h"
#include "scripts/BehaviorSupport.h"

namespace scripts {

using runtime::Dynamic;
using support::wholeOf;

Design_3410_3410_EditorPiece::Design_3410_3410_EditorPiece(std::int32_t, ActorPtr actor, Dynamic)
    : IsometricSetUp(std::move(actor)) {
    // The inherited names come first: the extra row goes into the map setUpNames returns, and
    // assigning afterwards would drop it.
    nameMap = setUpNames(true, false, true);
    (*nameMap)["World Layer"] = Dynamic(std::string("WorldLayer"));
}

void Design_3410_3410_EditorPiece::init() {
    setUpFromImage(0, true, true, false);
    // An actor already gone, or one on no layer, leaves the drawing as it was.
    const auto a = actor.lock();
    const auto layer = a ? a->layer.lock() : nullptr;
    if (layer && layer->ID != wholeOf(WorldLayer)) a->enableActorDrawing();
}

RUNTIME_CLASS_TABLE(Design_3410_3410_EditorPiece, "scripts.Design_3410_3410_EditorPiece")
    RUNTIME_FIELD(WorldLayer)
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_3410_3410_EditorPiece)

}  // namespace scripts
