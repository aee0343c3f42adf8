// The current font and the drawn-string cache: texts rendered once into an
// image and reused while they keep being drawn.

#include "com/corvex/Unbuilt.h"
#include "com/corvex/graphics/G.h"
#include "runtime/Statics.h"

namespace com::corvex::graphics {

runtime::TextMapPtr G::drawnStringCache = std::make_shared<runtime::TextMap>();
runtime::ListPtr G::drawnStringCacheKeys = std::make_shared<runtime::List>();
runtime::IntMapPtr G::fontCache;
bool G::drawnStringCacheFull = false;

void G::setFont(const std::shared_ptr<models::Font>& f) {
    if (f && f != font) font = f;
}

void G::resetFont() { font = defaultFont; }

void G::drawString(const std::string&, double, double) { CORVEX_UNBUILT(); }
std::string G::getCacheKey(const std::string&, const std::shared_ptr<models::Font>&, double) { CORVEX_UNBUILT(); }

void G::visitStringCache() {
    drawnStringCacheFull = false;
    if (!drawnStringCacheKeys) return;
    runtime::List& keys = *drawnStringCacheKeys;
    // From the end: the key moved into a freed slot has been visited already,
    // so every entry counts down once and a removal shifts nothing.
    for (std::size_t i = keys.size(); i-- > 0;) {
        std::shared_ptr<TemporaryImage> entry;
        auto found = drawnStringCache ? drawnStringCache->find(keys[i].toText()) : runtime::TextMap::iterator();
        if (drawnStringCache && found != drawnStringCache->end()) entry = found->second.objectAs<TemporaryImage>();
        if (entry && --entry->lifetime != 0) continue;
        // Ended, or a key written by name that names no entry.
        if (entry && entry->img) entry->img->dispose();
        if (drawnStringCache && found != drawnStringCache->end()) drawnStringCache->erase(found);
        keys[i] = keys.back();
        keys.pop_back();
    }
}

void G::resetStatics() { fontCache = nullptr; }

// First of the engine classes' resets of a game reload, after the scripting
// interface's: the drawing keeps no reference to the old engine, and its
// string cache outlives the reload as the fonts' store does.
RUNTIME_STATICS_RESET(G, 2)

}  // namespace com::corvex::graphics
