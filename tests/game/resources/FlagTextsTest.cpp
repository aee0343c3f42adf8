// A map's flags as the lists of texts a saved game keeps, and the flags made
// back from such lists: the layout of the texts, the restriction to the
// flags that are saved, whole numbers on the way back, and short or
// miscounted lists.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/map/MapNode.h"
#include "game/map/MetaActor.h"
#include "game/player/Flag.h"
#include "map/MapTestSupport.h"

namespace flag_texts_test {

using game::player::Flag;
using game::resources::ResourceHandler;
using Texts = std::vector<std::string>;

// Turns flags into lists of texts and back, and checks both directions against the expected texts.
// Each list starts with six texts (the name, three coordinates, the saves mark and the number of
// nodes), followed by four texts for each node. The first test exports the flags of a map and
// feeds the result back in, and the second feeds in hand-written lists that are too short or carry
// a wrong count. The two helpers convert between plain string vectors and the dynamic lists that
// ResourceHandler takes and returns.
class FlagTextsTest : public map_test::KeepTest {
protected:
    // The value must hold a list, as it is dereferenced without a check.
    static Texts texts(const runtime::Dynamic& list) {
        Texts out;
        for (const auto& t : *list.list()) out.push_back(t.toText());
        return out;
    }
    // Every entry goes in as a text, numbers and booleans too, so the reader has to convert them
    // itself.
    static runtime::ListPtr list(const Texts& texts) {
        auto out = std::make_shared<runtime::List>();
        for (const auto& t : texts) out->push_back(runtime::Dynamic(t));
        return out;
    }
};

TEST_F(FlagTextsTest, ExportedFlagsAreLaidOutTextByTextAndOnlyTheSavedOnesWhenAsked) {
    auto m = readMap(keepText);
    ASSERT_NE(m, nullptr);
    // The second coordinate is a fraction on purpose: the export keeps 4.5, the way back does not.
    auto chest = Flag::create(std::string("chest"), 3, 4.5, 0);
    chest->saves = true;
    auto door = Flag::create(std::string("door"), 1, 2, 1);
    door->addNode(std::string("Door"), std::string("Open"), std::string("boolean"), std::string("true"));
    door->addNode(std::string("Door"), std::string("Weight"), std::string("number"), std::string("2.50"));
    door->addNode(std::string("Door"), std::string("Key"), std::string("text"), std::string("brass key"));
    m->addFlag(chest);
    m->addFlag(door);

    // With false, flags are exported whether they are saved or not, in the order they were added.
    const auto all = ResourceHandler::exportFlagsToArray(m, false);
    ASSERT_EQ(all->size(), 2u);
    EXPECT_EQ(texts((*all)[0]), (Texts{"chest", "3", "4.5", "0", "true", "0"}));
    // Six texts and three nodes of four, 18 in all. The weight given as "2.50" comes out as "2.5",
    // so it is held as a number and not as its text.
    EXPECT_EQ(texts((*all)[1]), (Texts{"door", "1", "2", "1", "false", "3",       //
                                       "Door", "Open", "boolean", "true",        //
                                       "Door", "Weight", "number", "2.5",        //
                                       "Door", "Key", "text", "brass key"}));
    const auto saved = ResourceHandler::exportFlagsToArray(m, true);
    ASSERT_EQ(saved->size(), 1u);
    EXPECT_EQ(texts((*saved)[0]), texts((*all)[0]));
    // With no saved flag left the export is an empty list, not null.
    chest->saves = false;
    EXPECT_TRUE(ResourceHandler::exportFlagsToArray(m, true)->empty());

    // Back from the texts: a flag of the map again, its column whole.
    const std::size_t before = m->flags.size();
    // The new flag is appended to the map even though one named "chest" is already there; nothing
    // is merged or replaced.
    const auto again = ResourceHandler::newFlagFromStringArray(m, (*all)[0].list());
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(m->flags.size(), before + 1);
    EXPECT_EQ(m->flags.back(), again);
    EXPECT_EQ(again->toStringArray(), (Texts{"chest", "3", "4", "0", "true", "0"}));
    // The values come back with their kinds: the texts are the same.
    const auto doorAgain = ResourceHandler::newFlagFromStringArray(m, (*all)[1].list());
    // The door's coordinates are whole, so its texts survive the round trip unchanged, unlike the
    // chest's 4.5.
    EXPECT_EQ(doorAgain->toStringArray(), texts((*all)[1]));
    ASSERT_EQ(doorAgain->metaNodes.size(), 3u);
    // The third text of a node picks the kind of its value: "boolean" gives a bool, "number" a
    // number.
    EXPECT_TRUE(doorAgain->metaNodes[0]->value.isBool());
    EXPECT_EQ(doorAgain->metaNodes[1]->value.toFloat(), 2.5);
    EXPECT_EQ(doorAgain->metaNodes[2]->value.toText(), "brass key");
    EXPECT_TRUE(codes().empty());
}

TEST_F(FlagTextsTest, ShortOrMiscountedListsMakeWhatTheirTextsHold) {
    const struct {
        const char* what;
        Texts given;
        Texts made;
    } cases[] = {
        {"fewer than six texts", {"gate", "2"}, {"gate", "2", "0", "0", "false", "0"}},
        {"no texts at all", {}, {"null", "0", "0", "0", "false", "0"}},
        {"a saves that is not \"true\"", {"gate", "1", "1", "1", "TRUE", "0"}, {"gate", "1", "1", "1", "false", "0"}},
        {"numbers cut toward zero", {"gate", "-1.9", "2.9", "0.5", "true", "0"}, {"gate", "-1", "2", "0", "true", "0"}},
        {"a count above the groups given: the last group's missing texts absent",
         {"gate", "0", "0", "0", "false", "5", "B", "a", "number", "7", "B", "b"},
         {"gate", "0", "0", "0", "false", "2", "B", "a", "number", "7", "B", "b", "null", "null"}},
        {"a count below the groups given", {"gate", "0", "0", "0", "false", "1", "B", "a", "text", "x", "B", "b"},
         {"gate", "0", "0", "0", "false", "1", "B", "a", "text", "x"}},
    };
    for (const auto& c : cases) {
        // No map is needed: with null the flag is still made and returned.
        const auto flag = ResourceHandler::newFlagFromStringArray(nullptr, list(c.given));
        ASSERT_NE(flag, nullptr) << c.what;
        // The export writes the number of nodes really made. With a count of 5 and six texts after
        // the head, one full group and half of another give 2 nodes, and the missing type and
        // value read "null".
        EXPECT_EQ(flag->toStringArray(), c.made) << c.what;
    }
}

}  // namespace flag_texts_test
