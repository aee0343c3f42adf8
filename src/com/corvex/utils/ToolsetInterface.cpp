#include "com/corvex/utils/ToolsetInterface.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

#include "com/corvex/config/Config.h"
#include "com/corvex/utils/Assets.h"
#include "com/corvex/utils/Utils.h"
#include "com/corvex/utils/script/ClassRef.h"
#include "platform/assets/Image.h"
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
std::optional<std::vector<QueuedTrace>> ToolsetInterface::traceQueue;
std::map<std::string, runtime::ListPtr, std::less<>> ToolsetInterface::assetUpdatedListeners;
ToolsetSettings ToolsetInterface::settings;
ToolsetHooks ToolsetInterface::hooks;
std::size_t ToolsetInterface::queuedTraceBytes_ = 0;
std::size_t ToolsetInterface::droppedTraces_ = 0;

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

std::string bodyText(const ByteArrayPtr& body) { return body ? body->text() : std::string(); }

ByteArrayPtr bytesOf(const std::string& text) {
    return std::make_shared<ByteArray>(ByteArray::Bytes(text.begin(), text.end()));
}

std::string trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

std::string orNull(const runtime::NullableText& t) { return t ? *t : std::string("null"); }

PacketHeader traceHeader(const char* type, const TracePos& pos) {
    return {{"Content-Type", type},
            {"Class", orNull(pos.className)},
            {"Method", orNull(pos.methodName)},
            {"Line", pos.lineNumber ? std::to_string(*pos.lineNumber) : std::string("null")}};
}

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
    instance = link;
    // Without a port there is no tool to talk to: the game starts at once
    // rather than trying port 0 and waiting out the start-up limit.
    if (!settings.port || *settings.port == -1) {
        ready = true;
        return link;
    }
    int64_t port = *settings.port;
    if (port < 0 || port > 65535) {
        GCI_TRACE("GCI toolset port " + std::to_string(port) + " is outside 0 to 65535; no link is opened.");
        ready = true;
        return link;
    }
    GCI_TRACE("GCI attempting to connect to toolset @" + host + ":" + std::to_string(port));
    link->socket->receiveLimit = MAX_READ_PER_PUMP;
    link->configureListeners();
    link->socket->connect(host, static_cast<int>(port));
    return link;
}

std::shared_ptr<ToolsetInterface> ToolsetInterface::createFromConfig() {
    settings = {};
    settings.host = Config::toolsetInterfaceHost;
    // The configuration checked the port when it was read; a value written
    // by name since is checked here.
    const runtime::Dynamic& port = Config::toolsetInterfacePort;
    if (port.isInt()) {
        settings.port = port.intValue();
    } else if (port.isFloat() && std::isfinite(port.numberValue()) && std::fabs(port.numberValue()) < 1e6) {
        settings.port = static_cast<int64_t>(port.numberValue());
    } else if (!port.isNull()) {
        GCI_TRACE("GCI toolset port " + port.toText() + " is not a port number; no link is opened.");
    }
    settings.buildConfig = Config::buildConfig;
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
    if (!settings.buildConfig.isNull())
        sendData({{"Content-Type", "Client-Registration"}}, Config::jsonText(settings.buildConfig));
}

void ToolsetInterface::securityErrorHandler() {
    GCI_TRACE("securityErrorHandler: " + eventText("securityError"));
}

bool ToolsetInterface::givenUp() { return instance && instance->givenUp_; }

void ToolsetInterface::giveUp() {
    givenUp_ = true;
    traceQueue.reset();
    queuedTraceBytes_ = 0;
    // Nobody is left to release a hold or to report the assets ready.
    paused = false;
    if (!ready) cancelConnection();
    shutDown();
}

ToolsetInterface::~ToolsetInterface() { shutDown(); }

void ToolsetInterface::shutDown() {
    if (!socket) return;
    unconfigureListeners();
    // What arrived and was not read yet goes with the link.
    if (std::size_t left = socket->bytesAvailable()) {
        std::vector<uint8_t> unread;
        socket->readBytes(unread, 0, left);
    }
    socket->close();
    reader_.discard();
    droppedPackets_ = 0;
}

void ToolsetInterface::closeHandler() {
    GCI_TRACE("closeHandler: " + eventText("close"));
    giveUp();
}

void ToolsetInterface::ioErrorHandler(const std::string& why) {
    GCI_TRACE("ioErrorHandler: [IOErrorEvent type=\"ioError\" bubbles=true cancelable=false text=\"" + why + "\"]");
    giveUp();
}

void ToolsetInterface::socketDataHandler() {
    heardAt_ = std::chrono::steady_clock::now();
    SocketSource source(*socket);
    std::weak_ptr<ToolsetInterface> weak = std::static_pointer_cast<ToolsetInterface>(shared_from_this());
    bool ok = reader_.read(source, [weak](const PacketHeader& h, const PacketBytes& b) {
        if (auto self = weak.lock()) self->packetReady(h, std::make_shared<ByteArray>(b));
    });
    if (!ok) {
        GCI_TRACE("GCI refused a packet with a " + reader_.error() + "; closing the link.");
        giveUp();
    }
}

void ToolsetInterface::sendData(const PacketHeader& header, const runtime::NullableText& body) {
    sendBinaryData(header, bytesOf(body ? *body : std::string()));
}

void ToolsetInterface::sendBinaryData(const PacketHeader& header, const ByteArrayPtr& body) {
    // A closed link takes nothing more: the bytes would pile up unsent.
    if (givenUp_) return;
    const ByteArray::Bytes none;
    const ByteArray::Bytes& b = body ? *body->bytes : none;
    auto block = packet::generateHeader(header, b.size());
    std::size_t size = INT_LENGTH + block.size() + b.size();
    // A tool that does not read must not make the game keep all it is sent.
    // New packets are dropped whole, so that the stream stays in step.
    if (socket->bytesPending() + size > MAX_PENDING_OUTPUT) {
        // The trace below may come back here through the trace relay: the
        // count is already up, so it is dropped without a second report.
        if (droppedPackets_++ == 0)
            GCI_TRACE("GCI: the tool is not reading; packets to it are dropped while " +
                      std::to_string(MAX_PENDING_OUTPUT >> 20) + " MiB wait to be sent.");
        return;
    }
    socket->writeBytes(packet::create(block, b.data(), b.size()));
    if (std::size_t dropped = std::exchange(droppedPackets_, 0))
        GCI_TRACE("GCI: the tool reads again; " + std::to_string(dropped) + " packets to it were dropped.");
}

ByteArrayPtr ToolsetInterface::generateHTTPHeader(const PacketHeader& header, const ByteArrayPtr& body) const {
    return std::make_shared<ByteArray>(packet::generateHeader(header, body ? body->bytes->size() : 0));
}

ByteArrayPtr ToolsetInterface::createPacket(const ByteArrayPtr& headerBlock, const ByteArrayPtr& body) const {
    const ByteArray::Bytes none;
    const ByteArray::Bytes& b = body ? *body->bytes : none;
    return std::make_shared<ByteArray>(packet::create(headerBlock ? *headerBlock->bytes : none, b.data(), b.size()));
}

PacketHeader ToolsetInterface::parseHeader(const ByteArrayPtr& headerBlock) const {
    if (!headerBlock) return {};
    headerBlock->position = 0;
    return packet::parseHeader(headerBlock->readUTFBytes(headerBlock->length()));
}

runtime::Dynamic ToolsetInterface::get_currentHeader() const {
    const PacketHeader* h = reader_.currentHeader();
    if (!h) return {};
    return runtime::Dynamic(std::make_shared<runtime::TextMap>(*h));
}

ByteArrayPtr ToolsetInterface::get_bytes() const {
    if (!reader_.bytes()) return nullptr;
    auto b = std::make_shared<ByteArray>(reader_.bytes());
    b->position = static_cast<int32_t>(std::min<std::size_t>(reader_.received(), INT32_MAX));
    return b;
}

void ToolsetInterface::packetReady(const PacketHeader& header, const ByteArrayPtr& body) {
    if (body) body->position = 0;
    auto get = [&](const char* key) { return packet::headerText(header, key); };
    auto type = header.find("Content-Type");
    if (type == header.end()) return;
    const std::string t = type->second.toText();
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
        // The field can be written by name, by the very script this runs.
        std::shared_ptr<HscriptRunner> runner = hscript;
        std::string kind = get("Hscript-Type");
        if (kind == "Resolve Types") {
            // A packet of a million wrong names must not become a million
            // traces, each a packet back.
            constexpr std::size_t TRACED_NAMES = 100;
            std::size_t unresolved = 0;
            for (const std::string& piece : split(bodyText(body), '\n')) {
                std::string name = trim(piece);
                if (name.empty()) continue;
                const runtime::ClassInfo* cls = runtime::classes::find(name);
                if (!cls) {
                    if (++unresolved <= TRACED_NAMES) GCI_TRACE("Couldn't resolve class: " + name);
                    continue;
                }
                runner->registerVar(std::string(cls->shortName()),
                                     runtime::Dynamic(std::make_shared<script::ClassRef>(*cls)));
            }
            if (unresolved > TRACED_NAMES)
                GCI_TRACE("Couldn't resolve " + std::to_string(unresolved - TRACED_NAMES) + " more classes.");
        } else if (kind == "Run Script") {
            try {
                runner->execute(bodyText(body));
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
                queuedTraceBytes_ = 0;
                for (auto& q : queued) gciTrace(q.v, q.pos);
            }
            if (std::size_t dropped = std::exchange(droppedTraces_, 0))
                GCI_TRACE("GCI dropped " + std::to_string(dropped) + " traces made before the tool connected.");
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
    ready = true;
    traceQueue.reset();
    queuedTraceBytes_ = 0;
    if (auto link = instance) {
        link->givenUp_ = true;
        link->shutDown();
    }
}

void ToolsetInterface::preloadedUpdate() {
    if (auto link = instance) link->socket->pump();
}

void ToolsetInterface::waitUntilReady(std::chrono::milliseconds giveUpAfter, std::chrono::milliseconds idleLimit) {
    auto start = std::chrono::steady_clock::now();
    while (!ready) {
        preloadedUpdate();
        if (ready) break;
        auto now = std::chrono::steady_clock::now();
        // A link dropped by name leaves nobody to report the assets ready.
        if (!instance || (!connected && now - start > giveUpAfter)) {
            cancelConnection();
            break;
        }
        if (connected && now - std::max(start, instance->heardAt_) > idleLimit) {
            GCI_TRACE("GCI: the tool has sent nothing for " + std::to_string(idleLimit.count()) +
                      " ms; the game starts without it.");
            cancelConnection();
            break;
        }
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
}

void ToolsetInterface::pause() {
    paused = true;
    wasPaused = true;
    while (paused && !givenUp() && instance) {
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
    int32_t i = Utils::indexOf(it->second, listener);
    if (i >= 0) it->second->erase(it->second->begin() + i);
}

void ToolsetInterface::clearAssetUpdatedListeners() { assetUpdatedListeners.clear(); }

void ToolsetInterface::gciTrace(const runtime::Dynamic& value, const TracePos& pos) {
    if (givenUp()) return;
    if (connected) {
        if (auto link = instance) link->sendData(traceHeader("Log", pos), value.toText());
        return;
    }
    if (!traceQueue || traceQueue->empty()) queuedTraceBytes_ = 0;
    std::size_t bytes = value.toText().size();
    bool full = traceQueue && traceQueue->size() >= MAX_QUEUED_TRACES;
    if (full || queuedTraceBytes_ + bytes > MAX_QUEUED_TRACE_BYTES) {
        ++droppedTraces_;
        return;
    }
    if (!traceQueue) traceQueue.emplace();
    traceQueue->push_back({value, pos});
    queuedTraceBytes_ += bytes;
}

void ToolsetInterface::imageTrace(const std::shared_ptr<platform::BitmapData>& image, const TracePos& pos) {
    if (!connected || givenUp() || !instance) return;
    std::vector<uint8_t> png = image ? platform::encodePng(image->toImage()) : std::vector<uint8_t>();
    instance->sendBinaryData(traceHeader("ImageLog", pos), std::make_shared<ByteArray>(std::move(png)));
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

}  // namespace com::corvex::utils

// Trace positions and queued traces are records by name: a text map of their
// fields, in which a missing field reads as null.
template <>
struct runtime::Convert<com::corvex::utils::TracePos> {
    static com::corvex::utils::TracePos from(const Dynamic& v) {
        com::corvex::utils::TracePos pos;
        auto field = [&](const char* name) -> Dynamic {
            if (auto m = v.textMap()) {
                auto it = m->find(name);
                return it == m->end() ? Dynamic() : it->second;
            }
            if (auto o = v.object()) return o->getField(name);
            return {};
        };
        pos.fileName = field("fileName").toNullableText();
        pos.className = field("className").toNullableText();
        pos.methodName = field("methodName").toNullableText();
        Dynamic line = field("lineNumber");
        if (!line.isNull()) pos.lineNumber = line.toInt();
        pos.customParams = field("customParams");
        return pos;
    }
    static Dynamic to(const com::corvex::utils::TracePos& pos) {
        Dynamic out = Dynamic::newTextMap();
        auto& m = *out.textMap();
        m["fileName"] = Dynamic(pos.fileName);
        m["className"] = Dynamic(pos.className);
        m["methodName"] = Dynamic(pos.methodName);
        m["lineNumber"] = pos.lineNumber ? Dynamic(*pos.lineNumber) : Dynamic();
        m["customParams"] = pos.customParams;
        return out;
    }
};

template <>
struct runtime::Convert<com::corvex::utils::QueuedTrace> {
    static com::corvex::utils::QueuedTrace from(const Dynamic& v) {
        auto m = v.textMap();
        if (!m) return {};
        auto at = [&](const char* name) {
            auto it = m->find(name);
            return it == m->end() ? Dynamic() : it->second;
        };
        return {at("v"), Convert<com::corvex::utils::TracePos>::from(at("pos"))};
    }
    static Dynamic to(const com::corvex::utils::QueuedTrace& q) {
        Dynamic out = Dynamic::newTextMap();
        (*out.textMap())["v"] = q.v;
        (*out.textMap())["pos"] = Convert<com::corvex::utils::TracePos>::to(q.pos);
        return out;
    }
};

namespace com::corvex::utils {

RUNTIME_CLASS_TABLE(ToolsetInterface, "com.corvex.utils.ToolsetInterface")
    RUNTIME_FIELD_READONLY(socket)
    RUNTIME_FIELD(hscript)
    // The reading state follows the stream; a write would put it out of step.
    RUNTIME_ACCESSOR_READONLY(waiting, get_waiting)
    RUNTIME_ACCESSOR_READONLY(readingHeader, get_readingHeader)
    RUNTIME_ACCESSOR_READONLY(currentHeader, get_currentHeader)
    RUNTIME_ACCESSOR_READONLY(bytes, get_bytes)
    RUNTIME_ACCESSOR_READONLY(bytesExpected, get_bytesExpected)
    RUNTIME_METHOD(configureListeners)
    RUNTIME_METHOD(unconfigureListeners)
    RUNTIME_METHOD(connectHandler)
    RUNTIME_METHOD(closeHandler)
    RUNTIME_METHOD(ioErrorHandler)
    RUNTIME_METHOD(securityErrorHandler)
    RUNTIME_METHOD(socketDataHandler)
    RUNTIME_METHOD(sendData)
    RUNTIME_METHOD(sendBinaryData)
    RUNTIME_METHOD(generateHTTPHeader)
    RUNTIME_METHOD(createPacket)
    RUNTIME_METHOD(parseHeader)
    RUNTIME_METHOD(packetReady)
    RUNTIME_STATIC_FIELD(instance)
    RUNTIME_STATIC_FIELD(connected)
    RUNTIME_STATIC_FIELD(ready)
    RUNTIME_STATIC_FIELD(paused)
    RUNTIME_STATIC_FIELD(wasPaused)
    RUNTIME_STATIC_FIELD(traceQueue)
    RUNTIME_STATIC_FIELD(assetUpdatedListeners)
    RUNTIME_STATIC_FIELD(INT_LENGTH)
    RUNTIME_STATIC_METHOD(cancelConnection)
    RUNTIME_STATIC_METHOD(preloadedUpdate)
    RUNTIME_STATIC_METHOD(resetStatics)
    RUNTIME_STATIC_METHOD(onModifiedAsset)
    RUNTIME_STATIC_METHOD(addAssetUpdatedListener)
    RUNTIME_STATIC_METHOD(removeAssetUpdatedListener)
    RUNTIME_STATIC_METHOD(clearAssetUpdatedListeners)
    RUNTIME_STATIC_METHOD(gciTrace)
    RUNTIME_STATIC_METHOD(imageTrace)
    RUNTIME_STATIC_METHOD(pause)
RUNTIME_CLASS_TABLE_END(ToolsetInterface)

RUNTIME_STATICS_RESET(ToolsetInterface, 100)

}  // namespace com::corvex::utils
