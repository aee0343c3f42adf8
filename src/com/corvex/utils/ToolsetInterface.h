#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "com/corvex/utils/ByteArray.h"
#include "com/corvex/utils/HscriptRunner.h"
#include "com/corvex/utils/ToolsetPacket.h"
#include "platform/display/BitmapData.h"
#include "platform/net/Socket.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::utils {

/// Where a trace came from, as the tool receives it. By name it is a record
/// of these fields; a field it lacks reads as null.
struct TracePos {
    runtime::NullableText fileName;
    runtime::NullableText className;
    runtime::NullableText methodName;
    std::optional<int32_t> lineNumber;
    runtime::Dynamic customParams;
};

/// A trace kept until the tool reports "Connected": by name a record of `v`
/// (the value) and `pos` (its position).
struct QueuedTrace {
    runtime::Dynamic v;
    TracePos pos;
};

/// The configuration keys the link reads ("toolsetInterfaceHost",
/// "toolsetInterfacePort", "buildConfig", "useGciLogging", "releaseMode").
/// Filled by the configuration each time it is applied.
struct ToolsetSettings {
    std::optional<std::string> host;  ///< none: this machine
    std::optional<int64_t> port;      ///< none or -1: no link
    /// The build configuration as the configuration holds it (null: none).
    runtime::Dynamic buildConfig;
    bool useGciLogging = false;
    bool releaseMode = false;
};

/// What the link asks of the engine. Each may be empty; the engine connects
/// them when it starts.
struct ToolsetHooks {
    /// Rebuilds the game (the application's reload).
    std::function<void()> reloadGame;
    /// Switches to a scene with the default transitions.
    std::function<void(int32_t sceneId)> switchScene;
    /// The ID of the scene on screen; none while no game runs.
    std::function<std::optional<int32_t>()> currentSceneId;
    /// Sets the first scene of the game, before it starts.
    std::function<void(int32_t sceneId)> setInitSceneId;
    /// Applies configuration text; `reactToChanges` compares and reacts.
    std::function<void(const std::string& text, bool reactToChanges)> loadConfigFromString;
    /// The image folder of the display scale ("1x"); empty before the screen is set up.
    std::function<std::string()> imageFolder;
    /// Reloads a resource's graphics (sub-resource -1: all) when the resource
    /// exists and its atlas is loaded.
    std::function<void(int32_t resourceId, int32_t subResource)> reloadGraphics;
};

/// The game's end of the TCP link to the game-creation tool: it registers,
/// receives replaced assets, commands and scripts, relays the trace output,
/// and holds the game loop while the tool asks it to. One per process.
class ToolsetInterface : public runtime::Object {
    RUNTIME_CLASS(ToolsetInterface, runtime::Object)

    static constexpr int32_t INT_LENGTH = 4;

    // Whatever the peer does, the link's memory and time stay bounded.
    /// Bytes waiting to be sent at most: a packet that would pass it is
    /// dropped (the stream stays in step), with a trace.
    static constexpr std::size_t MAX_PENDING_OUTPUT = std::size_t(16) << 20;
    /// Bytes taken from the tool in one pump.
    static constexpr std::size_t MAX_READ_PER_PUMP = std::size_t(4) << 20;
    /// Traces kept until "Connected", in number and in bytes of text; later
    /// ones are dropped and counted.
    static constexpr std::size_t MAX_QUEUED_TRACES = 10'000;
    static constexpr std::size_t MAX_QUEUED_TRACE_BYTES = std::size_t(4) << 20;

    static std::shared_ptr<ToolsetInterface> instance;
    /// The tool reported "Connected"; never cleared.
    static bool connected;
    /// The start-up wait is over.
    static bool ready;
    /// Holding the game loop; set by the tool's scripts, cleared to release.
    static bool paused;
    static bool wasPaused;
    /// Traces made before "Connected", sent when it comes; none once sent or
    /// once the link was given up.
    static std::optional<std::vector<QueuedTrace>> traceQueue;
    /// Listeners for replaced assets, by asset key.
    static std::map<std::string, runtime::ListPtr, std::less<>> assetUpdatedListeners;

    static ToolsetSettings settings;
    static ToolsetHooks hooks;

    /// Created with the link, never replaced.
    platform::SocketPtr socket = std::make_shared<platform::Socket>();
    /// Made by the first script packet.
    std::shared_ptr<HscriptRunner> hscript;

    ToolsetInterface() = default;
    /// Closes the socket: whoever still holds it (a script may) would
    /// otherwise keep it taking in bytes that nobody reads.
    ~ToolsetInterface() override;

    void configureListeners();
    void unconfigureListeners();
    // The handlers of the socket's events; the event itself is not read.
    void connectHandler();
    void closeHandler();
    void ioErrorHandler(const std::string& why);
    void securityErrorHandler();
    void socketDataHandler();

    /// A null body counts as the empty text.
    void sendData(const PacketHeader& header, const runtime::NullableText& body);
    void sendBinaryData(const PacketHeader& header, const ByteArrayPtr& body);
    /// The header block for the body: each entry as a line, then the body's
    /// Content-Length and an empty line.
    ByteArrayPtr generateHTTPHeader(const PacketHeader& header, const ByteArrayPtr& body) const;
    /// Length prefix, header block and body in one buffer.
    ByteArrayPtr createPacket(const ByteArrayPtr& headerBlock, const ByteArrayPtr& body) const;
    /// The entries of a header block, read from its start.
    PacketHeader parseHeader(const ByteArrayPtr& headerBlock) const;
    /// Handles one packet from the tool.
    void packetReady(const PacketHeader& header, const ByteArrayPtr& body);

    /// The settings of the engine configuration, and the hooks that reach
    /// it (first scene, configuration replaced by the tool) where unset;
    /// then create().
    static std::shared_ptr<ToolsetInterface> createFromConfig();
    /// Creates the link and stores it in `instance`; it connects when the
    /// settings name a port from 0 to 65535. Without a port, with -1, and
    /// with any other number (traced) it stays inactive and `ready` is set
    /// at once.
    static std::shared_ptr<ToolsetInterface> create();
    /// Gives up connecting: the start-up wait ends, traces stop queueing and
    /// the socket is closed (nothing would read what arrives).
    static void cancelConnection();
    /// Polls the socket once: sends queued bytes, reads, dispatches events.
    static void preloadedUpdate();
    /// The start-up wait: pumps until the tool reports its assets ready, or
    /// gives up 2 s after start without "Connected", or once the tool has
    /// sent nothing for `idleLimit` after it. Sleeps between polls.
    static void waitUntilReady(std::chrono::milliseconds giveUpAfter = std::chrono::milliseconds(2000),
                               std::chrono::milliseconds idleLimit = std::chrono::milliseconds(10000));
    /// Drops the asset-updated listeners (a game reset); nothing else.
    static void resetStatics();

    static void addAssetUpdatedListener(const std::string& key, const runtime::Dynamic& listener);
    static void removeAssetUpdatedListener(const std::string& key, const runtime::Dynamic& listener);
    static void clearAssetUpdatedListeners();

    /// The engine's trace output while logging to the tool is configured.
    static void gciTrace(const runtime::Dynamic& value, const TracePos& pos);
    /// Sends a picture to the tool as PNG while connected; nothing otherwise.
    static void imageTrace(const std::shared_ptr<platform::BitmapData>& image, const TracePos& pos);
    /// Installs gciTrace as the engine's trace output.
    static void installTraceSink();
    /// Holds the game loop until `paused` is cleared (or the link is lost).
    static void pause();

    /// A frame's time as the engine counts it: 10 ms for the first frame over
    /// 10 ms after a hold, and never more than 200 ms.
    static double adjustFrameTime(double measuredMs);

    /// The work done once a replaced asset is in the cache.
    static void onModifiedAsset(std::string assetId);

private:
    void giveUp();
    /// Closes the socket and frees every buffer of the link.
    void shutDown();
    /// The link was lost or given up: nothing more is queued or sent.
    static bool givenUp();

    // The reading state, as the by-name interface shows it.
    bool get_waiting() const { return reader_.waiting(); }
    bool get_readingHeader() const { return reader_.readingHeader(); }
    runtime::Dynamic get_currentHeader() const;
    ByteArrayPtr get_bytes() const;
    double get_bytesExpected() const { return static_cast<double>(reader_.bytesExpected()); }

    PacketReader reader_;
    bool givenUp_ = false;
    /// Packets dropped since the output was last below its bound.
    std::size_t droppedPackets_ = 0;
    /// When the tool last sent anything.
    std::chrono::steady_clock::time_point heardAt_;
    static std::size_t queuedTraceBytes_;
    static std::size_t droppedTraces_;
};

}  // namespace com::corvex::utils
