#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/Class.h"

namespace com::corvex {

/// What a live configuration change asks of the rest of the engine. The engine
/// fills these in when it exists; an empty function does nothing.
struct ConfigHooks {
    std::function<void(bool)> setDebugDraw;      ///< engine's DEBUG_DRAW; false also clears the debug sprite
    std::function<void()> reloadGame;            ///< rebuild the engine from the root display object
    std::function<void()> reloadScreen;          ///< re-apply screen size and scaling
    std::function<void(bool)> setupTracing;      ///< trace output on (true) or per releaseMode
    std::function<void(bool)> setStatsVisible;   ///< frame-rate and memory overlay
};

/// The engine configuration "config/game-config.json" turned into typed
/// settings, with its "config-" blocks merged for the defines of this build.
/// A missing or broken file, and a value of the wrong type, is reported with
/// the file and key and the defaults take its place: the game always starts.
class Config : public runtime::Object {
    RUNTIME_CLASS(Config, runtime::Object)
    Config() = delete;

    using Json = nlohmann::ordered_json;

    static constexpr const char* FILE_PATH = "config/game-config.json";

    static inline bool landscape = false;
    static inline bool autorotate = false;
    static inline int scaleMode = 0;        ///< 0 NO_SCALING .. 5 SCALE_TO_FIT_FULLSCREEN
    static inline int stageWidth = 0;
    static inline int stageHeight = 0;
    static inline int initSceneID = 0;
    static inline int physicsMode = 0;      ///< 0 NORMAL, 1 SIMPLE, 2 MINIMAL
    static inline double gameScale = 0;
    static inline bool forceHiResAssets = false;
    static inline bool antialias = false;
    static inline bool pixelsnap = false;
    static inline bool startInFullScreen = false;
    static inline bool disposeImages = false;
    /// Control name to its list of key names, members in file order.
    static inline Json keys;
    /// Asset scales offered (1, 1.5, 2, 3, 4); none when the list is empty or absent.
    static inline std::optional<std::vector<double>> scales;
    static inline std::optional<std::string> toolsetInterfaceHost;
    static inline Json toolsetInterfacePort;  ///< taken unchanged; -1 means no live link
    static inline Json buildConfig;           ///< taken unchanged
    static inline bool adPositionBottom = false;
    static inline bool testAds = false;
    static inline bool releaseMode = false;
    static inline bool useGciLogging = false;
    static inline bool showConsole = false;
    static inline bool debugDraw = false;
    static inline bool disableBackButton = false;

    /// The merged configuration; none before the first load. Never holds a
    /// "config-" member.
    static inline std::optional<Json> data;
    /// The defines of this build (see BuildDefines.cpp).
    static const std::map<std::string, std::string>& defines;

    static inline ConfigHooks hooks;

    /// The values used when the file is missing or broken, and for a key whose
    /// value has the wrong type.
    static const Json& defaults();

    /// Reads FILE_PATH from the working directory and loads it.
    static void load();
    /// Parses and merges a configuration text. With applyLive (and a
    /// configuration already loaded) logs and reacts to every changed key.
    /// Returns false when the text was refused; a refused live reload leaves
    /// everything as it was, a refused first load leaves the defaults.
    static bool loadFromString(const std::string& text, bool applyLive = true,
                               const std::string& source = FILE_PATH);
    /// Merges source into target by the conditional-block rule: at each level
    /// the plain members first, in file order, then the blocks of set defines
    /// in file order, so a block overrides the plain value it repeats.
    static Json& loadMap(const Json& source, Json& target);
    /// Copies `data` into the typed statics.
    static void setStaticFields();
    static Json asMap(const Json& object);

    /// Puts every static back to its value before the first load (tests).
    static void resetForTests();

    /// The text form used in change logs: texts unchanged, "null" for none.
    static std::string textForm(const Json& value);

private:
    static inline std::string source_ = FILE_PATH;
};

}  // namespace com::corvex
