#include "com/corvex/models/actor/Sprite.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::actor {

Sprite::Sprite(std::int32_t ID, std::int32_t atlasID, const std::string& name, std::int32_t defaultAnimation,
               bool readableImages)
    : Resource(ID, name, atlasID), defaultAnimation(defaultAnimation), readableImages(readableImages) {}

std::int32_t Sprite::get_width() const { CORVEX_UNBUILT(); }
std::int32_t Sprite::get_height() const { CORVEX_UNBUILT(); }
void Sprite::loadGraphics() { CORVEX_UNBUILT(); }
void Sprite::unloadGraphics() { CORVEX_UNBUILT(); }
void Sprite::reloadGraphics(std::int32_t) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(Sprite, "com.corvex.models.actor.Sprite")
    RUNTIME_FIELD(defaultAnimation)
    RUNTIME_FIELD(animations)
    RUNTIME_FIELD(readableImages)
    RUNTIME_PROPERTY_GETTER(width, get_width)
    RUNTIME_PROPERTY_GETTER(height, get_height)
    RUNTIME_METHOD(get_width)
    RUNTIME_METHOD(get_height)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::int32_t, std::string, std::int32_t, bool)
RUNTIME_CLASS_TABLE_END(Sprite)

}  // namespace com::corvex::models::actor
