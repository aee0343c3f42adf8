/*
 * Turns a background record into a model whose class depends on its speed. After accepts has
 * matched the type name against the schema's own, read casts the generic record, copies its fields
 * out and builds a ScrollingBackground if either velocity is non-zero, otherwise an
 * ImageBackground. The parallax factors play no part in that choice and are passed to both.
 */
#include "com/corvex/io/BackgroundReader.h"

#include "com/corvex/io/ReaderSupport.h"
#include "com/corvex/io/tdx/TdxBackground.h"
#include "com/corvex/models/background/ImageBackground.h"
#include "com/corvex/models/background/ScrollingBackground.h"
#include "com/corvex/models/Resource.h"
#include "runtime/ClassTable.h"
#include "tdx/core/TdxObject.h"

namespace com::corvex::io {

bool BackgroundReader::accepts(const std::string& type) {
    return type == detail::typeName(io::tdx::TdxBackground::TDX_BACKGROUND);
}

std::shared_ptr<models::Resource> BackgroundReader::read(const std::shared_ptr<::tdx::TdxObject>& record) {
    // The cast gives null for a null record as well as for one of another class, so both end in
    // the null return below.
    auto r = std::dynamic_pointer_cast<io::tdx::TdxBackground>(record);
    if (!r) return nullptr;
    const double xVelocity = r->getXVelocity();
    const double yVelocity = r->getYVelocity();
    const double xParallax = r->getXParallaxFactor();
    const double yParallax = r->getYParallaxFactor();
    const std::int32_t numFrames = r->getNumFrames();
    auto durations = std::make_shared<runtime::List>();
    // With a frame count of 0 or less the list stays empty and the stored durations are not read.
    // Otherwise the values are kept as stored, without the rounding to 10 ms steps that sprite
    // animations get.
    if (numFrames >= 1) durations = detail::readInts(r->getDurations(), [](std::int32_t d) { return d; });
    const bool repeats = r->getRepeats();
    const std::int32_t id = r->getId();
    const std::int32_t atlasID = r->getAtlasID();
    const std::string name = r->getName();
    // A NaN speed counts as moving.
    if (!(xVelocity == 0) || !(yVelocity == 0))
        return std::make_shared<models::background::ScrollingBackground>(id, atlasID, name, durations, xParallax,
                                                                         yParallax, repeats, xVelocity, yVelocity);
    return std::make_shared<models::background::ImageBackground>(id, atlasID, name, durations, xParallax, yParallax,
                                                                 repeats);
}

RUNTIME_CLASS_TABLE(BackgroundReader, "com.corvex.io.BackgroundReader")
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(BackgroundReader)

}  // namespace com::corvex::io
