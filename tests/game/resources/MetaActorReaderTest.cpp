// The reader of actor templates: required attributes, redefinitions updated
// in place, behaviour lists, value nodes and their image references.

#include <gtest/gtest.h>

#include "game/map/MetaActor.h"
#include "resources/ResourcesTestSupport.h"

namespace meta_actor_reader_test {

using game::resources::ResourceHandler;

// Fixture for tests that feed asset XML to the reader and then compare the error codes, the stored
// meta actor and the recorded names.
class MetaActorReaderTest : public resources_test::DataFolderTest {
protected:
    // Flattens the nodes, in stored order, to behavior.attribute=value so a whole actor compares
    // as one list. An unset optional prints as "null", which keeps it apart from the literal
    // "none" that the reader stores for a missing attribute, as in the "none.none=v" row.
    std::vector<std::string> nodeTexts(const game::map::MetaActor& m) {
        std::vector<std::string> out;
        for (const auto& n : m.metaNodes)
            out.push_back(n->behavior.value_or("null") + "." + n->attribute.value_or("null") + "=" + n->value.toText());
        return out;
    }
};

TEST_F(MetaActorReaderTest, RequiredAttributesAndNodes) {
    const struct {
        const char* asset;
        std::vector<std::string> codes;
        std::vector<std::string> nodes;  // of the meta actor "m"; empty codes and no actor when RH10/RH11
    } cases[] = {
        {"<asset type=\"actor\"/>", {"RH10"}, {}},
        {"<asset type=\"actor\" name=\"m\"/>", {"RH10"}, {}},
        {"<asset type=\"actor\" template=\"T\"/>", {"RH11"}, {}},
        {"<asset type=\"icon\" template=\"T\" name=\"m\"><text behavior=\"B\" attribute=\"a\">v</text></asset>",
         {},
         {"B.a=v"}},
        {"<asset type=\"flag\" template=\"T\" name=\"m\"><text>v</text></asset>", {"RH12", "RH13"}, {"none.none=v"}},
        {"<asset type=\"trigger\" template=\"T\" name=\"m\"><text behavior=\"B\" attribute=\"a\">1</text><number/>"
         "<text behavior=\"B\" attribute=\"b\">2</text></asset>",
         {"RH69"},
         {"B.a=1"}},
        {"<asset type=\"actor\" template=\"T\" name=\"m\"><text behavior=\"B\" attribute=\"a\">door.png</text>"
         "<text behavior=\"B\" attribute=\"b\">gone.png</text><text behavior=\"B\" attribute=\"c\">GONE.PNG</text>"
         "</asset>",
         {"RH14"},
         {"B.a=door.png", "B.b=", "B.c=GONE.PNG"}},
        // a node without text, or with elements inside, ends the asset
        {"<asset type=\"actor\" template=\"T\" name=\"m\"><text behavior=\"B\" attribute=\"a\">1</text>"
         "<text behavior=\"B\" attribute=\"b\"/><text behavior=\"B\" attribute=\"c\">3</text></asset>",
         {"RH0F"},
         {"B.a=1"}},
    };
    for (const auto& c : cases) {
        clearErrors();
        // Each row reuses the name "m". Without a restart, a row would update the actor left by
        // the row before and its nodes would pile up.
        ResourceHandler::restart();
        // Must come before the read: door.png keeps its value because it is declared, while
        // gone.png raises RH14 and leaves an empty value. GONE.PNG in capitals passes through as
        // plain text.
        declareImages({"door.png"});
        readLibrary(c.asset);
        EXPECT_EQ(codes(), c.codes) << c.asset;
        auto m = ResourceHandler::getMetaActor("m");
        // Only these two codes mean that no actor was made. After RH12, RH13, RH14, RH69 or RH0F
        // the actor exists, with the nodes read before any node that ended the asset.
        if (!c.codes.empty() && (c.codes[0] == "RH10" || c.codes[0] == "RH11")) {
            EXPECT_EQ(m, nullptr) << c.asset;
            EXPECT_TRUE(latest().empty());
            continue;
        }
        // A fatal check, since the next line dereferences m; a failure here also skips the
        // remaining rows.
        ASSERT_NE(m, nullptr) << c.asset;
        EXPECT_EQ(nodeTexts(*m), c.nodes) << c.asset;
        EXPECT_EQ(latest(), std::vector<std::string>{"m"});
    }
}

TEST_F(MetaActorReaderTest, ARedefinitionUpdatesInPlace) {
    readLibrary("<library><asset type=\"actor\" template=\"Door\" name=\"d\" behaviors=\"Open, Close,,x\" "
                "event=\"ready\"><text behavior=\"B\" attribute=\"a\">1</text></asset>"
                "<asset type=\"actor\" template=\"Other\" name=\"e\"/>"
                "<asset type=\"structure\" template=\"Gate\" name=\"d\"><text behavior=\"B\" attribute=\"b\">2</text>"
                "</asset></library>");
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(traces, std::vector<std::string>{"Overwriting named resource: d"});
    // The second "d" keeps its first place in the list, ahead of "e", whereas latest() below gains
    // an entry for each definition read.
    EXPECT_EQ(ResourceHandler::listMetaActors(), (std::vector<std::string>{"d", "e"}));
    auto d = ResourceHandler::getMetaActor("d");
    EXPECT_EQ(d->templateName, std::optional<std::string>("Gate"));
    EXPECT_EQ(d->type, std::optional<std::string>("structure"));
    // The split is on commas alone: the space before Close stays, and the double comma yields an
    // empty entry.
    EXPECT_EQ(d->behaviors, (std::vector<std::string>{"Open", " Close", "", "x"}));
    // The second definition gives neither event nor behaviors, so both survive from the first; its
    // nodes are appended.
    EXPECT_EQ(d->event, std::optional<std::string>("ready"));
    EXPECT_EQ(nodeTexts(*d), (std::vector<std::string>{"B.a=1", "B.b=2"}));
    EXPECT_EQ(latest(), (std::vector<std::string>{"d", "e", "d"}));
    EXPECT_EQ(d->metaNodes[0]->tag, std::optional<std::string>("text"));
}

}  // namespace meta_actor_reader_test
