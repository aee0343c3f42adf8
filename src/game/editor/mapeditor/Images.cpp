// The map editor's cell images and specials: replacing and attaching the
// image of one view cell, the per-cell accessors by whole-map index, which
// special a cell offers, and a special's data list with its kind's
// defaults.

#include <algorithm>
#include <optional>
#include <string>
#include <typeinfo>

#include "com/corvex/config/Config.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "com/corvex/utils/Utils.h"
#include "game/actors/YObjectData.h"
#include "game/ai/YGraph.h"
#include "game/editor/MapEditor.h"
#include "game/editor/mapeditor/Shared.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/MapNode.h"
#include "game/map/MapSpecial.h"
#include "game/resources/ReaderSupport.h"
#include "game/resources/ResourceHandler.h"
#include "game/world/Tile.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Event.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace game::editor {

using com::corvex::Engine;
using com::corvex::behavior::Script;
using com::corvex::graphics::BitmapWrapper;
using facade::BrenicIsometric;

namespace {

MapEditor::WrapperPtr wrapperAt(const runtime::ListPtr& images, std::int64_t i) {
    if (!images || i < 0 || std::uint64_t(i) >= images->size()) return nullptr;
    return std::dynamic_pointer_cast<BitmapWrapper>((*images)[std::size_t(i)].object());
}

// A display object as a new one is: nothing moved, scaled, turned, hidden,
// renamed, blended, filtered, cropped, masked, cached, tinted or listened
// to. The place (x, y) is the caller's to judge.
bool hasOnlyDefaults(const platform::DisplayObject& o) {
    return o.scaleX() == 1 && o.scaleY() == 1 && o.rotation() == 0 && o.visible() && !o.cacheAsBitmap() &&
           o.name().empty() && o.blendMode() == platform::BlendMode::NORMAL && o.filters().empty() &&
           !o.scrollRect() && !o.mask() && !o.isMask() && o.colorTransform().isIdentity() &&
           !o.hasAnyEventListener();
}

// Whether the wrapper `old`, which `slot` holds, is in everything that shows
// or that any code reads the one a replacement would leave there: a wrapper
// of a new bitmap of `image` in `parent` at the old one's index, placed at
// (x, y) scene units, smoothing as configured. The redraw runs for every
// cell of the view on four layers at each cursor move and the cells nearly
// always show what they showed, so such a wrapper stays. A wrapper that
// anyone else holds or listens on, or that was moved, faded, tinted,
// scaled, filtered, masked or drawn into, is replaced as before.
bool keepsAsIs(const MapEditor::WrapperPtr& old, const runtime::Dynamic& slot, const MapEditor::BitmapPtr& image,
               const platform::DisplayObjectContainer* parent, std::int32_t x, std::int32_t y) {
    if (!old || !parent || old->parent() != parent) return false;
    // The slot, the sublayer and the caller's copy are all that hold it: no
    // script keeps it to look at or change later, and no tween or masked
    // object refers to it.
    if (slot.object().get() != old.get()) return false;
    if (old.use_count() != 3) return false;
    const BitmapWrapper& wrapper = *old;
    const platform::DisplayObjectContainer& container = *parent;
    if (typeid(wrapper) != typeid(BitmapWrapper) || typeid(container) != typeid(platform::Sprite)) return false;
    // Taking a child out of its container and putting one in dispatches
    // these; leaving the child is only the same while nobody listens.
    for (const char* type : {platform::Event::ADDED, platform::Event::REMOVED, platform::Event::ADDED_TO_STAGE,
                             platform::Event::REMOVED_FROM_STAGE})
        if (platform::EventDispatcher::anyListens(type)) return false;
    // A stage reckons the next pointer events against the object the
    // pointer is over or a button went down on; a replaced one is gone.
    if (platform::Stage::anyTracks(old.get())) return false;
    const auto& img = old->img;
    // Held by the wrapper's field and its list of children only.
    if (!img || img.use_count() != 2) return false;
    const platform::Bitmap& picture = *img;
    if (typeid(picture) != typeid(platform::Bitmap)) return false;
    if (old->numChildren() != 1 || old->children().front() != img || img->parent() != old.get()) return false;
    if (!hasOnlyDefaults(*old) || !hasOnlyDefaults(*img)) return false;
    if (!old->mouseEnabled() || old->doubleClickEnabled() || old->tabEnabled() || !old->mouseChildren() ||
        !old->tabChildren() || old->buttonMode() || !old->useHandCursor() || !old->graphics() ||
        !old->graphics()->commands().empty())
        return false;
    const auto& zero = com::corvex::utils::Utils::zero;
    if (old->offsetX != 0 || old->offsetY != 0 || old->cacheParentAnchor != zero || old->tweenProps) return false;
    if (img->bitmapData() != image || img->pixelSnapping() != platform::Bitmap::PixelSnapping::AUTO ||
        img->smoothing() != com::corvex::Config::antialias || img->x() != 0 || img->y() != 0)
        return false;
    // The place as set_imgX / set_imgY compute it for a new wrapper.
    const double imgX = runtime::truncateToInt(x * Engine::SCALE), imgY = runtime::truncateToInt(y * Engine::SCALE);
    const double anchorX = zero ? zero->x : 0.0, anchorY = zero ? zero->y : 0.0;
    return old->imgX == imgX && old->imgY == imgY && old->x() == (0.0 + imgX) * Engine::SCALE - anchorX &&
           old->y() == (0.0 + imgY) * Engine::SCALE - anchorY;
}

// The sublayer attachImageToPsuedoLayer puts the cell (row, column, level) in.
const platform::DisplayObjectContainer* sublayerOf(const std::vector<MapEditor::SpritePtr>& pseudo, std::int32_t l,
                                                   std::int32_t r, std::int32_t c) {
    if (pseudo.empty()) return nullptr;
    const std::int64_t p = std::clamp<std::int64_t>(std::int64_t(l) + r + c, 0, std::int64_t(pseudo.size()) - 1);
    return pseudo[std::size_t(p)].get();
}

// Puts a new wrapper of the image in the slot's place: the old one leaves
// its container, the new one joins the sublayer of (row, column, level) at
// (x, y) and takes the old one's place among its siblings. An old one that
// is already just that stays.
void replaceImage(runtime::List& images, std::size_t i, std::int32_t layerId,
                  const std::vector<MapEditor::SpritePtr>& pseudo, const MapEditor::BitmapPtr& image, std::int32_t x,
                  std::int32_t y, std::int32_t l, std::int32_t r, std::int32_t c) {
    auto old = std::dynamic_pointer_cast<BitmapWrapper>(images[i].object());
    if (keepsAsIs(old, images[i], image, sublayerOf(pseudo, l, r, c), x, y)) return;
    const std::int32_t order = Script::getOrderForImage(old);
    auto wrapper = detail::newWrapper(image);
    Script::removeImage(old);
    images[i] = detail::dyn(wrapper);
    MapEditor::attachImageToPsuedoLayer(wrapper, layerId, pseudo, x, y, l, r, c);
    Script::setOrderForImage(wrapper, order);
}

}  // namespace

void MapEditor::setImageLayer(std::int32_t r, std::int32_t c, std::int32_t l, const runtime::ListPtr& images,
                              const std::vector<SpritePtr>& pseudo, const BitmapPtr& image,
                              const runtime::Dynamic& tag) {
    const std::int64_t vr = std::int64_t(r) - camera_r, vc = std::int64_t(c) - camera_c, vl = std::int64_t(l) - camera_l;
    const std::int64_t i = vr * view_width + vl * view_height * view_width + vc;
    const std::int64_t p = vr + vc + vl;
    const std::size_t length = images ? images->size() : 0;
    if (i < 0 || std::uint64_t(i) >= length) {
        BrenicIsometric::brenicError("ME32", "MAP ARRAY OUT OF BOUND. " + std::to_string(i) + "/" +
                                                 std::to_string(length) + " " + tag.toText());
        return;
    }
    if (p < 0 || std::uint64_t(p) >= pseudo.size()) {
        BrenicIsometric::brenicError("ME33", "LAR ARRAY OUT OF BOUND. " + std::to_string(p) + "/" +
                                                 std::to_string(pseudo.size()) + " " + tag.toText());
        return;
    }
    auto& list = *images;
    auto old = std::dynamic_pointer_cast<BitmapWrapper>(list[std::size_t(i)].object());
    const std::int32_t x = detail::imageX(std::int32_t(vr), std::int32_t(vc));
    const std::int32_t y = detail::imageY(std::int32_t(vr), std::int32_t(vc), std::int32_t(vl));
    const BitmapPtr& shown = image ? image : image_none2;
    if (keepsAsIs(old, list[std::size_t(i)], shown, pseudo[std::size_t(p)].get(), x, y)) return;
    const std::int32_t order = Script::getOrderForImage(old);
    auto wrapper = detail::newWrapper(shown);
    Script::removeImage(old);
    list[std::size_t(i)] = detail::dyn(wrapper);
    if (const auto& layer = pseudo[std::size_t(p)]) layer->addChild(wrapper);
    wrapper->set_imgX(runtime::truncateToInt(x * Engine::SCALE));
    wrapper->set_imgY(runtime::truncateToInt(y * Engine::SCALE));
    wrapper->set_smoothing(com::corvex::Config::antialias);
    Script::setOrderForImage(wrapper, order);
}

void MapEditor::attachImageToPsuedoLayer(const WrapperPtr& image, std::int32_t, const std::vector<SpritePtr>& pseudo,
                                         std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t r,
                                         std::int32_t c) {
    if (!image || pseudo.empty()) return;
    // A cell beyond the sublayers (the per-cell setters pass whole-map
    // cells) goes to the nearest one.
    const std::int64_t p = std::clamp<std::int64_t>(std::int64_t(l) + r + c, 0, std::int64_t(pseudo.size()) - 1);
    if (const auto& layer = pseudo[std::size_t(p)]) layer->addChild(image);
    image->set_imgX(runtime::truncateToInt(x * Engine::SCALE));
    image->set_imgY(runtime::truncateToInt(y * Engine::SCALE));
    image->set_smoothing(com::corvex::Config::antialias);
}

namespace {

// The whole-map cell index r x W + l x W x H + c, in 64 bits.
std::int64_t mapIndex(std::int32_t r, std::int32_t c, std::int32_t l) {
    const auto& m = MapEditor::currentMap;
    if (!m) return -1;
    const std::int64_t W = m->width, H = m->height;
    return std::int64_t(r) * W + std::int64_t(l) * W * H + c;
}

}  // namespace

MapEditor::WrapperPtr MapEditor::imageAtMapLayer(std::int32_t r, std::int32_t c, std::int32_t l) {
    return wrapperAt(drawMap, mapIndex(r, c, l));
}
MapEditor::WrapperPtr MapEditor::imageAtSpriteLayer(std::int32_t r, std::int32_t c, std::int32_t l) {
    return wrapperAt(spriteMap, mapIndex(r, c, l));
}
MapEditor::WrapperPtr MapEditor::imageAtFXLayer(std::int32_t r, std::int32_t c, std::int32_t l) {
    return wrapperAt(fxMap, mapIndex(r, c, l));
}

void MapEditor::setImageAtMapLayer(std::int32_t r, std::int32_t c, std::int32_t l, const TilePtr& tile) {
    if (!currentMap) return;
    auto node = currentMap->nodeAtGrid(r, c, l);
    if ((node ? node->tile : nullptr) == tile) return;
    const std::int64_t i = mapIndex(r, c, l);
    auto old = wrapperAt(drawMap, i);
    if (!old) {
        BrenicIsometric::brenicError("ME31", "drawMap corrupted.");
        return;
    }
    if (!old->visible()) return;
    const BitmapPtr image = !tile ? gridImageM(r, c, l) : l == cursor_l ? tile->editorTile : tile->editorTile2;
    const std::int32_t vr = r - camera_r, vc = c - camera_c, vl = l - camera_l;
    replaceImage(*drawMap, std::size_t(i), mapLayerID, psuedoMapLayers, image, detail::imageX(vr, vc),
                 detail::imageY(vr, vc, vl), l, r, c);
}

void MapEditor::setImageAtSpriteLayer(std::int32_t r, std::int32_t c, std::int32_t l, const BitmapPtr& image) {
    if (!currentMap) return;
    // The view cell's index with the map's sizes, as the editor always had it.
    const std::int64_t i = mapIndex(r - camera_r, c - camera_c, l - camera_l);
    auto old = wrapperAt(spriteMap, i);
    if (!old) {
        BrenicIsometric::brenicError("ME41", "drawMap corrupted.");
        return;
    }
    if (!old->visible()) return;
    replaceImage(*spriteMap, std::size_t(i), spriteLayerID, psuedoSpriteLayers, image ? image : gridImageM(r, c, l),
                 detail::imageX(r, c), detail::imageY(r, c, l), l, r, c);
}

void MapEditor::setImageAtFXLayer(std::int32_t r, std::int32_t c, std::int32_t l, const BitmapPtr& image) {
    if (!currentMap) return;
    const auto& m = *currentMap;
    r = std::clamp(r, 0, std::max(m.height - 1, 0));
    c = std::clamp(c, 0, std::max(m.width - 1, 0));
    l = std::clamp(l, 0, std::max(m.depth - 1, 0));
    const std::int64_t i = mapIndex(r, c, l);
    auto old = wrapperAt(fxMap, i);
    if (!old) {
        BrenicIsometric::brenicError("ME42", "drawMap corrupted.");
        return;
    }
    if (!old->visible()) return;
    replaceImage(*fxMap, std::size_t(i), fxLayerID, psuedofxLayers, image ? image : gridImageM(r, c, l),
                 detail::imageX(r, c), detail::imageY(r, c, l), l, r, c);
}

MapEditor::BitmapPtr MapEditor::gridImageM(std::int32_t, std::int32_t, std::int32_t) { return image_none2; }

std::string MapEditor::canConfigureSprite() {
    auto tile = currentMap ? currentMap->PNTileAtGrid(cursor_r, cursor_c, cursor_l) : nullptr;
    if (!tile) return "nullpnt";
    return tile->specialType;
}

std::string MapEditor::canConfigureTile() {
    auto node = currentMap ? currentMap->nodeAtGrid(cursor_r, cursor_c, cursor_l) : nullptr;
    if (!node) return "nullyg";
    return node->tile ? node->tile->specialType : std::string();
}

namespace {

using Parameters = runtime::List;

// The defaults of a new sprite special of that kind; false for a kind that
// has none.
bool spriteDefaults(const std::string& kind, Parameters& out) {
    if (kind == "chest" || kind == "flag") out = {""};
    else if (kind == "door") out = {"", 0, 0, 1, 0.85, 0, 0, "door-open", "door-close", "closed"};
    else if (kind == "sensor") out = {30, 60, 1500, "", "horn01"};
    else if (kind == "spikes") out = {"", "", -1};
    // A switch moves gates (the only kind a switch is given here): a lever
    // and a door left with their first offers work each other, both of the
    // empty uid.
    else if (kind == "switch") out = {"", "gate", "", ""};
    else return false;
    return true;
}

// The fireball wall's defaults: facing the next row when it is a floor,
// else the next column.
bool tileDefaults(const std::string& kind, std::int32_t r, std::int32_t c, std::int32_t l, Parameters& out) {
    if (kind != "fbwall") return false;
    auto next = MapEditor::currentMap->nodeAtGrid(r + 1, c, l);
    const bool floor = next && ai::YGraphNode::isFloorType(next->nodeType);
    if (floor) out = {1.25, 0.5, 0.3};
    else out = {0.5, 1.25, 0.3};
    for (const char* t : {"fireball1", "fireball-2", "enter-sector", "exit-sector"}) out.push_back(t);
    for (std::int32_t v : {-1, 150, floor ? 90 : 0, 0}) out.push_back(v);
    return true;
}

runtime::ListPtr dataList(const std::shared_ptr<map::MapSpecial>& sp) {
    using E = MapEditor;
    auto out = std::make_shared<runtime::List>();
    const std::int32_t n = sp->parameters ? std::int32_t(sp->parameters->size()) : 0;
    *out = {detail::dyn(sp), E::cursor_r, E::cursor_c, E::cursor_l, sp->name, sp->tileSpecial, sp->spriteSpecial, n};
    if (sp->parameters) out->insert(out->end(), sp->parameters->begin(), sp->parameters->end());
    return out;
}

// The special of that kind at the cursor, made when asked for; null when
// there is none, when it could not be made (a cell of no sector: the map
// reports it and keeps no such special) or when its kind has no defaults
// (reported as `code`).
runtime::ListPtr specialData(bool create, const runtime::NullableText& kind, bool tile) {
    using E = MapEditor;
    if (!E::currentMap) return nullptr;
    const auto& m = E::currentMap;
    auto sp = tile ? m->mapTileSpecialAt(E::cursor_r, E::cursor_c, E::cursor_l, kind)
                   : m->mapSpriteSpecialAt(E::cursor_r, E::cursor_c, E::cursor_l, kind);
    if (sp) return dataList(sp);
    if (!create) return nullptr;
    sp = map::MapSpecial::create(m, kind, E::cursor_r, E::cursor_c, E::cursor_l);
    if (!sp->sector.lock()) return nullptr;
    sp->tileSpecial = tile;
    sp->spriteSpecial = !tile;
    sp->link();
    const std::string name = kind.value_or("null");
    Parameters defaults;
    const bool known = tile ? tileDefaults(name, E::cursor_r, E::cursor_c, E::cursor_l, defaults)
                            : spriteDefaults(name, defaults);
    if (!known) {
        if (tile) BrenicIsometric::brenicError("ME54", "No tile special " + name + " available in EDMAP.");
        else BrenicIsometric::brenicError("ME51", "No sprite special " + name + " available in EDMAP.");
        return nullptr;
    }
    sp->parameters->insert(sp->parameters->end(), defaults.begin(), defaults.end());
    detail::markEdited();
    return dataList(sp);
}

// Why a chest's list of contents cannot fill it when a game begins: an
// empty list, or a name that is no object of the game (the game would stop
// on it); none when every name is one.
// The game's objects a chest may hold, the first few by name, so that a
// refusal names what the map maker may type.
std::string someObjects() {
    constexpr std::size_t SHOWN = 6;
    std::string out;
    std::size_t named = 0, all = 0;
    for (const auto& o : resources::ResourceHandler::objects) {
        if (!o || !o->name) continue;
        ++all;
        if (named == SHOWN) continue;
        out += (named++ ? ", " : "") + *o->name;
    }
    if (all > named) out += " and " + std::to_string(all - named) + " more";
    return all ? " (objects: " + out + ")" : std::string();
}

std::optional<std::string> refusedContents(const runtime::Dynamic& list) {
    const std::string text = list.toText();
    if (text.empty()) return "name what it holds: objects of the game, separated by \",\"" + someObjects();
    for (const auto& name : resources::detail::splitAtCommas(text))
        if (!resources::ResourceHandler::getObject(name))
            return "there is no object \"" + name + "\" in the game" + someObjects();
    return std::nullopt;
}

bool setSpecialData(const runtime::ListPtr& data) {
    if (!data || data->empty()) return false;
    auto sp = std::dynamic_pointer_cast<map::MapSpecial>((*data)[0].object());
    if (!sp || !sp->parameters) return false;
    const std::int64_t n = data->size() > 7 ? (*data)[7].toInt() : 0;
    const std::int64_t have = std::int64_t(data->size());
    // The list must carry its own count of parameters and every parameter
    // the special has.
    if (have < 8 + n || have < 8 + std::int64_t(sp->parameters->size())) return false;
    if (sp->name == runtime::NullableText("chest") && !sp->parameters->empty())
        if (auto why = refusedContents((*data)[8])) {
            MapEditor::appendAlert("Chest not set: " + *why + ".");
            return false;
        }
    for (std::size_t k = 0; k < sp->parameters->size(); ++k) (*sp->parameters)[k] = (*data)[8 + k];
    detail::markEdited();
    return true;
}

}  // namespace

runtime::ListPtr MapEditor::getSpriteSpecialData(bool create, const runtime::NullableText& kind) {
    return specialData(create, kind, false);
}
runtime::ListPtr MapEditor::getTileSpecialData(bool create, const runtime::NullableText& kind) {
    return specialData(create, kind, true);
}
bool MapEditor::setSpriteSpecialData(const runtime::ListPtr& data) { return setSpecialData(data); }

bool MapEditor::deleteSpecialData(const runtime::ListPtr& data) {
    if (!currentMap || !data || data->empty()) return false;
    auto sp = std::dynamic_pointer_cast<map::MapSpecial>((*data)[0].object());
    if (!sp) return false;
    detail::dropSpecials([&](const map::MapSpecial& s) { return &s == sp.get(); });
    detail::markEdited();
    return true;
}
bool MapEditor::setTileSpecialData(const runtime::ListPtr& data) { return setSpecialData(data); }

}  // namespace game::editor
