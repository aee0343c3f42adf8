#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Sprite.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::models {
class Actor;
}

namespace game::render {

class DrawStackWrapper;
class SectorDrawStack;

/// One draw position of a sector draw stack: a display container holding
/// the wall-face images of that position (`walls`, child 0) beneath its
/// actors (`actors`, child 1). The layers of a sector lie one above the
/// other in the scene's rendering layer, a higher index in front. Walls keep
/// the order the sector draw stack gives them; actors are kept in depth
/// order by `sortActorsByStack`, one pass over the pairs whose screen boxes
/// overlap.
class LayerDrawStack : public platform::Sprite {
    RUNTIME_CLASS(LayerDrawStack, platform::Sprite)
public:
    using ActorPtr = std::shared_ptr<com::corvex::models::Actor>;
    using WrapperPtr = std::shared_ptr<DrawStackWrapper>;

    /// The sector draw stack holds its layers.
    std::weak_ptr<SectorDrawStack> owner;
    std::int32_t position = 0;
    std::shared_ptr<platform::Sprite> walls;
    std::shared_ptr<platform::Sprite> actors;
    /// The actors added, in the order they came (a second add stands twice);
    /// the depth order lives in `actors`.
    std::vector<ActorPtr> population;
    /// The scene's actor container for the rendering layer (the engine
    /// holds it, and it holds this layer once attached); null when the
    /// engine had none.
    std::weak_ptr<platform::DisplayObjectContainer> layer;

    LayerDrawStack() = default;
    explicit LayerDrawStack(const std::shared_ptr<SectorDrawStack>& owner);
    static std::shared_ptr<LayerDrawStack> create(const std::shared_ptr<SectorDrawStack>& owner);

    /// An actor entry goes to `addActor`, a wall entry to `addWall` at
    /// (x, y); LD00 for an entry of another type.
    void add(const WrapperPtr& w, std::int32_t x = -1, std::int32_t y = -1);
    void addActor(const WrapperPtr& w);
    /// The face's image on top of `walls` at (x, y) times the engine's scale.
    void addWall(const WrapperPtr& w, std::int32_t x, std::int32_t y);
    void remove(const WrapperPtr& w);
    void removeActor(const WrapperPtr& w);
    /// An actor whose picture has left the screen with its scene (the engine
    /// takes every picture off as a scene ends): the layer forgets it, its
    /// place in `population` and the entry's layer, with no picture to take
    /// off. One still shown is taken off by `removeActor`.
    void forgetActor(const WrapperPtr& w);
    void removeWall(const WrapperPtr& w);
    /// Joins the scene container as its top child (nothing without one).
    void addMe();
    void removeMe();
    void showMe();
    void hideMe();
    /// One pass over the pairs of `population` in order: each overlapping
    /// pair found in the wrong display order swaps its places at once.
    /// Allocates nothing once its working lists have grown to the layer.
    void sortActorsByStack();
    void swapActorOrder(const WrapperPtr& a, const WrapperPtr& b);

private:
    // The sort's working lists, kept between passes.
    struct Entry {
        double x0, y0, x1, y1;  ///< the screen box
        double sum;             ///< x + y + z of the grid position
        bool bottom;
        bool usable;            ///< has a record and stands in `actors`
        std::int32_t slot;      ///< the entry whose place in `actors` this actor shares
    };
    std::vector<Entry> entries_;
    std::vector<std::int32_t> places_;
    std::vector<std::int32_t> byLeft_;
    std::vector<std::int64_t> pairs_;
};

using LayerDrawStackPtr = std::shared_ptr<LayerDrawStack>;

}  // namespace game::render
