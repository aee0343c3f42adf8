// The readers of game-actor types, NPC types, projectile types and the
// player data: what each attribute sets, the defaults, the refusals with
// their codes (a number that is no finite number or lies beyond 32 bits
// leaves its field as it was), and the reading that a report ends.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/actors/YActorType.h"
#include "game/player/CharacterData.h"
#include "game/player/Consts.h"
#include "game/player/MobileIndexData.h"
#include "game/player/Player.h"
#include "game/player/ProjectileType.h"
#include "TemplateTypes.h"
#include "resources/ResourcesTestSupport.h"

namespace {

using game::actors::YActorType;
using game::player::MobileIndexData;
using game::player::Player;
using game::player::ProjectileType;
using game::resources::ResourceHandler;
using Codes = std::vector<std::string>;

// Feeds short XML assets to the library reader and checks what lands in the registries and in the
// player's statics, together with the report codes in their order. read() forgets earlier reports
// but not earlier definitions, so codes() speaks of the last read alone while the registries grow
// from read to read within a test. The holder makes Rat and Bolt known as engine types, and a
// template such as Unicorn is unknown because it is not among them.
class ActorDefinitionsTest : public resources_test::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        // The engine actor types the definitions name as templates.
        templates = std::make_unique<template_types::Holder>(std::initializer_list<const char*>{"Rat", "Bolt"});
    }
    void TearDown() override {
        templates.reset();
        DataFolderTest::TearDown();
    }
    /// Reads the assets as one library file (errors of earlier reads
    /// forgotten).
    void read(const std::string& assets) {
        clearErrors();
        readLibrary("<library>" + assets + "</library>", "actors.xml");
    }
    std::unique_ptr<template_types::Holder> templates;
};

TEST_F(ActorDefinitionsTest, ActorTypesTakeTheirMeasuresFlagsAndHandlers) {
    read("<asset type=\"yactor\" name=\"hero\" originx=\"0.5\" originy=\"1.25\" offsetx=\"-2\" offsety=\"3\" "
         "radius=\"0.3\" depth=\"1.5\" width=\"1\" height=\"2\" ysm=\"true\" player=\"true\" npc=\"false\" "
         "projectile=\"True\" object=\"true\" stayonbottom=\"true\" sensor=\"true\" "
         "onxycollision=\"spikedamage\" onzcollision=\"spikeskill\"/>"
         "<asset type=\"yactor\" name=\"plain\"/>");
    EXPECT_TRUE(codes().empty());
    const auto t = ResourceHandler::getYActorTypeByName(std::string("hero"));
    ASSERT_NE(t, nullptr);
    const double measures[] = {t->originX, t->originY, t->offsetX, t->offsetY,
                               t->radius,  t->depth,   t->width,   t->height};
    const double want[] = {0.5, 1.25, -2, 3, 0.3, 1.5, 1, 2};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(measures[i], want[i]) << i;
    // Some attributes differ in name from their fields: ysm sets useStateManager, object sets
    // yobject and stayonbottom sets drawBottom.
    EXPECT_TRUE(t->useStateManager && t->player && t->yobject && t->drawBottom && t->sensor);
    EXPECT_FALSE(t->npc);
    EXPECT_FALSE(t->projectile);  // only "true" is true
    EXPECT_EQ(t->onXYCollision, std::optional<std::string>("spikedamage"));
    EXPECT_EQ(t->onZCollision, std::optional<std::string>("spikeskill"));
    const auto p = ResourceHandler::getYActorTypeByName(std::string("plain"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->radius, 0);
    EXPECT_FALSE(p->onXYCollision.has_value());
    EXPECT_EQ(ResourceHandler::listYActorTypes(), (std::vector<std::string>{"hero", "plain"}));

    // No name: refused. Numbers that are none: refused one by one, the
    // rest of the asset read.
    read("<asset type=\"yactor\" radius=\"1\"/>"
         "<asset type=\"yactor\" name=\"odd\" radius=\"nan\" depth=\"1e400\" width=\"wide\" height=\"2\"/>");
    // One RHAQ for the asset without a name, then RHN0 for nan, for 1e400, which is beyond the
    // range of a double, and for the letters. Each costs only its own field, and the height after
    // them is still read.
    EXPECT_EQ(codes(), (Codes{"RHAQ", "RHN0", "RHN0", "RHN0"}));
    const auto odd = ResourceHandler::getYActorTypeByName(std::string("odd"));
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->radius, 0);
    EXPECT_EQ(odd->depth, 0);
    EXPECT_EQ(odd->width, 0);
    EXPECT_EQ(odd->height, 2);
    EXPECT_EQ(ResourceHandler::yActorTypes.size(), 3u);
}

TEST_F(ActorDefinitionsTest, NPCTypesTheirDefaultsNumbersAndFlags) {
    read("<asset type=\"npc\" name=\"rat\" template=\"Rat\"/>");
    // The missing yatname ends the reading, yet the record is registered all the same, so it can
    // be looked up with its defaults.
    EXPECT_EQ(codes(), Codes{"RHCN"});
    auto rat = MobileIndexData::getMobileIndexData(std::string("rat"));
    ASSERT_NE(rat, nullptr);
    EXPECT_FALSE(rat->yatname.has_value());
    EXPECT_FALSE(rat->AIHandler.has_value());
    EXPECT_EQ(rat->maxHP, 20);
    EXPECT_TRUE(rat->gravity);
    EXPECT_EQ(rat->angle_hfov, 80);

    // Numbers lose their fraction towards zero: 12.9 gives 12 and -3.7 gives -3. 3000000000 is
    // above 2147483647 and leaves the default of 20, while -2147483648 still fits. A flag list
    // that begins with a comma sets nothing and makes no report. Gravity is on when the attribute
    // is absent, and "False" turns it off.
    struct Row {
        const char* attributes;
        Codes codes;
        int hp, critical, miss;
        bool gravity, guard, shooter;
    } rows[] = {
        {"hitpoints=\"12.9\" strikestd=\"5\" strikemissstd=\"2\"", {}, 12, 5, 2, true, false, false},
        {"hitpoints=\"-3.7\" gravity=\"False\" flags=\"guard,shooter\"", {}, -3, 0, 0, false, true, true},
        {"hitpoints=\"letters\" flags=\"\"", {"RHN1"}, 20, 0, 0, true, false, false},
        {"hitpoints=\"3000000000\" flags=\",guard\"", {"RHN1"}, 20, 0, 0, true, false, false},
        {"hitpoints=\"-2147483648\" strikestd=\"inf\"", {"RHN1"}, INT32_MIN, 0, 0, true, false, false},
        // A trailing comma names an empty flag: refused after "guard".
        {"flags=\"guard,\"", {"RHEV"}, 20, 0, 0, true, true, false},
        {"flags=\"guard,coward\"", {"RHEV"}, 20, 0, 0, true, true, false},
    };
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.attributes);
        // Each row needs a fresh name, because a name already registered is refused with MD00 and
        // keeps its first record.
        const std::string name = "npc" + std::to_string(n++);
        // template, yatname, aihandler and states are all given, since leaving one out ends the
        // reading with a code of its own, which would mix with the codes the row expects.
        read("<asset type=\"npc\" name=\"" + name +
             "\" template=\"Rat\" yatname=\"walker\" aihandler=\"AIRat\" states=\"walk,strike\" " + r.attributes +
             "/>");
        EXPECT_EQ(codes(), r.codes);
        const auto d = MobileIndexData::getMobileIndexData(name);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->maxHP, r.hp);
        EXPECT_EQ(d->strikeCriticalStd, r.critical);
        EXPECT_EQ(d->strikeMissStd, r.miss);
        EXPECT_EQ(d->gravity, r.gravity);
        EXPECT_EQ(d->flag_sector_guard, r.guard);
        EXPECT_EQ(d->shooter, r.shooter);
        EXPECT_EQ(d->states, (std::vector<std::string>{"walk", "strike"}));
    }
}

TEST_F(ActorDefinitionsTest, NPCRefusalsEndTheAsset) {
    // The rows show the order of the checks: name, template, yatname, aihandler, projectile,
    // states, then the children. Row e has no states either, but only its projectile is reported,
    // as that refusal ends the asset. The unknown template of row b is the exception: it gives
    // MD01, and the reading goes on to the missing yatname.
    struct Row {
        const char* asset;
        Codes codes;
        bool registered;
    } rows[] = {
        {"<asset type=\"npc\" template=\"Rat\"/>", {"RHCJ"}, false},
        {"<asset type=\"npc\" name=\"a\"/>", {"RHCM"}, false},
        // An unknown engine actor type: not registered, the rest still read.
        {"<asset type=\"npc\" name=\"b\" template=\"Unicorn\"/>", {"MD01", "RHCN"}, false},
        {"<asset type=\"npc\" name=\"c\" template=\"Rat\" yatname=\"w\"/>", {"RHDA"}, true},
        {"<asset type=\"npc\" name=\"d\" template=\"Rat\" yatname=\"w\" aihandler=\"A\"/>", {"RHDD"}, true},
        {"<asset type=\"npc\" name=\"e\" template=\"Rat\" yatname=\"w\" aihandler=\"A\" projectile=\"none\"/>",
         {"RHEW"}, true},
        {"<asset type=\"npc\" name=\"f\" template=\"Rat\" yatname=\"w\" aihandler=\"A\" states=\"s\">"
         "<animation state=\"walk\" directions=\"1\" frames=\"1\" times=\"10\"/></asset>",
         {"RHEG"}, true},
        {"<asset type=\"npc\" name=\"g\" template=\"Rat\" yatname=\"w\" aihandler=\"A\" states=\"s\">"
         "<sound track=\"t\"/></asset>",
         {"RHEA"}, true},
        {"<asset type=\"npc\" name=\"h\" template=\"Rat\" yatname=\"w\" aihandler=\"A\" states=\"s\">"
         "<sound name=\"die\" track=\"nowhere\"/></asset>",
         {"RHE9"}, true},
        {"<asset type=\"npc\" name=\"i\" template=\"Rat\" yatname=\"w\" aihandler=\"A\" states=\"s\">"
         "<tail/></asset>",
         {"RHE8"}, true},
        // A name already registered: the first record stays.
        {"<asset type=\"npc\" name=\"c\" template=\"Rat\" yatname=\"other\" aihandler=\"A\" states=\"s\"/>",
         {"MD00"}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.asset);
        const auto before = MobileIndexData::registry.size();
        read(r.asset);
        EXPECT_EQ(codes(), r.codes);
        // The registry grows by one for a registered row except in the last: c is there already,
        // so registered is true while the size stays at 7.
        EXPECT_EQ(MobileIndexData::registry.size(), before + (r.registered && r.codes != Codes{"MD00"} ? 1 : 0));
    }
    EXPECT_EQ(MobileIndexData::getMobileIndexData(std::string("c"))->yatname, std::optional<std::string>("w"));
    EXPECT_EQ(ResourceHandler::listNPCs(), (std::vector<std::string>{"c", "d", "e", "f", "g", "h", "i"}));
}

TEST_F(ActorDefinitionsTest, ProjectileTypes) {
    read("<asset type=\"projectile\" name=\"dart\" template=\"Bolt\"/>"
         "<asset type=\"projectile\" name=\"bolt\" template=\"Bolt\" yatname=\"shot\" displayname=\"a bolt\" "
         "mean=\"7\" criticalstd=\"2\" missstd=\"3\" dmgvsarmor=\"1\" maxlife=\"120.9\" velocity=\"4.5\"/>"
         "<asset type=\"projectile\" name=\"dart\" template=\"Bolt\" yatname=\"x\"/>");
    // Only the first dart is reported, for its missing yatname. It stays registered with the
    // defaults, and the reader goes on to the next asset.
    EXPECT_EQ(codes(), Codes{"RHE3"});
    const auto dart = ResourceHandler::getProjectileTypeByName(std::string("dart"));
    ASSERT_NE(dart, nullptr);
    EXPECT_EQ(dart->displayName, std::optional<std::string>("projectile"));
    EXPECT_EQ(dart->velocity, 3.0);
    EXPECT_EQ(dart->max_life_ticks, 100);
    EXPECT_EQ(dart->mean, 0);
    EXPECT_FALSE(dart->yatname.has_value());  // the first of the name
    const auto bolt = ResourceHandler::getProjectileTypeByName(std::string("bolt"));
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->displayName, std::optional<std::string>("a bolt"));
    const std::int32_t numbers[] = {bolt->mean, bolt->criticalStd, bolt->missStd, bolt->dmgVsArmor,
                                    bolt->max_life_ticks};
    const std::int32_t want[] = {7, 2, 3, 1, 120};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(numbers[i], want[i]) << i;
    EXPECT_EQ(bolt->velocity, 4.5);
    EXPECT_NE(bolt->templateType, nullptr);
    // Unlike NPC types, projectile types may share a name. Both darts are kept and listed in the
    // order read, and a look-up by name returns the first.
    EXPECT_EQ(ResourceHandler::listProjectileTypes(), (std::vector<std::string>{"dart", "bolt", "dart"}));

    // A velocity of -1 marks a row that registers nothing. The others tell how far the reading
    // got: p1 is stopped by its sound before the velocity of 9 and keeps 3.0, while p2 has its 2
    // although the template is missing. Numbers that are none, as in p4, do not stop it. p3 is
    // registered despite its unknown template, which an NPC type would not be.
    struct Row {
        const char* asset;
        Codes codes;
        double velocity;
    } rows[] = {
        {"<asset type=\"projectile\" template=\"Bolt\"/>", {"RHDZ"}, -1},
        {"<asset type=\"projectile\" name=\"p1\" explodesound=\"bang\" velocity=\"9\" template=\"Bolt\"/>", {"RHE0"},
         3.0},
        {"<asset type=\"projectile\" name=\"p2\" velocity=\"2\"/>", {"RHE1"}, 2},
        {"<asset type=\"projectile\" name=\"p3\" template=\"Unicorn\"/>", {"RHE2"}, 3.0},
        {"<asset type=\"projectile\" name=\"p4\" template=\"Bolt\" yatname=\"s\" mean=\"many\" velocity=\"NaN\"/>",
         {"RHN2", "RHN2"}, 3.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.asset);
        const auto before = ResourceHandler::projectileTypes.size();
        read(r.asset);
        EXPECT_EQ(codes(), r.codes);
        if (r.velocity < 0) {
            EXPECT_EQ(ResourceHandler::projectileTypes.size(), before);
        } else {
            ASSERT_EQ(ResourceHandler::projectileTypes.size(), before + 1);
            EXPECT_EQ(ResourceHandler::projectileTypes.back()->velocity, r.velocity);
            EXPECT_EQ(ResourceHandler::projectileTypes.back()->mean, 0);
        }
    }
}

TEST_F(ActorDefinitionsTest, PlayerDataSetsThePlayersStatics) {
    read("<asset type=\"player\" displayname=\"Ysolde\" hitpoints=\"35\" enpoints=\"15\" currhitpoints=\"30\" "
         "currenpoints=\"14\" currgold=\"12.7\" exp=\"8\" earnedexp=\"9\" jump=\"2.5\" walkspeed=\"0.5\" "
         "animdir=\"anim/\"/>");
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(game::player::Consts::CHAR_NAME, "Ysolde");
    // The values go into statics and not into a registry, so there is one player and a later asset
    // writes over the same fields. Gold of 12.7 is cut to 12.
    const std::int32_t numbers[] = {Player::start_hp, Player::start_en, Player::curr_hp, Player::curr_en,
                                    Player::gold,     Player::curr_exp, Player::perm_exp};
    const std::int32_t want[] = {35, 15, 30, 14, 12, 8, 9};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(numbers[i], want[i]) << i;
    EXPECT_EQ(Player::jump_vz, 2.5);
    EXPECT_EQ(Player::WALK_SPEED, 0.5);
    EXPECT_EQ(Player::animdir, "anim/");
    // initialize() builds the character data from the statics, start_hp as max_hp and curr_hp as
    // hp, so the asset has to be read before it is called.
    Player::initialize();
    EXPECT_EQ(Player::charData->max_hp, 35);
    EXPECT_EQ(Player::charData->hp, 30);

    // A later asset changes only what it names; the animation folder goes.
    read("<asset type=\"player\" displayname=\"Marika\" exp=\"letters\" hitpoints=\"1e10\"/>");
    // The word letters is no number and 1e10 does not fit into 32 bits, so experience stays at 8
    // and the starting hit points at 35 from the first asset.
    EXPECT_EQ(codes(), (Codes{"RHN3", "RHN3"}));
    EXPECT_EQ(game::player::Consts::CHAR_NAME, "Marika");
    EXPECT_EQ(Player::curr_exp, 8);
    EXPECT_EQ(Player::start_hp, 35);
    // An asset without animdir sets the folder to an empty string, where the other fields checked
    // here keep their value.
    EXPECT_EQ(Player::animdir, "");

    // In the last row the unknown flute is reported and the sound without a track after it is not,
    // since the first refusal ends the asset.
    struct Row {
        const char* children;
        Codes codes;
    } rows[] = {
        {"<animation state=\"walk\" directions=\"1\" frames=\"1\" times=\"10\"/>", {"RHEI"}},
        {"<sound name=\"step\" track=\"later\"/>", {"RHEF"}},
        {"<sound track=\"t\"/>", {"RHED"}},
        {"<sound name=\"step\"/>", {"RHEE"}},
        {"<flute/><sound name=\"step\"/>", {"RHEC"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.children);
        // A player asset needs no attributes, so the code in each row comes from its children
        // alone.
        read(std::string("<asset type=\"player\">") + r.children + "</asset>");
        EXPECT_EQ(codes(), r.codes);
    }
}

}  // namespace
