// The reader of object templates: attributes and their defaults, the
// children (description, statistics, animations), the reports that refuse
// a template, the tiles that name one, and the item card.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "com/corvex/Data.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/utils/Assets.h"
#include "com/corvex/utils/ByteArray.h"
#include "com/corvex/utils/LazyStringMap.h"
#include "game/actors/YAStateAnimation.h"
#include "game/actors/YObjectData.h"
#include "game/map/MetaActor.h"
#include "game/world/Tile.h"
#include "resources/ResourcesTestSupport.h"

namespace {

using game::actors::YObjectData;
using game::resources::ResourceHandler;
using Strings = std::vector<std::string>;

// Feeds small XML libraries to the resource reader and checks the object templates, tiles and item
// cards that come out, together with the report codes collected on the way. The tests go through
// read, which empties the reports and the object registry, parses one library and looks a template
// up by name. The state behind this is static: the registries of ResourceHandler, the engine's
// Data instance and the asset cache. SetUp therefore puts a minimal engine in place after the base
// fixture is ready, and TearDown removes it before the base fixture goes.
struct ObjectReaderTest : resources_test::DataFolderTest {
    void SetUp() override {
        DataFolderTest::SetUp();
        // The game data holds one engine actor type, "Chest Actor".
        // The registry stands without reading any file: it only asks that
        // the game file be there.
        com::corvex::utils::Assets::modifiedAssetCache = std::make_shared<runtime::TextMap>();
        com::corvex::utils::Assets::updateAsset(
            "assets/data/game.tdx", "BINARY",
            std::make_shared<com::corvex::utils::ByteArray>(std::vector<std::uint8_t>{1}), nullptr);
        auto data = std::make_shared<com::corvex::Data>();
        com::corvex::Data::instance = data;
        // The map by number stays empty, since the tests name their actor type by text. Only the
        // map by name below gets an entry.
        data->resources =
            std::make_shared<com::corvex::utils::LazyIntMap>(std::make_shared<runtime::IntMap>(), nullptr);
        data->resourceMap =
            std::make_shared<com::corvex::utils::LazyStringMap>(std::make_shared<runtime::TextMap>(), nullptr);
        chestType = std::make_shared<com::corvex::models::actor::ActorType>(4, -1, "Chest Actor", 3, 0, nullptr,
                                                                            nullptr, 2, false, true, true);
        // The same pointer is kept in chestType, so a test can check that a template attribute
        // leads to this very actor type and not to a copy.
        data->resourceMap->set("Chest Actor", runtime::Dynamic(chestType));
    }
    /// Reads one library of object assets (and whatever else it holds).
    std::shared_ptr<YObjectData> read(const std::string& assets, const std::string& name = "Thing") {
        // Both are emptied first, so that a template left by an earlier read is not returned when
        // the new one is refused. The other registries keep their content, and the tests on icons
        // and shared pictures rely on that.
        clearErrors();
        ResourceHandler::objects.clear();
        readLibrary("<library>" + assets + "</library>");
        return ResourceHandler::getObject(name);
    }
    void TearDown() override {
        com::corvex::Data::instance = nullptr;
        com::corvex::utils::Assets::modifiedAssetCache = std::make_shared<runtime::TextMap>();
        DataFolderTest::TearDown();
    }
    std::shared_ptr<com::corvex::models::actor::ActorType> chestType;
};

TEST_F(ObjectReaderTest, AttributesTakeTheirFormsAndDefaults) {
    auto bare = read("<asset type=\"object\" name=\"Thing\"/>");
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(codes().empty());
    // The display name falls back to the asset's name, the type and subtype to "generic", and the
    // display type to an empty text instead of an absent value.
    EXPECT_EQ(bare->displayName, std::optional<std::string>("Thing"));
    EXPECT_EQ(bare->typeName, std::optional<std::string>("generic"));
    EXPECT_EQ(bare->subtypename, std::optional<std::string>("generic"));
    EXPECT_EQ(bare->displayType, std::optional<std::string>(""));
    EXPECT_EQ(bare->gold, 0);
    EXPECT_FALSE(bare->usesanim || bare->canSave || bare->stacks || bare->psuedo);
    EXPECT_EQ(bare->object, nullptr);
    EXPECT_EQ(bare->icon, nullptr);
    EXPECT_EQ(bare->actorTemplate, nullptr);
    // Attributes without a default stay absent, so "not given" can be told from an empty text.
    EXPECT_FALSE(bare->actions.has_value() || bare->description.has_value() || bare->yatname.has_value());
    EXPECT_TRUE(bare->statistics.empty() && bare->animations.empty() && bare->states.empty());

    auto full = read(
        "<asset type=\"object\" name=\"Thing\" yatname=\"box\" template=\"Chest Actor\" displaytype=\"loot\" "
        "displayname=\"A Thing\" canSave=\"True\" psuedo=\"true\" stacks=\"true\" actions=\"take,open\" "
        "states=\"open,closed\" typename=\"chest\" subtypename=\"big\" gold=\"99.9\"/>");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->yatname, std::optional<std::string>("box"));
    EXPECT_EQ(full->actorTemplate, chestType);
    EXPECT_EQ(full->displayType, std::optional<std::string>("loot"));
    EXPECT_EQ(full->displayName, std::optional<std::string>("A Thing"));
    EXPECT_FALSE(full->canSave);  // only "true" is true
    EXPECT_TRUE(full->psuedo && full->stacks);
    EXPECT_EQ(full->actions, std::optional<std::string>("take,open"));
    EXPECT_EQ(full->states, (Strings{"open", "closed"}));
    EXPECT_TRUE(full->isType("chest"));
    EXPECT_EQ(full->subtypename, std::optional<std::string>("big"));
    // The fraction is cut, not rounded: 99.9 gives 99.
    EXPECT_EQ(full->gold, 99);

    // Gold takes the leading number and cuts it toward zero: "-3.7" gives -3, " 12abc" skips the
    // blank and stops at the "a", and "2.9e1" gives 29. Text without a number gives the smallest
    // 32-bit value. States are split at the commas without trimming or dropping pieces: "" gives
    // one empty piece, "a,,b" three and "," two.
    const struct {
        const char* gold;
        std::int32_t value;
        const char* states;
        Strings pieces;
    } numbers[] = {{"-3.7", -3, "", {""}},
                   {"gold", std::numeric_limits<std::int32_t>::min(), "a,,b", {"a", "", "b"}},
                   {" 12abc", 12, " x", {" x"}},
                   {"2.9e1", 29, ",", {"", ""}}};
    for (const auto& n : numbers) {
        auto t = read(std::string("<asset type=\"object\" name=\"Thing\" gold=\"") + n.gold + "\" states=\"" +
                      n.states + "\"/>");
        ASSERT_NE(t, nullptr) << n.gold;
        EXPECT_EQ(t->gold, n.value) << n.gold;
        EXPECT_EQ(t->states, n.pieces) << n.states;
    }
}

TEST_F(ObjectReaderTest, ChildrenFillTheTemplateAndAnyReportRefusesIt) {
    auto t = read(
        "<asset type=\"object\" name=\"Thing\"><description>old</description>"
        "<statistic name=\"Fuel\" value=\"12\"/><statistic name=\"Secret\" value=\"x\" hidden=\"true\"/>"
        "<statistic name=\"Fuel\" value=\"3\" hidden=\"no\"/><description>new</description></asset>");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(t->description, std::optional<std::string>("new"));
    // Statistics of the same name are not merged. Fuel, Secret and Fuel make three entries in
    // document order, whereas the second description replaces the first.
    ASSERT_EQ(t->statistics.size(), 3u);
    EXPECT_EQ(t->getStatisticValue(std::string("Fuel")), runtime::Dynamic("12"));  // the first, as text
    EXPECT_TRUE(t->getStatisticValue(std::string("Fuel")).isText());
    EXPECT_FALSE(t->statistics[0]->hidden);
    EXPECT_TRUE(t->statistics[1]->hidden);
    EXPECT_FALSE(t->statistics[2]->hidden);

    // Each row holds an asset, the codes it must give and whether the template is registered all
    // the same. An unknown picture (OB00, OB01) leaves it registered, the other rows refuse it.
    // With both asset and icon unknown only OB00 comes, so the icon goes unreported after the
    // asset has failed. The animation rows add one attribute at a time, which shows the order of
    // the checks: animdir, state, directions, frames, times.
    const struct {
        const char* asset;
        Strings codes;
        bool registered;
    } cases[] = {
        {"<asset type=\"object\"/>", {"RH66"}, false},
        {"<asset type=\"object\" name=\"Thing\" asset=\"nobody\" icon=\"noicon\"/>", {"OB00"}, true},
        {"<asset type=\"object\" name=\"Thing\" icon=\"noicon\"/>", {"OB01"}, true},
        {"<asset type=\"object\" name=\"Thing\" template=\"Nothing\"/>", {"RHE7"}, false},
        {"<asset type=\"object\" name=\"Thing\"><statistic value=\"1\"/></asset>", {"RH73"}, false},
        {"<asset type=\"object\" name=\"Thing\"><statistic name=\"a\"/></asset>", {"RH74"}, false},
        {"<asset type=\"object\" name=\"Thing\"><animation state=\"s\"/></asset>", {"RHEH"}, false},
        {"<asset type=\"object\" name=\"Thing\" animdir=\"a/\"><animation/></asset>", {"RHER"}, false},
        {"<asset type=\"object\" name=\"Thing\" animdir=\"a/\"><animation state=\"s\"/></asset>", {"RHES"}, false},
        {"<asset type=\"object\" name=\"Thing\" animdir=\"a/\"><animation state=\"s\" directions=\"1\"/></asset>",
         {"RHET"},
         false},
        {"<asset type=\"object\" name=\"Thing\" animdir=\"a/\">"
         "<animation state=\"s\" directions=\"1\" frames=\"1\"/></asset>",
         {"RHEU"},
         false},
        {"<asset type=\"object\" name=\"Thing\"><statistic name=\"a\" value=\"1\"/><colour/>"
         "<statistic value=\"2\"/></asset>",
         {"RH68"},
         false},
        // A description must hold its text.
        {"<asset type=\"object\" name=\"Thing\"><description/></asset>", {"RH0F"}, false},
        {"<asset type=\"object\" name=\"Thing\"><description><b>x</b></description></asset>", {"RH0F"}, false},
    };
    for (const auto& c : cases) {
        auto r = read(c.asset);
        // The whole list is compared, so a second report fails the row. In the "colour" row
        // reading must stop at the unknown child, or the nameless statistic after it would add
        // RH73.
        EXPECT_EQ(codes(), c.codes) << c.asset;
        EXPECT_EQ(r != nullptr, c.registered) << c.asset;
        if (c.codes == Strings{"RH68"}) {
            EXPECT_EQ(messages()[0], "In file \"lib.xml\", no such element as \"colour\" for object \"Thing\".");
        }
        // A template that survives its report holds null for the pictures that were not found.
        if (r) {
            EXPECT_EQ(r->object, nullptr);
            EXPECT_EQ(r->icon, nullptr);
        }
    }
}

TEST_F(ObjectReaderTest, AnimationsLoadTheirFramesPerDirection) {
    // A frame's file name joins the folder, the state, the direction code and the frame number:
    // "anim/", "walk", 9 and 1 give anim/walk-9-1.png. Nothing is written for "open" and "shut".
    for (const char* f : {"anim/walk-2-0.png", "anim/walk-2-1.png", "anim/walk-9-0.png", "anim/walk-9-1.png"})
        writeImage(f);
    auto t = read(
        "<asset type=\"object\" name=\"Thing\" animdir=\"anim/\">"
        "<animation state=\"walk\" directions=\"2,9\" frames=\"2\" times=\"3,4.9\" loops=\"true\"/>"
        "<animation state=\"open\" directions=\"6,5\" frames=\"3\" times=\"1,1\" loops=\"1\"/>"
        "<animation state=\"shut\" directions=\"4\" frames=\"1\" times=\"2\"/></asset>");
    // Unlike the faults in the table of the test before, the three reports below do not refuse the
    // template. All three animations are kept, "open" without frames and "shut" with one frame.
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->usesanim);
    // The count mismatch of "open" is reported once per direction; code 5
    // names no direction but the mismatch comes first; the missing picture
    // of "shut" is the image resource's own report.
    EXPECT_EQ(codes(), (Strings{"YS00", "YS00", "RH05"}));
    ASSERT_EQ(t->animations.size(), 3u);
    auto walk = t->animations.at("walk");
    EXPECT_TRUE(walk->looping);
    const auto frames = walk->directionArray(9);
    ASSERT_EQ(frames.size(), 2u);
    // Times go to the frames by position: 3 to the first, and 4.9, cut to 4, to the second.
    EXPECT_EQ(frames[0]->expiry, 3);
    EXPECT_EQ(frames[1]->expiry, 4);
    EXPECT_EQ(frames[1]->image->fileName, "anim/walk-9-1.png");
    EXPECT_NE(frames[1]->image->image, nullptr);
    // The codes 2 and 9 fill slots 1 and 7, so a direction code is not its index in directions.
    // Use directionArray to look up by code.
    EXPECT_EQ(walk->directions[7]->frames.size(), 2u);
    EXPECT_EQ(walk->directions[1]->frames.size(), 2u);
    // A direction the animation does not list gives an empty array.
    EXPECT_TRUE(walk->directionArray(1).empty());
    EXPECT_FALSE(t->animations.at("open")->looping);  // only "true" loops
    EXPECT_TRUE(t->animations.at("open")->directionArray(6).empty());
    auto shut = t->animations.at("shut")->directionArray(4);
    ASSERT_EQ(shut.size(), 1u);
    EXPECT_EQ(shut[0]->image->image, nullptr);  // a frame without a picture
    // A picture shared by two frames is one image resource.
    auto again = read(
        "<asset type=\"object\" name=\"Thing\" animdir=\"./anim/\">"
        "<animation state=\"walk\" directions=\"2\" frames=\"1\" times=\"5\"/></asset>");
    ASSERT_NE(again, nullptr);
    // The second read emptied the objects but not the images, and walk still holds the first
    // template's frames. Equal pointers show that "./anim/" and "anim/" lead to the same image
    // resource.
    EXPECT_EQ(again->animations.at("walk")->directionArray(2).at(0)->image, walk->directionArray(2).at(0)->image);
}

TEST_F(ObjectReaderTest, ObjectTilesTakeTheirTemplate) {
    read("<asset type=\"object\" name=\"Lamp\"/>", "Lamp");
    clearErrors();
    // This calls readLibrary directly because read would empty the objects, and the tiles need
    // Lamp to be registered already.
    readLibrary(
        "<library><asset type=\"tileset\" name=\"T\">"
        "<tile id=\"1\" type=\"object\" oid=\"Lamp\"/>"
        "<tile id=\"2\" type=\"object\" oid=\"Candle\"/>"
        "</asset></library>",
        "tiles.xml");
    EXPECT_EQ(codes(), (Strings{"TI09"}));
    EXPECT_EQ(messages(), (Strings{"No object index data with name \"Candle\" in tile declaration ID=2."}));
    auto tileset = ResourceHandler::getTileset(std::string("T"));
    ASSERT_NE(tileset, nullptr);
    // This must stop the test on failure, since the lines below index the first two tiles.
    ASSERT_GE(tileset->tiles.size(), 2u);
    EXPECT_EQ(tileset->tiles[0]->objectIndexData, ResourceHandler::getObject(std::string("Lamp")));
    // An unknown object name costs the tile only its template. The tile and its tileset are still
    // registered.
    EXPECT_EQ(tileset->tiles[1]->objectIndexData, nullptr);
}

TEST_F(ObjectReaderTest, TheItemCardListsTheTemplate) {
    // The icon has to be registered before the object that names it. The read that follows leaves
    // icons alone.
    readLibrary(
        "<library><asset type=\"icon\" name=\"LampIcon\" template=\"Card Actor\"/></library>", "icons.xml");
    auto t = read(
        "<asset type=\"object\" name=\"Lamp\" icon=\"LampIcon\" actions=\"equip\" typename=\"light\" "
        "displayname=\"Oil Lamp\"><description>Bright.</description>"
        "<statistic name=\"Fuel\" value=\"80\"/><statistic name=\"Max Fuel\" value=\"100\" hidden=\"true\"/>"
        "</asset><asset type=\"object\" name=\"Rock\"/>",
        "Lamp");
    ASSERT_NE(t, nullptr);
    // An unknown name gives a null list, not an empty one.
    EXPECT_EQ(ResourceHandler::objectDataAsList(std::string("Nothing")), nullptr);
    auto card = ResourceHandler::objectDataAsList(std::string("Lamp"));
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->size(), 12u);
    // The expected entries stand by position: name, icon, the icon's template and so on. The null
    // pointer at index 8 marks the list of statistics, which is checked by itself below.
    const char* texts[] = {"Lamp", "LampIcon", "Card Actor", "1", "Bright.", "equip", "light", "false", nullptr,
                           "Oil Lamp", "null", "false"};
    for (std::size_t i = 0; i < 12; ++i)
        if (texts[i]) { EXPECT_EQ((*card)[i].toText(), texts[i]) << i; }
    auto stats = (*card)[8].list();
    ASSERT_NE(stats, nullptr);
    ASSERT_EQ(stats->size(), 2u);
    // A statistic is written as name, value and hidden flag. A hidden one is still on the card, so
    // whoever shows the card must look at the flag.
    EXPECT_EQ((*stats)[1].toText(), "[Max Fuel,100,true]");
    // Without an icon the card's icon entries are null.
    auto rock = ResourceHandler::objectDataAsList(std::string("Rock"));
    EXPECT_TRUE((*rock)[1].isNull() && (*rock)[2].isNull());
    EXPECT_EQ(ResourceHandler::listObjects(), (Strings{"Lamp", "Rock"}));
}

}  // namespace
