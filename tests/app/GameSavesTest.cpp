/*
 * Checks how the name for a game's saves is chosen from its config and, failing that, from its
 * folder.
 */
#include <gtest/gtest.h>

#include "app/GameSaves.h"

namespace {

runtime::TextMapPtr config(std::initializer_list<std::pair<const char*, runtime::Dynamic>> members) {
    auto m = std::make_shared<runtime::TextMap>();
    // Assigning through the index means that a name given twice keeps its last value.
    for (const auto& [name, value] : members) (*m)[name] = value;
    return m;
}

}  // namespace

TEST(GameSaves, TheGameIsNamedByItsPackageElseItsTitleElseItsFolder) {
    using runtime::Dynamic;
    struct Case {
        runtime::TextMapPtr config;
        const char* folder;
        const char* name;
    };
    // An empty package gives way to the title, and a package of 7, which is not a text, gives way
    // to the folder. The folder counts by its last real part: "/games/meadow/./" gives "meadow",
    // past the dot and the slashes. A null config is accepted like an empty one.
    const Case cases[] = {
        {config({{"package", Dynamic("com.a.game")}, {"title", Dynamic("A Game")}}), "/g/x/", "com.a.game"},
        {config({{"title", Dynamic("A Game")}}), "/g/x/", "A Game"},
        {config({{"package", Dynamic("")}, {"title", Dynamic("A Game")}}), "/g/x/", "A Game"},
        {config({{"package", Dynamic(7)}}), "/games/meadow/", "meadow"},
        {config({}), "/games/meadow", "meadow"},
        {nullptr, "/games/meadow/./", "meadow"},
    };
    for (const Case& c : cases) EXPECT_EQ(app::gameSaveName(c.config, c.folder), c.name) << c.folder;
}
