// A map's flags written as lists of texts (for saved games) and made again
// from them.

#include <algorithm>
#include <memory>
#include <string>

#include "game/map/MapNode.h"
#include "game/player/Flag.h"
#include "game/resources/ReaderSupport.h"
#include "game/resources/ResourceHandler.h"
#include "runtime/List.h"

namespace game::resources {

runtime::ListPtr ResourceHandler::exportFlagsToArray(const std::shared_ptr<map::MapNode>& map, bool savedOnly) {
    auto out = std::make_shared<runtime::List>();
    if (!map) return out;
    for (const auto& flag : map->flags) {
        if (!flag || (savedOnly && !flag->saves)) continue;
        auto texts = std::make_shared<runtime::List>();
        for (auto& t : flag->toStringArray()) texts->push_back(runtime::Dynamic(std::move(t)));
        out->push_back(runtime::Dynamic(texts));
    }
    return out;
}

std::shared_ptr<player::Flag> ResourceHandler::newFlagFromStringArray(const std::shared_ptr<map::MapNode>& map,
                                                                      const runtime::ListPtr& texts) {
    const std::size_t size = texts ? texts->size() : 0;
    auto text = [&](std::size_t i) -> runtime::NullableText {
        return i < size ? (*texts)[i].toNullableText() : std::nullopt;
    };
    auto integer = [&](std::size_t i) -> std::int32_t {
        const auto t = text(i);
        return t ? detail::integer(*t) : 0;
    };
    auto flag = player::Flag::create(text(0), integer(1), integer(2), integer(3));
    flag->saves = text(4) == runtime::NullableText("true");
    // A count beyond the texts given makes no value of absent texts only: a
    // count read from a file cannot make millions of empty values.
    const std::size_t groups = size > 6 ? (size - 6 + 3) / 4 : 0;
    const std::int32_t count = integer(5);
    const std::size_t n = count > 0 ? std::min<std::size_t>(std::size_t(count), groups) : 0;
    for (std::size_t k = 0; k < n; ++k)
        flag->addNode(text(6 + 4 * k), text(7 + 4 * k), text(8 + 4 * k), text(9 + 4 * k));
    if (map) map->addFlag(flag);
    return flag;
}

}  // namespace game::resources
