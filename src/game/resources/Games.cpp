// The reader of "game" assets.

#include <string>
#include <vector>

#include "game/facade/BrenicIsometric.h"
#include "game/player/Game.h"
#include "game/resources/ReaderSupport.h"
#include "game/resources/ResourceHandler.h"
#include "game/resources/XmlElement.h"

namespace game::resources {

namespace {

using detail::report;

using detail::in;

// Range construction turns each text into a present value, so an empty text stays an empty text
// and does not become an absent one.
std::vector<runtime::NullableText> names(const std::vector<std::string>& texts) {
    return {texts.begin(), texts.end()};
}

}  // namespace

// The game is filled in a local object and joins `games` only in the last statement. Each early
// return reports one problem and leaves `games` as it was, even when earlier children were already
// taken.
void ResourceHandler::readGame(const std::string& file, const std::shared_ptr<XmlElement>& x) {
    if (!x) return;
    const std::optional<std::string> name = x->att("name");
    if (!name) return report("RH59", in(file) + "game has no name.");
    auto game = player::Game::create(*name);
    // The fallback to the name means `fullName` always holds a value, which the unknown-element
    // report below relies on when it dereferences it.
    game->fullName = x->att("fullName").value_or(*name);
    if (auto v = x->att("date")) game->date = *v;
    if (auto v = x->att("author")) game->author = *v;
    if (auto v = x->att("copyright")) game->copyright = *v;
    if (auto v = x->att("url")) game->url = *v;
    // Pairs each attribute with the member it fills. The names mostly agree, but "startMVRefresh"
    // goes to `mvRefresh`. An absent attribute leaves the member as `create` set it.
    const struct {
        const char* attribute;
        std::int32_t player::Game::*field;
    } numbers[] = {{"startLives", &player::Game::startLives}, {"startTime", &player::Game::startTime},
                   {"startHP", &player::Game::startHP},       {"startMaxHP", &player::Game::startMaxHP},
                   {"startMV", &player::Game::startMV},       {"startMaxMV", &player::Game::startMaxMV},
                   {"startMVRefresh", &player::Game::mvRefresh}};
    for (const auto& n : numbers)
        if (auto v = x->att(n.attribute)) (*game).*n.field = detail::integer(*v);
    // A missing attribute and an empty one become the same here. The check waits until after the
    // children, so a bad child is reported first.
    const std::string startMap = x->att("startMap").value_or("");
    const std::string named = "game \"" + *name + "\" ";

    // A flag, inventory or equipment child without text (or with elements
    // inside) is refused and ends this asset, as a foreign child does.
    for (const auto& child : x->elements()) {
        const std::string element = child->name();
        const bool textual = element == "chestflags" || element == "generalflags" || element == "inventory" ||
                             element == "equip";
        // Past the check below, `text` is engaged for all four textual elements, so their branches
        // may dereference it unchecked.
        std::optional<std::string> text = textual ? child->innerData() : std::nullopt;
        if (textual && !text)
            return report("RH0F", in(file) + "node \"" + element + "\" of " + named + "holds no text.");
        if (element == "chestflags") {
            game->addChestflags(names(detail::splitAtCommas(*text)));
        } else if (element == "generalflags") {
            game->addGeneralflags(names(detail::splitAtCommas(*text)));
        } else if (element == "inventory") {
            // Plain assignment: when the element is repeated, the last one wins.
            game->initialInventory = *text;
        } else if (element == "equip") {
            game->initialEquip = *text;
        } else if (element == "map") {
            auto map = child->att("name");
            if (!map) return report("RH61", in(file) + named + "specifies a map with no name.");
            game->addMap(*map);
        } else if (element == "message") {
            // The order matters: `values` is filled by the same index and passed on in that order.
            // The first gap ends the asset, so a message lacking both type and position reports
            // only RHEZ.
            const char* const needed[][2] = {{"name", "RHEX"}, {"message", "RHEY"}, {"type", "RHEZ"}, {"position", "RHF0"}};
            std::string values[4];
            for (int i = 0; i < 4; ++i) {
                auto v = child->att(needed[i][0]);
                if (!v) return report(needed[i][1], in(file) + named + "specifies message with no " + needed[i][0] + ".");
                values[i] = *v;
            }
            game->addMessage(values[0], values[1], values[2], values[3]);
        } else {
            return report("RH70", in(file) + "no such element as \"" + element + "\" for game definition \"" +
                                      *game->fullName + "\".");
        }
    }
    // Checked before the starting map, so a game lacking both reports RH60 alone.
    if (game->maps.empty()) return report("RH60", in(file) + named + "has no map.");
    if (startMap.empty()) return report("RH63", in(file) + named + "has no starting map defined.");
    game->startMap = startMap;
    games.push_back(game);
}

}  // namespace game::resources
