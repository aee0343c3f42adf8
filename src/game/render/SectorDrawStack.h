#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace game::map {
class Sector;
}

namespace game::world {
class Wall;
}

namespace game::render {

class DrawStackWrapper;
class LayerDrawStack;
class MapDrawStack;

/// The display structure of one sector in play: one layer draw stack per
/// draw position of the sector, piled bottom to top in the scene's
/// rendering layer, each showing its wall faces beneath its actors.
///
/// Work is asked for by flags that anyone may raise and only `update`
/// clears: re-casting the lights on the walls, re-casting the actors'
/// shadows, re-sorting the walls, re-sorting the actors of every layer.
/// `update` does that work at most once per frame, and only while its
/// sector is the one the camera shows; walls whose picture is out of date
/// are redrawn in the same pass, those in the view (MapDrawStack::view).
class SectorDrawStack : public runtime::Object {
    RUNTIME_CLASS(SectorDrawStack, runtime::Object)
public:
    using WrapperPtr = std::shared_ptr<DrawStackWrapper>;

    /// The map draw stack holds its sector draw stacks.
    std::weak_ptr<MapDrawStack> owner;
    /// The sector's renderer holds this draw stack.
    std::weak_ptr<map::Sector> rendering;
    std::vector<WrapperPtr> actorWrappers;
    std::vector<WrapperPtr> wallWrappers;
    std::vector<WrapperPtr> stack;
    bool walls_need_sorting = false;
    bool actors_need_sorting = true;
    bool stack_needs_merging = true;
    bool actor_shadows_need_casting = false;
    bool lights_need_updating = false;
    std::int32_t numLayers = -1;
    std::vector<std::shared_ptr<LayerDrawStack>> layers;

    SectorDrawStack() = default;
    /// Registers itself with the map draw stack and the sector's renderer
    /// and makes its layers: the renderer's sectorDepth + 1 of them (ES01
    /// and none when that is negative).
    static std::shared_ptr<SectorDrawStack> create(const std::shared_ptr<MapDrawStack>& owner,
                                                   const std::shared_ptr<map::Sector>& rendering);

    void addMe();
    void removeMe();
    void showMe();
    void hideMe();
    /// Lists the entry and puts its face's image on its wall's layer (ES00
    /// for a layer outside the stack: listed, not shown).
    void pushWallWrapper(const WrapperPtr& w);
    /// Lists the entry and adds its actor to its layer; an actor never
    /// placed (layer -9) is only listed, ES02 for another layer outside.
    void pushActorWrapper(const WrapperPtr& w);
    /// Unlists the entry and takes its actor off the layer showing it.
    void pullActorWrapper(const WrapperPtr& w);
    void sortWallsFlag() { walls_need_sorting = true; }
    void sortActorsFlag() { actors_need_sorting = true; }
    void castActorShadowsFlag() { actor_shadows_need_casting = true; }
    void updateLightsFlag() { lights_need_updating = true; }
    /// The per-frame step: nothing unless the sector is the camera's; then
    /// lights, actor shadows, stale walls redrawn, walls and actors sorted
    /// as asked.
    void update();
    /// One line per entry: " 3:1(WALL)", "10:0(ACTOR) [Actor 4,Bat]".
    std::vector<std::string> stackToStringArray() const;

private:
    void finishCreate();
    /// The walls to redraw in this frame, a list kept between frames.
    std::vector<world::Wall*> stale_;
};

using SectorDrawStackPtr = std::shared_ptr<SectorDrawStack>;

}  // namespace game::render
