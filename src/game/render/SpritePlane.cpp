// Sprite-plane definitions.

#include "game/render/SpritePlane.h"

#include <utility>

#include "game/player/ImageResource.h"
#include "game/resources/ResourceHandler.h"
#include "platform/display/BitmapData.h"
#include "runtime/ClassTable.h"

namespace game::render {

// Keeps an ordered list of image resources and picks one by light model when a diffuse, ambient or
// dark picture is asked for. The order of the add calls fixes each image's slot, so it must match
// the order the light model expects. The three getters share one lookup, which gives null when it
// finds no picture.
SpritePlane::SpritePlane(std::string name_) : name(std::move(name_)) {}

std::shared_ptr<SpritePlane> SpritePlane::create(const std::string& name) {
    return std::make_shared<SpritePlane>(name);
}

void SpritePlane::addImage(const std::string& imageName) {
    // A name that is not found takes up no slot, so the images added after it sit one index lower;
    // addNullImage is the call that holds a place open.
    if (auto r = resources::ResourceHandler::getImageResource(imageName)) images.push_back(std::move(r));
}

void SpritePlane::addNullImage() { images.push_back(resources::ResourceHandler::getImageResource(std::nullopt)); }

// A slot that the definition could not fill (a list shorter than the model
// promises, when the plane was built by name) gives no image.
std::shared_ptr<platform::BitmapData> SpritePlane::slotImage(std::size_t slot17) const {
    std::size_t slot;
    // With model 17, getDarkImage reads images[2]; with 32, all three getters read images[0].
    // Other models give null even when images are present.
    if (lightModel == 17) slot = slot17;
    else if (lightModel == 32) slot = 0;
    else return nullptr;
    if (slot >= images.size() || !images[slot]) return nullptr;
    return images[slot]->image;
}

std::shared_ptr<platform::BitmapData> SpritePlane::getDiffuseImage() const { return slotImage(0); }
std::shared_ptr<platform::BitmapData> SpritePlane::getAmbientImage() const { return slotImage(1); }
std::shared_ptr<platform::BitmapData> SpritePlane::getDarkImage() const { return slotImage(2); }

RUNTIME_CLASS_TABLE(SpritePlane, "game.render.SpritePlane")
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(gridLength)
    RUNTIME_FIELD(gridHeight)
    RUNTIME_FIELD(xOffset)
    RUNTIME_FIELD(yOffset)
    RUNTIME_FIELD(lightModel)
    RUNTIME_FIELD(casts_shadow)
    RUNTIME_FIELD(images)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_METHOD(addImage)
    RUNTIME_METHOD(addNullImage)
    RUNTIME_METHOD(getDiffuseImage)
    RUNTIME_METHOD(getAmbientImage)
    RUNTIME_METHOD(getDarkImage)
    RUNTIME_CONSTRUCTOR(std::string)
RUNTIME_CLASS_TABLE_END(SpritePlane)

}  // namespace game::render
