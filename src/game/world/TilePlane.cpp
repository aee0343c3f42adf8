// Tile planes and their per-cell instances.

#include "game/world/TilePlane.h"

#include <cmath>
#include <utility>

#include "game/ai/YGraph.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/FaceData.h"
#include "game/map/MapNode.h"
#include "game/player/ImageResource.h"
#include "game/resources/ResourceHandler.h"
#include "game/world/WallPlane.h"
#include "platform/display/BitmapData.h"
#include "runtime/ClassTable.h"
#include "com/corvex/utils/ToInt32.h"

namespace game::world {

namespace {

// Builds the ordered image list of a tile face and converts its placement for one map cell. Images
// are appended by name, and their positions carry the meaning given by the light model, so
// getDarkImage picks by index. An instance copies the plane's normal when constructed, so the face
// record has to be in place by then; its pixel offsets come later, when setOwner hands the map's
// tile dimensions to convertOffsets.
void report(const char* code, const std::string& message) { facade::BrenicIsometric::brenicError(code, message); }

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// Truncation toward zero of a product that may be out of range or no number.
std::int32_t truncPixels(double v) { return com::corvex::utils::toInt32(std::trunc(v)); }

}  // namespace

TilePlane::TilePlane(std::string name_, std::int32_t face_, std::int32_t lightModel_)
    : name(std::move(name_)), face(face_), lightModel(lightModel_) {}

std::shared_ptr<TilePlane> TilePlane::create(const std::string& name, std::int32_t face, std::int32_t lightModel) {
    return std::make_shared<TilePlane>(name, face, lightModel);
}

// An unknown name leaves no gap: if the first of three names is missing, the second image lands at
// index 0 and the third at index 1.
void TilePlane::addImage(const std::string& imageName) {
    if (auto r = resources::ResourceHandler::getImageResource(imageName)) {
        // Must run before the move below, which leaves r null.
        r->makePixels();
        images.push_back(std::move(r));
    }
}

// Keeps positions aligned where a picture is absent: under model 17, two of these followed by the
// dark image put that image at index 2, where getDarkImage looks for it.
void TilePlane::addNullImage() { images.push_back(resources::ResourceHandler::getImageResource(std::nullopt)); }

void TilePlane::safeAddImage(const std::string& imageName) {
    if (auto r = resources::ResourceHandler::getImageResource(imageName)) {
        r->makePixels();
        images.push_back(std::move(r));
    } else {
        // The report reserves no slot, so later images shift down here just as in addImage.
        report("TP01", "Could not find image " + quoted(imageName) + " to add to tileplane " + quoted(name) + ".");
    }
}

std::shared_ptr<platform::BitmapData> TilePlane::getDarkImage() const {
    // Models 11 and 32 share this check but pass their own pair of codes, so a report tells the
    // model and whether the list was empty or its first entry lacked an image.
    auto firstImage = [&](const char* emptyCode, const char* nullCode) -> std::shared_ptr<platform::BitmapData> {
        if (images.empty()) {
            report(emptyCode, "no images[0] in array tileplane " + quoted(name) + ".");
            return nullptr;
        }
        if (!images[0] || !images[0]->image) {
            report(nullCode, "null images[0] in array tileplane " + quoted(name) + ".");
            return nullptr;
        }
        return images[0]->image;
    };
    switch (lightModel) {
        case 11:
            return firstImage("TP04", "TP05");
        case 17:
            // Index 2 needs at least three entries; two give TP03. A third entry that is null or
            // has no image gives null without a report.
            if (images.size() < 3) {
                report("TP03", "no images[2] in array tileplane " + quoted(name) + ".");
                return nullptr;
            }
            return images[2] ? images[2]->image : nullptr;
        case 32:
            return firstImage("TP06", "TP07");
        default:
            return nullptr;
    }
}

double TilePlane::getNormalX() const { return normal ? normal->normalX : 0.0; }
double TilePlane::getNormalY() const { return normal ? normal->normalY : 0.0; }
double TilePlane::getNormalZ() const { return normal ? normal->normalZ : 0.0; }

// Takes a snapshot: a face record given to the plane later does not reach this instance. A null
// plane leaves the normal at zero and makes convertOffsets do nothing.
TilePlaneInstance::TilePlaneInstance(std::shared_ptr<TilePlane> plane) : index(std::move(plane)) {
    if (index) {
        nx = index->getNormalX();
        ny = index->getNormalY();
        nz = index->getNormalZ();
    }
}

// The node refers to its map weakly, so an expired map locks to null and the offsets keep their
// present values.
void TilePlaneInstance::setOwner(const std::shared_ptr<ai::YGraphNode>& node) {
    const auto map = node ? node->map.lock() : nullptr;
    if (map) convertOffsets(map->tileSize, map->tileDepth);
}

void TilePlaneInstance::convertOffsets(std::int32_t tileSize, std::int32_t tileDepth) {
    if (!index) return;
    // One tile's screen width is two tile sizes: xOffset 0.5 with tileSize 32 gives 32 pixels, and
    // yOffset -0.3 with tileDepth 25 gives -7.5, cut to -7. The plane's own fractions are the
    // source, so repeated calls do not accumulate.
    xOffset = truncPixels(index->xOffset * tileSize * 2.0);
    yOffset = truncPixels(index->yOffset * tileDepth);
    normalXOffset = truncPixels(index->normalXOffset * tileSize * 2.0);
    normalYOffset = truncPixels(index->normalYOffset * tileDepth);
}

RUNTIME_CLASS_TABLE(TilePlane, "game.world.TilePlane")
    RUNTIME_FIELD_KEEP(normal)
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(face)
    RUNTIME_FIELD(lightModel)
    RUNTIME_FIELD(xOffset)
    RUNTIME_FIELD(yOffset)
    RUNTIME_FIELD(normalXOffset)
    RUNTIME_FIELD(normalYOffset)
    RUNTIME_FIELD(images)
    RUNTIME_STATIC_FIELD_READONLY(MODEL_0)
    RUNTIME_STATIC_FIELD_READONLY(MODEL_32)
    RUNTIME_STATIC_FIELD_READONLY(MODEL_YG)
    RUNTIME_STATIC_FIELD_READONLY(MODEL_11)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_METHOD(addImage)
    RUNTIME_METHOD(addNullImage)
    RUNTIME_METHOD(safeAddImage)
    RUNTIME_METHOD(getDarkImage)
    RUNTIME_METHOD(getNormalX)
    RUNTIME_METHOD(getNormalY)
    RUNTIME_METHOD(getNormalZ)
    RUNTIME_CONSTRUCTOR(std::string, std::int32_t, std::int32_t)
RUNTIME_CLASS_TABLE_END(TilePlane)

RUNTIME_CLASS_TABLE(TilePlaneInstance, "game.world.TilePlaneInstance")
    RUNTIME_FIELD_KEEP(index)
    RUNTIME_FIELD(owner)
    RUNTIME_FIELD(wallPlane)
    RUNTIME_FIELD(visible)
    RUNTIME_FIELD(xOffset)
    RUNTIME_FIELD(yOffset)
    RUNTIME_FIELD(normalXOffset)
    RUNTIME_FIELD(normalYOffset)
    RUNTIME_FIELD(didRender)
    RUNTIME_FIELD(nx)
    RUNTIME_FIELD(ny)
    RUNTIME_FIELD(nz)
    RUNTIME_FIELD(vx)
    RUNTIME_FIELD(vy)
    RUNTIME_FIELD(vz)
    RUNTIME_METHOD(setOwner)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<TilePlane>)
RUNTIME_CLASS_TABLE_END(TilePlaneInstance)

}  // namespace game::world
