#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "com/corvex/io/AbstractReader.h"
#include "runtime/Dynamic.h"

namespace com::corvex::io::tdx::actortype {
class TdxAnimation;
}
namespace com::corvex::models::actor {
class Animation;
class Sprite;
}  // namespace com::corvex::models::actor

namespace com::corvex::io {

/// Reads "TdxSprite" records into a Sprite and its animations.
class SpriteReader : public AbstractReader {
    RUNTIME_CLASS(SpriteReader, AbstractReader)

    bool accepts(const std::string& type) override;
    std::shared_ptr<models::Resource> read(const std::shared_ptr<::tdx::TdxObject>& record) override;
    std::shared_ptr<models::actor::Animation> readAnimation(
        const std::shared_ptr<io::tdx::actortype::TdxAnimation>& record,
        const std::shared_ptr<models::actor::Sprite>& sprite);
    /// Shape ID to B2FixtureDef, for normal physics.
    runtime::IntMapPtr readShapes(const std::shared_ptr<io::tdx::actortype::TdxAnimation>& record,
                                  std::int32_t frameWidth, std::int32_t frameHeight);
    /// Shape ID to Hitbox, for simple collision: one per 4-point polygon.
    runtime::IntMapPtr readSimpleShapes(const std::shared_ptr<io::tdx::actortype::TdxAnimation>& record,
                                        std::int32_t frameWidth, std::int32_t frameHeight);
};

}  // namespace com::corvex::io
