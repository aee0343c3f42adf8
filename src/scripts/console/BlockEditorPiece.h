#pragma once

// The pieces of the block editor's world and palette.

#include <cstdint>

#include "runtime/Dynamic.h"
#include "scripts/world/IsoBehaviors.h"

namespace scripts {

/// "Editor Piece": makes its actor a free actor of the isometric world at
/// its start, drawn from "Image File", as "Isometric Set-Up" does on
/// Initialize (the block editor sends no Initialize). Made on another layer
/// than "World Layer", the layer the isometric view is drawn into, the piece
/// is a palette item: it stays drawn as its own sprite where it stands,
/// beyond the view's box.
class BlockEditorPiece : public IsometricSetUp {
    RUNTIME_CLASS(BlockEditorPiece, IsometricSetUp)
    BlockEditorPiece(std::int32_t, ActorPtr actor, runtime::Dynamic);

    double WorldLayer = 0;

    void init() override;
};

}  // namespace scripts
