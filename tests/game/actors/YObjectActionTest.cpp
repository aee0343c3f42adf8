// The object cards' actions: the handlers' refusals by kind and missing
// statistic, taking out of containers and the container's display rows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/actors/YObject.h"
#include "game/actors/YObjectAction.h"
#include "game/actors/YObjectData.h"
#include "resources/ResourcesTestSupport.h"

namespace {

using game::actors::YObject;
using game::actors::YObjectAction;
using game::actors::YObjectData;
using Names = std::vector<std::string>;

// Runs YObjectAction's handlers, taking code and display rows on objects built from templates that
// are not registered anywhere. Each call to make creates a new template, so two objects share one
// only where a test creates the second from the first one's index; taking by template and stacking
// both depend on that. After each action the tests read back the container's contents by template
// name, together with the error codes collected so far.
struct YObjectActionTest : resources_test::DataFolderTest {
    std::shared_ptr<YObject> make(const std::string& name, const std::string& typeName,
                                  const std::vector<std::pair<std::string, double>>& statistics = {}) {
        auto t = YObjectData::create(name, std::string(), std::string());
        t->typeName = typeName;
        // Statistics go on the template before the object is created, so the object starts with
        // them.
        for (const auto& [n, v] : statistics) t->setStatistic(n, runtime::Dynamic(v));
        return YObject::create(t, false);
    }
    static Names namesOf(const std::vector<std::shared_ptr<YObject>>& list) {
        Names out;
        for (const auto& o : list) out.push_back(o->templateName().value_or("null"));
        return out;
    }
};

TEST_F(YObjectActionTest, HandlersRefuseWhatTheyCannotDo) {
    // No player is in play here: the handlers that need one refuse too.
    const std::vector<std::pair<std::string, double>> healing{{"Restores Raw", 10}, {"Restores Percent", 25}};
    // Empty codes mean that no error may be reported, even where the result is FAIL; a null
    // message leaves the message unchecked. The drink rows follow the order of the checks: no
    // statistics stops at the raw amount, only the raw amount stops at the percentage, and with
    // both the handler gets as far as asking for the player's actor.
    const struct {
        const char* kind;
        const char* action;
        std::vector<std::pair<std::string, double>> statistics;
        const char* result;
        Names codes;
        const char* message;
    } cases[] = {
        {"weapon", "eat", {}, "FAIL", {"OA00"}, "Undefined object action handler eat"},
        {"healpotion", "equip", {}, "FAIL", {"OA01"}, "Undefined object action handler for equip,healpotion"},
        {"weapon", "drink", {}, "FAIL", {"OA05"}, "Undefined object action handler for drink,weapon"},
        {"weapon", "use", {}, "FAIL", {"OA08"}, "Undefined object action handler for use,weapon"},
        {"armor", "disarm", {}, "FAIL", {"OA11"}, "Undefined object action handler for disarm,armor"},
        {"weapon", "remove", {}, "FAIL", {"OA12"}, "Undefined object action handler for remove,weapon"},
        {"healpotion", "drink", {}, "FAIL", {"OA02"},
         "\"heals\" object action handler requires statistic \"Restores Raw\""},
        {"regenpotion", "drink", {{"Restores Raw", 1}}, "FAIL", {"OA14"},
         "\"regen\" object action handler requires statistic \"Restores Percent\""},
        {"healpotion", "drink", healing, "FAIL", {"OA04"}, "\"heals\" object action handler requires Player.yactor"},
        {"regenpotion", "drink", healing, "FAIL", {"OA15"}, "\"regen\" object action handler requires Player.yactor"},
        {"book", "read", {}, "FAIL", {}, nullptr},
        {"armor", "equip", {}, "FAIL", {}, nullptr},
        {"book", "skills", {}, "OK", {}, nullptr},
        {"book", "stats", {}, "OK", {}, nullptr},
        {"book", "take", {}, "OK", {}, nullptr},  // in no container: nothing
    };
    for (const auto& c : cases) {
        // The whole list of codes is compared, so a code left from the previous row would fail
        // this one.
        clearErrors();
        auto o = make("Thing", c.kind, c.statistics);
        EXPECT_EQ(YObjectAction::objectAction(o, c.action), c.result) << c.kind << " " << c.action;
        EXPECT_EQ(codes(), c.codes) << c.kind << " " << c.action;
        if (c.message) { EXPECT_EQ(messages(), Names{c.message}); }
    }
}

TEST_F(YObjectActionTest, TakingEmptiesTheContainerButItsPseudoObjects) {
    auto chest = make("Chest", "chest");
    auto back = make("Back", "utility");
    back->index->psuedo = true;
    auto gem = make("Gem", "jewel"), coin1 = make("Coin", "gold");
    // Created from coin1's index, so both coins have the same template. They also lie next to each
    // other in the chest, which would show a removal loop that skips the entry after a removed
    // one.
    auto coin2 = YObject::create(coin1->index, false);
    for (const auto& o : {gem, back, coin1, coin2}) o->putInObject(chest);
    YObjectAction::takeAllFrom(chest, false);
    EXPECT_EQ(namesOf(chest->contents), Names{"Back"});
    // One object is still inside, yet the chest counts as empty, because utility objects are not
    // counted.
    EXPECT_TRUE(chest->isEmpty());
    // The chest is still alive here, so a null lock means the link was cleared, not that it
    // expired.
    EXPECT_EQ(gem->contained_in.lock(), nullptr);
    // Taking one object takes every object of its template, the object
    // named first among them.
    auto bag = make("Bag", "chest");
    auto a1 = make("Arrow", "ammo");
    auto a2 = YObject::create(a1->index, false), a3 = YObject::create(a1->index, false);
    auto rope = make("Rope", "tool");
    // The rope splits the arrows, so the take has to search the whole list: Arrow, Rope, Arrow,
    // Arrow becomes Rope.
    for (const auto& o : {a1, rope, a2, a3}) o->putInObject(bag);
    EXPECT_EQ(YObjectAction::objectAction(a2, "take"), "OK");
    EXPECT_EQ(namesOf(bag->contents), Names{"Rope"});
    EXPECT_TRUE(codes().empty());
}

TEST_F(YObjectActionTest, StackingObjectsShareOneRowOfTheContents) {
    auto chest = make("Chest", "chest");
    auto arrow = make("Arrow", "ammo");
    // Set on the template after the first arrow was created; that arrow must still share a row
    // with the later one.
    arrow->index->stacks = true;
    arrow->index->actions = std::string("drop");
    auto gem = make("Gem", "jewel"), gem2 = YObject::create(gem->index, false);
    for (const auto& o : {arrow, gem, YObject::create(arrow->index, false), gem2}) o->putInObject(chest);
    auto rows = YObjectAction::getContentsDisplayList(chest);
    ASSERT_EQ(rows->size(), 3u);  // gems do not stack
    Names names, actions;
    std::vector<int> counts;
    for (const auto& r : *rows) {
        names.push_back(r.list()->at(0).toText());
        // Column 3 holds the count. Four objects give three rows: the arrows at positions 0 and 2
        // merge into the first row with count 2, and the gems keep a row each with count 1.
        counts.push_back(r.list()->at(3).toInt());
        actions.push_back(r.list()->at(5).toText());
    }
    EXPECT_EQ(names, (Names{"Arrow", "Gem", "Gem"}));
    EXPECT_EQ(counts, (std::vector<int>{2, 1, 1}));
    // Inside a container the row offers "take" in place of the template's own "drop".
    EXPECT_EQ(actions, (Names{"take", "take", "take"}));
    // The template's actions are not changed by the rows.
    EXPECT_EQ(arrow->index->actions, std::optional<std::string>("drop"));
}

}  // namespace
