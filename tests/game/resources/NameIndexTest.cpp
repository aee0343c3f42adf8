// The registries' index by name, checked against the scan from the front it
// stands in for: the first element bearing the name wins, in registration
// order, while the list grows, is replaced, emptied or cut.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/resources/NameIndex.h"

namespace name_index_test {
namespace {

struct Named {
    std::optional<std::string> name;
};
using Registry = std::vector<std::shared_ptr<Named>>;

auto makeIndex() {
    auto key = [](const Named& n) { return n.name; };
    return game::resources::detail::NameIndex<Named, decltype(key)>(key);
}

std::shared_ptr<Named> scan(const Registry& r, const std::string& name) {
    for (const auto& e : r)
        if (e && e->name == name) return e;
    return nullptr;
}

TEST(NameIndex, AnswersAsTheScanFromTheFrontWhateverHappensToTheList) {
    std::mt19937 random(36);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    auto newElement = [&]() -> std::shared_ptr<Named> {
        if (pick(20) == 0) return nullptr;
        auto e = std::make_shared<Named>();
        if (pick(15) != 0) e->name = "n" + std::to_string(pick(25));
        return e;
    };
    Registry registry;
    auto index = makeIndex();
    for (int step = 0; step < 4000; ++step) {
        switch (pick(40)) {
            case 0:  // restart: a new empty list
                registry = {};
                break;
            case 1: {  // a new list of some of the same elements and new ones (as a write by name)
                Registry next;
                for (int i = pick(12); i > 0; --i)
                    next.push_back(registry.empty() || pick(2) ? newElement() : registry[static_cast<std::size_t>(pick(static_cast<int>(registry.size())))]);
                registry = std::move(next);
                break;
            }
            case 2:  // one taken out
                if (!registry.empty()) registry.erase(registry.begin() + pick(static_cast<int>(registry.size())));
                break;
            case 3:  // one already listed, listed again
                if (!registry.empty()) registry.push_back(registry[static_cast<std::size_t>(pick(static_cast<int>(registry.size())))]);
                break;
            default:
                if (pick(3) == 0) registry.push_back(newElement());
                break;
        }
        const std::string name = "n" + std::to_string(pick(27));
        ASSERT_EQ(index.find(registry, name), scan(registry, name)) << "step " << step << ", " << name;
    }
}

TEST(NameIndex, ADefinitionRenamedAwayIsNoLongerFoundByItsOldName) {
    Registry registry = {std::make_shared<Named>(Named{"a"}), std::make_shared<Named>(Named{"b"}),
                         std::make_shared<Named>(Named{"a"})};
    auto index = makeIndex();
    EXPECT_EQ(index.find(registry, "a"), registry[0]);
    registry[0]->name = "c";
    EXPECT_EQ(index.find(registry, "a"), registry[2]);
    registry[2]->name = std::nullopt;
    EXPECT_EQ(index.find(registry, "a"), nullptr);
    // A name given to a definition already listed is found once the index
    // is told to forget what it knew.
    registry[1]->name = "a";
    index.forget();
    EXPECT_EQ(index.find(registry, "a"), registry[1]);
}

}  // namespace
}  // namespace name_index_test
