/*
 * Tests the event-driven Socket against a real server on the loopback interface. The server side
 * runs in a second thread with blocking calls, while the test thread calls pumpSockets()
 * repeatedly to move the client along. Results written by the peer thread are read after join(),
 * which makes that access ordered. Waits have a time limit, so a lost event shows as a failure and
 * not as a hang.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/net/PumpUntil.h"
#include "platform/net/Socket.h"
#include "runtime/Failure.h"

namespace platform {
namespace {

// A one-connection server on 127.0.0.1; every wait is bounded.
struct LoopbackServer {
    // Owned by this struct and closed in the destructor; descriptors from accept() belong to the
    // caller.
    int listenFd = -1;
    int port = 0;
    // Binds to port 0, for which the system picks a free port, and then asks which one it was.
    // Tests can so run side by side without a fixed number.
    LoopbackServer() {
        listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listenFd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(listenFd, 1);
        // Must hold the buffer's size on entry, as getsockname() reads it before writing the
        // address.
        socklen_t len = sizeof a;
        ::getsockname(listenFd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~LoopbackServer() { ::close(listenFd); }
    // Returns -1 when no client comes in time, so a peer thread can end and be joined.
    int accept(int timeoutMs = 5000) {
        pollfd p{listenFd, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return -1;
        return ::accept(listenFd, nullptr, nullptr);
    }
    // Returns fewer than n bytes on a timeout, an error or a close. The limit applies to each
    // wait, not to the whole read, and no byte past n is taken from the socket.
    static std::string readN(int fd, size_t n, int timeoutMs = 5000) {
        std::string s;
        while (s.size() < n) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, timeoutMs) <= 0) break;
            char buf[256];
            ssize_t k = ::recv(fd, buf, std::min(sizeof buf, n - s.size()), 0);
            if (k <= 0) break;
            s.append(buf, static_cast<size_t>(k));
        }
        return s;
    }
};

TEST(NetSocket, ConnectExchangeBigEndianAndClose) {
    LoopbackServer server;
    std::string got;
    std::thread peer([&] {
        int fd = server.accept();
        if (fd < 0) return;
        // Nine bytes are due: four for the integer and five for "hello".
        got = LoopbackServer::readN(fd, 9);
        // Thirteen bytes: a 4-byte integer, the short FF FE (-2), the integer 0x80000000 and
        // "hi!".
        const unsigned char reply[] = {0x01, 0x02, 0x03, 0x04, 0xFF, 0xFE, 0x80, 0x00, 0x00, 0x00, 'h', 'i', '!'};
        ::send(fd, reply, 5, 0);  // in two pieces: the reader must wait for the rest
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        ::send(fd, reply + 5, sizeof reply - 5, 0);
        ::close(fd);
    });
    auto s = std::make_shared<Socket>();
    bool connected = false, closed = false;
    size_t dataEvents = 0, received = 0;
    std::string errors;
    s->onConnect.push_back([&] {
        connected = true;
        s->writeInt(-2);
        s->writeUTFBytes("hello");
    });
    s->onData.push_back([&](size_t n) { ++dataEvents, received += n; });
    s->onClose.push_back([&] { closed = true; });
    s->onIoError.push_back([&](const std::string& e) { errors += e; });
    s->connect("127.0.0.1", server.port);
    EXPECT_TRUE(s->connecting());
    // Waits for the close and not for the first data, so that both pieces have arrived before
    // anything is counted.
    ASSERT_TRUE(pumpUntil([&] { return closed || !errors.empty(); })) << "timed out";
    peer.join();
    EXPECT_TRUE(connected);
    EXPECT_TRUE(errors.empty()) << errors;
    EXPECT_EQ(got, std::string("\xFF\xFF\xFF\xFEhello", 9));
    EXPECT_GE(dataEvents, 1u);
    EXPECT_EQ(received, 13u);
    ASSERT_EQ(s->bytesAvailable(), 13u);
    EXPECT_EQ(s->readInt(), 0x01020304);
    EXPECT_EQ(s->readShort(), -2);
    EXPECT_EQ(s->readUnsignedInt(), 0x80000000u);
    // Four bytes are asked for with three left.
    EXPECT_THROW(s->readUTFBytes(4), runtime::Failure);
    EXPECT_EQ(s->bytesAvailable(), 3u);  // a failed read takes nothing
    std::vector<uint8_t> target = {9};
    // Writes three bytes from index 1 on, so the 9 already there stays.
    s->readBytes(target, 1, 3);
    EXPECT_EQ(target, (std::vector<uint8_t>{9, 'h', 'i', '!'}));
    // The peer has closed, yet what had arrived was still readable above.
    EXPECT_FALSE(s->connected());
}

// A refused connection is reported later through onIoError, whereas a port outside 0 to 65535
// throws at once from connect().
TEST(NetSocket, RefusedConnectionReportsAnIoError) {
    int port;
    {
        LoopbackServer gone;
        // Borrowing a port that was just in use gives a number on which a connection is refused.
        port = gone.port;
    }  // closed: nothing listens there now
    auto s = std::make_shared<Socket>();
    std::string error;
    bool connected = false;
    s->onIoError.push_back([&](const std::string& e) { error = e; });
    s->onConnect.push_back([&] { connected = true; });
    s->connect("127.0.0.1", port);
    ASSERT_TRUE(pumpUntil([&] { return !error.empty(); }));
    EXPECT_FALSE(connected);
    EXPECT_FALSE(s->connected());
    EXPECT_THROW(s->connect("127.0.0.1", 65536), runtime::Failure);
    EXPECT_THROW(s->connect("127.0.0.1", -1), runtime::Failure);
}

TEST(NetSocket, WritesQueueUntilConnectedAndCloseStopsEvents) {
    LoopbackServer server;
    std::string got;
    std::thread peer([&] {
        int fd = server.accept();
        if (fd < 0) return;
        got = LoopbackServer::readN(fd, 4);
        ::send(fd, "late", 4, 0);
        // Keeps the connection open until the client closes or half a second passes, so the close
        // under test is the client's own.
        LoopbackServer::readN(fd, 1, 500);
        ::close(fd);
    });
    auto s = std::make_shared<Socket>();
    s->connect("127.0.0.1", server.port);
    // Offset 1 and length 4 leave out the 'x', so the peer must read "abcd".
    s->writeBytes(std::vector<uint8_t>{'x', 'a', 'b', 'c', 'd'}, 1, 4);  // queued before the connection exists
    EXPECT_EQ(s->bytesPending(), 4u);
    // Closing before the queue is empty could lose the bytes the peer waits for.
    ASSERT_TRUE(pumpUntil([&] { return s->connected() && s->bytesPending() == 0; }));
    int events = 0;
    s->onData.push_back([&](size_t) { ++events; });
    s->close();
    // About 100 ms of pumping gives the late reply time to arrive; it must not raise an event
    // after close().
    for (int i = 0; i < 50; ++i) {
        pumpSockets();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    peer.join();
    EXPECT_EQ(got, "abcd");
    EXPECT_EQ(events, 0);
}

TEST(NetSocket, HostNamesResolveAwayFromTheFrameAndCloseCancelsTheLookup) {
    LoopbackServer server;  // IPv4 only: "localhost" may name ::1 first
    std::thread peer([&] {
        int fd = server.accept();
        if (fd >= 0) ::close(fd);
    });
    auto s = std::make_shared<Socket>();
    bool connected = false;
    std::string error;
    s->onConnect.push_back([&] { connected = true; });
    s->onIoError.push_back([&](const std::string& e) { error = e; });
    s->connect("localhost", server.port);
    // Stops on either outcome, so a failed lookup shows its message at once instead of running
    // into the timeout.
    EXPECT_TRUE(pumpUntil([&] { return connected || !error.empty(); }));
    EXPECT_TRUE(connected) << error;
    peer.join();

    auto cancelled = std::make_shared<Socket>();
    int events = 0;
    cancelled->onConnect.push_back([&] { ++events; });
    cancelled->onIoError.push_back([&](const std::string&) { ++events; });
    // The server still listens, so a lookup that went on after close() could connect and be
    // counted.
    cancelled->connect("localhost", server.port);
    cancelled->close();
    // The condition never holds: this just pumps for 100 ms, and the false it returns is expected.
    pumpUntil([] { return false; }, 100);
    EXPECT_EQ(events, 0);
}

}  // namespace
}  // namespace platform
