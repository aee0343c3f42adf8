#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/Class.h"

namespace game::world {
class Tile;
}

namespace game::resources {

/// A named, described list of tile types that the map editor offers
/// together; tiles join it as their tilesets are read.
class Palette : public runtime::Object {
    RUNTIME_CLASS(Palette, runtime::Object)

    std::string name;
    std::string description;
    std::vector<std::shared_ptr<world::Tile>> tiles;

    Palette(std::string name, std::string description);
    static std::shared_ptr<Palette> create(const std::string& name, const std::string& description);
    /// Appends the tile; no duplicate test.
    void addTile(const std::shared_ptr<world::Tile>& tile);
};

}  // namespace game::resources
