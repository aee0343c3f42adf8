#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::graphics {
class G;
}
namespace com::corvex::models {
class Actor;
}
namespace game::map {
class MapNode;
}
namespace platform {
class BitmapData;
class Matrix;
class Point;
}  // namespace platform

namespace game::render {

/// The bucketed draw stack of the map viewer, the map editor and the test
/// scenes. Its statics also hold the error log of the isometric engine:
/// every report of `BrenicIsometric::brenicError` since the last reset.
///
/// It keeps no display objects: every frame it draws straight into the
/// engine's drawing API. Each image of an isometric actor (its companion
/// image actor, or the actor itself when it draws a raw image) lives in
/// one numbered bucket chosen from its grid position; buckets are drawn in
/// increasing number, so a higher bucket covers a lower one. A camera
/// selects a box of the grid, the view box, and only the buckets the box
/// can reach are drawn. The bucket and triangle tables are made once at
/// their full capacity; a bucket list is made by `initDrawStack` and then
/// only appended to and removed from.
///
/// The class lives in several files, one per concern, under drawstack/:
/// ErrorLog.cpp (the error log), Buckets.cpp (buckets, view box and screen
/// projection), Camera.cpp (camera and sector visibility), Frame.cpp (the
/// frame), Triangles.cpp (triangle buckets and the wall optimisation),
/// MapReads.cpp (what is read of the shown map) and DrawStackTable.cpp
/// (the member table and the reset of the statics).
class DrawStack : public runtime::Object {
    RUNTIME_CLASS(DrawStack, runtime::Object)
    DrawStack() = delete;

public:
    using ActorPtr = std::shared_ptr<com::corvex::models::Actor>;
    /// A bucket: null until `initDrawStack` prepares it, then its images
    /// in the order they arrived.
    using Bucket = std::optional<std::vector<ActorPtr>>;

    // Sizes.

    /// Capacity of the bucket table and of the triangle table.
    static inline std::int32_t TDXL = 14000;
    /// Sector slots: valid sector numbers are 0 to 99.
    static inline std::int32_t MAX_SECTOR = 100;
    /// Highest sector number loaded so far; loops over sectors run from 0
    /// to it (never past the sector slots).
    static inline std::int32_t MAX_SECTOR_LOADED = 0;
    /// Buckets prepared by `initDrawStack`.
    static inline std::int32_t stackSize = 0;
    /// Reached by name only.
    static inline double CAMERA_SPEED = 0.25;
    /// Triangle buckets (rows x columns) and their shape.
    static inline std::int32_t triangleSize = 0;
    static inline std::int32_t tBucketRows = 0;
    static inline std::int32_t tBucketColumns = 0;
    /// Images drawn so far in the current frame.
    static inline std::int32_t population = 0;

    // The camera and the view box (grid pixels).

    /// Grid position of the view box's origin corner.
    static inline std::int32_t cameraX = 0;
    static inline std::int32_t cameraY = 0;
    static inline std::int32_t cameraZ = 0;
    /// Sector last chosen by `setCameraSector`.
    static inline std::int32_t cameraSector = 0;
    static inline std::int32_t viewWidth = 0;
    static inline std::int32_t viewHeight = 0;
    static inline std::int32_t viewDepth = 0;
    /// Screen offset added to every drawn image position.
    static inline std::int32_t marginX = 0;
    static inline std::int32_t marginY = 0;
    /// A timed camera move is running.
    static inline bool movingCamera = false;
    /// Draw the frame around the view box after each frame.
    static inline bool drawFrame = false;
    /// Relight the flagged lit actors while drawing this frame.
    static inline bool updateLights = false;
    /// Step count and next step of the camera move.
    static inline std::int32_t frames = 0;
    static inline std::int32_t frame = 0;
    /// Target minus start of the camera move.
    static inline double xDir = 0;
    static inline double yDir = 0;
    static inline double zDir = 0;
    /// Buckets the view box spans; buckets `minBucket` up to `maxBucket` - 1
    /// are drawn.
    static inline std::int32_t viewBuckets = 0;
    static inline std::int32_t minBucket = 0;
    static inline std::int32_t maxBucket = 0;
    /// Colour (0xRRGGBB) of the frame.
    static inline std::int32_t frameColor = 0;

    // Tables.

    /// Entry i: null, or the images in bucket i.
    static inline std::vector<Bucket> buckets = std::vector<Bucket>(14000);
    /// Triangle buckets, entry row x `tBucketColumns` + column.
    static inline std::vector<Bucket> tBuckets = std::vector<Bucket>(14000);
    /// Sector n is shown.
    static inline std::vector<bool> visibleSectors = std::vector<bool>(100, false);
    /// Sector n has been pre-optimised.
    static inline std::vector<bool> optimizedSectors = std::vector<bool>(100, false);
    /// The shown map.
    static inline std::shared_ptr<map::MapNode> currentMap;
    /// Entry i: where the camera stands after step i + 1 of the move, [x, y, z].
    static inline std::vector<std::vector<std::int32_t>> cameraPositions;
    /// Per-cell sector flags, indexed [level][x][y], each cell a list of
    /// booleans by sector number.
    static inline runtime::ListPtr sectorMap = std::make_shared<runtime::List>();
    /// Actors put back into their buckets at every frame: every isometric
    /// actor of kind 0 (the kind its position setters leave to the frame).
    static inline std::vector<ActorPtr> drawRegistry;
    /// Scratch matrix and point of raw-image fills.
    static inline std::shared_ptr<platform::Matrix> m;
    static inline std::shared_ptr<platform::Point> p;
    /// The lead distances of the running camera move for this frame's culling.
    static inline double leadX = 0;
    static inline double leadY = 0;
    static inline double leadZ = 0;

    // Buckets and view geometry.

    /// Prepares `size` + 1 buckets, the triangle shape, the sectors (all
    /// shown, none optimised) and the view box (DS02, DS03 when too large).
    static void initDrawStack(std::int32_t size, std::int32_t rows, std::int32_t columns);
    /// int(x / bucketDivisor) + int(y / bucketDivisor) + int(drawRatio x z /
    /// bucketDivisor) + offset.
    static std::int32_t bucketIndex(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t offset);
    /// `bucketIndex` clamped to the bucket table.
    static std::int32_t safeBucketIndex(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t offset);
    /// The view box size, clamped to 1 .. the grid size.
    static void setViewWidth(std::int32_t w);
    static void setViewHeight(std::int32_t h);
    /// Also sets the grid setting startY to the new depth.
    static void setViewDepth(std::int32_t d);
    /// `viewBuckets` and `maxBucket` from the view box.
    static void updateMargins();
    /// Screen position of a grid point in the current view.
    static double drawActorX(double x, double y, double z);
    static double drawActorY(double x, double y, double z);
    static double xShift(std::int32_t face);
    /// The actor's images into bucket n (nothing outside the table or for
    /// a bucket without a list).
    static void pushActor(const ActorPtr& actor, std::int32_t n);
    /// The first occurrence of each of the actor's images out of bucket n.
    static void pullActor(const ActorPtr& actor, std::int32_t n);
    /// One image into, or (its first occurrence) out of, bucket n: the same
    /// conditions as `pushActor` and `pullActor`, for a single image.
    static void pushImage(const ActorPtr& image, std::int32_t n);
    static void pullImage(const ActorPtr& image, std::int32_t n);
    /// Empties every bucket, the triangle buckets and the draw registry,
    /// keeping the prepared lists (the start of a scene of the isometric
    /// engine: the images of the scene before are gone).
    static void emptyBuckets();

    // The camera and sector visibility.

    /// One camera coordinate, clamped to the grid less the view box, and
    /// the visible bucket range from it.
    static void setCameraX(std::int32_t x);
    static void setCameraY(std::int32_t y);
    static void setCameraZ(std::int32_t z);
    /// At once for a time under 0.01 s (or one that is no number), else
    /// over int(time x 60) drawn frames along eased positions.
    static void moveCameraToXYZ(std::int32_t x, std::int32_t y, std::int32_t z, double time);
    /// The same move, its time the distance over the speed (grid pixels
    /// per second).
    static void moveCameraToXYZ2(std::int32_t x, std::int32_t y, std::int32_t z, double speed);
    /// One step of a running move (run by the frame).
    static void cameraStep();
    /// Moves the camera to sector n's camera cell (DS10, DS11).
    static void setCameraSector(std::int32_t n, double time);
    /// Sector n's camera cell, in cells; 0 and an error without a map or
    /// sector.
    static double getCameraSectorX(std::int32_t n);
    static double getCameraSectorY(std::int32_t n);
    static double getCameraSectorZ(std::int32_t n);
    static void showSector(std::int32_t n);
    static void hideSector(std::int32_t n);
    /// Every sector but n shown, n hidden.
    static void showXORSector(std::int32_t n);
    /// Every sector but n hidden, n shown.
    static void hideXORSector(std::int32_t n);
    static void showAllSectors();
    static void hideAllSectors();
    /// Which actors and faces belong to a shown sector, then the lights.
    static void updateSector();
    /// The cell [level][x][y] of `sectorMap`; null for a cell not made.
    static runtime::ListPtr sectorArray(std::int32_t x, std::int32_t y, std::int32_t level);
    /// Marks the cell as belonging to each listed sector.
    static void setSectorArray(std::int32_t x, std::int32_t y, std::int32_t level,
                               const std::vector<std::int32_t>& sectors);
    /// Does nothing.
    static void sectorMapReset();

    // The frame.

    /// One frame through the engine's drawing API: the error screen, or the
    /// registered actors re-filed, the camera stepped and the visible
    /// buckets drawn with their light overlays.
    static void doDrawStack();
    static void drawActor(const ActorPtr& image, double x, double y);
    /// The light overlays of slots first to last.
    static void drawLight(const ActorPtr& actor, double x, double y, std::int32_t first, std::int32_t last);
    /// Covers the screen outside the view box with `frameColor`.
    static void doDrawFrame();

    // Triangle buckets and the wall optimisation.

    static std::int32_t tBucketRow(double row, double column, double level, std::int32_t face, std::int32_t n);
    static std::int32_t tBucketCol(double row, double column, double level, std::int32_t face, std::int32_t n);
    /// Records which faces of the images belong to sector n.
    static void preOptimizeWalls(std::int32_t n);
    /// Recomputes the face flags of the images of visible actors.
    static void optimizeWalls();

    // The error log. Both lists always have the same length; entry i of
    // each belongs to the same report. `errorState` is true exactly while
    // the lists are not empty, and `errorString` is then their first line.

    /// One line per report, in report order: code + ": " + message.
    static inline runtime::ListPtr errorStrings = std::make_shared<runtime::List>();
    /// The code alone of each report, in the same order.
    static inline runtime::ListPtr errorCodes = std::make_shared<runtime::List>();
    /// The line of the first report since the last reset; "" while clear.
    static inline std::string errorString;
    /// Something went wrong: the frame drawing shows the error screen.
    static inline bool errorState = false;

    // The log is bounded, so that a file of a hundred thousand faults costs
    // no more than a thousand: it keeps the first MAX_ERRORS reports since
    // the last reset and counts the later ones in `errorsDropped`; a message
    // longer than MAX_MESSAGE_BYTES is kept cut (fitMessage).
    static constexpr std::size_t MAX_ERRORS = 1000;
    static constexpr std::size_t MAX_MESSAGE_BYTES = 1000;
    /// Reports not kept since the last reset because the log was full.
    static inline std::int32_t errorsDropped = 0;

    /// Appends one report to the log; the first since the last reset also
    /// becomes `errorString` and sets `errorState`. Once the log is full the
    /// report is counted instead (the first one so counted is traced) and
    /// false comes back. Never fails.
    static bool recordError(const std::string& code, const std::string& message);
    /// The message as the log keeps it: whole up to MAX_MESSAGE_BYTES, else
    /// its start (cut between characters) and " ... (N bytes more)".
    static std::string fitMessage(const std::string& message);
    /// Clears the log. The lists are replaced by new empty ones, so a list
    /// handed out earlier keeps the lines it had.
    static void resetErrors();
    /// A place in the log: the reports kept and those counted before it.
    struct ErrorMark {
        std::size_t kept = 0;
        std::int32_t dropped = 0;
        bool operator==(const ErrorMark&) const = default;
    };
    static ErrorMark errorMark();
    /// Takes the reports between two marks out of the log (the lists are
    /// replaced, as by a reset) and answers their lines, with one line for
    /// those only counted; the first report left becomes `errorString`.
    static std::vector<std::string> takeErrors(const ErrorMark& from, const ErrorMark& to);
    /// The codes for a status line: the first four separated by single
    /// blanks, then " ... (" + the number of the others + " more)" when
    /// there are five or more (the dropped ones counted); "" when the log
    /// is clear.
    static std::string errorCodeListing();
    /// Paints the error screen over the whole view with the drawing API:
    /// a red rectangle the size of the screen and one line per report,
    /// 20 pixels apart, from (6, 6); leaves the drawing opaque.
    static void drawErrorScreen(com::corvex::graphics::G& g);

    /// Class-level state back to its start (a game reload, a test).
    static void resetStatics();

private:
    /// A light image faded to one opacity (0 to 255), kept for the frames
    /// that follow: a raw light image is faded once, not at every draw.
    struct FadedImage {
        std::shared_ptr<platform::BitmapData> source;
        std::int32_t alpha = 0;
        std::shared_ptr<platform::BitmapData> faded;
    };
    static constexpr std::size_t MAX_FADED = 128;
    static inline std::vector<FadedImage> fadedImages;

    static void checkOverflow();
    static void refileRegistry();
    /// Places, culls and draws one image of a bucket.
    static void drawImage(com::corvex::graphics::G& g, const ActorPtr& image);
    static void fillRaw(com::corvex::graphics::G& g, const std::shared_ptr<platform::BitmapData>& image, double x,
                        double y);
    /// A light actor drawn as an overlay at the drawing API's origin and alpha.
    static void drawOverlay(com::corvex::graphics::G& g, const ActorPtr& overlay, double opacity);
    static std::shared_ptr<platform::BitmapData> fadedImage(const std::shared_ptr<platform::BitmapData>& image,
                                                            double alpha);
    /// Enters the image into the triangles its face covers; false (after the
    /// pass's report) for an image of no face.
    static bool enterTriangles(const ActorPtr& image, const ActorPtr& owner, const char* code, const char* pass);
    static void newTriangleLists();
    /// New triangle lists, then every image of the depth buckets whose owner
    /// `take` accepts entered into them; false once an image of no face
    /// stopped the pass (after its report).
    static bool enterBucketImages(const std::function<bool(const ActorPtr&, const ActorPtr&)>& take,
                                  const char* code, const char* pass);
};

}  // namespace game::render
