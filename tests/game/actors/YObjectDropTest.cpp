// Objects dropped into the running scene on the small keep: a chest gets its
// game actor at its own grid point and shows whether it holds anything,
// undropping ends the actor, and the drops that cannot be made are
// reported.

#include "ActorsTestSupport.h"

#include <memory>
#include <string>
#include <vector>

#include "com/corvex/models/Actor.h"
#include "game/actors/YObject.h"
#include "game/actors/YObjectAction.h"
#include "game/actors/YObjectData.h"

namespace {

using game::actors::YObject;
using game::actors::YObjectAction;
using game::actors::YObjectData;
using Names = std::vector<std::string>;

class YObjectDropTest : public actors_test::KeepStage {
protected:
    /// A chest template of the game-actor type "lid" (states "open" and
    /// "closed" through the state manager), its engine actor a 16 x 16
    /// sprite.
    std::shared_ptr<YObjectData> chestKind() {
        auto t = YObjectData::create(std::string("Chest"), std::string(), std::string());
        t->typeName = std::string("chest");
        t->yatname = std::string("lid");
        t->states = {"open", "closed"};
        t->actorTemplate = engine.type(3, 16, 16);
        game::resources::ResourceHandler::objects.push_back(t);
        return t;
    }
    std::shared_ptr<YObject> object(const std::shared_ptr<YObjectData>& kind) { return YObject::create(kind, false); }
    std::shared_ptr<YObject> gem() {
        auto t = YObjectData::create(std::string("Gem"), std::string(), std::string());
        t->typeName = std::string("jewel");
        return object(t);
    }
};

TEST_F(YObjectDropTest, ADroppedChestShowsWhetherItHoldsAnything) {
    actorType("lid")->useStateManager = true;
    auto chest = object(chestKind());
    gem()->putInObject(chest);
    chest->putInMap(map, 48, 80, 0);
    const auto ya = chest->drop();
    ASSERT_NE(ya, nullptr);
    EXPECT_EQ(chest->yactor, ya);
    EXPECT_EQ(ya->yobject.lock(), chest);
    EXPECT_EQ(ya->gx, 48);
    EXPECT_EQ(ya->gy, 80);
    EXPECT_EQ(ya->gz, 0);
    EXPECT_FALSE(ya->gravity);
    EXPECT_FALSE(ya->movable);
    EXPECT_EQ(ya->getStateName(), "closed");
    // Taking what it holds opens it; putting something back closes it.
    YObjectAction::takeAllFrom(chest, false);
    EXPECT_EQ(ya->getStateName(), "open");
    gem()->putInObject(chest);
    chest->setYActorState();
    EXPECT_EQ(ya->getStateName(), "closed");
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());

    // Undropped, the engine actor goes back to the pool; the chest can be
    // dropped again.
    const auto actor = ya->owner.lock();
    ASSERT_NE(actor, nullptr);
    chest->undrop();
    EXPECT_EQ(chest->yactor, nullptr);
    EXPECT_TRUE(actor->recycled);
    chest->undrop();  // nothing left to end
    const auto again = chest->drop();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, ya);
    EXPECT_EQ(again->getStateName(), "closed");
    chest->undrop();
}

TEST_F(YObjectDropTest, AChestWithoutTheStateManagerHasNoLidToShow) {
    actorType("lid");
    auto chest = object(chestKind());
    chest->putInMap(map, 48, 80, 0);
    ASSERT_NE(chest->drop(), nullptr);
    EXPECT_EQ(codes(), Names{"YA11"});
    chest->undrop();
}

TEST_F(YObjectDropTest, DropsThatCannotBeMadeAreReported) {
    actorType("lid");
    const struct {
        const char* name;
        bool placed;
        bool engineActor;
        const char* yatname;
        bool twice;
        const char* code;
    } cases[] = {
        {"not placed", false, true, "lid", false, "OB85"},
        {"no engine actor type", true, false, "lid", false, "OB83"},
        {"no game-actor type", true, true, "none", false, "OB84"},
        {"dropped already", true, true, "lid", true, "OB88"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearErrors();
        auto kind = chestKind();
        kind->typeName = std::string("generic");
        kind->yatname = std::string(c.yatname);
        if (!c.engineActor) kind->actorTemplate = nullptr;
        auto o = object(kind);
        if (c.placed) o->putInMap(map, 48, 80, 0);
        const auto first = c.twice ? o->drop() : nullptr;
        EXPECT_EQ(o->drop(), nullptr);
        EXPECT_EQ(codes(), Names{c.code});
        EXPECT_EQ(o->yactor, first);  // a failed drop keeps what was there
        o->undrop();
    }
}

}  // namespace
