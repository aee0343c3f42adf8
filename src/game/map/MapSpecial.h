#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace game::actors {
class YObject;
}

namespace game::map {

class MapNode;
class Sector;

/// A named marker with parameters on one cell of a map. At every game start
/// `use` sets its object up: "chest" fills the object standing in the cell,
/// "door" gives it a gate, "switch" a switch; other names are read by other
/// parts. A tile special also belongs to the cell's node.
///
/// Every special ever made is in `allSpecials`; its map and sector hold it
/// too, and it refers back to them without holding them.
class MapSpecial : public runtime::Object {
    RUNTIME_CLASS(MapSpecial, runtime::Object)

    std::weak_ptr<Sector> sector;
    std::weak_ptr<MapNode> map;
    runtime::NullableText name;
    /// Texts, integers and numbers in file order (the list itself by name).
    runtime::ListPtr parameters = std::make_shared<runtime::List>();
    bool tileSpecial = false;
    bool spriteSpecial = false;
    std::int32_t row = 0;
    std::int32_t col = 0;
    std::int32_t lvl = 0;
    bool used = false;

    static inline std::vector<std::shared_ptr<MapSpecial>> allSpecials;

    /// Use `create`: the special enters its lists, which needs its own
    /// shared pointer.
    MapSpecial(const std::shared_ptr<MapNode>& map, const runtime::NullableText& name, std::int32_t row,
               std::int32_t col, std::int32_t lvl);
    static std::shared_ptr<MapSpecial> create(const std::shared_ptr<MapNode>& map, const runtime::NullableText& name,
                                              std::int32_t row, std::int32_t col, std::int32_t lvl);

    /// Attaches a tile special to its cell's node.
    void link();
    /// Sets the special up in the world, once until `used` is cleared.
    void use();
    /// Whether a special of that name acts on the object standing in its
    /// cell as it is used (a chest, a door, a switch).
    static bool actsOnObject(std::string_view name) { return name == "chest" || name == "door" || name == "switch"; }
    /// The game start's set-up: every special ever made, in creation order,
    /// has its `used` mark cleared and is used again.
    static void useAll();

    // Parameters by position (past the end: null).
    runtime::NullableText textParameter(std::size_t position) const;
    double numberParameter(std::size_t position) const;
    std::int32_t integerParameter(std::size_t position) const;

    static void resetStatics();

private:
    /// The constructor's work that needs the special's shared pointer.
    void enterLists();
    std::shared_ptr<actors::YObject> objectInCell() const;
    void useChest(const std::shared_ptr<actors::YObject>& object);
    void useDoor(const std::shared_ptr<actors::YObject>& object);
    void useSwitch(const std::shared_ptr<actors::YObject>& object);
};

}  // namespace game::map
