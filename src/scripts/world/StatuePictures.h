#pragma once

// The statues of the room the camera shows, standing in it: the picture of
// each statue's sprite plane on the screen, on the layer of its floor.

#include <cstdint>
#include <memory>
#include <vector>

namespace com::corvex::graphics {
class BitmapWrapper;
}
namespace platform {
class BitmapData;
}
namespace game::render {
class LayerDrawStack;
class SectorDrawStack;
class SpritePlaneInstance;
}  // namespace game::render
namespace game::world {
class Wall;
}

namespace scripts::world {

/// Shows the statues of the sector the camera shows. Once the sector's walls
/// are drawn, each statue's sprite plane draws its picture into a picture of
/// the sector's bitmap (its `render`, reached by name as the plane's design
/// has it), which stands on the layer of the statue's floor, above that
/// layer's walls and beneath its actors, so that what stands in front of it
/// (the sides of its plinth among them) is drawn over it; the part of it the statue covers is
/// all that is kept. The picture is the statue's own (its sprite plane's
/// diffuse image): the light on the walls leaves it as it is. Another sector
/// shown, or the same sector's draw stack made anew, takes the statues of the
/// one before off the screen and shows its own.
class StatuePictures {
public:
    StatuePictures() = default;
    StatuePictures(const StatuePictures&) = delete;
    StatuePictures& operator=(const StatuePictures&) = delete;
    ~StatuePictures();

    /// After the draw stack's step of the frame.
    void update();
    /// Takes every picture off the screen.
    void clear();

    /// The pictures on the screen, for those who look at them.
    struct Shown {
        std::weak_ptr<game::render::SpritePlaneInstance> statue;
        std::weak_ptr<game::world::Wall> floor;
        std::weak_ptr<game::render::LayerDrawStack> layer;
        std::shared_ptr<com::corvex::graphics::BitmapWrapper> picture;
        /// Where the picture's top-left corner lies in the sector's bitmap.
        std::int32_t x = 0, y = 0;
    };
    const std::vector<Shown>& shown() const { return shown_; }

private:
    void showStatuesOf(const std::shared_ptr<game::render::SectorDrawStack>& stack);
    /// Draws the statue into a picture of the sector and keeps the part it
    /// covers in `s.picture`, placed on its layer.
    void draw(Shown& s, std::int32_t sectorX, std::int32_t sectorY);

    std::weak_ptr<game::render::SectorDrawStack> stack_;
    /// The first layer of the stack shown: a stack made anew has others.
    std::weak_ptr<game::render::LayerDrawStack> firstLayer_;
    std::vector<Shown> shown_;
};

}  // namespace scripts::world
