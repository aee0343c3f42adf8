// The current font and the drawn-string cache: texts rendered once into an
// image and reused while they keep being drawn.

#include "com/corvex/config/Config.h"
#include "com/corvex/Engine.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/graphics/fonts/BitmapFont.h"
#include "com/corvex/models/Font.h"
#include "runtime/Statics.h"

namespace com::corvex::graphics {

runtime::TextMapPtr G::drawnStringCache = std::make_shared<runtime::TextMap>();
runtime::ListPtr G::drawnStringCacheKeys = std::make_shared<runtime::List>();
runtime::IntMapPtr G::fontCache;
bool G::drawnStringCacheFull = false;

namespace {

std::shared_ptr<TemporaryImage> gCacheEntry(const std::string& key) {
    if (!G::drawnStringCache) return nullptr;
    auto found = G::drawnStringCache->find(key);
    return found == G::drawnStringCache->end() ? nullptr : found->second.objectAs<TemporaryImage>();
}

// Drops every text not drawn in this frame (whose lifetime has been counted
// down since it was last drawn); the keys keep their order.
void gMakeRoomInStringCache() {
    runtime::List& keys = *G::drawnStringCacheKeys;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string key = keys[i].toText();
        auto entry = gCacheEntry(key);
        if (entry && entry->lifetime >= 5) {
            keys[kept++] = keys[i];
            continue;
        }
        if (entry && entry->img) entry->img->dispose();
        G::drawnStringCache->erase(key);
    }
    keys.resize(kept);
}

}  // namespace

void G::setFont(const std::shared_ptr<models::Font>& f) {
    if (f && f != font) font = f;
}

void G::resetFont() { font = defaultFont; }

std::string G::getCacheKey(const std::string& s, const std::shared_ptr<models::Font>& f, double alpha) {
    const std::int32_t id = f ? f->ID : 0;
    const std::int32_t spacing = f ? f->letterSpacing : 0;
    return s + ":" + std::to_string(id) + ":" + runtime::formatFloat(alpha) + ":" + std::to_string(spacing) + ":" +
           runtime::formatFloat(Engine::SCALE);
}

void G::drawString(const std::string& s, double px, double py) {
    if (!font) {
        font = defaultFont;
        if (defaultFont) defaultFont->fontScale = Engine::SCALE;
    }
    if (!font) return;
    double dx = px * scaleX + x, dy = py * scaleY + y;
    if (cameraShifted()) {
        dx -= Engine::cameraX;
        dy -= Engine::cameraY;
    }
    mtx->identity();
    mtx->translate(dx, dy);

    const std::string key = getCacheKey(s, font, alpha);
    std::shared_ptr<platform::BitmapData> image;
    if (auto entry = gCacheEntry(key)) {
        entry->lifetime = 5;
        image = entry->img;
    } else {
        // A font resource whose glyphs are not loaded has nothing to draw.
        const auto& bitmapFont = font->font;
        if (!bitmapFont) return;
        const std::int32_t w = bitmapFont->getTextWidth(s, font->letterSpacing, font->fontScale);
        const std::int32_t h = runtime::truncateToInt(bitmapFont->getFontHeight() * font->fontScale);
        if (w < 1 || h < 1) return;
        image = std::make_shared<platform::BitmapData>(w, h, true, 0);
        bitmapFont->renderToImg(image, s, 0, alpha, 0, 0, font->letterSpacing, font->fontScale, 0, false);

        if (!drawnStringCache) drawnStringCache = std::make_shared<runtime::TextMap>();
        if (!drawnStringCacheKeys) drawnStringCacheKeys = std::make_shared<runtime::List>();
        if (drawnStringCacheKeys->size() >= drawnStringCacheLimit && !drawnStringCacheFull) {
            gMakeRoomInStringCache();
            drawnStringCacheFull = drawnStringCacheKeys->size() >= drawnStringCacheLimit;
        }
        if (drawnStringCacheKeys->size() < drawnStringCacheLimit) {
            auto entry = std::make_shared<TemporaryImage>();
            entry->img = image;
            entry->lifetime = 5;
            (*drawnStringCache)[key] = runtime::Dynamic(entry);
            drawnStringCacheKeys->push_back(runtime::Dynamic(key));
        }
    }
    if (!image || !graphics) return;
    graphics->beginBitmapFill(image, mtx.get(), false, Config::antialias);
    graphics->drawRect(dx, dy, image->width(), image->height());
    graphics->endFill();
}

void G::visitStringCache() {
    drawnStringCacheFull = false;
    if (!drawnStringCacheKeys) return;
    runtime::List& keys = *drawnStringCacheKeys;
    // From the end: the key moved into a freed slot has been visited already,
    // so every entry counts down once and a removal shifts nothing.
    for (std::size_t i = keys.size(); i-- > 0;) {
        const std::string key = keys[i].toText();
        auto entry = gCacheEntry(key);
        if (entry && --entry->lifetime != 0) continue;
        // Ended, or a key written by name that names no entry.
        if (entry && entry->img) entry->img->dispose();
        if (drawnStringCache) drawnStringCache->erase(key);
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
