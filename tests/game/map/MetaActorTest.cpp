// Meta nodes convert their text by tag; meta actors and placements keep
// their nodes in order; tiles find their meta actor by name.

#include <gtest/gtest.h>

#include <cmath>

#include "game/map/MetaActor.h"
#include "game/player/Flag.h"
#include "game/world/Tile.h"
#include "resources/ResourcesTestSupport.h"

namespace meta_actor_test {

using game::map::MathUtils;
using game::map::MetaActor;
using game::map::MetaNode;
using game::map::PlaceNode;
using game::resources::ResourceHandler;
using runtime::NullableText;

// The tests build nodes, actors, placements and tiles by hand and compare both the resulting
// values and the errors reported. Reports pile up in the fixture, so a test that counts them or
// reads one by position depends on what ran since the last clearErrors(). The meta actor registry
// is static and shared: tiles and the tileset reader can find only what a test has pushed there
// beforehand.
class MetaActorTest : public resources_test::DataFolderTest {};

TEST_F(MetaActorTest, ValuesByTag) {
    // Only the exact text "true" is true. A number is read from its leading part, so "3abc" gives
    // 3, and null text gives 0. Text keeps empty and null apart. An unknown or null tag leaves the
    // value null and reports once.
    const struct {
        NullableText tag, text;
        runtime::Dynamic value;
        bool reported;
    } cases[] = {
        {"boolean", "true", runtime::Dynamic(true), false},
        {"boolean", "True", runtime::Dynamic(false), false},
        {"boolean", "1", runtime::Dynamic(false), false},
        {"boolean", std::nullopt, runtime::Dynamic(false), false},
        {"number", "12.5", runtime::Dynamic(12.5), false},
        {"number", "3abc", runtime::Dynamic(3.0), false},
        {"number", " 7", runtime::Dynamic(7.0), false},
        {"number", std::nullopt, runtime::Dynamic(0.0), false},
        {"text", "", runtime::Dynamic(std::string()), false},
        {"text", std::nullopt, runtime::Dynamic(), false},
        {"integer", "5", runtime::Dynamic(), true},
        {std::nullopt, "5", runtime::Dynamic(), true},
    };
    for (const auto& c : cases) {
        clearErrors();
        MetaNode n("B", "a", c.tag, c.text);
        EXPECT_EQ(n.value.toText(), c.value.toText()) << c.tag.value_or("null") << " " << c.text.value_or("null");
        // Checked besides the text form, so that a null value cannot pass for a string that prints
        // alike.
        EXPECT_EQ(n.value.isNull(), c.value.isNull());
        EXPECT_EQ(codes().size(), c.reported ? 1u : 0u);
        EXPECT_EQ(n.toVector()->size(), 4u);
    }
    // Text with no leading number gives NaN, unlike null text, which gives 0. NaN equals nothing,
    // itself included, hence isnan.
    MetaNode nan("B", "a", "number", "abc");
    EXPECT_TRUE(std::isnan(nan.value.toFloat()));
    // Empties the list so that the message at index 0 comes from the node made next.
    clearErrors();
    MetaNode bad("B", "a", "integer", "5");
    EXPECT_EQ(messages().at(0), "Data type \"integer\" not supported.");
}

TEST_F(MetaActorTest, PlacementsTakeSectorsAndFlagNodes) {
    auto actor = std::make_shared<MetaActor>("actor", "Door", "door1");
    actor->addNode("Open", "_speed", "number", "2");
    EXPECT_EQ(actor->toNodeVector()->size(), 1u);
    EXPECT_TRUE(actor->behaviors.empty());
    EXPECT_FALSE(actor->event.has_value());

    // Sectors are cut toward zero: "4.9" gives 4 and "-2.5" gives -2. Null, non-numeric text and
    // 1e20, which is beyond 32 bits, all give 0, and each entry keeps its position.
    PlaceNode p(actor, 1, 2, 3, {"3", "4.9", "-2.5", std::nullopt, "x", "1e20"});
    EXPECT_EQ(p.sectors, (std::vector<std::int32_t>{3, 4, -2, 0, 0, 0}));
    p.addNode("Own", "_a", "text", "mine");
    auto flag = game::player::Flag::create("door1", 1, 2, 3);
    flag->addNode("F", "_x", "boolean", "true");
    flag->addNode("F", "_y", "text", "y");
    p.addNodesFromFlag(flag);
    ASSERT_EQ(p.metaNodes.size(), 3u);
    EXPECT_EQ(p.metaNodes[0]->behavior, NullableText("Own"));
    EXPECT_EQ(p.metaNodes[1], flag->metaNodes[0]);  // shared, not copied
    // The change is made through the flag and read through the placement: its own node is row 0,
    // so the flag's second node is row 2, with the value in column 3.
    flag->metaNodes[1]->value = runtime::Dynamic("changed");
    EXPECT_EQ((*(*p.toNodeVector())[2].list())[3].toText(), "changed");
    // A null flag adds nothing.
    p.addNodesFromFlag(nullptr);
    EXPECT_EQ(p.metaNodes.size(), 3u);
}

TEST(MathUtilsRanges, BetweenAndStrictlyBetween) {
    const double nan = std::nan("");
    // The low bound counts for between but not for strictlyBetween. Reversed bounds are not
    // swapped, so 7 in 10..5 is false, and NaN as value or bound gives false.
    const struct {
        double x, low, high;
        bool between, strictly;
    } cases[] = {
        {5, 5, 10, true, false}, {7, 5, 10, true, true}, {11, 5, 10, false, false},
        {7, 10, 5, false, false}, {nan, 0, 1, false, false}, {0.5, nan, 1, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MathUtils::between(c.x, c.low, c.high), c.between) << c.x;
        EXPECT_EQ(MathUtils::strictlyBetween(c.x, c.low, c.high), c.strictly) << c.x;
    }
}

TEST_F(MetaActorTest, TilesFindTheirMetaActor) {
    auto door = std::make_shared<MetaActor>("actor", "Door", "door");
    // A nameless actor ahead of the door: the lookup has to get past it, and the listing shows it
    // as an empty string.
    ResourceHandler::metaActors.push_back(std::make_shared<MetaActor>("actor", "X", std::nullopt));
    ResourceHandler::metaActors.push_back(door);
    EXPECT_EQ(ResourceHandler::getMetaActor("door"), door);
    EXPECT_EQ(ResourceHandler::listMetaActors(), (std::vector<std::string>{"", "door"}));

    game::world::Tile t(9);
    t.setAsset("door");
    EXPECT_EQ(t.asset, door);
    // An empty or null name is reported but keeps the current asset, whereas an unknown name, as
    // below, clears it.
    t.setAsset("");
    t.setAsset(std::nullopt);
    EXPECT_EQ(t.asset, door);
    EXPECT_EQ(codes(), (std::vector<std::string>{"TI01", "TI01"}));
    EXPECT_EQ(messages().at(0), "No or null assetname in tile declaration ID=9.");
    t.setAsset("window");
    EXPECT_EQ(t.asset, nullptr);
    // Index 2, because the two TI01 reports are still in the list.
    EXPECT_EQ(messages().at(2), "No asset with name \"window\" in tile declaration ID=9.");

    // the tileset reader links an actor tile's template
    readLibrary("<asset type=\"tileset\" name=\"T\"><tile id=\"1\" type=\"actor\" asset=\"door\"/></asset>");
    ASSERT_NE(ResourceHandler::getTileset("T"), nullptr);
    EXPECT_EQ(ResourceHandler::getTileset("T")->tiles[0]->asset, door);
    // The restart empties the registry, though the local pointer still holds the door.
    ResourceHandler::restart();
    EXPECT_EQ(ResourceHandler::getMetaActor("door"), nullptr);
}

}  // namespace meta_actor_test
