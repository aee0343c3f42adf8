#include "com/corvex/utils/ToolsetInterface.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "com/corvex/Config.h"
#include "com/corvex/utils/Assets.h"
#include "com/corvex/utils/script/ClassRef.h"
#include "runtime/ClassRegistry.h"
#include "runtime/ClassTable.h"
#include "runtime/Failure.h"
#include "runtime/ListenerList.h"
#include "runtime/Statics.h"
#include "runtime/Trace.h"

namespace com::corvex::utils {

std::shared_ptr<ToolsetInterface> ToolsetInterface::instance;
bool ToolsetInterface::connected = false;
bool ToolsetInterface::ready = false;
bool ToolsetInterface::paused = false;
bool ToolsetInterface::wasPaused = false;
bool ToolsetInterface::givenUp = false;
std::optional<std::vector<std::pair<std::string, TracePos>>> ToolsetInterface::traceQueue;
std::map<std::string, runtime::ListPtr, std::less<>> ToolsetInterface::assetUpdatedListeners;
ToolsetSettings ToolsetInterface::settings;
ToolsetHooks ToolsetInterface::hooks;

#define GCI_TRACE(text) ::runtime::trace(::runtime::TracePosition{__FILE__, __LINE__, __func__}, (text))

namespace {

// The text forms the tool's log has always shown for socket events.
std::string eventText(const char* type) {
    return std::string("[Event type=\"") + type + "\" bubbles=false cancelable=false]";
}

// Waiting loops poll this often; the socket itself never blocks.
constexpr auto POLL_INTERVAL = std::chrono::milliseconds(1);

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

std::string bodyText(const PacketBytes& body) {
    return body ? std::string(body->begin(), body->end()) : std::string();
}

std::string trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

std::string orNull(const runtime::NullableText& t) { return t ? *t : std::string("null"); }

// The platform socket as the packet reader's source.
class SocketSource final : public PacketSource {
public:
    explicit SocketSource(platform::Socket& s) : s_(s) {}
    std::size_t bytesAvailable() const override { return s_.bytesAvailable(); }
    uint32_t readUnsignedInt() override { return s_.readUnsignedInt(); }
    void readBytes(std::vector<uint8_t>& target, std::size_t offset, std::size_t length) override {
        s_.readBytes(target, offset, length);
    }

private:
    platform::Socket& s_;
};

}  // namespace

std::shared_ptr<ToolsetInterface> ToolsetInterface::create() {
    auto link = std::make_shared<ToolsetInterface>();
    std::string host = settings.host ? *settings.host : std::string("localhost");
    // Without a port there is no tool to talk to: the game starts at once
    // rather than trying port 0 and waiting out the start-up limit.
    if (!settings.port || *settings.port == -1) {
        ready = true;
        instance = link;
        return link;
    }
    GCI_TRACE("GCI attempting to connect to toolset @" + host + ":" + std::to_string(*settings.port));
    link->configureListeners();
    instance = link;
    int64_t port = *settings.port;
    if (port < 0 || port > 65535) throw runtime::Failure("Invalid port: " + std::to_string(port));
    link->socket->connect(host, static_cast<int>(port));
    return link;
}

std::shared_ptr<ToolsetInterface> ToolsetInterface::createFromConfig() {
    settings = {};
    settings.host = Config::toolsetInterfaceHost;
    const runtime::Dynamic& port = Config::toolsetInterfacePort;
    if (port.isInt()) settings.port = port.intValue();
    else if (port.isFloat() && std::fabs(port.numberValue()) < 1e18) settings.port = static_cast<int64_t>(port.numberValue());
    if (!Config::buildConfig.isNull()) settings.buildConfig = nlohmann::json::parse(Config::jsonText(Config::buildConfig));
    settings.useGciLogging = Config::useGciLogging;
    settings.releaseMode = Config::releaseMode;
    if (!hooks.setInitSceneId) hooks.setInitSceneId = [](int32_t id) { Config::initSceneID = id; };
    if (!hooks.loadConfigFromString)
        hooks.loadConfigFromString = [](const std::string& text, bool react) { Config::loadFromString(text, react); };
    return create();
}

void ToolsetInterface::configureListeners() {
    std::weak_ptr<ToolsetInterface> weak = std::static_pointer_cast<ToolsetInterface>(shared_from_this());
    socket->onClose.push_back([weak] {
        if (auto self = weak.lock()) self->closeHandler();
    });
    socket->onConnect.push_back([weak] {
        if (auto self = weak.lock()) self->connectHandler();
    });
    socket->onIoError.push_back([weak](const std::string& why) {
        if (auto self = weak.lock()) self->ioErrorHandler(why);
    });
    socket->onData.push_back([weak](std::size_t) {
        if (auto self = weak.lock()) self->socketDataHandler();
    });
}

void ToolsetInterface::unconfigureListeners() {
    socket->onClose.clear();
    socket->onConnect.clear();
    socket->onIoError.clear();
    socket->onData.clear();
}

void ToolsetInterface::connectHandler() {
    GCI_TRACE("connectHandler: " + eventText("connect"));
    if (settings.buildConfig) sendData({{"Content-Type", "Client-Registration"}}, settings.buildConfig->dump());
}

void ToolsetInterface::giveUp(const std::string& why) {
    (void)why;
    givenUp = true;
    traceQueue.reset();
    // Nobody is left to release a hold or to report the assets ready.
    paused = false;
    if (!ready) cancelConnection();
}

void ToolsetInterface::closeHandler() {
    GCI_TRACE("closeHandler: " + eventText("close"));
    giveUp("closed");
}

void ToolsetInterface::ioErrorHandler(const std::string& why) {
    GCI_TRACE("ioErrorHandler: [IOErrorEvent type=\"ioError\" bubbles=true cancelable=false text=\"" + why + "\"]");
    giveUp(why);
}

void ToolsetInterface::socketDataHandler() {
    SocketSource source(*socket);
    std::weak_ptr<ToolsetInterface> weak = std::static_pointer_cast<ToolsetInterface>(shared_from_this());
    bool ok = reader.read(source, [weak](const PacketHeader& h, const PacketBytes& b) {
        if (auto self = weak.lock()) self->packetReady(h, b);
    });
    if (!ok) {
        GCI_TRACE("GCI refused a packet with a " + reader.error() + "; closing the link.");
        unconfigureListeners();
        socket->close();
        giveUp(reader.error());
    }
}

void ToolsetInterface::sendData(const PacketHeader& header, const std::optional<std::string>& body) {
    std::string text = body ? *body : std::string();
    sendBinaryData(header, std::vector<uint8_t>(text.begin(), text.end()));
}

void ToolsetInterface::sendBinaryData(const PacketHeader& header, const std::vector<uint8_t>& body) {
    // A closed link takes nothing more: the bytes would pile up unsent.
    if (givenUp) return;
    auto block = packet::generateHeader(header, body.size());
    socket->writeBytes(packet::create(block, body.data(), body.size()));
}

void ToolsetInterface::packetReady(const PacketHeader& header, const PacketBytes& body) {
    auto get = [&](const char* key) -> std::string {
        auto it = header.find(key);
        return it == header.end() ? std::string() : it->second;
    };
    auto type = header.find("Content-Type");
    if (type == header.end()) return;
    const std::string& t = type->second;
    if (t == "Command") {
        std::string action = get("Command-Action");
        if (action == "Reset") {
            if (hooks.reloadGame) hooks.reloadGame();
        } else if (action == "Load Scene") {
            int32_t id = static_cast<int32_t>(std::clamp<int64_t>(packet::headerNumber(header, "Scene-ID"),
                                                                  INT32_MIN, INT32_MAX));
            if (ready) {
                if (hooks.switchScene) hooks.switchScene(id);
            } else if (hooks.setInitSceneId) {
                hooks.setInitSceneId(id);
            }
        }
    } else if (t == "Hscript") {
        if (!hscript) hscript = std::make_shared<HscriptRunner>();
        std::string kind = get("Hscript-Type");
        if (kind == "Resolve Types") {
            for (const std::string& piece : split(bodyText(body), '\n')) {
                std::string name = trim(piece);
                if (name.empty()) continue;
                const runtime::ClassInfo* cls = runtime::classes::find(name);
                if (!cls) {
                    GCI_TRACE("Couldn't resolve class: " + name);
                    continue;
                }
                hscript->registerVar(std::string(cls->shortName()),
                                     runtime::Dynamic(std::make_shared<script::ClassRef>(*cls)));
            }
        } else if (kind == "Run Script") {
            try {
                hscript->execute(bodyText(body));
            } catch (const runtime::Failure& f) {
                GCI_TRACE(f.text());
            } catch (const std::exception& e) {
                GCI_TRACE(e.what());
            }
        }
    } else if (t == "Modified Asset") {
        std::string id = get("Asset-ID");
        if (id == "config/game-config.json") {
            if (hooks.loadConfigFromString) hooks.loadConfigFromString(bodyText(body), ready);
        } else if (id.rfind("assets/", 0) == 0) {
            Assets::updateAsset(id, get("Asset-Type"), body, [id] { onModifiedAsset(id); });
        }
    } else if (t == "Status") {
        std::string status = get("Status");
        if (status == "Connected") {
            connected = true;
            if (traceQueue) {
                auto queued = std::move(*traceQueue);
                traceQueue.reset();
                for (auto& [v, pos] : queued) gciTrace(v, pos);
            }
            GCI_TRACE("GCI connected. Waiting for updated assets.");
        } else if (status == "Assets Ready") {
            ready = true;
        }
    }
}

void ToolsetInterface::onModifiedAsset(std::string id) {
    std::string folder = hooks.imageFolder ? hooks.imageFolder() : std::string();
    if (id.rfind("assets/graphics/" + folder, 0) == 0) {
        auto parts = split(id, '/');
        if (parts.size() >= 4) {
            id = parts[3].substr(0, parts[3].find('.'));
            auto nameParts = split(id, '-');
            auto number = [](const std::string& s) { return runtime::readLeadingInt(s); };
            int32_t resourceId = nameParts.size() > 1 ? number(nameParts[1]) : 0;
            int32_t sub = nameParts.size() > 2 ? number(nameParts[2]) : -1;
            if (hooks.reloadGraphics) hooks.reloadGraphics(resourceId, sub);
        }
    }
    const std::string scenePrefix = "assets/data/scene-";
    if (id.size() >= scenePrefix.size() + 4 && id.rfind(scenePrefix, 0) == 0 &&
        id.compare(id.size() - 4, 4, ".tdx") == 0) {
        std::string digits = id.substr(scenePrefix.size(), id.size() - 4 - scenePrefix.size());
        bool numeric = !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) || c == '-';
        });
        if (numeric && hooks.currentSceneId) {
            auto current = hooks.currentSceneId();
            int32_t n = runtime::readLeadingInt(digits);
            if (current && *current == n && hooks.switchScene) hooks.switchScene(n);
        }
    }
    auto it = assetUpdatedListeners.find(id);
    if (it != assetUpdatedListeners.end() && it->second) runtime::invokeListeners(it->second, {runtime::Dynamic(id)});
}

void ToolsetInterface::cancelConnection() {
    GCI_TRACE("Couldn't establish gci connection.");
    if (instance) instance->unconfigureListeners();
    ready = true;
    givenUp = true;
    traceQueue.reset();
}

void ToolsetInterface::preloadedUpdate() {
    if (auto link = instance) link->socket->pump();
}

void ToolsetInterface::waitUntilReady(std::chrono::milliseconds giveUpAfter) {
    auto start = std::chrono::steady_clock::now();
    while (!ready) {
        preloadedUpdate();
        if (ready) break;
        if (!connected && std::chrono::steady_clock::now() - start > giveUpAfter) {
            cancelConnection();
            break;
        }
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
}

void ToolsetInterface::pause() {
    paused = true;
    wasPaused = true;
    while (paused && !givenUp && instance) {
        preloadedUpdate();
        if (paused) std::this_thread::sleep_for(POLL_INTERVAL);
    }
    paused = false;
}

double ToolsetInterface::adjustFrameTime(double ms) {
    if (wasPaused && ms > 10) {
        wasPaused = false;
        return 10;
    }
    return std::min(ms, 200.0);
}

void ToolsetInterface::resetStatics() { assetUpdatedListeners.clear(); }

void ToolsetInterface::addAssetUpdatedListener(const std::string& key, const runtime::Dynamic& listener) {
    auto& list = assetUpdatedListeners[key];
    if (!list) list = std::make_shared<runtime::List>();
    list->push_back(listener);
}

void ToolsetInterface::removeAssetUpdatedListener(const std::string& key, const runtime::Dynamic& listener) {
    auto it = assetUpdatedListeners.find(key);
    if (it == assetUpdatedListeners.end() || !it->second) return;
    auto i = runtime::indexOfValue(*it->second, listener);
    if (i >= 0) it->second->erase(it->second->begin() + i);
}

void ToolsetInterface::clearAssetUpdatedListeners() { assetUpdatedListeners.clear(); }

void ToolsetInterface::gciTrace(const std::string& value, const TracePos& pos) {
    if (givenUp) return;
    if (connected && instance) {
        PacketHeader h{{"Content-Type", "Log"},
                       {"Class", orNull(pos.className)},
                       {"Method", orNull(pos.methodName)},
                       {"Line", pos.lineNumber ? std::to_string(*pos.lineNumber) : std::string("null")}};
        instance->sendData(h, value);
        return;
    }
    if (!traceQueue) traceQueue.emplace();
    traceQueue->emplace_back(value, pos);
}

void ToolsetInterface::imageTrace(const std::shared_ptr<platform::BitmapData>& image, const TracePos& pos) {
    if (!connected || givenUp || !instance) return;
    PacketHeader h{{"Content-Type", "ImageLog"},
                   {"Class", orNull(pos.className)},
                   {"Method", orNull(pos.methodName)},
                   {"Line", pos.lineNumber ? std::to_string(*pos.lineNumber) : std::string("null")}};
    std::vector<uint8_t> png = image ? platform::encodePng(image->toImage()) : std::vector<uint8_t>();
    instance->sendBinaryData(h, png);
}

void ToolsetInterface::installTraceSink() {
    runtime::setTraceSink([](const runtime::TracePosition& p, const std::string& text, const std::string&) {
        TracePos pos;
        std::string file(p.fileName());
        pos.fileName = file;
        pos.className = file.substr(0, file.find('.'));
        pos.methodName = std::string(p.function ? p.function : "");
        pos.lineNumber = p.line;
        gciTrace(text, pos);
    });
}

RUNTIME_CLASS_TABLE(ToolsetInterface, "com.corvex.utils.ToolsetInterface")
    RUNTIME_FIELD(socket)
    RUNTIME_FIELD(hscript)
    RUNTIME_STATIC_FIELD(instance)
    RUNTIME_STATIC_FIELD(connected)
    RUNTIME_STATIC_FIELD(ready)
    RUNTIME_STATIC_FIELD(paused)
    RUNTIME_STATIC_FIELD(wasPaused)
    RUNTIME_STATIC_FIELD(INT_LENGTH)
    RUNTIME_STATIC_METHOD(cancelConnection)
    RUNTIME_STATIC_METHOD(preloadedUpdate)
    RUNTIME_STATIC_METHOD(resetStatics)
    RUNTIME_STATIC_METHOD(pause)
    RUNTIME_STATIC_METHOD(addAssetUpdatedListener)
    RUNTIME_STATIC_METHOD(removeAssetUpdatedListener)
    RUNTIME_STATIC_METHOD(clearAssetUpdatedListeners)
RUNTIME_CLASS_TABLE_END(ToolsetInterface)

RUNTIME_STATICS_RESET(ToolsetInterface, 100)

}  // namespace com::corvex::utils
