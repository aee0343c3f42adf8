// The master index, library files and the asset dispatch, with files that
// are empty, missing, not well formed or hostile.

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/resources/XmlElement.h"
#include "game/world/Tile.h"
#include "resources/ResourcesTestSupport.h"

namespace definition_files_test {

using game::resources::ResourceHandler;

class DefinitionFilesTest : public resources_test::DataFolderTest {};

// The document of a parse as its text, or "(none)".
std::string printed(const std::shared_ptr<game::resources::XmlElement>& x) {
    if (!x) return "(none)";
    std::ostringstream out;
    x->node().print(out, "", pugi::format_raw);
    return out.str();
}

TEST_F(DefinitionFilesTest, ParseDataDropsLineBreaksAndTabsBeforeParsing) {
    write("a.xml", "<ro\not a=\"x\ty\r\nz\">\n\t <b> c\td </b></root>");
    auto x = ResourceHandler::parseData("a.xml");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->name(), "root");
    EXPECT_EQ(x->att("a"), std::optional<std::string>("xyz"));
    auto children = x->elements();
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0]->innerData(), std::optional<std::string>(" cd "));
}

TEST_F(DefinitionFilesTest, AttributesWrittenOnePerLineReadOnceLineEndsAreGone) {
    // Attributes separated only by a line end or a tab run together once
    // those are dropped; they still read, and nothing else is touched.
    const struct {
        const char* text;
        const char* a;
        const char* b;
        const char* inner;
    } cases[] = {
        {"<r a=\"1\"\n\tb=\"2\"/>", "1", "2", ""},
        {"<r a=\"1\"\tb='2'>t</r>", "1", "2", "t"},
        {"<r a='x>y'\r\nb=\"\"/>", "x>y", "", ""},
        {"<r a=\"1\"b=\"2\"></r>", "1", "2", ""},                        // already together in the file
        {"<r a=\"1\" b=\"2\"><!--x=\"1\"y=\"2\"--></r>", "1", "2", ""},  // comments untouched
        {"<r a=\"1\" b=\"2\"><![CDATA[\"p\"q=\"r\"]]></r>", "1", "2", "\"p\"q=\"r\""},
        {"<?xml version=\"1.0\"?><r a=\"1\"\nb=\"2\">\"s\"t</r>", "1", "2", "\"s\"t"},
        {"<r a=\"1\" b=\"2\">it's \"x\"y</r>", "1", "2", "it's \"x\"y"},  // quotes of text only
        {"<r a='1' b=\"2\">\n\t</r>", "1", "2", ""},
    };
    for (const auto& c : cases) {
        clearErrors();
        write("a.xml", c.text);
        ResourceHandler::restart();
        auto x = ResourceHandler::parseData("a.xml");
        ASSERT_NE(x, nullptr) << c.text;
        EXPECT_TRUE(codes().empty()) << c.text;
        EXPECT_EQ(x->att("a"), std::optional<std::string>(c.a)) << c.text;
        EXPECT_EQ(x->att("b"), std::optional<std::string>(c.b)) << c.text;
        EXPECT_EQ(x->innerData().value_or(""), c.inner) << c.text;
    }
    // The children's tags are separated as the root's; a text ending in a
    // bare "<" is refused, not read past its end.
    clearErrors();
    write("a.xml", "<r a=\"1\"\nb=\"2\"><c d='3'\ne=\"4\"/><c d=\"5\"\te='6'></c></r>");
    ResourceHandler::restart();
    auto parent = ResourceHandler::parseData("a.xml");
    ASSERT_NE(parent, nullptr);
    const auto kids = parent->elements();
    ASSERT_EQ(kids.size(), 2u);
    EXPECT_EQ(kids[0]->att("e"), std::optional<std::string>("4"));
    EXPECT_EQ(kids[1]->att("d"), std::optional<std::string>("5"));
    EXPECT_EQ(kids[1]->att("e"), std::optional<std::string>("6"));
    EXPECT_TRUE(codes().empty());
    write("a.xml", "<r a=\"1\"b=\"2\"/><");
    ResourceHandler::restart();
    EXPECT_EQ(ResourceHandler::parseData("a.xml"), nullptr);
    EXPECT_EQ(codes(), std::vector<std::string>{"RH0E"});
    // An element name at a line end joins the first attribute's name.
    clearErrors();
    write("a.xml", "<r\n\ta=\"1\"/>");
    ResourceHandler::restart();
    EXPECT_EQ(ResourceHandler::parseData("a.xml"), nullptr);
    EXPECT_EQ(codes(), std::vector<std::string>{"RH0E"});
    // A library written one attribute per line dispatches its assets.
    clearErrors();
    ResourceHandler::restart();
    readLibrary("<library>\n<asset type=\"tileset\"\n\tname=\"A\"\n/>\n</library>");
    EXPECT_TRUE(codes().empty());
    EXPECT_NE(ResourceHandler::getTileset("A"), nullptr);
}

// A stored text is parsed as it stands first and separated only when pugixml
// refuses it: every definition file of the games, the fixtures and the fuzz
// seeds gives the document the separating walk gives, and so do the texts
// whose attributes run together.
TEST(StoredDefinitionText, ParsesAsTheSeparatingWalkDoes) {
    auto withoutLineEnds = [](std::string t) {
        std::erase_if(t, [](char c) { return c == '\n' || c == '\r' || c == '\t'; });
        return t;
    };
    std::vector<std::string> texts = {"<r a=\"1\"\nb=\"2\"><c d='3'\te=\"4\"/></r>", "<r a=\"1\"b=\"2\"/><",
                                      "<r\n\ta=\"1\"/>", "<!-- x=\"1\"y=\"2\" --><r/>", "<r>x=\"1\"y</r>",
                                      // runs of line ends and tabs, first, last and within values
                                      "\r\n\t\t<r\r\n\t\ta=\"1\n\t\r2\"\t\t/>\n\n", "<r>\t\t\n\r</r>\t",
                                      "\n\n\t\r", "<r a=\"x\r\ry\" b=\"\t\"/>\r",
                                      // line ends and tabs written as character references, in
                                      // values and in text, beside written ones
                                      "<r a=\"x&#13;&#10;y&#9;z\" b='&#xD;&#xA;\r\n&#x9;'>p&#13;&#10;q&#13;\r</r>",
                                      "<r a=\"&amp;#10;&#38;#13;\">&#13;<![CDATA[&#13;\r]]>&#10;</r>"};
    // Runs of every length from 1 to 20 at every place of a few lines, so
    // that they start, end and lie across every place of the 16-byte blocks
    // the text is copied by, and text of fewer bytes than a block.
    for (std::size_t at = 0; at < 40; ++at)
        for (std::size_t run = 1; run <= 20; run += 1 + run / 4) {
            std::string t = "<r a=\"0123456789\"><s b=\"abcdefghijklmnop\"/>qrstuvwxyz</r>";
            t.insert(std::min(at, t.size()), std::string(run, "\n\t\r"[(at + run) % 3]).replace(0, 1, "\n"));
            texts.push_back(std::move(t));
        }
    for (std::size_t n = 0; n < 18; ++n) texts.push_back("<r/>" + std::string(n, n % 2 ? '\t' : ' ') + "\n");
    const char* root = std::getenv("BRENIC_SOURCE_DIR");
    const std::filesystem::path source = root ? root : ".";
    for (const char* dir : {"isogame/data", "tests/game", "fuzz"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(source / dir))
            if (entry.is_regular_file() && entry.path().extension() == ".xml") {
                std::ifstream in(entry.path(), std::ios::binary);
                texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
    EXPECT_GT(texts.size(), 25u);
    for (const auto& text : texts) {
        std::string storedError, walkedError;
        const auto stored = game::resources::XmlElement::parseStored(text, &storedError);
        const auto walked = game::resources::XmlElement::parse(withoutLineEnds(text), &walkedError);
        EXPECT_EQ(printed(stored), printed(walked)) << text.substr(0, 200);
        EXPECT_EQ(storedError, walkedError) << text.substr(0, 200);
        // The text beside the document is the one parsed, as the parse left
        // it: the stored text without its line ends and tabs (or, where its
        // attributes ran together, with the blanks put between them), some
        // bytes made zeros, a name ended by one (the values and text that
        // hold a character reference are decoded in it).
        if (!stored) continue;
        const game::resources::SourceText& source = stored->source();
        ASSERT_NE(source.parsed, nullptr) << text.substr(0, 200);
        const std::string parsed = withoutLineEnds(text);
        if (source.size == parsed.size() && parsed.find('&') == std::string::npos)
            for (std::size_t i = 0; i < parsed.size(); ++i)
                if (source.parsed[i] != parsed[i]) {
                    ASSERT_EQ(source.parsed[i], '\0') << i << " " << text.substr(0, 200);
                }
        const std::size_t nameLength = std::strlen(stored->node().name());
        EXPECT_EQ(source.from(stored->node().name()).substr(0, nameLength + 1),
                  std::string(stored->node().name()) + '\0')
            << text.substr(0, 200);
    }
}

// A file read now is made the parse's text piece by piece as it is read: it
// gives the document and the refusal that its whole text gives, when the
// pieces end inside a run of line ends and tabs, inside a tag or a value,
// and when its attributes run together (read again, separated, from the
// registered text); a file read a second time gives them again.
TEST_F(DefinitionFilesTest, AFileReadInPiecesParsesAsItsWholeText) {
    // Rows of cells, each on its own line behind tabs, shifted so that the
    // pieces of 64 kB end at every place of a line.
    auto library = [](std::size_t shift, const std::string& between) {
        std::string t = "<library>" + std::string(shift, ' ') + "\r\n";
        for (int i = 0; t.size() < 200000; ++i)
            t += "\t\t<asset type=\"text\"" + between + "name=\"n" + std::to_string(i) + "\" a=\"x\ty\"/>\n";
        return t + "</library>";
    };
    std::vector<std::string> texts;
    for (std::size_t shift = 0; shift < 64; shift += 7) texts.push_back(library(shift, " "));
    texts.push_back(library(3, "\n\t"));           // attributes run together once the line ends are out
    texts.push_back(library(5, " ") + "<");          // refused, past the first pieces
    texts.push_back(library(9, " ").insert(150000, "<a b=1/>"));
    for (const auto& text : texts) {
        std::string error;
        const std::string expected = printed(game::resources::XmlElement::parseStored(text, &error));
        write("big.xml", text);
        ResourceHandler::restart();
        for (const char* reading : {"read now", "registered"}) {
            clearErrors();
            EXPECT_EQ(printed(ResourceHandler::parseData("big.xml")), expected) << reading;
            const std::vector<std::string> refusal = {"File \"big.xml\" is not well-formed XML: " + error + "."};
            EXPECT_EQ(messages(), error.empty() ? std::vector<std::string>() : refusal) << reading;
        }
    }
}

TEST_F(DefinitionFilesTest, FilesWithoutUsableContentGiveNoElement) {
    const struct {
        const char* text;
        const char* code;
    } cases[] = {
        {"", "RH01"},
        {"\r\n\t\n", "RH01"},
        {"<a><b></a>", "RH0E"},                  // mismatched tags
        {"<a x=1/>", "RH0E"},                    // unquoted attribute
        {"<a>", "RH0E"},                         // never closed
        {"<a>\xc3</b>", "RH0E"},
        {"<", "RH0E"},
        {"just text", "RH0E"},                   // no element at all
        {"<!-- only a comment -->", "RH0E"},
    };
    for (const auto& c : cases) {
        clearErrors();
        write("f.xml", c.text);
        ResourceHandler::restart();  // the file is read afresh
        EXPECT_EQ(ResourceHandler::parseData("f.xml"), nullptr) << c.text;
        EXPECT_EQ(codes(), std::vector<std::string>{c.code}) << c.text;
        EXPECT_TRUE(ResourceHandler::readIndex("f.xml").empty());
        ResourceHandler::readAssets("f.xml");
        EXPECT_TRUE(latest().empty());
    }
    clearErrors();
    EXPECT_EQ(ResourceHandler::parseData("missing.xml"), nullptr);
    EXPECT_EQ(codes(), std::vector<std::string>{"RH01"});
}

TEST_F(DefinitionFilesTest, DeeplyNestedAndLargeFilesDoNotCrash) {
    std::string deep;
    for (int i = 0; i < 20000; ++i) deep += "<a>";
    for (int i = 0; i < 20000; ++i) deep += "</a>";
    write("deep.xml", "<library><asset type=\"tileset\" name=\"T\">" + deep + "</asset></library>");
    ResourceHandler::readAssets("deep.xml");
    EXPECT_EQ(codes(), std::vector<std::string>{"RH32"});
    EXPECT_TRUE(ResourceHandler::tilesets.empty());
}

TEST_F(DefinitionFilesTest, IndexListsLibrariesAndReportsForeignChildren) {
    const struct {
        const char* text;
        std::vector<std::string> libraries;
        std::vector<std::string> codes;
    } cases[] = {
        {"<index type=\"x\"/>", {}, {}},
        {"<index type=\"\"><library>a.xml</library><other/><library>b.xml</library></index>",
         {"a.xml", "b.xml"},
         {"RH0A"}},
        {"<index><library>a.xml</library></index>", {}, {"RH00"}},
        {"<index type=\"x\"><library> a.xml</library><library>sub/\nb.xml</library></index>",
         {" a.xml", "sub/b.xml"},
         {}},
        // a library element that holds no text, or elements beside it
        {"<index type=\"x\"><library/><library>a<b/></library><library>c.xml</library></index>",
         {"c.xml"},
         {"RH0F", "RH0F"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        clearErrors();
        const std::string file = "index" + std::to_string(++n) + ".xml";
        write(file, c.text);
        EXPECT_EQ(ResourceHandler::readIndex(file), c.libraries) << c.text;
        EXPECT_EQ(codes(), c.codes) << c.text;
    }
    EXPECT_EQ(messages().at(0), "In file \"index5.xml\", element \"library\" holds no file name.");
}

TEST_F(DefinitionFilesTest, AssetDispatchByKindWord) {
    const struct {
        const char* asset;
        std::vector<std::string> codes;
        std::vector<std::string> traces;
    } cases[] = {
        {"<asset type=\"tileset\" name=\"A\"/>", {}, {}},
        {"<asset type=\"Tileset\" name=\"A\"/>", {"RH04"}, {}},
        {"<asset name=\"A\"/>", {"RH03"}, {}},
        {"<asset cancel=\"false\" type=\"tileset\" name=\"A\"/>", {}, {"Notice. Cancel flag set for \"lib.xml.A\"."}},
        {"<asset cancel=\"\"/>", {}, {"Notice. Cancel flag set for unnamed asset in \"lib.xml\"."}},
        // every kind goes to its reader: an NPC type without its fields is
        // refused there
        {"<asset type=\"npc\" name=\"S\"/>", {"RHCM"}, {}},
        // the first sound readies the jukebox
        {"<asset type=\"sound\" name=\"S\"/>", {}, {"Jukebox Initialized"}},
        {"<asset type=\"text\" name=\"T\"/>", {"RH75"}, {}},
    };
    for (const auto& c : cases) {
        clearErrors();
        traces.clear();
        ResourceHandler::restart();
        readLibrary(c.asset);
        EXPECT_EQ(codes(), c.codes) << c.asset;
        EXPECT_EQ(traces, c.traces) << c.asset;
    }
    EXPECT_EQ(messages(), std::vector<std::string>{"In file \"lib.xml\", no file specified found for \"asset\"."});
}

TEST_F(DefinitionFilesTest, LibraryReadsItsAssetsInOrderAndPassesOverOtherChildren) {
    readLibrary("<library><asset type=\"tileset\" name=\"A\"/><note/>text<asset type=\"tileset\" name=\"B\"/>"
                "</library>");
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(latest(), (std::vector<std::string>{"Tileset: A", "Tileset: B"}));
    readLibrary("<other/>", "other.xml");
    EXPECT_EQ(codes(), std::vector<std::string>{"RH02"});
    EXPECT_EQ(messages().at(0), "File \"other.xml\" contains no asset or library declaration. Name=\"other\"");
    EXPECT_TRUE(latest().empty());
}

TEST_F(DefinitionFilesTest, ASecondReadingParsesTheRegisteredTextAgain) {
    readLibrary("<library><asset type=\"tileset\" name=\"A\"/></library>");
    write("lib.xml", "<library/>");  // changed on disk: not read again
    ResourceHandler::readAssets("lib.xml");
    EXPECT_EQ(ResourceHandler::listTilesets(), (std::vector<std::string>{"A", "A"}));
    auto first = ResourceHandler::getTileset("A");
    EXPECT_EQ(first, ResourceHandler::tilesets[0]);
}

TEST_F(DefinitionFilesTest, TextAssetsLoadTheirFile) {
    write("notes.txt", "hello");
    readLibrary("<asset type=\"text\" filename=\"notes.txt\" name=\"ignored\"/>");
    EXPECT_TRUE(ResourceHandler::isTextData("notes.txt"));
    EXPECT_EQ(ResourceHandler::readTextData("notes.txt"), "hello");
}

TEST_F(DefinitionFilesTest, RestartEmptiesTheRegistriesAndKeepsHandedOutLists) {
    readLibrary("<library><asset type=\"tileset\" name=\"A\"/><asset type=\"palettelib\" name=\"P\" "
                "description=\"d\"/></library>");
    runtime::ListPtr before = ResourceHandler::latestAssets;
    ResourceHandler::chunksToLoad = 7;
    ResourceHandler::cIndex = 3;
    ResourceHandler::mapCount = 2;
    ResourceHandler::restart();
    EXPECT_EQ(texts(before), std::vector<std::string>{"Tileset: A"});
    EXPECT_EQ(ResourceHandler::getTileset("A"), nullptr);
    EXPECT_EQ(ResourceHandler::getPalette("P"), nullptr);
    EXPECT_TRUE(ResourceHandler::listTilesets().empty());
    EXPECT_TRUE(ResourceHandler::listTexts().empty());
    EXPECT_TRUE(latest().empty());
    EXPECT_EQ(ResourceHandler::mapCount, 0);
    EXPECT_EQ(ResourceHandler::chunksToLoad, 7);
    EXPECT_EQ(ResourceHandler::cIndex, 3);
}

TEST_F(DefinitionFilesTest, LookupsAreExactAndListingsAreCopies) {
    readLibrary("<library><asset type=\"tileset\" name=\"Door\"/></library>");
    EXPECT_NE(ResourceHandler::getTileset("Door"), nullptr);
    for (const char* other : {"door", " Door", "Door ", ""}) EXPECT_EQ(ResourceHandler::getTileset(other), nullptr);
    EXPECT_EQ(ResourceHandler::getTileset(std::nullopt), nullptr);
    auto list = ResourceHandler::listTilesets();
    list.push_back("more");
    EXPECT_EQ(ResourceHandler::listTilesets().size(), 1u);
}

}  // namespace definition_files_test
