// The resource classes answer by name the members that behaviours, the
// facade and the editors reach them by; calls by name reach the registries.

#include "support/ByNameTables.h"

#include <stdexcept>
#include <string>

#include "resources/ResourcesTestSupport.h"

namespace {

// Reaches the resource classes by string in two ways. The table gives a class name, its member
// names in one space-separated string, and a last string that is "create" or empty; the first test
// hands all rows to expectByNameRows. The second test finds ResourceHandler in the runtime class
// registry and calls its static methods by name, on library files written to the fixture's own
// data folder. What those calls load lands in ResourceHandler's static registries, which the
// fixture resets before and after the test.
const ByNameRow resourcesRows[] = {
    {"ResourceHandler", "",
     "metaActors getMetaActor listMetaActors imageResources textResources latestAssets mapCount chunksToLoad chunksLoaded tilesets tileplanes palettelibs "
     "cIndex sIndex dIndex faceDatas nullImage spritePlanes "
     "getPalette getSpritePlaneByName getTilePlane getTileset getNormalByID getNormalByName listImages listPalettes "
     "listPaletteDescriptions listSpritePlanes listTexts listTilePlanes listTilesets listNormals restart "
     "readTextData isTextData readImageData getImageResource readImageNode parseData readIndex readAssets readAsset "
     "readAssetText readFaceData readTilePlane readSpritePlane readPaletteLib readTileset readMetaActor resetStatics "
     "sounds getSound listSounds readSound games getGame listGames readGame"},
    {"game.resources.TextResource", "fileName text", "create"},
    {"game.resources.Palette", "name description tiles addTile", "create"},
    {"game.resources.XmlElement", "name has att elements elementsNamed innerData", ""},
    {"game.player.ImageResource", "fileName image pixels makePixels darken", "create"},
    {"game.iso.FaceData", "normalX normalY normalZ normalXOffset normalYOffset id name", ""},
    {"game.render.SpritePlane",
     "name gridLength gridHeight xOffset yOffset lightModel casts_shadow images addImage addNullImage "
     "getDiffuseImage getAmbientImage getDarkImage",
     "create"},
};

TEST(ResourcesByName, TheResourceClassesAnswerTheirMembers) { expectByNameRows(resourcesRows); }

class ResourcesByNameCalls : public resources_test::DataFolderTest {
protected:
    // Looks the class up again on each use and throws when it is absent, so that a lost
    // registration fails the test with a message instead of a null dereference.
    static const runtime::ClassInfo& handler() {
        const runtime::ClassInfo* c = runtime::classes::find("ResourceHandler");
        if (!c) throw std::runtime_error("ResourceHandler is not registered");
        return *c;
    }
    // Static methods take no receiver, hence the null first argument; the arguments travel as one
    // list of Dynamic values.
    static runtime::Dynamic call(const char* method, const runtime::List& args) {
        const auto* m = handler().findStaticMethod(method);
        if (!m) throw std::runtime_error(std::string("ResourceHandler has no ") + method);
        return m->call(nullptr, args);
    }
};

TEST_F(ResourcesByNameCalls, ReadingByNameFillsTheRegistriesAndTheLatestListIsLive) {
    write("brenic.xml", "<index type=\"master\"><library>a.xml</library></index>");
    write("a.xml", "<library><asset type=\"tileset\" name=\"T\"/></library>");
    const runtime::Dynamic libraries = call("readIndex", {runtime::Dynamic("brenic.xml")});
    ASSERT_TRUE(libraries.isList());
    // The index names one library, so the list has one element, which goes to readAssets just as
    // it came.
    ASSERT_EQ(libraries.list()->size(), 1u);
    call("readAssets", {(*libraries.list())[0]});
    // Comparing the text forms checks the content without asking for the same list object.
    EXPECT_EQ(call("listTilesets", {}).toText(), runtime::Dynamic::newList({runtime::Dynamic("T")}).toText());
    EXPECT_TRUE(call("getTileset", {runtime::Dynamic("T")}).isObject());
    EXPECT_TRUE(call("getTileset", {runtime::Dynamic()}).isNull());
    const auto [found, latestList] = handler().getStaticByName("latestAssets");
    ASSERT_TRUE(found);
    // Here the pointers are compared: a copy with equal entries would fail, since a caller by name
    // must see later additions.
    EXPECT_EQ(latestList.list(), game::resources::ResourceHandler::latestAssets);
    // null written over the list by name keeps it
    (void)handler().setStaticByName("latestAssets", runtime::Dynamic());
    EXPECT_NE(game::resources::ResourceHandler::latestAssets, nullptr);
    // a reader handed no element by name does nothing
    call("readTileset", {runtime::Dynamic("x.xml"), runtime::Dynamic()});
    EXPECT_TRUE(codes().empty());
}

}  // namespace
