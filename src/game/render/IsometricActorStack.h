#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace com::corvex::models {
class Actor;
}
namespace platform {
class Bitmap;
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
/// A lit actor is relit while it is shown, once each time the light model
/// flags it, as the bucketed view relights the actors it draws: in the
/// modes of light levels its image actor shows the level, in the modes of
/// light images each lit face's light image (or its light actor's picture)
/// lies over the image at its opacity, in the order of their slots.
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
    /// Where the map's layers draw the grid point: the place of a game
    /// record standing there, before its picture's offset, in the layers'
    /// pixels.
    static void layerPoint(const map::MapNode& map, double gx, double gy, double gz, double& left, double& top);
    /// The entries of the images shown, for the tests.
    static std::size_t shownCount();
    static void resetStatics();

private:
    struct Entry {
        std::weak_ptr<com::corvex::models::Actor> actor;
        std::weak_ptr<com::corvex::models::Actor> image;
        std::shared_ptr<DrawStackWrapper> wrapper;
        std::weak_ptr<LayerDrawStack> layer;
        /// The actor's first image (its image actor), or its second.
        bool first = true;
        /// The light images over the image, by slot (empty while unlit).
        std::vector<std::shared_ptr<platform::Bitmap>> lights;
    };
    static inline std::vector<Entry> entries;

    static void takeOff(Entry& e);
    /// One image of the actor placed, moved or taken off (none: its entry
    /// leaves).
    static void show(const map::MapNode& map, const ActorPtr& actor, const ActorPtr& image, bool first);
    static void showLight(Entry& e, const ActorPtr& actor, const ActorPtr& image);
    static void dropLights(Entry& e);
};

}  // namespace game::render
