#pragma once

#include <cstdint>
#include <memory>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::models {
class Actor;
}
namespace game::world {
class WallFace;
}

namespace game::render {

class LayerDrawStack;

/// One entry of a sector's run-time draw stacks: an engine actor or one
/// face of a wall, behind one small interface (layer index, show, hide, a
/// printable name), with the pairwise tests that tell which of two entries
/// is drawn in front (+1 the first is in front, -1 behind, 0 no order).
///
/// An actor's wrapper is made by its game record (which keeps it); a wall
/// face's by the map draw stack while a sector's stack is built.
class DrawStackWrapper : public runtime::Object {
    RUNTIME_CLASS(DrawStackWrapper, runtime::Object)
public:
    using ActorPtr = std::shared_ptr<com::corvex::models::Actor>;
    using FacePtr = std::shared_ptr<world::WallFace>;
    using WrapperPtr = std::shared_ptr<DrawStackWrapper>;

    static constexpr std::int32_t DS_ACTOR = 0;
    static constexpr std::int32_t DS_WALL = 1;

    /// The layer that shows the entry now; the layer holds what it shows.
    std::weak_ptr<LayerDrawStack> on_layer;
    /// A box for `AABBOverlapTest`; nothing else sets or reads it.
    double sx = 0, sy = 0, width = 0, height = 0;
    std::int32_t type = 0;
    FacePtr wall;
    /// The actor's game record keeps the wrapper; the engine keeps the actor.
    std::weak_ptr<com::corvex::models::Actor> actor;
    runtime::NullableText name_id;

    DrawStackWrapper() = default;
    explicit DrawStackWrapper(std::int32_t type);

    /// DS30 on a wrapper that is not an actor's.
    void setActor(const ActorPtr& actor);
    /// DS31 on a wrapper that is not a wall's.
    void setWall(const FacePtr& face);
    /// The layer of the actor's game record (-9 before it is first placed)
    /// or of the face's wall; DS37 and -1 for another type.
    std::int32_t layerIndex() const;
    void show();
    void hide();

    // The pairwise tests.

    static bool AABBOverlapTest(const WrapperPtr& a, const WrapperPtr& b);
    static std::int32_t abProximity(const WrapperPtr& a, const WrapperPtr& b);
    static std::int32_t actorProximity(const WrapperPtr& a, const WrapperPtr& b);
    static std::int32_t wallProximity(const WrapperPtr& a, const WrapperPtr& b);
    /// The comparison of the wall sort: -1 when a's wall has the smaller
    /// draw position, else +1 (never 0 for two wall entries).
    static std::int32_t wallProximity2(const WrapperPtr& a, const WrapperPtr& b);
    /// Bottom-drawn actors go behind, else the larger x + y + z in front.
    static std::int32_t actorInFrontOfActor(const ActorPtr& a, const ActorPtr& b);
    /// The side of the face's plane the actor stands on.
    static std::int32_t actorInFrontOfWall(const ActorPtr& actor, const FacePtr& face);
    /// By the walls' draw positions.
    static std::int32_t wallInFrontOfWall(const FacePtr& a, const FacePtr& b);

    // For C++ callers.

    /// The actor rule with the game records' sums and flags given: +1, -1
    /// or 0 for equal sums (or a sum that is no number).
    static std::int32_t actorOrder(bool bottomA, double sumA, bool bottomB, double sumB);
};

using DrawStackWrapperPtr = std::shared_ptr<DrawStackWrapper>;

}  // namespace game::render
