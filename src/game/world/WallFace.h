#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "game/world/Quad.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace platform {
class BitmapData;
class PixelBuffer;
}  // namespace platform
namespace com::corvex::graphics {
class BitmapWrapper;
}
namespace game::render {
class SectorRenderer;
}

namespace game::world {

class Wall;
class WallPlane;

/// The rendered picture of one wall: a parallelogram of the wall's plane
/// drawn in software into a bitmap. It knows the same parallelogram in three
/// frames: pixels of the wall's bitmap (corners s0..s3, bounds x..maxY), the
/// world (corners v0..v3, edges gb1, gb2) and the wall's unit square (corner
/// parameters px/py, edges pb1, pb2), where the shadows are stored.
///
/// At map build drawGeneralTP composes one unlit picture per image of the
/// wall's tile plane and keeps a pixel buffer of each; whenever the wall's
/// lighting changes drawWall renders `image_light` from them by the tile
/// plane's light model (0 as it is, 11 one of five light-level pictures per
/// pixel, 17 diffuse and ambient blended per channel).
///
/// The renderer is the sector renderer, whose ambient level and sector are
/// read once per render. The class lives in src/game/world/face/: WallFace.cpp
/// (construction, unlit pictures, dispatch, table), Render11.cpp (the
/// five-level renderer), Render17.cpp and Bands17.cpp (the diffuse
/// renderer's start and end, and its bands), Render.cpp (the per-pixel
/// light lists), with what they share in LitRender.h.
class WallFace : public ScreenQuad, public PlaneFrame {
    RUNTIME_CLASS(WallFace, ScreenQuad)
public:
    std::int32_t id = 0;
    /// The sector's renderer; it keeps the walls and their faces.
    std::weak_ptr<render::SectorRenderer> renderer;
    /// The wall keeps its faces.
    std::weak_ptr<Wall> wall;
    runtime::Dynamic clippingPolygon;
    std::vector<std::shared_ptr<WallPlane>> memberWallPlanes;
    bool isCurrent = false;
    bool solid_dark = true;
    std::shared_ptr<platform::BitmapData> image_0;
    std::shared_ptr<platform::BitmapData> image_light;
    std::shared_ptr<com::corvex::graphics::BitmapWrapper> instance;
    double nodeRCLSum = std::numeric_limits<double>::infinity();
    /// The pixels of its picture (width by height), what drawing it costs.
    std::int64_t pixelCount() const { return std::int64_t(width > 0 ? width : 0) * (height > 0 ? height : 0); }
    runtime::Dynamic wallGraphNode;
    /// The five-level renderer ignores every shadow on the face.
    bool shadow_blocker = false;
    double light_count = 0;
    std::int32_t draw_count = 0;
    /// One buffer per tile-plane image, in image order.
    std::vector<std::shared_ptr<platform::PixelBuffer>> image_source_pixels;
    std::shared_ptr<platform::PixelBuffer> image_light_pixels;

    WallFace() = default;
    WallFace(const std::shared_ptr<render::SectorRenderer>& renderer, std::int32_t id,
             const std::shared_ptr<Wall>& wall);

    /// Composes and keeps the unlit picture of every tile-plane image.
    void drawGeneralTP();
    /// The unlit picture for tile-plane image `index`.
    std::shared_ptr<platform::BitmapData> drawTPImage(std::int32_t index);
    /// Renders `image_light` by the light model of the wall's first plane:
    /// beginDraw, its one part, endDraw.
    void drawWall();
    /// The same render in parts that may run on several threads at once
    /// (Wall::drawWalls): beginDraw does what comes before the pixels (false
    /// when none are left to draw; the render is then one part), divide cuts
    /// them into parts of about `partPixels` drawn pixels each and says how
    /// many, drawPart(i) draws part i (the parts of one face write apart, so
    /// the picture is the one of drawing them in turn), endDraw keeps what
    /// the render read. Only a diffuse face whose pixels were drawn before
    /// over the same pictures divides: its earlier render left where each
    /// band of rows begins among the pixels' kept terms.
    bool beginDraw();
    std::size_t divide(std::int64_t partPixels);
    void drawPart(std::size_t part);
    void endDraw();
    /// The drawn pixels of the last diffuse render (those of the render
    /// begun, when it divides), as far as known (else the face's pixels):
    /// what a batch divides by.
    std::int64_t drawnPixels() const;
    /// A rectangle of the picture's pixels: columns c0 to c1 and rows r0 to
    /// r1, half-open (empty where c1 <= c0 or r1 <= r0).
    struct PictureRect {
        std::int32_t c0 = 0, r0 = 0, c1 = 0, r1 = 0;
        bool empty() const { return c1 <= c0 || r1 <= r0; }
        bool meets(const PictureRect& o) const {
            return !empty() && !o.empty() && c0 < o.c1 && o.c0 < c1 && r0 < o.r1 && o.r0 < r1;
        }
    };
    /// The part of the picture the frame shows, set by the draw stack before
    /// a render and read by that render alone (the next render without it
    /// draws the whole picture). A diffuse render over the pictures and frame
    /// of the render before works out only the blocks of pixels that meet it
    /// and leaves the others stale, until a render that shows them.
    std::optional<PictureRect> shown;
    /// The rectangle around the blocks of the picture left stale (empty when
    /// none is).
    const PictureRect& staleArea() const { return staleArea_; }
    /// What a render needs done before it may run on a worker, each face on
    /// a thread of its own (Wall::drawWalls): the lit picture made, and the
    /// face's own pictures brought up to date.
    void prepareRender();
    /// The same for the pictures of the light's shadow casters, which faces
    /// share: on the main thread, before the renders of the faces it lights.
    static void prepareCasterPictures(runtime::Object& light);
    /// `image_0`.
    std::shared_ptr<platform::BitmapData> render0();
    /// Five light levels, one chosen per pixel.
    void render11();
    /// Diffuse and ambient images blended per channel.
    void render17();
    double reverse_s(double X, double Y) const;
    double reverse_t(double X, double Y) const;
    static double reverse_s2(double X, double Y, double q1, double b1_x, double b1_y, double d);
    static double reverse_t2(double X, double Y, double q2, double b0_x, double b0_y, double d);
    /// Wraps the bitmap for display (smoothed).
    void setWrapper(const std::shared_ptr<platform::BitmapData>& image);
    /// Appends to each pixel's list (index row x width + column) every light
    /// of `lights` that reaches the pixel.
    void updateLights(const runtime::ListPtr& lights, const runtime::ListPtr& pixelLights);

private:
    /// A five-level render (Render11.cpp): its start (false when its inputs
    /// are those of the last render), the set-up of its bands, the bands,
    /// one run of a row's pixels and the levels of its drawn pixels, its end.
    struct LevelPass;
    struct LevelRun;
    bool beginRender11(LevelPass& pass);
    void prepareBands11(LevelPass& pass);
    void renderBands11(LevelPass& pass);
    void renderRun11(LevelPass& pass, std::size_t bx, std::int32_t r);
    void levelsOfRun11(LevelPass& pass, LevelRun& run);
    void endRender11(LevelPass& pass);
    /// A diffuse render between beginDraw and endDraw (LitRender.h).
    struct DiffusePass;
    std::shared_ptr<DiffusePass> pass_;
    /// A diffuse render is begun and not yet ended.
    bool drawing17_ = false;
    bool beginRender17(const std::optional<PictureRect>& view);
    /// The start's steps past its inputs: the terms and levels each light
    /// takes from the last render, then the parts, the blocks worked out and
    /// the shadows and rows they read.
    void keepTerms17(DiffusePass& pass);
    void placeParts17(DiffusePass& pass, const std::optional<PictureRect>& view);
    std::size_t divide17(std::int64_t partPixels);
    void renderBands17(DiffusePass& pass, std::size_t part);
    /// One part's bands, run by run (Bands17.cpp).
    struct BandsPart;
    void endRender17(DiffusePass& pass);
    /// Where each band of BLOCK rows begins among a diffuse render's drawn
    /// pixels and their runs (one more for the end), for the pictures and
    /// frame its words name: the same pictures draw the same pixels.
    struct BandStart {
        std::size_t drawn = 0, runs = 0;
    };
    std::vector<BandStart> bandStarts;
    std::vector<std::uint64_t> bandStartsFace;
    /// Per block of BLOCK x BLOCK pixels (band by band, across each), 1
    /// where the picture's pixels and every term and level kept for them
    /// are stale: the last renders over these bands passed the block by.
    std::vector<std::uint8_t> staleBlocks_;
    PictureRect staleArea_;
    /// What the last diffuse render read (Render17.cpp), as words, and the
    /// pictures those words name, held so that no other picture takes their
    /// place: a render with the same inputs leaves the picture as it is.
    struct RenderInputs {
        std::vector<std::uint64_t> words;
        std::vector<std::shared_ptr<const platform::BitmapData>> pictures;
    };
    RenderInputs lastDiffuseInputs;
    /// The last diffuse render's lights by their place in the wall's list:
    /// what each was (its colour, its words and its sprite casters' words)
    /// and, for one whose terms it worked out anew and did not keep, which
    /// drawn pixels of each run it reached (bit i for the run's pixel i); and
    /// the AND of the words it left in the picture.
    struct PlacedLight {
        std::vector<std::uint64_t> words;
        std::vector<std::uint16_t> lit;
    };
    std::vector<PlacedLight> lastPlaced;
    std::uint32_t lastWrote = 0;
    /// Per light of the last diffuse render, what decides its term (its
    /// words) and its term at each drawn pixel, in drawing order: the value
    /// it adds, and per run of a row's drawn pixels (a block's row, 16 pixels
    /// at most) which of them it reaches, bit i for the run's pixel i; under
    /// the face's own words.
    struct LightTerms : RenderInputs {
        /// What the light's sprite casters' tests read, apart.
        std::vector<std::uint64_t> spriteWords;
        std::vector<std::shared_ptr<const platform::BitmapData>> spritePictures;
        std::vector<double> j;
        std::vector<std::uint16_t> lit;
        /// Its terms were worked out anew at the last render (the light had
        /// moved); a light that moves again is not given them to keep.
        bool moving = false;
    };
    RenderInputs lightTermsFace;
    std::vector<LightTerms> lightTerms;
    /// Which runs of 16 pixels of a row (of the lit renderers' blocks) hold
    /// a pixel of the first source picture that is not 0, one byte each,
    /// row by row; and which blocks hold such a run, band by band; for the
    /// picture and size its words name.
    struct FilledRuns : RenderInputs {
        std::vector<std::uint8_t> filled, blocks;
    };
    FilledRuns filledRuns;
    /// The same runs' drawn pixels for the diffuse renderer (those where
    /// both its source pictures hold a pixel other than 0): how many, one
    /// byte each, and which, bit j for the run's column j; for the pictures
    /// and size its words name. The counts are kept beside the columns: the
    /// build's baseline processor counts bits with a library call, once a
    /// run that is passed by.
    struct DrawnRuns : RenderInputs {
        std::vector<std::uint8_t> drawn;
        std::vector<std::uint16_t> columns;
    };
    DrawnRuns drawnRuns;
    /// The blend of the last diffuse render's leading lights whose terms
    /// were kept (their words, the ambient level and how many they were) and
    /// each drawn pixel's three levels after them.
    RenderInputs lastPrefix;
    std::vector<double> lastPrefixLevels;
    /// The same of the last five-level render, less the actors' spots,
    /// which it keeps apart (sorted).
    RenderInputs lastLevelInputs;
    std::vector<std::array<double, 2>> lastLevelSpots;
    /// Each drawn pixel's level of the last full five-level render before
    /// its last light (and whether its loop had ended before), with the
    /// words of the face and of the lights before that place.
    std::vector<double> levelPrefix;
    std::vector<std::uint8_t> levelPrefixDone;
    std::size_t levelPrefixAt = 0;
    std::vector<std::uint64_t> levelPrefixFace;
    std::vector<std::vector<std::uint64_t>> levelPrefixLights;
    std::vector<std::shared_ptr<const platform::BitmapData>> levelPrefixPictures;
};

using WallFacePtr = std::shared_ptr<WallFace>;

}  // namespace game::world
