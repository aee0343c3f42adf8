/*
 * Reads resources and behaviours from described game data through Data and checks the objects the
 * readers build. The fixture writes one game holding the resource and behaviour lists below; a
 * test then asks the registries by ID or name and inspects the result. Many records are broken or
 * unusual on purpose, to pin down what is refused, dropped or replaced by a default. Expected
 * values therefore depend on the exact numbers in those lists, and changing a record can affect
 * several tests.
 */
#include <gtest/gtest.h>

#include "../models/GameDataFixture.h"
#include "com/corvex/behavior/Attribute.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/BehaviorInstance.h"
#include "com/corvex/models/PhysicsMode.h"
#include "com/corvex/models/Sound.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/actor/Animation.h"
#include "com/corvex/models/actor/Sprite.h"
#include "com/corvex/models/background/ImageBackground.h"
#include "com/corvex/models/background/ScrollingBackground.h"
#include "com/corvex/models/collision/Hitbox.h"
#include "com/corvex/models/scene/Tile.h"
#include "com/corvex/models/scene/Tileset.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/utils/LazyStringMap.h"
#include "runtime/Trace.h"

namespace resource_readers_test {
namespace {

using namespace game_data_fixture;
using namespace com::corvex::models;

// Resources of every kind the readers know, plus a custom block none reads.
const char* RESOURCES = R"([
  {"$type": "TdxTileset", "id": 10, "name": "Ground", "atlasID": 2, "across": 4, "down": 2,
   "tileWidth": 16, "tileHeight": 16,
   "tiles": [{"$type": "TdxTile", "id": 0, "collision": 1, "durations": [95], "autotile": -1},
             {"$type": "TdxTile", "id": 5, "collision": -1, "durations": [100, 9], "autotile": -1,
              "autotileMerge": [3, 7], "metadata": "water"},
             {"$type": "TdxTile", "id": -2, "autotile": -1},
             {"$type": "TdxTile", "id": 1, "autotile": 42}]},
  {"$type": "TdxTileset", "id": 11, "name": "Broken", "atlasID": 2, "across": 0, "down": 2,
   "tileWidth": 16, "tileHeight": 16},
  {"$type": "TdxSprite", "id": 20, "name": "Hero", "atlasID": 2, "defaultAnimation": 1,
   "animations": [{"$type": "TdxAnimation", "id": 1, "name": "walk", "width": 100, "height": 40, "across": 3,
                   "down": 1, "numFrames": 3, "loop": true, "durations": [95, 100, 9],
                   "shapes": [{"$type": "TdxAnimShape", "id": 4, "sensor": true, "groupID": 5, "shape":
                                 {"$type": "TdxPolygon", "points": [{"$type": "TdxPoint", "x": 10, "y": 5}, {"$type": "TdxPoint", "x": 30, "y": 5},
                                                                   {"$type": "TdxPoint", "x": 30, "y": 25}, {"$type": "TdxPoint", "x": 10, "y": 25}]}},
                              {"$type": "TdxAnimShape", "id": 6, "shape":
                                 {"$type": "TdxCircle", "radius": 8, "position": {"x": 0, "y": 0}}}]},
                  {"$type": "TdxAnimation", "id": 2, "name": "bad", "width": 10, "height": 10, "across": 0,
                   "down": 1, "numFrames": 1}]},
  {"$type": "TdxActorType", "id": 30, "name": "Hero", "atlasID": 2, "sprite": 20, "groupID": 3,
   "bodyType": 0, "physicsMode": 1, "eventSnippetID": 12, "restitution": 0.5, "inertia": 2,
   "snippets": [{"$type": "TdxSnippet", "id": 4, "enabled": true,
                 "properties": [{"$type": "TdxAttribute", "id": 3, "type": "number", "value": 2.5}]},
                {"$type": "TdxSnippet", "id": 9, "enabled": false}]},
  {"$type": "TdxActorType", "id": 31, "name": "Rock", "atlasID": 2, "bodyType": 7, "eventSnippetID": -1},
  {"$type": "TdxBackground", "id": 40, "name": "Sky", "atlasID": 2, "numFrames": 2, "durations": [95, 50],
   "yVelocity": 0.5},
  {"$type": "TdxBackground", "id": 41, "name": "Hill", "atlasID": 2, "numFrames": 0, "durations": [3]},
  {"$type": "TdxMusic", "id": 50, "name": "Song", "atlasID": 2, "stream": true, "pan": 1, "volume": 3},
  {"$type": "TdxCustomBlock", "id": 60, "name": "Block"}
])";

// Definition 12 is an event sheet (attachedEvent), named by actor type 30 through eventSnippetID.
// Definition 13 has one attribute per value case: a mixed list, a list of integers, a map with a
// repeated key and a nested map, and a type name in the wrong case.
const char* BEHAVIORS = R"([
  {"$type": "TdxSnippetDef", "id": 12, "name": "Sheet", "classname": "Design_1_1_Sheet", "attachedEvent": true,
   "type": "actor", "attributes": [{"$type": "TdxAttributeDef", "id": 1, "name": "_speed", "type": "number",
                                    "hidden": false, "defaultValue": 4}]},
  {"$type": "TdxSnippetDef", "id": 13, "name": "Walk", "classname": "Design_1_1_Walk", "attributes": [
     {"$type": "TdxAttributeDef", "id": 2, "name": "_path", "type": "list",
      "defaultValue": {"$list": "dynamic", "items": [1, "a", true]}},
     {"$type": "TdxAttributeDef", "id": 3, "name": "_ints", "type": "list",
      "defaultValue": {"$list": "integer", "items": [1, 2]}},
     {"$type": "TdxAttributeDef", "id": 4, "name": "_bag", "type": "map", "defaultValue": {"$list": "TdxMapElement",
      "items": [{"key": "hp", "value": 10}, {"key": "hp", "value": 11},
                {"key": "in", "value": {"$list": "TdxMapElement", "items": [{"key": "y", "value": 2}]}}]}},
     {"$type": "TdxAttributeDef", "id": 5, "name": "_x", "type": "List", "defaultValue": 7}]}
])";

class ResourceReadersTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        // The records above refer to atlas 2 by atlasID. It is switched off here, so tilesets and
        // animations are built without their graphics.
        putGame(R"({"$type": "TdxGame", "atlases": [{"$type": "TdxAtlas", "id": 2, "name": "off"}]})", "[]",
                RESOURCES, BEHAVIORS);
    }
    // Fetches a resource by ID as type T. A record its reader refused comes back as null, so
    // callers check the pointer before using it.
    template <class T>
    std::shared_ptr<T> resource(int id) {
        return Data::get()->resources->get(id).objectAs<T>();
    }
};

TEST_F(ResourceReadersTest, TilesetSlotsDurationsAndMergeSets) {
    auto tileset = resource<scene::Tileset>(10);
    ASSERT_TRUE(tileset);
    // The list is indexed by tile ID, so its length is the highest ID plus one: 5 + 1 = 6. Unused
    // slots hold null and must be tested before use.
    ASSERT_EQ(tileset->tiles->size(), 6u);  // IDs 0, 1 and 5; slots 2 to 4 empty, -2 dropped
    for (int empty : {2, 3, 4}) EXPECT_TRUE((*tileset->tiles)[empty].isNull());
    auto first = (*tileset->tiles)[0].objectAs<scene::Tile>();
    auto water = (*tileset->tiles)[5].objectAs<scene::Tile>();
    auto unknownFormat = (*tileset->tiles)[1].objectAs<scene::Tile>();
    // Tile durations are rounded down to a multiple of 10: 95 becomes 90, 100 stays and 9 becomes
    // 0.
    EXPECT_EQ((*first->durations)[0].toInt(), 90);
    EXPECT_EQ(first->autotileMergeSet, nullptr);
    EXPECT_EQ((*water->durations)[0].toInt(), 100);
    EXPECT_EQ((*water->durations)[1].toInt(), 0);
    EXPECT_EQ(water->metadata, "water");
    // The stored merge set [3, 7] is ignored because this tile's autotile value is -1.
    EXPECT_EQ(water->autotileMergeSet, nullptr);  // kept by autotiles only
    EXPECT_EQ(unknownFormat->autotileFormat, nullptr);  // format 42 is unknown
    EXPECT_FALSE(tileset->graphicsLoaded);              // its atlas is off
}

TEST_F(ResourceReadersTest, TilesetsAndAnimationsWithoutColumnsAreRefused) {
    // With across 0 there are no columns. A tileset is then refused as a whole, while a sprite
    // loses just the bad animation and keeps the others.
    EXPECT_EQ(resource<scene::Tileset>(11), nullptr);
    std::shared_ptr<actor::Sprite> sprite;
    SKIP_IF_UNBUILT(sprite = resource<actor::Sprite>(20));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->animations->count(2), 0u);  // across 0
    ASSERT_EQ(sprite->animations->count(1), 1u);
}

TEST_F(ResourceReadersTest, AnimationFramesShapesAndClocks) {
    std::shared_ptr<actor::Sprite> sprite;
    SKIP_IF_UNBUILT(sprite = resource<actor::Sprite>(20));
    auto walk = (*sprite->animations)[1].objectAs<actor::Animation>();
    // The frame width is the sheet width divided by the columns, in whole numbers: 100 / 3 = 33.
    // The height is 40 / 1 = 40, and the sprite reports the same size as this animation.
    EXPECT_EQ(walk->frameWidth, 33);
    EXPECT_EQ(sprite->get_width(), 33);
    EXPECT_EQ(sprite->get_height(), 40);
    EXPECT_EQ((*walk->durations)[0].toInt(), 90);
    EXPECT_EQ((*walk->durations)[2].toInt(), 0);
    ASSERT_EQ(walk->frames->size(), 3u);
    // The frames have their slots, but each must be taken as a placeholder until graphics are
    // loaded; the first one is compared with the shared UNLOADED bitmap.
    EXPECT_EQ((*walk->frames)[0].objectAs<platform::BitmapData>(), actor::Animation::UNLOADED);
    auto box = (*walk->simpleShapes)[4].objectAs<collision::Hitbox>();
    ASSERT_TRUE(box);
    // The hitbox is the extent of the polygon's points: x from 10 to 30 and y from 5 to 25, so 20
    // by 20.
    EXPECT_EQ(box->get_width(), 20);
    EXPECT_EQ(box->get_height(), 20);
    EXPECT_EQ(walk->simpleShapes->count(6), 0u);  // a circle has no hitbox
    // The shared clock: looping with three frames, registered once.
    actor::Animation::updateAll(0);
    // The list is static, so a count of one also requires that no animation from another test is
    // left in it. Animation 2 was refused and never joins.
    ASSERT_EQ(actor::Animation::allAnimations->size(), 1u);
    // Ten steps of 10 ms make 100 ms, enough to leave frame 0, whose stored 95 ms was rounded to
    // 90. Frame 1 lasts 100 ms, so the eleventh step below doesn't advance again.
    for (int step = 0; step < 10; ++step) actor::Animation::updateAll(10);
    EXPECT_EQ(walk->sharedFrameIndex, 1);  // 100 ms > 90 ms
    actor::Animation::updateAll(10);
    EXPECT_EQ(walk->sharedFrameIndex, 1);
}

TEST_F(ResourceReadersTest, ActorTypeBodyAndBehaviours) {
    auto hero = resource<actor::ActorType>(30);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->toString(), "Hero");
    EXPECT_EQ(hero->physicsMode, 1);
    EXPECT_TRUE(hero->ignoreGravity);  // a static body
    // The record's bodyType 0 means static, and its inertia and restitution arrive in the body
    // definition as aMass and bounciness.
    EXPECT_EQ(hero->bodyDef->type, com::corvex::physics::B2BodyType::STATIC);
    EXPECT_DOUBLE_EQ(hero->bodyDef->bounciness, 0.5);
    EXPECT_DOUBLE_EQ(hero->bodyDef->aMass, 2);
    EXPECT_FALSE(hero->bodyDef->allowSleep);
    EXPECT_EQ(hero->behaviorValues->size(), 2u);  // snippet 4 and the event sheet 12; 9 is disabled
    // Behaviours are keyed by the ID as text, so "12" and not 12. The event sheet is added from
    // eventSnippetID with no values of its own, whereas snippet 4 brings the property it stores.
    auto sheet = (*hero->behaviorValues)["12"].objectAs<com::corvex::behavior::BehaviorInstance>();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->values->empty());
    auto snippet = (*hero->behaviorValues)["4"].objectAs<com::corvex::behavior::BehaviorInstance>();
    EXPECT_DOUBLE_EQ((*snippet->values)["3"].toFloat(), 2.5);
    auto rock = resource<actor::ActorType>(31);
    // Body type 7 is unknown and falls back to dynamic, and eventSnippetID -1 adds no sheet.
    EXPECT_EQ(rock->bodyDef->type, com::corvex::physics::B2BodyType::DYNAMIC);
    EXPECT_FALSE(rock->ignoreGravity);
    EXPECT_TRUE(rock->behaviorValues->empty());
}

TEST_F(ResourceReadersTest, BackgroundsSoundsAndTheRegistryLookups) {
    // Sky becomes a scrolling background because it has a yVelocity; Hill has no velocity and
    // stays a plain image background.
    auto sky = resource<background::ScrollingBackground>(40);
    ASSERT_TRUE(sky);
    EXPECT_EQ((*sky->durations)[0].toInt(), 95);  // background durations stay as stored
    auto hill = resource<background::ImageBackground>(41);
    ASSERT_TRUE(hill);
    EXPECT_FALSE(std::dynamic_pointer_cast<background::ScrollingBackground>(hill));
    EXPECT_TRUE(hill->durations->empty());  // no frames: the stored durations are not read
    auto song = resource<Sound>(50);
    ASSERT_TRUE(song);
    EXPECT_TRUE(song->streaming);
    // The record names no format, so "ogg" is the default. The volume of 3 is kept as stored, not
    // cut to 1.
    EXPECT_EQ(song->ext, "ogg");
    EXPECT_DOUBLE_EQ(song->volume, 3);

    auto data = Data::get();
    EXPECT_EQ(data->resources->get(60), runtime::Dynamic());  // no reader takes custom blocks
    // Asking twice gives the same object, so a resource is built once and then kept.
    EXPECT_EQ(data->resources->get(10), data->resources->get(10));
    EXPECT_TRUE(data->resourceMap->get("Hero").objectAs<actor::ActorType>());
    EXPECT_TRUE(data->resources->get(999).isNull());
    // Fetched before getAllActorTypes because that call replaces the stored objects; pointers
    // taken earlier then no longer match the registry. The count of 2 covers IDs 30 and 31.
    auto before = data->resources->get(30);
    auto types = data->getAllActorTypes();
    EXPECT_EQ(types->size(), 2u);
    EXPECT_NE(data->resources->get(30), before);  // every actor type is made again once
    // A sprite is found under "Sprite_" + its name, an actor type of the same name under the name.
    runtime::Dynamic sprite;
    SKIP_IF_UNBUILT(sprite = data->resourceMap->get("Sprite_Hero"));
    EXPECT_TRUE(sprite.objectAs<actor::Sprite>());
    // Asked again after the sprite was read, to show that reading it doesn't take over the name
    // "Hero".
    EXPECT_TRUE(data->resourceMap->get("Hero").objectAs<actor::ActorType>());
}

TEST_F(ResourceReadersTest, BehaviourDefinitionsAndAttributeValues) {
    auto data = Data::get();
    auto sheet = data->behaviors->get(12).objectAs<com::corvex::behavior::Behavior>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->classname, "Design_1_1_Sheet");
    auto speed = (*sheet->attributes)["1"].objectAs<com::corvex::behavior::Attribute>();
    // The record stores hidden as false; belonging to an event sheet overrides it.
    EXPECT_TRUE(speed->hidden);  // every attribute of an event sheet
    auto walk = data->behaviors->get(13).objectAs<com::corvex::behavior::Behavior>();
    // Attributes are keyed by ID as text, like behaviours. The lambda returns the attribute's
    // default value, which the checks below convert to the kind they expect.
    auto value = [&](const char* id) { return (*walk->attributes)[id].objectAs<com::corvex::behavior::Attribute>()->value; };
    auto path = value("2").list();
    ASSERT_TRUE(path);
    ASSERT_EQ(path->size(), 3u);
    EXPECT_EQ((*path)[1].toText(), "a");
    EXPECT_TRUE(value("3").isNull());  // a list of integers is no "list" value
    auto bag = value("4").textMap();
    ASSERT_TRUE(bag);
    // The key "hp" occurs twice, with 10 and then 11, and the later element wins.
    EXPECT_EQ((*bag)["hp"].toInt(), 11);
    EXPECT_EQ((*(*bag)["in"].textMap())["y"].toInt(), 2);
    // Type names are compared with their case, so this value is read as the plain number it is
    // stored as.
    EXPECT_EQ(value("5").toInt(), 7);  // "List" is not "list"
    EXPECT_TRUE(data->behaviors->get(77).isNull());
}

// Names match with their case, and an unknown, empty or absent name gives 0, the normal mode. In
// the other direction numbers without a name of their own, such as 3 and -1, print as
// NORMAL_PHYSICS, so converting to text and back can lose the number. fromInt does no range check
// and returns 7 unchanged.
TEST(PhysicsModeNames, ConvertBothWays) {
    EXPECT_EQ(PhysicsMode::fromString(std::string("SIMPLE_PHYSICS")), 1);
    EXPECT_EQ(PhysicsMode::fromString(std::string("MINIMAL_PHYSICS")), 2);
    EXPECT_EQ(PhysicsMode::fromString(std::string("simple_physics")), 0);
    EXPECT_EQ(PhysicsMode::fromString(std::string()), 0);
    EXPECT_EQ(PhysicsMode::fromString(std::nullopt), 0);
    EXPECT_EQ(PhysicsMode::toString(3), "NORMAL_PHYSICS");
    EXPECT_EQ(PhysicsMode::toString(-1), "NORMAL_PHYSICS");
    EXPECT_EQ(PhysicsMode::toString(1), "SIMPLE_PHYSICS");
    EXPECT_EQ(PhysicsMode::fromInt(7), 7);
}

}  // namespace
}  // namespace resource_readers_test
