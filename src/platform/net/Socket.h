#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Object.h"

struct addrinfo;

namespace platform {

/// A non-blocking TCP client. Nothing happens in the background: `pump`
/// (or `pumpSockets` for all of them, once per frame) finishes connecting,
/// sends queued bytes, takes in received bytes and calls the handlers, all
/// on the calling (main) thread. Reads are big-endian. The handlers are
/// owned by the socket; callers clear their own.
class Socket : public runtime::Object {
public:
    Socket() = default;
    ~Socket() override;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    std::vector<std::function<void()>> onConnect;
    std::vector<std::function<void()>> onClose;  ///< the peer closed the connection
    std::vector<std::function<void(const std::string&)>> onIoError;
    std::vector<std::function<void(size_t received)>> onData;

    /// Starts connecting; fails (runtime::Failure) for a port outside 0 to
    /// 65535. A host name is looked up on a helper thread so that a slow name
    /// server never stalls a frame; one that does not resolve reports an I/O
    /// error at a later pump. A socket already open is closed first; the buffers start empty,
    /// so write after connecting (the bytes go out once connected).
    void connect(const std::string& host, int port);
    /// Closes without calling onClose. Unsent bytes are dropped and their
    /// buffer freed; received bytes not yet read can still be read (the
    /// receive buffer is freed when none are left).
    void close();
    bool connected() const { return state_ == State::Connected; }
    bool connecting() const { return state_ == State::Connecting; }

    /// Received bytes not yet read.
    size_t bytesAvailable() const { return in_.size() - readAt_; }
    // Each read fails (runtime::Failure "End of file was encountered.") when
    // fewer bytes are available than it needs, and then reads nothing.
    uint8_t readUnsignedByte();
    int8_t readByte();
    int16_t readShort();
    uint16_t readUnsignedShort();
    int32_t readInt();
    uint32_t readUnsignedInt();
    double readDouble();
    std::string readUTFBytes(size_t length);
    /// Copies `length` bytes into `target` at `offset`, growing it as needed.
    void readBytes(std::vector<uint8_t>& target, size_t offset, size_t length);

    void writeByte(int value);
    void writeShort(int value);
    void writeInt(int32_t value);
    void writeUnsignedInt(uint32_t value);
    void writeUTFBytes(const std::string& text);
    void writeBytes(const uint8_t* data, size_t length);
    void writeBytes(const std::vector<uint8_t>& data, size_t offset = 0, size_t length = SIZE_MAX);
    /// Bytes queued and not yet sent.
    size_t bytesPending() const { return out_.size() - sentAt_; }
    /// Sends what the connection takes now; the rest goes at later pumps.
    void flush();

    /// Most bytes one pump takes in; the rest waits in the system's buffer
    /// for the next pumps, so a peer that floods cannot hold a frame.
    size_t receiveLimit = SIZE_MAX;
    /// One round of connection work and event dispatch.
    void pump();

private:
    enum class State { Closed, Connecting, Connected };
    struct Lookup;
    /// Tries the addresses from `next_` on until one starts connecting.
    void tryNextAddress();
    void need(size_t n) const;
    void fail(const std::string& why);
    void compact();

    State state_ = State::Closed;
    int fd_ = -1;
    std::string pendingError_;
    std::shared_ptr<Lookup> lookup_;
    std::string target_;  // host:port, for messages
    ::addrinfo* addresses_ = nullptr;  // owned; freed by close
    ::addrinfo* next_ = nullptr;
    std::vector<uint8_t> in_;
    size_t readAt_ = 0;
    std::vector<uint8_t> out_;
    size_t sentAt_ = 0;
};

using SocketPtr = std::shared_ptr<Socket>;

/// Pumps every socket that is connecting or connected (weakly held).
void pumpSockets();

}  // namespace platform
