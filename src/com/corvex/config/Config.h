#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "com/corvex/host/ConfigHooks.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex {

/// The engine configuration "config/game-config.json" turned into typed
/// settings, with its "config-" blocks merged for the defines of this build.
/// A missing or broken file, and a value of the wrong kind, is reported with
/// the file and key and the defaults take its place: the game always starts.
/// The file's JSON values are held as dynamic values (objects as text maps).
class Config : public runtime::Object {
    RUNTIME_CLASS(Config, runtime::Object)
    Config() = delete;

    static constexpr const char* FILE_PATH = "config/game-config.json";
    /// A larger configuration is refused before it is read.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t(1) << 20;
    /// Levels of objects and lists in the configuration, checked while it is
    /// parsed: a file nested deeper is refused.
    static constexpr std::size_t MAX_DEPTH = 100;

    static inline bool landscape = false;
    static inline bool autorotate = false;
    static inline int scaleMode = 0;  ///< 0 NO_SCALING .. 5 SCALE_TO_FIT_FULLSCREEN
    static inline int stageWidth = 0;
    static inline int stageHeight = 0;
    static inline int initSceneID = 0;
    static inline int physicsMode = 0;  ///< 0 NORMAL, 1 SIMPLE, 2 MINIMAL
    static inline double gameScale = 0;
    static inline bool forceHiResAssets = false;
    static inline bool antialias = false;
    static inline bool pixelsnap = false;
    static inline bool startInFullScreen = false;
    static inline bool disposeImages = false;
    /// Control name to its list of key names; none before the first load.
    static inline runtime::TextMapPtr keys;
    /// Asset scales offered (1, 1.5, 2, 3, 4); none when the list is empty or absent.
    static inline std::optional<std::vector<double>> scales;
    static inline runtime::NullableText toolsetInterfaceHost;
    /// An Int from -1 to 65535 or none; -1 means no live link, and so does any
    /// other value of the key (traced).
    static inline runtime::Dynamic toolsetInterfacePort;
    static inline runtime::Dynamic buildConfig;           ///< taken unchanged
    static inline bool adPositionBottom = false;
    static inline bool testAds = false;
    static inline bool releaseMode = false;
    static inline bool useGciLogging = false;
    static inline bool showConsole = false;
    static inline bool debugDraw = false;
    static inline bool disableBackButton = false;

    /// The merged configuration; none before the first load. Never holds a
    /// "config-" member.
    static inline runtime::TextMapPtr data;
    /// The defines of this build (see BuildDefines.cpp).
    static const std::map<std::string, std::string> defines;

    static inline host::ConfigHooks hooks;

    /// Reads FILE_PATH from the working directory and loads it; a file over
    /// MAX_FILE_BYTES counts as broken.
    static void load();
    /// Parses and merges a configuration text. With applyLive (and a
    /// configuration already loaded) logs and reacts to every changed key.
    /// Returns false when the text was refused; a refused live reload leaves
    /// everything as it was, a refused first load leaves the defaults.
    static bool loadFromString(const std::string& text, bool applyLive);
    /// Merges source (an object; anything else has no members) into target by
    /// the conditional-block rule: at each level the plain members first, then
    /// the blocks of set defines in name order, so a block overrides the plain
    /// value it repeats. A missing target is made; returns the target.
    static runtime::TextMapPtr loadMap(const runtime::Dynamic& source, runtime::TextMapPtr target);
    /// Copies `data` into the typed statics.
    static void setStaticFields();
    /// A new map with one entry per member of the object, values unchanged.
    static runtime::TextMapPtr asMap(const runtime::Dynamic& object);

    /// A configuration value as JSON text (as the live link sends buildConfig).
    static std::string jsonText(const runtime::Dynamic& value);

private:
    /// Applies a parsed configuration; none means the text was refused.
    static bool apply(std::optional<runtime::Dynamic> parsed, bool applyLive);
};

}  // namespace com::corvex
