// Readers of normal planes, tile planes and sprite planes.

#include <memory>
#include <string>

#include "game/facade/BrenicIsometric.h"
#include "game/iso/FaceData.h"
#include "game/render/SpritePlane.h"
#include "game/resources/ReaderSupport.h"
#include "game/resources/ResourceHandler.h"
#include "game/resources/XmlElement.h"
#include "game/world/TilePlane.h"

namespace game::resources {

namespace {

using detail::report;

using detail::in;

}  // namespace

// All five attributes are required and checked one after another. The first one missing ends the
// reading with its own code, so an element gives at most one report and then registers nothing. A
// null element is passed over without a report.
void ResourceHandler::readFaceData(const std::string& file, const std::shared_ptr<XmlElement>& x) {
    if (!x) return;
    auto name = x->att("name");
    if (!name) return report("RH95", in(file) + "name not specified for normal plane.");
    auto id = x->att("id");
    if (!id) return report("RH96", in(file) + "id not specified for normal plane.");
    auto nx = x->att("x");
    if (!nx) return report("RH97", in(file) + "x not specified for normal plane.");
    auto ny = x->att("y");
    if (!ny) return report("RH98", in(file) + "y not specified for normal plane.");
    auto nz = x->att("z");
    if (!nz) return report("RH99", in(file) + "z not specified for normal plane.");
    // The id is truncated toward zero, so "2.9" becomes 2. The three components keep their
    // fractions and are not scaled to unit length here.
    auto face = std::make_shared<iso::FaceData>(detail::integer(*id), *name, detail::number(*nx),
                                                detail::number(*ny), detail::number(*nz));
    // No check can end the reading from here on, so the face is registered before its offsets are
    // known: the registry shares the object and sees both assignments below. An absent offset
    // leaves the field as FaceData made it.
    faceDatas.push_back(face);
    if (auto v = x->att("xoffset")) face->normalXOffset = detail::number(*v);
    if (auto v = x->att("yoffset")) face->normalYOffset = detail::number(*v);
}

// The face is looked up during this call, so the normal must have been read before any tile plane
// that names it. A report up to the lightmodel check leaves no plane behind.
void ResourceHandler::readTilePlane(const std::string& file, const std::shared_ptr<XmlElement>& x) {
    if (!x) return;
    auto name = x->att("name");
    if (!name) return report("RH78", in(file) + "name not specified for tileplane.");
    const std::string q = "\"" + *name + "\".";
    auto faceName = x->att("face");
    if (!faceName) return report("RH79", in(file) + "face not specified for tileplane " + q);
    auto normal = getNormalByName(*faceName);
    if (!normal)
        return report("RH92", in(file) + "face \"" + *faceName + "\" is not valid in tileplane " + q);
    auto model = x->att("lightmodel");
    if (!model) return report("RH80", in(file) + "lightmodel not specified for tileplane " + q);
    const std::int32_t lightModel = detail::integer(*model);

    auto plane = world::TilePlane::create(*name, normal->id, lightModel);
    // The plane is in the registry from here on, whatever the switch below finds. With its image
    // or prefix missing, or with an unsupported light model, it can still be looked up by name and
    // has its normal and offsets, but no image from this reader.
    tileplanes.push_back(plane);
    plane->normal = normal;
    // These are the face's own offsets, which readFaceData has filled by now. The plane's separate
    // xOffset and yOffset come from its own attributes and are not added to them.
    plane->normalXOffset = normal->normalXOffset;
    plane->normalYOffset = normal->normalYOffset;
    if (auto v = x->att("xoffset")) plane->xOffset = detail::number(*v);
    if (auto v = x->att("yoffset")) plane->yOffset = detail::number(*v);

    switch (lightModel) {
        case 0: {
            auto image = x->att("image");
            if (!image) return report("RH83", in(file) + "image not specified for tileplane " + q);
            plane->addImage(*image);
            break;
        }
        // Five pictures, one per level: the prefix "wall" gives "wall-L0.png" up to "wall-L4.png".
        case 11: {
            auto prefix = x->att("prefix");
            if (!prefix) return report("RHAS", in(file) + "prefix not specified for tileplane " + q);
            for (int level = 0; level <= 4; ++level)
                plane->safeAddImage(*prefix + "-L" + std::to_string(level) + ".png");
            break;
        }
        // Each slot adds exactly one entry, an absent one a null image, so that a picture's
        // position tells its slot. With only "ambient" given, the entries are null, ambient, null.
        case 17:
            for (const char* slot : {"diffuse", "ambient", "dark"}) {
                if (auto image = x->att(slot)) plane->addImage(*image);
                else plane->addNullImage();
            }
            break;
        // Both ends count, so this makes 33 pictures: the prefix "wall" gives "wall0.png" up to
        // "wall32.png", with no separator and no zero padding.
        case 32: {
            auto prefix = x->att("prefix");
            if (!prefix) return report("RH82", in(file) + "prefix not specified for tileplane " + q);
            for (int n = 0; n <= 32; ++n) plane->addImage(*prefix + std::to_string(n) + ".png");
            break;
        }
        default:
            return report("RH81", in(file) + "unsupported lightmodel specified for tileplane " + q);
    }
}

// The name alone is enough to register a sprite plane. Each later report therefore leaves it in
// the registry, with the fields not yet reached as create made them, whereas a tile plane needs
// its face and light model first.
void ResourceHandler::readSpritePlane(const std::string& file, const std::shared_ptr<XmlElement>& x) {
    if (!x) return;
    auto name = x->att("name");
    if (!name) return report("RHAE", in(file) + "name not specified for sprite plane.");
    const std::string q = "\"" + *name + "\"";
    auto plane = render::SpritePlane::create(*name);
    spritePlanes.push_back(plane);

    auto length = x->att("gridlength");
    if (!length) return report("RHAF", in(file) + "gridlength not specified for sprite plane " + q);
    plane->gridLength = detail::number(*length);
    auto height = x->att("gridheight");
    if (!height) return report("RHAG", in(file) + "gridheight not specified for sprite plane " + q);
    plane->gridHeight = detail::number(*height);
    auto model = x->att("lightmodel");
    if (!model) return report("RHAH", in(file) + "lightmodel not specified for sprite plane " + q + ".");
    plane->lightModel = detail::integer(*model);
    if (auto v = x->att("xoffset")) plane->xOffset = detail::number(*v);
    if (auto v = x->att("yoffset")) plane->yOffset = detail::number(*v);

    switch (plane->lightModel) {
        case 0: {
            auto image = x->att("image");
            if (!image) return report("RHAJ", in(file) + "image not specified for sprite plane " + q + ".");
            plane->addImage(*image);
            break;
        }
        case 11: {
            auto prefix = x->att("prefix");
            if (!prefix) return report("RHBK", in(file) + "prefix not specified for sprite plane " + q + ".");
            for (int level = 0; level <= 4; ++level) plane->addImage(*prefix + "-L" + std::to_string(level) + ".png");
            break;
        }
        // The order diffuse, ambient, dark is fixed by this list and not by the order of the
        // attributes in the file. Absent slots keep their place as null images.
        case 17:
            for (const char* slot : {"diffuse", "ambient", "dark"}) {
                if (auto image = x->att(slot)) plane->addImage(*image);
                else plane->addNullImage();
            }
            break;
        case 32: {
            auto prefix = x->att("prefix");
            if (!prefix) return report("RHAK", in(file) + "prefix not specified for sprite plane " + q + ".");
            for (int n = 0; n <= 32; ++n) plane->addImage(*prefix + std::to_string(n) + ".png");
            break;
        }
        default:
            return report("RHAI", in(file) + "unsupported lightmodel specified for sprite plane " + q + ".");
    }
}

}  // namespace game::resources
