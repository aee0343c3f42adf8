// Normal planes, tile planes, sprite planes and palettes as the definition
// files give them.

#include <gtest/gtest.h>

#include <cmath>

#include "game/iso/FaceData.h"
#include "game/player/ImageResource.h"
#include "game/render/SpritePlane.h"
#include "game/resources/Palette.h"
#include "game/world/TilePlane.h"
#include "platform/display/BitmapData.h"
#include "resources/ResourcesTestSupport.h"

namespace plane_readers_test {

using game::resources::ResourceHandler;

// Reads normal planes, tile planes, sprite planes and palettes from short XML definitions and
// checks what is registered, which images a plane holds and which codes are reported. A tile plane
// looks up its normal plane by name while being read and copies its number and offsets. Tile and
// sprite planes pick their images, by light model, from those already declared. The order is
// therefore images, normals, planes. Registries and reports are static, so the tests that run a
// table clear what they compare on each turn.
class PlaneReadersTest : public resources_test::DataFolderTest {
protected:
    std::vector<std::string> imageNames(const std::vector<std::shared_ptr<game::player::ImageResource>>& images) {
        std::vector<std::string> out;
        for (const auto& r : images) out.push_back(r ? r->fileName : "<none>");
        return out;
    }
};

TEST_F(PlaneReadersTest, NormalPlanesNeedEveryAttributeInOrder) {
    // Each row but the last leaves out one attribute. The last leaves out all of them and still
    // expects RH95 alone, so reading stops at the first one missing, starting with the name.
    const struct {
        const char* attributes;
        const char* code;
    } cases[] = {
        {"id=\"1\" x=\"0\" y=\"0\" z=\"1\"", "RH95"},
        {"name=\"n\" x=\"0\" y=\"0\" z=\"1\"", "RH96"},
        {"name=\"n\" id=\"1\" y=\"0\" z=\"1\"", "RH97"},
        {"name=\"n\" id=\"1\" x=\"0\" z=\"1\"", "RH98"},
        {"name=\"n\" id=\"1\" x=\"0\" y=\"0\"", "RH99"},
        {"", "RH95"},
    };
    for (const auto& c : cases) {
        clearErrors();
        readLibrary(std::string("<asset type=\"normal\" ") + c.attributes + "/>");
        EXPECT_EQ(codes(), std::vector<std::string>{c.code}) << c.attributes;
    }
    // The loop does not empty this registry, so the check covers all six rows at once.
    EXPECT_TRUE(ResourceHandler::faceDatas.empty());
    EXPECT_EQ(messages().at(0), "In file \"lib.xml\", name not specified for normal plane.");
}

TEST_F(PlaneReadersTest, NormalPlanesAreListedAndFoundExactly) {
    readLibrary("<library><asset type=\"normal\" name=\"wallN\" id=\"3.9\" x=\"0\" y=\"-1\" z=\"0.5\" "
                "xoffset=\"0.25\"/><asset type=\"normal\" name=\"floor\" id=\"1\" x=\"0\" y=\"0\" z=\"1\"/>"
                "<asset type=\"normal\" name=\"wallN\" id=\"7\" x=\"1e-7\" y=\"0.1\" z=\"2\"/></library>");
    // Planes are listed in file order, not by number, and a repeated name is kept. The id 3.9 is
    // cut to 3, and 1e-7 is written with a two-digit exponent.
    EXPECT_EQ(ResourceHandler::listNormals(),
              (std::vector<std::string>{"3: [wallN] = (0,-1,0.5)", "1: [floor] = (0,0,1)", "7: [wallN] = (1e-07,0.1,2)"}));
    // Two planes are called "wallN". The lookup by name gives the first, and the second is reached
    // by its number 7.
    auto n = ResourceHandler::getNormalByName("wallN");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->id, 3);
    EXPECT_EQ(n->normalXOffset, 0.25);
    EXPECT_EQ(n->normalYOffset, 0);
    // Names match by exact case.
    EXPECT_EQ(ResourceHandler::getNormalByName("WallN"), nullptr);
    EXPECT_EQ(ResourceHandler::getNormalByID(1)->name, "floor");
    // The number is searched for and is not an index: plane 7 stands at position 2.
    EXPECT_EQ(ResourceHandler::getNormalByID(7), ResourceHandler::faceDatas[2]);
    EXPECT_EQ(ResourceHandler::getNormalByID(2), nullptr);
}

TEST_F(PlaneReadersTest, TilePlaneImagesFollowTheLightModel) {
    // The "-L" images are declared out of order to show that the plane sorts them by number. The
    // image s33.png lies just past the last number model 32 takes, and the "wallB" images and
    // nope.png are left undeclared.
    declareImages({"wallA-L0.png", "wallA-L2.png", "wallA-L3.png", "wallA-L4.png", "wallA-L1.png", "s0.png",
                   "s5.png", "s32.png", "s33.png", "dark.png", "amb.png", "one.png"});
    readLibrary(
        "<library><asset type=\"normal\" name=\"N\" id=\"4\" x=\"0\" y=\"1\" z=\"0\" xoffset=\"-0.3\" yoffset=\"0.5\"/>"
        "<asset type=\"tileplane\" name=\"m11\" face=\"N\" lightmodel=\"11.7\" prefix=\"wallA\"/>"
        "<asset type=\"tileplane\" name=\"m11gap\" face=\"N\" lightmodel=\"11\" prefix=\"wallB\"/>"
        "<asset type=\"tileplane\" name=\"m32\" face=\"N\" lightmodel=\"32\" prefix=\"s\"/>"
        "<asset type=\"tileplane\" name=\"m17dark\" face=\"N\" lightmodel=\"17\" dark=\"dark.png\"/>"
        "<asset type=\"tileplane\" name=\"m17lost\" face=\"N\" lightmodel=\"17\" diffuse=\"nope.png\" "
        "ambient=\"amb.png\" dark=\"dark.png\"/>"
        "<asset type=\"tileplane\" name=\"m0\" face=\"N\" lightmodel=\"0\" image=\"one.png\" xoffset=\"0.25\"/>"
        "<asset type=\"tileplane\" name=\"m0none\" face=\"N\" lightmodel=\"0\" image=\"nope.png\"/>"
        "</library>");
    // five TP01 for the plane whose images are none of them declared
    EXPECT_EQ(codes(), std::vector<std::string>(5, "TP01"));
    // Model 11 reports each missing image. The gaps in the numbers of model 32 and the undeclared
    // nope.png of models 17 and 0 pass without a report.
    EXPECT_EQ(messages().at(0), "Could not find image \"wallB-L0.png\" to add to tileplane \"m11gap\".");
    // In model 17 an attribute left out and an image not found differ. "m17dark" gets null images
    // for its two absent attributes, so the dark image stays at index 2. "m17lost" names a diffuse
    // image that is not declared, which adds nothing, so the ambient and dark images move up to 0
    // and 1.
    const struct {
        const char* plane;
        std::vector<std::string> images;
    } cases[] = {
        {"m11", {"wallA-L0.png", "wallA-L1.png", "wallA-L2.png", "wallA-L3.png", "wallA-L4.png"}},
        {"m11gap", {}},
        {"m32", {"s0.png", "s5.png", "s32.png"}},
        {"m17dark", {"", "", "dark.png"}},
        {"m17lost", {"amb.png", "dark.png"}},
        {"m0", {"one.png"}},
        {"m0none", {}},
    };
    for (const auto& c : cases) {
        auto p = ResourceHandler::getTilePlane(c.plane);
        ASSERT_NE(p, nullptr) << c.plane;
        EXPECT_EQ(imageNames(p->images), c.images) << c.plane;
        // Number, offsets and direction come from the normal plane "N", so they are the same for
        // all these planes.
        EXPECT_EQ(p->face, 4);
        EXPECT_EQ(p->normalXOffset, -0.3);
        EXPECT_EQ(p->normalYOffset, 0.5);
        EXPECT_EQ(p->getNormalY(), 1.0);
    }
    EXPECT_EQ(ResourceHandler::getTilePlane("m11")->lightModel, 11);
    // A tile plane's own xoffset is kept apart from the one copied from its face, which is -0.3
    // for this same plane.
    EXPECT_EQ(ResourceHandler::getTilePlane("m0")->xOffset, 0.25);
    // the null slots of model 17 are the one shared null image
    auto m17 = ResourceHandler::getTilePlane("m17dark");
    EXPECT_EQ(m17->images[0], ResourceHandler::nullImage);
    EXPECT_EQ(m17->images[1], ResourceHandler::nullImage);
    // an image a plane takes is held once, as its bitmap: no second copy of
    // its pixels beside it
    auto one = ResourceHandler::getTilePlane("m0")->images[0];
    ASSERT_NE(one->image, nullptr);
    EXPECT_TRUE(one->pixels.empty());
    EXPECT_EQ(one, ResourceHandler::getImageResource("one.png"));
}

TEST_F(PlaneReadersTest, TilePlaneRefusals) {
    // The face is registered once, outside the loop. The loop empties only the tile planes, so "N"
    // stays available to each row.
    readLibrary("<asset type=\"normal\" name=\"N\" id=\"1\" x=\"0\" y=\"0\" z=\"1\"/>", "normals.xml");
    // Without a name, a known face or a light model the plane is refused. An unknown model or
    // missing image attributes are reported, but the plane stays registered without images. Face
    // names match by case, so "n" does not find "N". The text "zero" is no number and is reported
    // just like the unknown model 5.
    const struct {
        const char* attributes;
        const char* code;
        bool registered;
    } cases[] = {
        {"face=\"N\" lightmodel=\"0\"", "RH78", false},
        {"name=\"p\" lightmodel=\"0\"", "RH79", false},
        {"name=\"p\" face=\"n\" lightmodel=\"0\"", "RH92", false},
        {"name=\"p\" face=\"N\"", "RH80", false},
        {"name=\"p\" face=\"N\" lightmodel=\"5\"", "RH81", true},
        {"name=\"p\" face=\"N\" lightmodel=\"zero\"", "RH81", true},
        {"name=\"p\" face=\"N\" lightmodel=\"0\"", "RH83", true},
        {"name=\"p\" face=\"N\" lightmodel=\"11\"", "RHAS", true},
        {"name=\"p\" face=\"N\" lightmodel=\"32\"", "RH82", true},
    };
    for (const auto& c : cases) {
        clearErrors();
        ResourceHandler::tileplanes.clear();
        readLibrary(std::string("<asset type=\"tileplane\" ") + c.attributes + "/>");
        EXPECT_EQ(codes(), std::vector<std::string>{c.code}) << c.attributes;
        // The size must hold before the first element is read below.
        ASSERT_EQ(ResourceHandler::tileplanes.size(), c.registered ? 1u : 0u) << c.attributes;
        if (c.registered) { EXPECT_TRUE(ResourceHandler::tileplanes[0]->images.empty()); }
    }
}

TEST_F(PlaneReadersTest, AFaceDefinedLaterIsNotFoundAndOffsetsAreCopiedWhenRead) {
    // Plane "p" stands before its face and "q" after it, in one file. Definitions are resolved in
    // file order with no second pass, so only "p" is reported.
    readLibrary("<library><asset type=\"tileplane\" name=\"p\" face=\"N\" lightmodel=\"17\"/>"
                "<asset type=\"normal\" name=\"N\" id=\"1\" x=\"0\" y=\"0\" z=\"1\" xoffset=\"0.5\"/>"
                "<asset type=\"tileplane\" name=\"q\" face=\"N\" lightmodel=\"17\"/></library>");
    EXPECT_EQ(codes(), std::vector<std::string>{"RH92"});
    EXPECT_EQ(messages().at(0), "In file \"lib.xml\", face \"N\" is not valid in tileplane \"p\".");
    // Changing the face after reading must not reach "q", which holds its own copy of the offset.
    // Code that edits a normal plane has to update the tile planes itself.
    ResourceHandler::getNormalByName("N")->normalXOffset = 9;
    EXPECT_EQ(ResourceHandler::getTilePlane("q")->normalXOffset, 0.5);
}

TEST_F(PlaneReadersTest, DarkImageByLightModel) {
    declareImages({"d0.png", "d2.png"});
    using game::world::TilePlane;
    // Builds a plane without XML. With nullFirst the shared null image takes index 0 and moves the
    // given images up by one.
    auto make = [](int model, std::vector<std::string> images, bool nullFirst = false) {
        auto p = TilePlane::create("p", 1, model);
        if (nullFirst) p->addNullImage();
        for (const auto& i : images) p->addImage(i);
        return p;
    };
    auto d0 = ResourceHandler::getImageResource("d0.png")->image;
    auto d2 = ResourceHandler::getImageResource("d2.png")->image;
    // Model 11 takes its dark image from index 0 and model 17 from index 2: a null image, d0 and
    // d0 give d0, while two images are too few and give TP03. Models 11 and 32 have separate codes
    // for an empty list (TP04, TP06) and for a null image in the slot (TP05, TP07). Models 0 and 5
    // give no dark image and no report.
    const struct {
        std::shared_ptr<TilePlane> plane;
        std::shared_ptr<platform::BitmapData> image;
        std::vector<std::string> codes;
    } cases[] = {
        {make(11, {"d0.png", "d2.png"}), d0, {}},
        {make(11, {}), nullptr, {"TP04"}},
        {make(11, {"d0.png"}, true), nullptr, {"TP05"}},
        {make(17, {"d0.png", "d0.png", "d2.png"}), d2, {}},
        {make(17, {"d0.png", "d2.png"}), nullptr, {"TP03"}},
        {make(17, {"d0.png", "d0.png"}, true), d0, {}},
        {make(32, {}), nullptr, {"TP06"}},
        {make(32, {}, true), nullptr, {"TP07"}},
        {make(32, {"d2.png"}), d2, {}},
        {make(0, {"d0.png"}), nullptr, {}},
        {make(5, {"d0.png"}), nullptr, {}},
    };
    int i = 0;
    for (const auto& c : cases) {
        // The planes were all built with the table, so what is reported after this comes from
        // getDarkImage alone.
        clearErrors();
        EXPECT_EQ(c.plane->getDarkImage(), c.image) << "case " << i;
        EXPECT_EQ(codes(), c.codes) << "case " << i;
        ++i;
    }
}

TEST_F(PlaneReadersTest, TilePlaneInstanceConvertsOffsetsToWholePixels) {
    auto face = std::make_shared<game::iso::FaceData>(2, "wall-left", 0, 1, 0);
    EXPECT_EQ(face->normalXOffset, 0);
    auto plane = game::world::TilePlane::create("p", 2, 0);
    plane->normal = face;
    plane->xOffset = 0.25;
    plane->yOffset = -0.3;
    // The face keeps its own offset of 0. The instance must use the plane's value, or the -19
    // below would be 0.
    plane->normalXOffset = -0.3;
    plane->normalYOffset = 1e300;  // far out of range: no undefined cast
    game::world::TilePlaneInstance inst(plane);
    EXPECT_EQ(inst.ny, 1.0);
    // Horizontal offsets are scaled by twice the first argument: 0.25 * 64 is 16, and -0.3 * 64 is
    // -19.2, cut to -19. The vertical one is scaled by the second argument: -0.3 * 16 is -4.8, cut
    // to -4. Cutting goes toward zero, so negative offsets are not rounded down.
    inst.convertOffsets(32, 16);
    EXPECT_EQ(inst.xOffset, 16);
    EXPECT_EQ(inst.yOffset, -4);
    EXPECT_EQ(inst.normalXOffset, -19);
    // A product that does not fit an integer becomes 0.
    EXPECT_EQ(inst.normalYOffset, 0);
    EXPECT_TRUE(inst.owner.expired());
    // a plane without its face record gives a zero normal
    game::world::TilePlaneInstance bare(game::world::TilePlane::create("q", 0, 0));
    EXPECT_EQ(bare.nx, 0);
    EXPECT_EQ(bare.nz, 0);
}

TEST_F(PlaneReadersTest, SpritePlanesAreRegisteredOnceNamed) {
    declareImages({"st0.png", "stD.png"});
    // The attributes are checked in turn, and the plane is registered as soon as it has a name, so
    // a row shows what was stored when reading stopped. Without gridlength the height stays 0
    // although gridheight is given, and the unknown model 5 is stored and reported. Model 11 with
    // prefix "st" finds none of its images and, unlike a tile plane, reports nothing.
    const struct {
        const char* attributes;
        std::vector<std::string> codes;
        double length, height;
        int model;
        std::vector<std::string> images;
    } cases[] = {
        {"gridlength=\"1\"", {"RHAE"}, 0, 0, 0, {}},
        {"name=\"s\" gridlength=\"1.5\"", {"RHAG"}, 1.5, 0, 0, {}},
        {"name=\"s\" gridheight=\"2\"", {"RHAF"}, 0, 0, 0, {}},
        {"name=\"s\" gridlength=\"1\" gridheight=\"2\"", {"RHAH"}, 1, 2, 0, {}},
        {"name=\"s\" gridlength=\"1\" gridheight=\"2\" lightmodel=\"5\"", {"RHAI"}, 1, 2, 5, {}},
        {"name=\"s\" gridlength=\"1\" gridheight=\"2\" lightmodel=\"0\"", {"RHAJ"}, 1, 2, 0, {}},
        {"name=\"s\" gridlength=\"1\" gridheight=\"2\" lightmodel=\"11\"", {"RHBK"}, 1, 2, 11, {}},
        {"name=\"s\" gridlength=\"1\" gridheight=\"2\" lightmodel=\"32\"", {"RHAK"}, 1, 2, 32, {}},
        {"name=\"s\" gridlength=\"1\" gridheight=\"2\" lightmodel=\"32\" prefix=\"st\"", {}, 1, 2, 32, {"st0.png"}},
        {"name=\"s\" gridlength=\"1\" gridheight=\"2\" lightmodel=\"11\" prefix=\"st\"", {}, 1, 2, 11, {}},
        {"name=\"s\" gridlength=\"1\" gridheight=\"2\" lightmodel=\"17\" dark=\"stD.png\"", {}, 1, 2, 17,
         {"", "", "stD.png"}},
    };
    for (const auto& c : cases) {
        clearErrors();
        // The named rows all use "s", so the registry is emptied to make the lookup find the plane
        // of this row.
        ResourceHandler::spritePlanes.clear();
        readLibrary(std::string("<asset type=\"spriteplane\" ") + c.attributes + "/>");
        EXPECT_EQ(codes(), c.codes) << c.attributes;
        if (c.codes == std::vector<std::string>{"RHAG"}) {
            EXPECT_EQ(messages().at(0), "In file \"lib.xml\", gridheight not specified for sprite plane \"s\"");
        }
        // Without a name nothing is registered, so there are no fields to compare.
        if (c.codes == std::vector<std::string>{"RHAE"}) {
            EXPECT_TRUE(ResourceHandler::spritePlanes.empty());
            continue;
        }
        auto s = ResourceHandler::getSpritePlaneByName("s");
        ASSERT_NE(s, nullptr) << c.attributes;
        EXPECT_EQ(s->gridLength, c.length) << c.attributes;
        EXPECT_EQ(s->gridHeight, c.height) << c.attributes;
        EXPECT_EQ(s->lightModel, c.model) << c.attributes;
        EXPECT_EQ(imageNames(s->images), c.images) << c.attributes;
        EXPECT_FALSE(s->casts_shadow);
    }
}

TEST_F(PlaneReadersTest, SpritePlaneImagesBySlot) {
    declareImages({"a.png", "b.png", "c.png"});
    auto d = [](const char* n) { return ResourceHandler::getImageResource(n)->image; };
    game::render::SpritePlane s("s");
    s.addImage("a.png");
    s.addImage("b.png");
    s.addImage("c.png");
    s.addImage("missing.png");
    // An image that is not declared adds no slot, not even a null one, so four calls leave three
    // images.
    EXPECT_EQ(s.images.size(), 3u);
    // The same three images are read under different models. Model 17 takes diffuse, ambient and
    // dark from indexes 0, 1 and 2, model 32 takes dark from index 0, and model 11 has no diffuse
    // image.
    s.lightModel = 17;
    EXPECT_EQ(s.getDiffuseImage(), d("a.png"));
    EXPECT_EQ(s.getAmbientImage(), d("b.png"));
    EXPECT_EQ(s.getDarkImage(), d("c.png"));
    s.lightModel = 32;
    EXPECT_EQ(s.getDarkImage(), d("a.png"));
    s.lightModel = 11;
    EXPECT_EQ(s.getDiffuseImage(), nullptr);
    // a model 17 plane built by name with fewer slots gives no image
    game::render::SpritePlane thin("t");
    thin.lightModel = 17;
    EXPECT_EQ(thin.getDarkImage(), nullptr);
}

TEST_F(PlaneReadersTest, PaletteLibraries) {
    readLibrary("<library><asset type=\"palettelib\" name=\"walls\" description=\"Stone walls\"/>"
                "<asset type=\"palettelib\" name=\"walls\" description=\"Other\"/>"
                "<asset type=\"palettelib\" name=\"walls\"/>"
                "<asset type=\"palettelib\" description=\"x\"/>"
                "<asset type=\"palettelib\" name=\"floors\"/>"
                "<asset type=\"palettelib\" name=\"doors\" description=\"Stone walls\"/></library>");
    // One report per refused entry, in file order. The third "walls" also lacks a description but
    // gives RHAV, so a duplicate name is noticed before a missing description. "doors" is
    // accepted, since only names have to be unique.
    EXPECT_EQ(codes(), (std::vector<std::string>{"RHAV", "RHAV", "RHAU", "RHAW"}));
    EXPECT_EQ(messages().at(0), "In file \"lib.xml\", palettelib \"walls\" already defined.");
    EXPECT_EQ(ResourceHandler::listPalettes(), (std::vector<std::string>{"walls", "doors"}));
    EXPECT_EQ(ResourceHandler::listPaletteDescriptions(), (std::vector<std::string>{"Stone walls", "Stone walls"}));
    // The first definition stands. The later "Other" does not overwrite it.
    EXPECT_EQ(ResourceHandler::getPalette("walls")->description, "Stone walls");
}

}  // namespace plane_readers_test
