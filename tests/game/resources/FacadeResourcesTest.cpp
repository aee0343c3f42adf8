// The facade hands the resource calls on and lists the registries by kind.

#include <gtest/gtest.h>

#include "game/facade/BrenicEngine.h"
#include "resources/ResourcesTestSupport.h"

namespace facade_resources_test {

using game::facade::BrenicEngine;
using game::resources::ResourceHandler;

// Writes a small data folder, loads it through the engine facade and checks that the answers match
// the static resource registries behind it. The index yields the library's name, reading that
// library fills the registries, and the facade then lists them by kind. The last part sets two
// counters directly and shows which state a restart clears and which it keeps.
class FacadeResourcesTest : public resources_test::DataFolderTest {};

TEST_F(FacadeResourcesTest, ReadsListsAndRestarts) {
    writeImage("a.png");
    write("brenic.xml", "<index type=\"x\"><library>lib.xml</library></index>");
    write("lib.xml", "<library><asset type=\"image\">a.png</asset>"
                     "<asset type=\"normal\" name=\"up\" id=\"1\" x=\"0\" y=\"0\" z=\"1\"/>"
                     "<asset type=\"palettelib\" name=\"P\" description=\"Walls\"/>"
                     "<asset type=\"tileset\" name=\"T\"/>"
                     "<asset type=\"tileplane\" name=\"floor\" face=\"up\" lightmodel=\"0\" image=\"a.png\"/>"
                     "</library>");
    const auto libs = BrenicEngine::readIndex("brenic.xml");
    // Ends the test here if the index gave anything else, since the next step takes libs[0].
    ASSERT_EQ(libs, std::vector<std::string>{"lib.xml"});
    BrenicEngine::readAssets(libs[0]);
    EXPECT_EQ(BrenicEngine::listNormals(), std::vector<std::string>{"1: [up] = (0,0,1)"});
    EXPECT_EQ(BrenicEngine::listPaletteDescriptions(), std::vector<std::string>{"Walls"});
    EXPECT_EQ(BrenicEngine::getImageFromResource("a.png"), ResourceHandler::getImageResource("a.png")->image);
    // An unknown name and an absent one both give null instead of failing.
    EXPECT_EQ(BrenicEngine::getImageFromResource("b.png"), nullptr);
    EXPECT_EQ(BrenicEngine::getImageFromResource(std::nullopt), nullptr);
    EXPECT_TRUE(ResourceHandler::imageResources.size() == 1u);  // no shared null image made

    const struct {
        const char* kind;
        const char* listed;  // nullptr: no list
    } cases[] = {
        {"image", "[a.png]"},  {"normal", "[1: [up] = (0,0,1)]"}, {"palette", "[P]"},
        {"tileset", "[T]"},    {"text", "[brenic.xml,lib.xml]"},  {"spriteplane", "[]"},
        {"actor", "[]"},       {"sound", "[]"},                    {"map", "[]"},
        {"tileplane", "[floor]"},
        {"Tileset", nullptr},  {"", nullptr},
    };
    for (const auto& c : cases) {
        // A known kind with no entries gives an empty list, an unknown kind gives null. Case
        // counts: "tileset" lists [T] while "Tileset" has no list.
        const runtime::Dynamic listed = BrenicEngine::listResources(c.kind);
        if (!c.listed) {
            EXPECT_TRUE(listed.isNull()) << c.kind;
            continue;
        }
        // Checked apart from the text, because a plain text reading "[]" would pass the comparison
        // below.
        ASSERT_TRUE(listed.isList()) << c.kind;
        EXPECT_EQ(listed.toText(), c.listed) << c.kind;
    }
    ResourceHandler::mapCount = 4;
    ResourceHandler::chunksLoaded = 2;
    EXPECT_EQ(BrenicEngine::mapCount(), 4);
    // Zeroes the map count and empties the tileset registry, but leaves chunksLoaded at the 2 set
    // above.
    BrenicEngine::restart();
    EXPECT_EQ(BrenicEngine::mapCount(), 0);
    EXPECT_EQ(BrenicEngine::chunksLoaded(), 2);
    EXPECT_EQ(BrenicEngine::listResources("tileset").toText(), "[]");
}

}  // namespace facade_resources_test
