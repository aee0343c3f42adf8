#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace com::corvex::models {
class Actor;
}
namespace game::map {
class MapNode;
}

namespace game::render {

class DrawStackWrapper;
class LayerDrawStack;

/// The isometric layer's own actors (the design actors set up as free
/// actors, wall pieces and floor pieces) shown by a map's run-time draw
/// stacks, where a room draws its world: each such actor's image (itself,
/// or its image actor) stands on the layer draw stack of the sector and
/// subsector under its grid point, drawn at that grid point's place on the
/// screen less the actor's image offsets, and sorted among the game actors
/// there by the same rule. The actor keeps its place in the scene's layout,
/// where the behaviours move it; only its image is placed on the screen (an
/// image actor, a picture and nothing else, is moved there itself).
///
/// The draw stack holds no actor: an entry refers to its actor and its
/// image weakly and is dropped once the actor is killed, recycled or no
/// longer isometric.
class IsometricActorStack {
public:
    using ActorPtr = std::shared_ptr<com::corvex::models::Actor>;

    /// One drawn frame: every live visible actor of the isometric layer on
    /// the map placed, moved to the layer of its new cell, or taken off.
    static void update(const std::shared_ptr<map::MapNode>& map);
    /// The actor's image leaves its layer (the actor is killed).
    static void forget(const ActorPtr& actor);
    /// The entries of the images shown, for the tests.
    static std::size_t shownCount();
    static void resetStatics();

private:
    struct Entry {
        std::weak_ptr<com::corvex::models::Actor> actor;
        std::weak_ptr<com::corvex::models::Actor> image;
        std::shared_ptr<DrawStackWrapper> wrapper;
        std::weak_ptr<LayerDrawStack> layer;
    };
    static inline std::vector<Entry> entries;

    static void takeOff(Entry& e);
};

}  // namespace game::render
