#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "com/corvex/models/scene/layers/RegularLayer.h"
#include "runtime/Dynamic.h"

namespace com::corvex::models::scene {

class TileLayer;

/// An interactive scene layer. Children, bottom to top: the tile grid (when
/// there is one), the actors' container, an overlay fixed to the screen,
/// then the images scripts attached in front (an image attached at the back
/// goes beneath the tile grid). It notes the tile cell the camera is in, so
/// that the engine redraws the grid only when the camera crossed into
/// another cell.
class Layer : public layers::RegularLayer {
    RUNTIME_CLASS(Layer, layers::RegularLayer)

    /// The tile grid, or null.
    std::shared_ptr<TileLayer> tiles;
    /// The parent of every actor on the layer.
    std::shared_ptr<platform::Sprite> actorContainer;
    /// Drawn above the actors; for scroll factors 1 its position cancels the scrolling.
    std::shared_ptr<platform::Sprite> overlay;
    /// The BitmapWrappers scripts attached; each is also a child of the layer.
    runtime::ListPtr attachedImages;
    /// The camera entered another tile cell (or the layer is new): the grid needs a redraw.
    bool cameraMoved = true;
    /// The tile column and row of the scrolled camera at the last `updatePosition`.
    std::int32_t cameraOldX = -1;
    std::int32_t cameraOldY = -1;

    Layer(std::int32_t ID, const std::string& layerName, std::int32_t order, double scrollFactorX,
          double scrollFactorY, double opacity, std::optional<platform::BlendMode> blendMode,
          const std::shared_ptr<TileLayer>& tiles);

    /// Empties the layer for a scene change; it keeps its place, identity and camera cell.
    void clear();
    void updatePosition(double x, double y, double elapsedTime) override;
};

}  // namespace com::corvex::models::scene
