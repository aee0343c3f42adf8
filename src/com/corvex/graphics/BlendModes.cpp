/*
 * Builds the table from blend-mode names to mode codes once at start-up and shares it as a static
 * map, reachable by name.
 */
#include "com/corvex/graphics/BlendModes.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics {

namespace {

runtime::TextMapPtr blendModesAtStart() {
    using platform::BlendMode;
    auto map = std::make_shared<runtime::TextMap>();
    // Keys come from blendModeName, so the spelling is kept in one place; NORMAL, for example, is
    // stored as code 10.
    for (BlendMode m : {BlendMode::ADD, BlendMode::ALPHA, BlendMode::DARKEN, BlendMode::DIFFERENCE, BlendMode::ERASE,
                        BlendMode::HARDLIGHT, BlendMode::INVERT, BlendMode::LIGHTEN, BlendMode::MULTIPLY,
                        BlendMode::NORMAL, BlendMode::OVERLAY, BlendMode::SCREEN, BlendMode::SUBTRACT})
        (*map)[std::string(platform::blendModeName(m))] = static_cast<std::int32_t>(m);
    return map;
}

}  // namespace

// Runs during static initialisation, so the initialisers of other source files cannot rely on the
// map being filled yet.
runtime::TextMapPtr BlendModes::stringBlendMap = blendModesAtStart();

std::optional<platform::BlendMode> BlendModes::get(const std::string&) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(BlendModes, "com.corvex.graphics.BlendModes")
    RUNTIME_STATIC_FIELD(stringBlendMap)
    RUNTIME_STATIC_METHOD(get)
RUNTIME_CLASS_TABLE_END(BlendModes)

}  // namespace com::corvex::graphics
