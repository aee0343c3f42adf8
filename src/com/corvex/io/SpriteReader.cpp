#include "com/corvex/io/SpriteReader.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/io/tdx/actortype/TdxAnimation.h"
#include "com/corvex/models/actor/Animation.h"
#include "com/corvex/models/actor/Sprite.h"
#include "com/corvex/models/Resource.h"
#include "runtime/ClassTable.h"
#include "tdx/core/TdxObject.h"

namespace com::corvex::io {

bool SpriteReader::accepts(const std::string&) { CORVEX_UNBUILT(); }
std::shared_ptr<models::Resource> SpriteReader::read(const std::shared_ptr<::tdx::TdxObject>&) { CORVEX_UNBUILT(); }
std::shared_ptr<models::actor::Animation> SpriteReader::readAnimation(
    const std::shared_ptr<io::tdx::actortype::TdxAnimation>&, const std::shared_ptr<models::actor::Sprite>&) {
    CORVEX_UNBUILT();
}
runtime::IntMapPtr SpriteReader::readShapes(const std::shared_ptr<io::tdx::actortype::TdxAnimation>&, std::int32_t,
                                            std::int32_t) {
    CORVEX_UNBUILT();
}
runtime::IntMapPtr SpriteReader::readSimpleShapes(const std::shared_ptr<io::tdx::actortype::TdxAnimation>&,
                                                  std::int32_t, std::int32_t) {
    CORVEX_UNBUILT();
}

RUNTIME_CLASS_TABLE(SpriteReader, "com.corvex.io.SpriteReader")
    RUNTIME_METHOD(readAnimation)
    RUNTIME_METHOD(readShapes)
    RUNTIME_METHOD(readSimpleShapes)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(SpriteReader)

}  // namespace com::corvex::io
