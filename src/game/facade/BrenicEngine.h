#pragma once

#include <cstdint>
#include <string>

#include <memory>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace platform {
class BitmapData;
class WorkerPool;
}

namespace game::facade {

/// The static facade through which behaviours reach the isometric engine.
///
/// The class lives in several files, one per concern: BrenicEngine.cpp (the
/// member table), ErrorsAndMemory.cpp (the error log's readers and the
/// memory figures), Grid.cpp (the grid settings and cells, the scene start),
/// Math.cpp (the isometric math offered to behaviours), TestImage.cpp (the
/// graphics test scene's pixel pass).
class BrenicEngine : public runtime::Object {
    RUNTIME_CLASS(BrenicEngine, runtime::Object)
    BrenicEngine() = delete;

    // The error log.

    /// The reported codes for a status line: at most four, separated by
    /// blanks, then " ... (" + the number of the others + " more)".
    static std::string errorCodes();
    /// True from the first report until the log is reset.
    static bool errorState();
    static bool hasErrors();
    /// The log's lines themselves (not a copy): code + ": " + message each.
    static runtime::ListPtr errors();
    static void resetErrors();
    /// A behaviour's report: its own name or tag in the place of the code.
    static void userError(const std::string& code, const std::string& message);

    // Memory.

    /// The process's memory use in whole megabytes.
    static std::int32_t rammb();
    /// The figure last stored by `updateramusage`; 0 before the first.
    static std::int32_t ramusage();
    static void updateramusage();
    static inline std::int32_t storedRamUsage = 0;

    // Grid settings and cells.

    /// 0 grid width, 1 grid height, 2 grid depth (pixels); 3 columns, 4
    /// rows, 5 levels; 6 the scene width in grid widths; -1 for any other.
    static std::int32_t getDimension(std::int32_t index);
    /// 0 and 1 the tile size, 2 the tile depth; -1 for any other.
    static std::int32_t getTileDimension(std::int32_t index);
    /// The cell of a grid coordinate, rounded toward minus infinity.
    static std::int32_t rowAtGridY(double y);
    static std::int32_t columnAtGridX(double x);
    static std::int32_t levelAtGridZ(double z);
    /// Starts the isometric engine on the current scene with the scene's
    /// own (square) tiles.
    static void newIsometricScene(std::int32_t gridDepth, std::int32_t tileDepth, std::int32_t conversionMode);

    // The isometric math offered to behaviours.

    static bool linesIntersect(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                               double y4);
    static bool pointInQuadrilateral(double px, double py, double x1, double y1, double x2, double y2, double x3,
                                     double y3, double x4, double y4);
    static double randomNormal(double mean, double deviation);
    /// Quadrilateral A clipped to quadrilateral B, as [x, y] pairs.
    static std::vector<std::vector<double>> clipQuadrilateralAsArray(double ax0, double ay0, double ax1, double ay1,
                                                                     double ax2, double ay2, double ax3, double ay3,
                                                                     double bx0, double by0, double bx1, double by1,
                                                                     double bx2, double by2, double bx3, double by3);

    // The graphics test scene's image.

    /// The image the pixel pass works on; null until a scene sets one.
    static inline std::shared_ptr<platform::BitmapData> DLit;
    static void settempimage(const std::shared_ptr<platform::BitmapData>& image);
    /// One pixel pass on `DLit`: for column i up to 383 and row j up to 319
    /// the colour (not the alpha) of the pixel (i, j) is copied to (j, i),
    /// in that order on one buffer of the image's pixels, indexed row x
    /// width + column; reads past its end give black, writes past it are
    /// dropped. Nothing without an image.
    static void drawtest();

    // The resource definitions (handed on to ResourceHandler).
    static std::vector<std::string> readIndex(const std::string& file);
    static void readAssets(const std::string& file);
    /// Empties every resource registry; the map count becomes 0.
    static void restart();
    static std::int32_t mapCount();
    static std::int32_t chunksToLoad();
    static std::int32_t chunksLoaded();
    static std::vector<std::string> listNormals();
    static std::vector<std::string> listPaletteDescriptions();
    /// The image of that image resource, or null.
    static std::shared_ptr<platform::BitmapData> getImageFromResource(const runtime::NullableText& name);
    /// The names registered of one kind ("actor", "game", "image", "map",
    /// "normal", "npc", "object", "palette", "projectile", "sound",
    /// "spriteplane", "text", "tileset", "yactor"), in registry order; null
    /// for any other word.
    static runtime::Dynamic listResources(const std::string& kind);

    // Sound: the jukebox, the sound editor and the scene's "Jukebox" behaviour
    // (code in Sound.cpp).
    /// Adds the jukebox's clock to the running engine's update list.
    static void jukebox_enableClock();
    /// Makes the registered sound of that name the sound editor's current
    /// sound; false (the current sound kept) when there is none.
    static bool setCurrentSound(const runtime::NullableText& name);
    static std::int32_t ysedit_numTracks();
    static std::string ysedit_getFilename(std::int32_t track);
    static double ysedit_getCoefficient(const std::string& coefficient, std::int32_t track);
    static bool ysedit_setCoefficient(const std::string& coefficient, std::int32_t track, double value);
    static void ysedit_playYS(double x);
    static bool ysedit_export(const std::string& file);
    /// Plays every track of the named sound at the volumes of a text of
    /// percentages separated by ","; false when there is no such sound or
    /// the count differs from its number of tracks.
    static bool soundTest(const runtime::NullableText& name, const std::string& volumes);
    /// Sends "_customEvent_SFX_" + name to the scene's "Jukebox".
    static void soundEvent(const std::string& name);

    // The boot: the AI layer, the worker threads, the maps' processing and
    // the game start (code in Bootstrap.cpp).
    /// Starts the pool of worker threads (once per run) and the AI layer;
    /// FD06 "AIHandler bootup FAIL" when the AI layer does not start.
    static void bootup();
    /// The pool of 8 worker threads started by bootup, or null before it.
    static platform::WorkerPool* workerPool();
    static void startMapProcessing();
    static bool processNextMap();
    static bool beginGame(const std::string& name);
    static std::string getStartMap(const std::string& name);
    /// The file's text has been read (as a definition file or a text) since
    /// the program began or the registries were last emptied: the boot and
    /// the console read each library once. A file that could not be read
    /// counts as unread.
    static bool libraryRead(const std::string& file);

    static void resetStatics();
};

}  // namespace game::facade
