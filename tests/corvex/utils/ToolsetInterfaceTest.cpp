/*
 * Tests the link between the game and a game-creation tool over real sockets on loopback. FakeTool
 * plays the tool in a thread of its own, while the test thread plays the game and moves the link
 * on through waitUntilReady, pumpFor and pause. A packet is a four-byte header length, a block of
 * header lines and a body of Content-Length bytes. ToolsetInterface and Assets keep static state,
 * so the ToolsetLinkTest fixture clears it around each test. Values that both threads use while a
 * test runs are mostly atomics, declared before the tool so that they outlive its thread.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ToolsetPackets.h"
#include "com/corvex/config/Config.h"
#include "com/corvex/utils/Assets.h"
#include "com/corvex/utils/ToolsetInterface.h"
#include "platform/assets/Image.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Failure.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"

using namespace com::corvex::utils;
using runtime::Dynamic;
using namespace std::chrono_literals;

// A weak symbol: without a sanitizer in the program its address is null, which heapInUse checks
// before calling it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace toolset_interface_test {

// A fake game-creation tool on 127.0.0.1: accepts one game, runs a script of
// its own in a thread and records what the game sent. Every blocking call
// has a time-out, so a broken link fails the test instead of hanging it.
class FakeTool {
public:
    FakeTool() {
        listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free one, so test runs do not collide. getsockname below
        // then tells which it was.
        a.sin_port = 0;
        ::bind(listenFd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(listenFd_, 1);
        socklen_t len = sizeof a;
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~FakeTool() {
        // The thread must have ended before the descriptors are closed, since its script reads and
        // writes fd_. A script that waits for a flag therefore has to see that flag set, or this
        // join does not return.
        if (thread_.joinable()) thread_.join();
        // Negative when no game connected or when closeNow has already closed it.
        if (fd_ >= 0) ::close(fd_);
        ::close(listenFd_);
    }

    int port = 0;

    /// Runs `script` with the accepted connection in a thread.
    void run(std::function<void(FakeTool&)> script) {
        // The script is copied into the thread's function, so the caller may pass a temporary.
        thread_ = std::thread([this, script] {
            // A receive time-out of five seconds. On the listening socket it limits accept, so
            // without a game the thread ends and the script is not run; on the connection it
            // limits each recv.
            timeval tv{5, 0};
            ::setsockopt(listenFd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
            fd_ = ::accept(listenFd_, nullptr, nullptr);
            if (fd_ < 0) return;
            ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
            script(*this);
        });
    }

    /// Sends bytes in random chunk sizes with short pauses between them.
    void send(const std::vector<uint8_t>& bytes) {
        std::size_t at = 0;
        while (at < bytes.size()) {
            // Pieces of 1 to 97 bytes, so lengths, header blocks and bodies arrive split at odd
            // places and the game has to put them together again.
            std::size_t n = std::min(bytes.size() - at, std::size_t(1 + rng_() % 97));
            ::send(fd_, bytes.data() + at, n, MSG_NOSIGNAL);
            at += n;
            if (rng_() % 4 == 0) std::this_thread::sleep_for(1ms);
        }
    }
    void sendPacket(const PacketHeader& h, const std::string& body) { send(makePacket(h, body)); }
    /// Sends everything as fast as the game takes it; false once the game
    /// is gone.
    bool sendAll(const std::vector<uint8_t>& bytes) {
        std::size_t at = 0;
        while (at < bytes.size()) {
            // send may take fewer bytes than offered, hence the loop. MSG_NOSIGNAL turns a closed
            // connection into an error result where SIGPIPE would end the test program.
            ssize_t n = ::send(fd_, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
            if (n <= 0) return false;
            at += static_cast<std::size_t>(n);
        }
        return true;
    }
    void closeNow() {
        ::close(fd_);
        // Keeps the destructor from closing the number a second time, when it may already belong
        // to another file.
        fd_ = -1;
    }

    /// Reads packets from the game until one satisfies `until` or time runs out.
    bool receiveUntil(const std::function<bool(const PacketHeader&, const std::string&)>& until) {
        // Checked between reads. A silence of five seconds ends the wait earlier, because recv
        // then returns an error.
        auto deadline = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < deadline) {
            uint8_t buf[4096];
            ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
            if (n <= 0) return false;
            // in_ outlives the call, so bytes that came along behind the wanted packet are still
            // there for the next one.
            in_.insert(in_.end(), buf, buf + n);
            for (;;) {
                if (in_.size() < 4) break;
                // The length is big-endian: the bytes 00 00 00 2A mean a header block of 42 bytes.
                uint32_t hl = uint32_t(in_[0]) << 24 | uint32_t(in_[1]) << 16 | uint32_t(in_[2]) << 8 | in_[3];
                if (in_.size() < 4 + hl) break;
                auto h = packet::parseHeader(std::string(in_.begin() + 4, in_.begin() + 4 + hl));
                std::size_t bl = static_cast<std::size_t>(packet::headerNumber(h, "Content-Length"));
                // The header is parsed again on the next read if the body is not complete; nothing
                // is taken out of in_ until the whole packet is there.
                if (in_.size() < 4 + hl + bl) break;
                std::string body(in_.begin() + 4 + hl, in_.begin() + 4 + hl + static_cast<long>(bl));
                // Removed before until is asked, so a return from here leaves in_ at the start of
                // the next packet.
                in_.erase(in_.begin(), in_.begin() + 4 + hl + static_cast<long>(bl));
                received.push_back({h, body});
                if (until(h, body)) return true;
            }
        }
        return false;
    }

    std::vector<std::pair<PacketHeader, std::string>> received;

private:
    int listenFd_ = -1;
    int fd_ = -1;
    std::thread thread_;
    // A fixed seed gives the same sequence of piece sizes in every run.
    std::mt19937 rng_{11};
    std::vector<uint8_t> in_;
};

class ToolsetLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset();
        // A silent sink, so that traces of the link do not clutter the output. Tests that look at
        // traces replace it through captureTraces.
        runtime::setTraceSink([](const runtime::TracePosition&, const std::string&, const std::string&) {});
    }
    void TearDown() override {
        // Closed explicitly because a test may still hold the link or its socket, and dropping
        // instance alone would then leave the connection open.
        if (ToolsetInterface::instance) ToolsetInterface::instance->socket->close();
        reset();
        // The sink from captureTraces refers to this fixture, so it must not stay behind when the
        // fixture is destroyed.
        runtime::setTraceSink({});
    }
    static void reset() {
        ToolsetInterface::instance.reset();
        ToolsetInterface::connected = false;
        ToolsetInterface::ready = false;
        ToolsetInterface::paused = false;
        ToolsetInterface::wasPaused = false;
        ToolsetInterface::traceQueue.reset();
        // Listeners and hooks often refer to locals of the test that set them, which are gone by
        // the time of TearDown.
        ToolsetInterface::assetUpdatedListeners.clear();
        ToolsetInterface::settings = {};
        ToolsetInterface::hooks = {};
        Assets::modifiedAssetCache = std::make_shared<runtime::TextMap>();
    }
    // Collects every trace line, and relays them to the link as the game does.
    void captureTraces() {
        runtime::setTraceSink([this](const runtime::TracePosition& p, const std::string& text, const std::string&) {
            // Recorded before it is relayed, so traces holds a line whether the link sends, queues
            // or ignores it.
            traces.push_back(text);
            TracePos pos;
            pos.className = std::string(p.fileName());
            pos.methodName = std::string(p.function);
            pos.lineNumber = p.line;
            ToolsetInterface::gciTrace(text, pos);
        });
    }
    // Moves the link on in the test's own thread until done says so or the time is over. Without
    // done it uses the full time. The condition is asked before each update, so one that holds
    // already causes no update at all.
    static void pumpFor(std::chrono::milliseconds d, const std::function<bool()>& done = [] { return false; }) {
        auto end = std::chrono::steady_clock::now() + d;
        while (std::chrono::steady_clock::now() < end && !done()) {
            ToolsetInterface::preloadedUpdate();
            std::this_thread::sleep_for(1ms);
        }
    }
    std::vector<std::string> traces;
};

bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

bool containsPart(const std::vector<std::string>& v, const std::string& part) {
    return std::any_of(v.begin(), v.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// The heap the process holds now: the sanitizer's count of live bytes in the
// test build, malloc's otherwise.
std::size_t heapInUse() {
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    // uordblks is glibc's count of bytes in allocated blocks.
    return mallinfo2().uordblks;
}

}  // namespace toolset_interface_test

using namespace toolset_interface_test;

TEST_F(ToolsetLinkTest, NoPortMeansNoLinkAndNoWait) {
    captureTraces();
    auto start = std::chrono::steady_clock::now();
    ToolsetInterface::create();
    ToolsetInterface::waitUntilReady();
    EXPECT_TRUE(ToolsetInterface::ready);
    // Far below any connection time-out: ready has to be set without waiting for a peer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);
    EXPECT_TRUE(traces.empty());
    EXPECT_FALSE(ToolsetInterface::instance->socket->connecting());
    // -1 also means that no link is wanted. Ready is cleared first, since the earlier create has
    // set it.
    ToolsetInterface::settings.port = -1;
    ToolsetInterface::ready = false;
    ToolsetInterface::create();
    EXPECT_TRUE(ToolsetInterface::ready);
    // A port the socket cannot take means no link, never a failure that
    // stops the game.
    for (int64_t port : {int64_t(70000), int64_t(-5)}) {
        ToolsetInterface::settings.port = port;
        ToolsetInterface::ready = false;
        traces.clear();
        ToolsetInterface::create();
        EXPECT_TRUE(ToolsetInterface::ready);
        EXPECT_FALSE(ToolsetInterface::instance->socket->connecting());
        EXPECT_TRUE(contains(traces, "GCI toolset port " + std::to_string(port) +
                                         " is outside 0 to 65535; no link is opened."));
    }
}

TEST_F(ToolsetLinkTest, FullSessionWithEveryPacketKind) {
    FakeTool tool;
    // Optional, so that a hook that was not called can be told from one called with scene 0.
    std::optional<int32_t> initScene, switched;
    std::string config;
    // Starts as true, so the false expected below shows that the hook ran and was told not to
    // react.
    bool configReacted = true;
    std::vector<std::string> listenerCalls;
    ToolsetInterface::settings.host = "127.0.0.1";
    ToolsetInterface::settings.port = tool.port;
    ToolsetInterface::settings.buildConfig = Dynamic::newTextMap();
    (*ToolsetInterface::settings.buildConfig.textMap())["name"] = "brenic";
    (*ToolsetInterface::settings.buildConfig.textMap())["v"] = 2;
    ToolsetInterface::hooks.setInitSceneId = [&](int32_t id) { initScene = id; };
    ToolsetInterface::hooks.switchScene = [&](int32_t id) { switched = id; };
    // Says that scene 12 is on screen. The tool replaces scene-12.tdx later, and the game must
    // then switch to 12 again.
    ToolsetInterface::hooks.currentSceneId = [] { return std::optional<int32_t>(12); };
    ToolsetInterface::hooks.loadConfigFromString = [&](const std::string& t, bool react) {
        config = t;
        configReacted = react;
    };
    captureTraces();
    ToolsetInterface::addAssetUpdatedListener(
        "assets/data/scene-12.tdx",
        runtime::makeFunction([&](const runtime::List& a) { listenerCalls.push_back(a.at(0).toText()); }));

    tool.run([](FakeTool& t) {
        // The game registers first.
        t.receiveUntil([](const PacketHeader& h, const std::string&) {
            return h.count("Content-Type") && h.at("Content-Type") == "Client-Registration";
        });
        t.sendPacket({{"Content-Type", "Command"}, {"Command-Action", "Load Scene"}, {"Scene-ID", "7"}}, "");
        t.sendPacket({{"Content-Type", "Status"}, {"Status", "Connected"}}, "");
        // One name per line, with blanks around the first and an empty line between. The unknown
        // second name is traced and does not stop the first from being resolved.
        t.sendPacket({{"Content-Type", "Hscript"}, {"Hscript-Type", "Resolve Types"}},
                     "  com.corvex.utils.ToolsetInterface \n\n no.such.Thing\n");
        // kept becomes a global of the link's runner. The script after it does not parse, and the
        // third still reads 42, so a failed script costs neither the runner nor its variables.
        t.sendPacket({{"Content-Type", "Hscript"}, {"Hscript-Type", "Run Script"}},
                     "kept = 40 + 2; trace('from script ' + kept)");
        t.sendPacket({{"Content-Type", "Hscript"}, {"Hscript-Type", "Run Script"}}, "this does not parse (");
        t.sendPacket({{"Content-Type", "Hscript"}, {"Hscript-Type", "Run Script"}}, "trace('again ' + kept)");
        t.sendPacket({{"Content-Type", "Modified Asset"}, {"Asset-ID", "assets/data/notes.txt"}, {"Asset-Type", "TEXT"}},
                     "h\xC3\xA9llo");
        // The length is given because the body holds a zero byte, at which a plain string literal
        // would end.
        t.sendPacket({{"Content-Type", "Modified Asset"}, {"Asset-ID", "assets/data/scene-12.tdx"}, {"Asset-Type", "BINARY"}},
                     std::string("\x01\x02\x00\x03", 4));
        // Carries no Asset-Type. The body is expected to go to loadConfigFromString, so its text
        // is what config holds at the end.
        t.sendPacket({{"Content-Type", "Modified Asset"}, {"Asset-ID", "config/game-config.json"}}, "{\"a\":1}");
        t.sendPacket({{"Content-Type", "Modified Asset"}, {"Asset-ID", "/etc/passwd"}, {"Asset-Type", "TEXT"}}, "x");
        t.sendPacket({{"Content-Type", "Something Else"}}, "ignored");
        // Releases waitUntilReady. Everything sent before it must have been handled by then, which
        // is why the checks can follow directly.
        t.sendPacket({{"Content-Type", "Status"}, {"Status", "Assets Ready"}}, "");
        // Traces reach the tool as Log packets.
        t.receiveUntil([](const PacketHeader& h, const std::string& b) {
            return h.at("Content-Type") == "Log" && b == "again 42";
        });
    });

    ToolsetInterface::create();
    // Made before the tool has answered, so it has to wait in the queue; the end of the test
    // checks that it goes out ahead of the message about the connection.
    RUNTIME_TRACE("queued before connected");
    ToolsetInterface::waitUntilReady(5000ms);
    EXPECT_TRUE(ToolsetInterface::ready);
    EXPECT_TRUE(ToolsetInterface::connected);
    EXPECT_EQ(initScene, 7);  // before "Assets Ready": the first scene
    // Scene 7 came while the game was still loading, so it belongs to setInitSceneId and must not
    // go through switchScene.
    EXPECT_FALSE(switched.has_value() && *switched == 7);
    EXPECT_EQ(config, "{\"a\":1}");
    EXPECT_FALSE(configReacted);
    EXPECT_TRUE(contains(traces, "Couldn't resolve class: no.such.Thing"));
    EXPECT_TRUE(contains(traces, "from script 42"));
    EXPECT_TRUE(contains(traces, "again 42"));
    bool parseFailureTraced = false;
    for (auto& t : traces) parseFailureTraced |= t.rfind("line 1:", 0) == 0;
    EXPECT_TRUE(parseFailureTraced);
    auto text = Assets::getText("assets/data/notes.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "h\xC3\xA9llo");
    auto bytes = Assets::getBytes("assets/data/scene-12.tdx");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->length(), 4);
    // Compares pointers, so the second call has handed out the stored buffer and not a copy.
    EXPECT_EQ(Assets::getBytes("assets/data/scene-12.tdx"), bytes);  // the same buffer
    EXPECT_EQ(switched, 12);  // the replaced scene is the one on screen
    EXPECT_EQ(listenerCalls, std::vector<std::string>{"assets/data/scene-12.tdx"});
    // An asset name outside the game's folders must not get into the cache, although its packet
    // was well formed.
    EXPECT_EQ(Assets::modifiedAssetCache->count("/etc/passwd"), 0u);
    EXPECT_TRUE(ToolsetInterface::instance->hscript);

    // Load Scene after ready switches the running game.
    pumpFor(3000ms, [&] { return false; });
    ASSERT_FALSE(tool.received.empty());
    EXPECT_EQ(tool.received[0].first.at("Content-Type"), "Client-Registration");
    // The build configuration from the settings, written as JSON, is the body of the first packet.
    EXPECT_EQ(tool.received[0].second, "{\"name\":\"brenic\",\"v\":2}");
    // The trace made before "Connected" went out first, in order.
    std::vector<std::string> logs;
    for (auto& [h, b] : tool.received)
        if (h.at("Content-Type") == "Log") logs.push_back(b);
    ASSERT_GE(logs.size(), 3u);
    EXPECT_NE(std::find(logs.begin(), logs.end(), "queued before connected"), logs.end());
    auto queuedAt = std::find(logs.begin(), logs.end(), "queued before connected");
    auto connectedAt = std::find(logs.begin(), logs.end(), "GCI connected. Waiting for updated assets.");
    EXPECT_LT(queuedAt, connectedAt);
}

TEST_F(ToolsetLinkTest, PeerClosingEarlyEndsTheWait) {
    FakeTool tool;
    ToolsetInterface::settings.host = "127.0.0.1";
    ToolsetInterface::settings.port = tool.port;
    captureTraces();
    tool.run([](FakeTool& t) { t.closeNow(); });
    auto start = std::chrono::steady_clock::now();
    ToolsetInterface::create();
    RUNTIME_TRACE("before the close");
    ToolsetInterface::waitUntilReady(10000ms);
    EXPECT_TRUE(ToolsetInterface::ready);
    // The limit was ten seconds, so it was the closed connection that ended the wait.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3000ms);
    EXPECT_TRUE(contains(traces, "Couldn't establish gci connection."));
    // Given up: traces no longer queue.
    RUNTIME_TRACE("after the close");
    // The queue itself is gone, not merely empty: nothing would come to collect it.
    EXPECT_FALSE(ToolsetInterface::traceQueue.has_value());
}

TEST_F(ToolsetLinkTest, PeerClosingAfterConnectedEndsTheWait) {
    FakeTool tool;
    ToolsetInterface::settings.host = "127.0.0.1";
    ToolsetInterface::settings.port = tool.port;
    tool.run([](FakeTool& t) {
        t.sendPacket({{"Content-Type", "Status"}, {"Status", "Connected"}}, "");
        // Gives the game time to read the Connected packet before the connection ends, so that
        // this is the case of a link lost after it was made.
        std::this_thread::sleep_for(50ms);
        t.closeNow();
    });
    auto start = std::chrono::steady_clock::now();
    ToolsetInterface::create();
    ToolsetInterface::waitUntilReady(10000ms);
    EXPECT_TRUE(ToolsetInterface::ready);
    // Stays true after the loss; it records here that the tool had answered.
    EXPECT_TRUE(ToolsetInterface::connected);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3000ms);
}

TEST_F(ToolsetLinkTest, ToolSilentAfterConnectedEndsTheWait) {
    std::atomic<bool> done{false};  // outlives the tool's thread, which reads it
    FakeTool tool;
    ToolsetInterface::settings.host = "127.0.0.1";
    ToolsetInterface::settings.port = tool.port;
    tool.run([&](FakeTool& t) {
        t.sendPacket({{"Content-Type", "Status"}, {"Status", "Connected"}}, "");
        while (!done) std::this_thread::sleep_for(5ms);  // and then nothing
    });
    captureTraces();
    ToolsetInterface::create();
    auto start = std::chrono::steady_clock::now();
    // The second value limits the silence of a tool that has answered. It runs out long before the
    // two seconds for the whole wait.
    ToolsetInterface::waitUntilReady(2000ms, 300ms);
    // Lets the tool's thread leave its loop; the destructor's join depends on it.
    done = true;
    EXPECT_TRUE(ToolsetInterface::ready);
    EXPECT_TRUE(ToolsetInterface::connected);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3000ms);
    EXPECT_TRUE(contains(traces, "GCI: the tool has sent nothing for 300 ms; the game starts without it."));
    // The tool has kept its end open, so it is the game that closed the link.
    EXPECT_FALSE(ToolsetInterface::instance->socket->connected());
}

TEST_F(ToolsetLinkTest, NoToolGivesUpAfterTheLimit) {
    FakeTool tool;  // listens but never accepts: the connection stays pending
    ToolsetInterface::settings.host = "127.0.0.1";
    ToolsetInterface::settings.port = tool.port;
    captureTraces();
    ToolsetInterface::create();
    auto start = std::chrono::steady_clock::now();
    ToolsetInterface::waitUntilReady(300ms);
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(ToolsetInterface::ready);
    // The full limit was used, as no answer and no close came to end the wait sooner. The upper
    // bound leaves room for a slow machine.
    EXPECT_GE(took, 300ms);
    EXPECT_LT(took, 2000ms);
    EXPECT_TRUE(contains(traces, "Couldn't establish gci connection."));
}

TEST_F(ToolsetLinkTest, OversizedLengthGivesUpTheLink) {
    FakeTool tool;
    ToolsetInterface::settings.host = "127.0.0.1";
    ToolsetInterface::settings.port = tool.port;
    captureTraces();
    tool.run([](FakeTool& t) {
        t.sendPacket({{"Content-Type", "Status"}, {"Status", "Connected"}}, "");
        // The first four bytes are read as a header length of 2147483647. The link has to refuse
        // it at once and not wait for that many bytes to come.
        t.send({0x7F, 0xFF, 0xFF, 0xFF, 'a', 'b', 'c'});
        std::this_thread::sleep_for(200ms);
    });
    ToolsetInterface::create();
    ToolsetInterface::waitUntilReady(5000ms);
    EXPECT_TRUE(ToolsetInterface::ready);
    // The tool does not close its end before the test is over, so the closing was done by the
    // game.
    EXPECT_FALSE(ToolsetInterface::instance->socket->connected());  // closed
    RUNTIME_TRACE("after giving up");
    EXPECT_FALSE(ToolsetInterface::traceQueue.has_value());  // nothing queues for a lost link
    bool refused = false;
    for (auto& t : traces) refused |= t.find("refused a packet") != std::string::npos;
    EXPECT_TRUE(refused);
}

TEST_F(ToolsetLinkTest, HoldIsReleasedByAScriptAndAssetsArriveMeanwhile) {
    std::atomic<bool> scriptSent{false};
    FakeTool tool;
    ToolsetInterface::settings.host = "127.0.0.1";
    ToolsetInterface::settings.port = tool.port;
    tool.run([&](FakeTool& t) {
        t.sendPacket({{"Content-Type", "Status"}, {"Status", "Connected"}}, "");
        // Makes the short name ToolsetInterface known to the scripts that follow; without it they
        // would fail on an unknown variable.
        t.sendPacket({{"Content-Type", "Hscript"}, {"Hscript-Type", "Resolve Types"}},
                     "com.corvex.utils.ToolsetInterface");
        t.sendPacket({{"Content-Type", "Status"}, {"Status", "Assets Ready"}}, "");
        t.sendPacket({{"Content-Type", "Hscript"}, {"Hscript-Type", "Run Script"}}, "ToolsetInterface.paused = true");
        // Keeps the two scripts apart, so that the test can see paused as true and enter the hold
        // before the release arrives.
        std::this_thread::sleep_for(100ms);
        t.sendPacket({{"Content-Type", "Modified Asset"}, {"Asset-ID", "assets/data/held.txt"}, {"Asset-Type", "TEXT"}},
                     "during the hold");
        t.sendPacket({{"Content-Type", "Hscript"}, {"Hscript-Type", "Run Script"}}, "ToolsetInterface.paused = false");
        // Set after the release is sent. If pause returned for some other reason, this would
        // probably still be false at the check below.
        scriptSent = true;
        std::this_thread::sleep_for(200ms);
    });
    ToolsetInterface::create();
    ToolsetInterface::waitUntilReady(5000ms);
    pumpFor(3000ms, [] { return ToolsetInterface::paused; });
    ASSERT_TRUE(ToolsetInterface::paused);
    auto start = std::chrono::steady_clock::now();
    // Blocks until paused is false again. The release comes from the tool as a script, so the hold
    // itself has to go on reading packets.
    ToolsetInterface::pause();
    EXPECT_FALSE(ToolsetInterface::paused);
    EXPECT_TRUE(scriptSent);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4000ms);
    // Sent before the release and after the hold began, so it was taken in while the game stood
    // still.
    EXPECT_EQ(Assets::getText("assets/data/held.txt"), std::optional<std::string>("during the hold"));
    // The held frame counts 10 ms once, then frames are capped at 200 ms.
    EXPECT_EQ(ToolsetInterface::adjustFrameTime(5), 5);
    // The short frame of 5 ms passed unchanged and did not use up the one-time value: the first
    // long frame gets 10, the next one is cut from 350 to 200.
    EXPECT_EQ(ToolsetInterface::adjustFrameTime(350), 10);
    EXPECT_EQ(ToolsetInterface::adjustFrameTime(350), 200);
}

TEST_F(ToolsetLinkTest, AssetListenersAndReplacedGraphics) {
    std::vector<std::pair<int, int>> reloads;
    // Names the folder whose pictures count as the graphics in use; the paths below lie in it.
    ToolsetInterface::hooks.imageFolder = [] { return std::string("1x"); };
    ToolsetInterface::hooks.reloadGraphics = [&](int32_t id, int32_t sub) { reloads.emplace_back(id, sub); };
    std::vector<std::string> calls;
    auto fn = runtime::makeFunction([&](const runtime::List& a) { calls.push_back(a.at(0).toText()); });
    ToolsetInterface::addAssetUpdatedListener("sprite-12-3", fn);
    ToolsetInterface::addAssetUpdatedListener("sprite-12-3", fn);  // twice: called twice
    ToolsetInterface::onModifiedAsset("assets/graphics/1x/sprite-12-3.png");
    ToolsetInterface::onModifiedAsset("assets/graphics/1x/tileset-5.png");
    ToolsetInterface::onModifiedAsset("assets/graphics/1x");  // no file name: nothing to cut
    // The numbers come from the file name: sprite-12-3 gives 12 and 3, tileset-5 gives 5 and,
    // having no second number, -1.
    EXPECT_EQ(reloads, (std::vector<std::pair<int, int>>{{12, 3}, {5, -1}}));
    // Listeners of a replaced graphic are called with the bare name, without folder and extension,
    // which is also the key they were added under.
    EXPECT_EQ(calls, (std::vector<std::string>{"sprite-12-3", "sprite-12-3"}));
    ToolsetInterface::removeAssetUpdatedListener("sprite-12-3", fn);
    ToolsetInterface::onModifiedAsset("assets/graphics/1x/sprite-12-3.png");
    // One removal took one of the two entries, so the third change adds a single call: 2 + 1 = 3.
    EXPECT_EQ(calls.size(), 3u);
    ToolsetInterface::resetStatics();
    EXPECT_TRUE(ToolsetInterface::assetUpdatedListeners.empty());

    // Unknown kinds store nothing and never call back; an image that does
    // not decode keeps the previous entry.
    bool called = false;
    auto data = std::make_shared<ByteArray>(ByteArray::Bytes(3, 'x'));
    // Kinds are matched with their case: "image" is unknown, while "IMAGE" below is known but
    // three letters x do not decode as a picture.
    Assets::updateAsset("assets/a.png", "image", data, [&] { called = true; });
    Assets::updateAsset("assets/a.png", "IMAGE", data, [&] { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(Assets::modifiedAssetCache->count("assets/a.png"), 0u);
    Assets::updateAsset("assets/a.png", "TEXT", data, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(Assets::getBitmapData("assets/a.png"), nullptr);  // replaced by text: no picture
    (*Assets::modifiedAssetCache)["assets/hidden.png"] = Dynamic();
    EXPECT_EQ(Assets::getBitmapData("assets/hidden.png"), nullptr);
}

TEST_F(ToolsetLinkTest, ScriptImageTraceSendsOnePngPacket) {
    std::atomic<bool> gotImage{false};
    FakeTool tool;
    ToolsetInterface::settings.host = "127.0.0.1";
    ToolsetInterface::settings.port = tool.port;
    PacketHeader imageHeader;
    std::string imageBody;
    tool.run([&](FakeTool& t) {
        t.sendPacket({{"Content-Type", "Status"}, {"Status", "Connected"}}, "");
        t.sendPacket({{"Content-Type", "Hscript"}, {"Hscript-Type", "Run Script"}}, "imageTrace(img, 'extra', 2)");
        t.sendPacket({{"Content-Type", "Status"}, {"Status", "Assets Ready"}}, "");
        gotImage = t.receiveUntil([&](const PacketHeader& h, const std::string& b) {
            // Other packets, such as the registration and the logs, come first and are passed
            // over.
            if (h.at("Content-Type") != "ImageLog") return false;
            imageHeader = h;
            imageBody = b;
            return true;
        });
    });
    auto link = ToolsetInterface::create();
    // The packets may have arrived already, but they are not handled before the wait below pumps
    // them. Putting in a runner now means that the tool's script finds img.
    link->hscript = std::make_shared<HscriptRunner>();
    link->hscript->registerVar("img", Dynamic(std::make_shared<platform::BitmapData>(2, 1, true, 0xFF00FF00u)));
    ToolsetInterface::waitUntilReady(5000ms);
    pumpFor(3000ms, [&] { return gotImage.load(); });
    ASSERT_TRUE(gotImage);
    // The call comes from a script and brings no source position, so the headers carry these
    // fillers.
    EXPECT_EQ(imageHeader.at("Class"), "null");
    EXPECT_EQ(imageHeader.at("Method"), "null");
    EXPECT_EQ(imageHeader.at("Line"), "0");
    // PNG loses nothing, so size and pixel must come back exactly as they went in.
    auto decoded = platform::decodeImage(std::vector<uint8_t>(imageBody.begin(), imageBody.end()));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 2);
    EXPECT_EQ(decoded->at(1, 0), 0xFF00FF00u);
}

TEST_F(ToolsetLinkTest, SettingsComeFromTheConfiguration) {
    com::corvex::Config::toolsetInterfacePort = -1;
    com::corvex::Config::toolsetInterfaceHost = std::string("tool.local");
    auto buildConfig = std::make_shared<runtime::TextMap>();
    (*buildConfig)["id"] = 3;
    com::corvex::Config::buildConfig = Dynamic(buildConfig);
    ToolsetInterface::createFromConfig();
    EXPECT_EQ(ToolsetInterface::settings.port, -1);
    EXPECT_EQ(ToolsetInterface::settings.host, std::optional<std::string>("tool.local"));
    ASSERT_TRUE(ToolsetInterface::settings.buildConfig.isTextMap());
    EXPECT_EQ(ToolsetInterface::settings.buildConfig.textMap()->at("id"), Dynamic(3));
    // The port of -1 came from the configuration and took effect: there is no link to wait for.
    EXPECT_TRUE(ToolsetInterface::ready);
    // A replaced first scene before ready lands in the configuration.
    ToolsetInterface::ready = false;
    // Hands the packet in directly, without a connection, to look at the handling alone.
    ToolsetInterface::instance->packetReady({{"Content-Type", "Command"}, {"Command-Action", "Load Scene"}, {"Scene-ID", "x"}},
                                            std::make_shared<ByteArray>());
    EXPECT_EQ(com::corvex::Config::initSceneID, 0);  // not a number: 0
    ToolsetInterface::instance->packetReady({{"Content-Type", "Command"}, {"Command-Action", "Load Scene"}, {"Scene-ID", "7"}},
                                            std::make_shared<ByteArray>());
    EXPECT_EQ(com::corvex::Config::initSceneID, 7);
    com::corvex::Config::loadFromString("{}", false);
}

TEST_F(ToolsetLinkTest, ReachedByName) {
    ToolsetInterface::settings.port = -1;
    auto link = ToolsetInterface::create();
    const runtime::ClassInfo* cls = runtime::classes::find("com.corvex.utils.ToolsetInterface");
    // Required before cls is used below.
    ASSERT_TRUE(cls);
    // The reading state reads by name and cannot be written: it follows the stream.
    EXPECT_EQ(link->getField("waiting"), Dynamic(true));
    EXPECT_EQ(link->getField("readingHeader"), Dynamic(false));
    EXPECT_TRUE(link->getField("currentHeader").isNull());
    EXPECT_TRUE(link->getField("bytes").isNull());
    EXPECT_EQ(link->getField("bytesExpected"), Dynamic(0.0));
    // These members follow the incoming stream; a write from outside would put the reader out of
    // step with it, so it must fail.
    EXPECT_THROW(link->setField("waiting", false), runtime::Failure);
    EXPECT_THROW(link->setField("socket", Dynamic()), runtime::Failure);
    EXPECT_TRUE(link->getField("socket").objectAs<platform::Socket>());

    auto header = Dynamic::newTextMap();
    (*header.textMap())["Content-Type"] = "Log";
    auto body = std::make_shared<ByteArray>(ByteArray::Bytes{'h', 0xC3, 0xA9});
    Dynamic block = link->getField("generateHTTPHeader").call({header, Dynamic(body)});
    ASSERT_TRUE(block.objectAs<ByteArray>());
    // The length counts bytes: h and the two bytes of the accented letter make 3. An empty line
    // ends the block.
    EXPECT_EQ(block.objectAs<ByteArray>()->text(), "Content-Type: Log\r\nContent-Length: 3\r\n\r\n");
    Dynamic whole = link->getField("createPacket").call({block, Dynamic(body)});
    ASSERT_TRUE(whole.objectAs<ByteArray>());
    EXPECT_EQ(whole.objectAs<ByteArray>()->length(), 4 + block.objectAs<ByteArray>()->length() + 3);
    // The last byte of the big-endian length. The block has 19 + 19 + 2 = 40 bytes, which fits
    // into this byte, and the whole packet is 4 + 40 + 3 = 47.
    EXPECT_EQ(whole.objectAs<ByteArray>()->bytes->at(3), block.objectAs<ByteArray>()->length());
    block.objectAs<ByteArray>()->position = 9;  // parseHeader reads from the start all the same
    Dynamic parsed = link->getField("parseHeader").call({block});
    ASSERT_TRUE(parsed.isTextMap());
    EXPECT_EQ(parsed.textMap()->at("Content-Type"), Dynamic("Log"));
    // Header values stay text, numbers included.
    EXPECT_EQ(parsed.textMap()->at("Content-Length"), Dynamic("3"));

    // A trace before "Connected" is queued as a record of value and position.
    auto pos = Dynamic::newTextMap();
    (*pos.textMap())["className"] = "Knight";
    (*pos.textMap())["lineNumber"] = 12;
    // The value is a number and the position lacks a method name; the queued record must keep the
    // 5 as it is and hold a null for the missing part.
    cls->getStaticByName("gciTrace").second.call({5, pos});
    Dynamic queue = cls->getStaticByName("traceQueue").second;
    ASSERT_TRUE(queue.isList());
    ASSERT_EQ(queue.list()->size(), 1u);
    Dynamic record = queue.list()->at(0);
    EXPECT_EQ(record.textMap()->at("v"), Dynamic(5));
    EXPECT_EQ(record.textMap()->at("pos").textMap()->at("className"), Dynamic("Knight"));
    EXPECT_TRUE(record.textMap()->at("pos").textMap()->at("methodName").isNull());
    // "Connected" sends it as a Log packet with the position's headers.
    auto connected = Dynamic::newTextMap();
    (*connected.textMap())["Content-Type"] = "Status";
    (*connected.textMap())["Status"] = "Connected";
    // Taken before the call, so that the growth of the output buffer can be compared with the size
    // of the expected packet.
    std::size_t before = link->socket->bytesPending();
    link->getField("packetReady").call({connected, Dynamic()});
    EXPECT_TRUE(ToolsetInterface::connected);
    EXPECT_TRUE(cls->getStaticByName("traceQueue").second.isNull());
    auto log = makePacket({{"Content-Type", "Log"}, {"Class", "Knight"}, {"Method", "null"}, {"Line", "12"}}, "5");
    // At least, not exactly, since other packets may go out along with it.
    EXPECT_GE(link->socket->bytesPending(), before + log.size());

    std::vector<std::string> traced;
    runtime::setTraceSink([&](const runtime::TracePosition&, const std::string& t, const std::string&) {
        traced.push_back(t);
    });
    link->getField("securityErrorHandler").call({"an event"});
    // The sink above refers to the local traced, which is gone before TearDown would replace it.
    runtime::setTraceSink([](const runtime::TracePosition&, const std::string&, const std::string&) {});
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0].rfind("securityErrorHandler: ", 0), 0u);

    EXPECT_EQ(cls->getStaticByName("INT_LENGTH").second, Dynamic(4));
    // Writing the constant is refused with false, where the members of the link above throw.
    EXPECT_FALSE(cls->setStaticByName("INT_LENGTH", 8));
}

// Listener removal uses the engine's equality: a number never removes a
// function, however the runtime's general equality compares them.
TEST_F(ToolsetLinkTest, AssetListenersByName) {
    const runtime::ClassInfo* cls = runtime::classes::find("com.corvex.utils.ToolsetInterface");
    ASSERT_TRUE(cls);
    int calls = 0;
    auto fn = runtime::makeFunction([&](const runtime::List&) { ++calls; });
    cls->getStaticByName("addAssetUpdatedListener").second.call({"assets/x.txt", fn});
    cls->getStaticByName("removeAssetUpdatedListener").second.call({"assets/x.txt", 0});
    cls->getStaticByName("onModifiedAsset").second.call({"assets/x.txt"});
    // The call with 0 has removed nothing, so the listener is still there and runs once.
    EXPECT_EQ(calls, 1);
    Dynamic listeners = cls->getStaticByName("assetUpdatedListeners").second;
    ASSERT_TRUE(listeners.isTextMap());
    EXPECT_EQ(listeners.textMap()->at("assets/x.txt").list()->size(), 1u);
    cls->getStaticByName("removeAssetUpdatedListener").second.call({"assets/x.txt", fn});
    EXPECT_TRUE(ToolsetInterface::assetUpdatedListeners.at("assets/x.txt")->empty());  // the emptied list stays
    cls->getStaticByName("clearAssetUpdatedListeners").second.call({});
    EXPECT_TRUE(ToolsetInterface::assetUpdatedListeners.empty());
}

// A peer on loopback that floods the game with replaced assets, then trickles
// a body it claims is 60 MB and closes: one pump takes at most its share, the
// replaced assets stay within their bound, a body's buffer holds only what
// arrived, and closing frees every buffer.
TEST_F(ToolsetLinkTest, HostilePeerFloodingAndTricklingKeepsMemoryBounded) {
    std::atomic<bool> flooded{false}, trickling{false}, closeNow{false};
    FakeTool tool;
    ToolsetInterface::settings.host = "127.0.0.1";
    ToolsetInterface::settings.port = tool.port;
    constexpr std::size_t ASSET = 64 * 1024, ASSETS = 2500;  // about 160 MB
    tool.run([&](FakeTool& t) {
        t.sendPacket({{"Content-Type", "Status"}, {"Status", "Connected"}}, "");
        t.sendPacket({{"Content-Type", "Status"}, {"Status", "Assets Ready"}}, "");
        std::vector<uint8_t> batch;
        std::string body(ASSET, 'a');
        for (std::size_t i = 0; i < ASSETS; ++i) {
            auto p = makePacket({{"Content-Type", "Modified Asset"}, {"Asset-ID", "assets/data/f" + std::to_string(i)},
                                 {"Asset-Type", "BINARY"}},
                                body);
            batch.insert(batch.end(), p.begin(), p.end());
            // Sends in batches of a little over 8 MB, so the peer is faster than the game's single
            // pump; the second condition sends the rest after the last asset.
            if (batch.size() > (8u << 20) || i + 1 == ASSETS) {
                // Leaving here keeps flooded false, and the assertion on it then stops the test.
                if (!t.sendAll(batch)) return;
                batch.clear();
            }
        }
        auto big = makePacket({{"Content-Type", "Modified Asset"}, {"Asset-ID", "assets/data/big"},
                               {"Asset-Type", "BINARY"}, {"Content-Length", "60000000"}},
                              "");
        // The generated Content-Length of 0 comes last and would win: cut the
        // header block before it and end it by hand.
        std::string block(big.begin() + 4, big.end());
        // The search does not stop at the claimed length, whose first digit is 6. The text before
        // the match ends with a line break, so one more gives the empty line that ends the block.
        block = block.substr(0, block.find("Content-Length: 0")) + "\r\n";
        // Puts a new length in front, as the shortened block no longer fits the old one.
        std::vector<uint8_t> head = packet::create(std::vector<uint8_t>(block.begin(), block.end()), nullptr, 0);
        t.sendAll(head);
        flooded = true;
        for (int i = 0; i < 300; ++i) {
            t.sendAll({'b'});
            // Set after 101 of the 300 bytes, so the test looks at a body that has begun and is
            // far from complete.
            if (i == 100) trickling = true;
            std::this_thread::sleep_for(1ms);
        }
        while (!closeNow) std::this_thread::sleep_for(5ms);
        t.closeNow();
    });
    auto link = ToolsetInterface::create();
    std::size_t biggestPump = 0;
    // Notes the largest amount reported in one go, which is later held against the share of a
    // single pump.
    link->socket->onData.push_back([&](std::size_t n) { biggestPump = std::max(biggestPump, n); });
    std::size_t before = heapInUse(), peak = 0;
    ToolsetInterface::waitUntilReady(5000ms);
    pumpFor(60'000ms, [&] {
        // Subtracting no more than the present heap gives 0 when less is in use than at the start;
        // a plain unsigned difference would wrap to a huge peak.
        peak = std::max(peak, heapInUse() - std::min(before, heapInUse()));
        // Needs both: the tool has begun to trickle, and the game has worked through the flood up
        // to the header of the large body.
        return trickling.load() && link->getField("bytesExpected") == Dynamic(60000000.0);
    });
    ASSERT_TRUE(flooded);
    EXPECT_LE(biggestPump, ToolsetInterface::MAX_READ_PER_PUMP);
    EXPECT_LE(Assets::cachedBytes(), Assets::MAX_CACHE_BYTES);
    // Shows that the flood did fill the cache; a cache that kept nothing would also satisfy the
    // upper bound.
    EXPECT_GT(Assets::cachedBytes(), Assets::MAX_CACHE_BYTES / 2);
    EXPECT_EQ(Assets::modifiedAssetCache->count("assets/data/f0"), 0u);  // the oldest went first
    EXPECT_EQ(Assets::modifiedAssetCache->count("assets/data/f" + std::to_string(ASSETS - 1)), 1u);
    // 2500 assets of 65536 bytes are 163840000 bytes, more than these 134217728, so a game that
    // kept all of them would go over.
    EXPECT_LT(peak, std::size_t(128) << 20) << "the flood is about 160 MB";
    // The trickled body: only what arrived is held.
    ASSERT_EQ(link->getField("bytesExpected"), Dynamic(60000000.0));
    auto partial = link->getField("bytes").objectAs<ByteArray>();
    ASSERT_TRUE(partial);
    EXPECT_GT(partial->length(), 0);
    EXPECT_LE(partial->length(), 300);
    // The capacity shows whether room was reserved for the claimed 60000000 bytes; it must follow
    // what has arrived.
    EXPECT_LE(partial->bytes->capacity(), 4096u);
    closeNow = true;
    pumpFor(5000ms, [&] { return !link->socket->connected(); });
    EXPECT_FALSE(link->socket->connected());
    // The unfinished body is given up with the connection, and the reading state goes back to its
    // start.
    EXPECT_TRUE(link->getField("bytes").isNull());
    EXPECT_EQ(link->getField("bytesExpected"), Dynamic(0.0));
    EXPECT_EQ(link->socket->bytesAvailable(), 0u);
    EXPECT_EQ(link->socket->bytesPending(), 0u);
}

// A peer that never reads: what waits to be sent stays within its bound, the
// dropping is traced, and once the peer reads again the count of what was
// dropped reaches it.
TEST_F(ToolsetLinkTest, HostilePeerNeverReadingKeepsOutputBounded) {
    std::atomic<bool> readNow{false};
    // Sums the bodies the tool has read, to show at the end that the waiting output was delivered.
    std::atomic<std::size_t> drained{0};
    std::atomic<bool> sawResume{false};
    FakeTool tool;
    ToolsetInterface::settings.host = "127.0.0.1";
    ToolsetInterface::settings.port = tool.port;
    tool.run([&](FakeTool& t) {
        t.sendPacket({{"Content-Type", "Status"}, {"Status", "Connected"}}, "");
        t.sendPacket({{"Content-Type", "Status"}, {"Status", "Assets Ready"}}, "");
        while (!readNow) std::this_thread::sleep_for(5ms);
        sawResume = t.receiveUntil([&](const PacketHeader& h, const std::string& b) {
            drained += b.size();
            return h.at("Content-Type") == "Log" && b.find("packets to it were dropped") != std::string::npos;
        });
    });
    captureTraces();
    auto link = ToolsetInterface::create();
    ToolsetInterface::waitUntilReady(5000ms);
    ASSERT_TRUE(ToolsetInterface::connected);
    const std::string line(64 * 1024, 'l');
    std::size_t mostPending = 0;
    for (int i = 0; i < 1000; ++i) {  // about 64 MB of log
        RUNTIME_TRACE(line);
        // Pumped after each line, so the link has the chance to send and pending output is what
        // the peer does not take.
        ToolsetInterface::preloadedUpdate();
        mostPending = std::max(mostPending, link->socket->bytesPending());
    }
    EXPECT_LE(mostPending, ToolsetInterface::MAX_PENDING_OUTPUT);
    // The bound was really approached; a link that dropped everything from the start would fail
    // here.
    EXPECT_GT(mostPending, ToolsetInterface::MAX_PENDING_OUTPUT / 2);
    EXPECT_TRUE(containsPart(traces, "GCI: the tool is not reading; packets to it are dropped"));
    readNow = true;
    // Generous: a loaded machine drains 16 MB through a sanitizer build slowly.
    pumpFor(20000ms, [&] { return link->socket->bytesPending() == 0; });
    EXPECT_EQ(link->socket->bytesPending(), 0u);
    // The buffer is empty again, and a new trace gives the link something to send, after which the
    // tool must get the message with the count.
    RUNTIME_TRACE("after the peer read");
    pumpFor(20000ms, [&] { return sawResume.load(); });
    EXPECT_TRUE(sawResume);
    EXPECT_GT(drained.load(), ToolsetInterface::MAX_PENDING_OUTPUT / 2);
}

// Scripts from the peer reach the link by name, but cannot pull from under the
// pump what it runs on: the socket cannot be written, and a runner or a link
// dropped by the script that runs on it lives until the script is done.
TEST_F(ToolsetLinkTest, ScriptsCannotPullTheLinkFromUnderThePump) {
    FakeTool tool;
    ToolsetInterface::settings.host = "127.0.0.1";
    ToolsetInterface::settings.port = tool.port;
    auto script = [](FakeTool& t, const std::string& text) {
        t.sendPacket({{"Content-Type", "Hscript"}, {"Hscript-Type", "Run Script"}}, text);
    };
    tool.run([&](FakeTool& t) {
        t.sendPacket({{"Content-Type", "Status"}, {"Status", "Connected"}}, "");
        t.sendPacket({{"Content-Type", "Hscript"}, {"Hscript-Type", "Resolve Types"}},
                     "com.corvex.utils.ToolsetInterface");
        // Must fail as an invalid field, which the game traces; the link keeps its socket and the
        // scripts after it still arrive.
        script(t, "ToolsetInterface.instance.socket = null");
        // Drops the runner that is running this very script. The trace after it shows that the
        // runner lived on to the end.
        script(t, "ToolsetInterface.instance.hscript = null; trace('runner dropped')");
        // Has no runner to use, so the link has to make one.
        script(t, "trace('a new runner')");
        t.sendPacket({{"Content-Type", "Hscript"}, {"Hscript-Type", "Resolve Types"}},
                     "com.corvex.utils.ToolsetInterface");
        // The runner reached by name is the one running this script, so execute must refuse.
        script(t, "ToolsetInterface.instance.hscript.execute('1')");
        // Pumping from a script reads what has arrived; the scripts that come
        // after it must not be there yet, or they would meet a busy runner.
        script(t, "ToolsetInterface.instance.socketDataHandler(); ToolsetInterface.preloadedUpdate(); trace('pumped')");
        std::this_thread::sleep_for(300ms);
        script(t, "ToolsetInterface.instance = null; trace('link dropped')");
        std::this_thread::sleep_for(300ms);
    });
    captureTraces();
    auto link = ToolsetInterface::create();
    std::weak_ptr<ToolsetInterface> weak = link;
    // Held apart from the link, so that the connection can be checked after the link is destroyed.
    auto socket = link->socket;
    // The test must not keep the link alive, or the weak pointer below could not expire.
    link.reset();
    // Assets Ready is not sent in this test. The silence limit is as long as the whole wait, so
    // the tool's pauses of 300 ms do not end it early.
    ToolsetInterface::waitUntilReady(5000ms, 5000ms);  // ends once the link is dropped
    EXPECT_TRUE(ToolsetInterface::ready);
    EXPECT_TRUE(contains(traces, "Invalid field:socket"));  // the refused write, traced
    EXPECT_TRUE(contains(traces, "runner dropped"));
    EXPECT_TRUE(contains(traces, "a new runner"));
    EXPECT_TRUE(contains(traces, "pumped"));
    EXPECT_TRUE(containsPart(traces, "this interpreter is running the script"));
    EXPECT_TRUE(contains(traces, "link dropped"));
    EXPECT_FALSE(ToolsetInterface::instance);
    // Nothing holds the link any more, neither the pump nor the script that dropped it, and its
    // socket is closed.
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(socket->connected());
}
