// Actor: the display matrix, drawing into a context, filters, blend mode,
// attached images and the display order within and between layers.

#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/Actor.h"

namespace com::corvex::models {

void Actor::updateDrawingMatrix(bool) { CORVEX_UNBUILT(); }
void Actor::updateChildrenPositions() { CORVEX_UNBUILT(); }
void Actor::removeAttachedImages() { CORVEX_UNBUILT(); }
void Actor::drawImage(const std::shared_ptr<graphics::G>&) { CORVEX_UNBUILT(); }
std::shared_ptr<platform::BitmapData> Actor::getCurrentImage() { CORVEX_UNBUILT(); }
void Actor::enableActorDrawing() { CORVEX_UNBUILT(); }
void Actor::disableActorDrawing() { CORVEX_UNBUILT(); }
bool Actor::drawsImage() { return drawActor; }
void Actor::enableSmoothMotion() { smoothMove = true; }
void Actor::setFilter(const std::vector<std::shared_ptr<platform::BitmapFilter>>&) { CORVEX_UNBUILT(); }
void Actor::clearFilters() { CORVEX_UNBUILT(); }
void Actor::setBlendMode(platform::BlendMode) { CORVEX_UNBUILT(); }
void Actor::resetBlendMode() { CORVEX_UNBUILT(); }
double Actor::getWidth() { return cacheWidth; }
double Actor::getHeight() { return cacheHeight; }

// Order within the layer.
int32_t Actor::getZIndex() { CORVEX_UNBUILT(); }
void Actor::setZIndex(int32_t) { CORVEX_UNBUILT(); }
void Actor::moveUp() { CORVEX_UNBUILT(); }
void Actor::moveDown() { CORVEX_UNBUILT(); }
void Actor::moveToTop() { CORVEX_UNBUILT(); }
void Actor::moveToBottom() { CORVEX_UNBUILT(); }

// Order between layers.
std::shared_ptr<scene::Layer> Actor::getLayer() { return layer.lock(); }
int32_t Actor::getLayerID() { CORVEX_UNBUILT(); }
std::string Actor::getLayerName() { CORVEX_UNBUILT(); }
int32_t Actor::getLayerOrder() { CORVEX_UNBUILT(); }
void Actor::bringForward() { CORVEX_UNBUILT(); }
void Actor::sendBackward() { CORVEX_UNBUILT(); }
void Actor::bringToFront() { CORVEX_UNBUILT(); }
void Actor::sendToBack() { CORVEX_UNBUILT(); }
void Actor::moveToLayer(const std::shared_ptr<scene::Layer>&) { CORVEX_UNBUILT(); }

}  // namespace com::corvex::models
