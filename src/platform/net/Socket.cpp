/*
 * Runs a TCP connection as a small state machine that moves only when it is pumped. connect starts
 * a name lookup on a helper thread and enters Connecting; later pumps collect the addresses, try
 * them one by one and enter Connected. From then on each pump sends the queued output, receives
 * input and reports to the handlers. Errors go through fail, which closes the socket before it
 * calls anyone. A handler may close or reconnect the socket it is called from, so the state is
 * checked again after handlers may have run.
 */
#include "platform/net/Socket.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <thread>

#include "runtime/Failure.h"

namespace platform {

namespace {

// Holds weak references, so being listed here does not keep a socket alive.
std::vector<std::weak_ptr<Socket>>& live() {
    static std::vector<std::weak_ptr<Socket>> sockets;
    return sockets;
}

}  // namespace

// The answer of a name lookup running on its helper thread. The socket drops
// its interest by setting `abandoned`; the thread then frees what it found.
struct Socket::Lookup {
    std::mutex mutex;
    bool done = false;
    bool abandoned = false;
    int rc = 0;
    addrinfo* result = nullptr;
};

namespace {

template <class List, class... A>
void notifyEach(const List& list, A&&... args) {
    // A handler may add or remove handlers while it runs, which would invalidate an iteration over
    // the list itself. One added now is first called at the next event, and one removed now is
    // still called in this round. Empty functions are skipped because calling one throws.
    auto snapshot = list;
    for (auto& f : snapshot)
        if (f) f(args...);
}

}  // namespace

void pumpSockets() {
    // Pumping may open or drop sockets; walk a copy.
    auto snapshot = live();
    // The snapshot may still hold expired entries, and a handler may destroy a socket that is yet
    // to be pumped; lock() gives null for both.
    std::erase_if(live(), [](const auto& w) { return w.expired(); });
    for (auto& w : snapshot)
        if (auto s = w.lock()) s->pump();
}

Socket::~Socket() { close(); }

void Socket::connect(const std::string& host, int port) {
    // Checked before anything changes, so a bad port leaves an open connection as it was.
    if (port < 0 || port > 65535) throw runtime::Failure("Invalid socket port number specified.");
    close();
    // close() keeps received bytes that were not read, so they are dropped here; otherwise they
    // would run into the new connection's data.
    in_.clear();
    readAt_ = 0;
    out_.clear();
    sentAt_ = 0;
    state_ = State::Connecting;
    pendingError_.clear();
    try {
        auto self = std::static_pointer_cast<Socket>(shared_from_this());
        live().push_back(self);
    } catch (const std::bad_weak_ptr&) {
        // Not held by a shared_ptr: the owner pumps it itself.
    }
    target_ = host + ":" + std::to_string(port);
    auto lookup = std::make_shared<Lookup>();
    lookup_ = lookup;
    // The thread captures the shared Lookup and copies of the strings but not `this`, so the
    // socket may be closed or destroyed while the lookup still runs.
    std::thread([lookup, host, service = std::to_string(port)] {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* res = nullptr;
        int rc = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &res);
        // Locked only after the slow call has returned, so pump and close do not wait for the name
        // server.
        std::lock_guard lock(lookup->mutex);
        if (lookup->abandoned) {
            if (res) ::freeaddrinfo(res);
            return;
        }
        lookup->done = true;
        lookup->rc = rc;
        lookup->result = rc == 0 ? res : nullptr;
    }).detach();
}

// Leaves either a socket in fd_ that is connecting or a text in pendingError_, which pump reports.
// `next_` moves on before each attempt, so no address is tried twice.
void Socket::tryNextAddress() {
    int lastErr = ECONNREFUSED;
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    while (next_) {
        addrinfo* a = next_;
        next_ = a->ai_next;
        int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            lastErr = errno;
            continue;
        }
        // On a non-blocking socket EINPROGRESS is the normal answer; pump learns the outcome
        // later.
        if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0 || errno == EINPROGRESS) {
            fd_ = fd;
            int one = 1;
            ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            return;
        }
        lastErr = errno;
        ::close(fd);
    }
    pendingError_ = "cannot connect to " + target_ + ": " + std::strerror(lastErr);
}

void Socket::close() {
    // Under the lock one of two cases holds: the thread has stored its result, which is freed
    // here, or it has not, and `abandoned` makes it free the result itself. The lock must end
    // before lookup_ is reset, since that may destroy the mutex.
    if (lookup_) {
        std::lock_guard lock(lookup_->mutex);
        if (lookup_->result) ::freeaddrinfo(lookup_->result);
        lookup_->result = nullptr;
        lookup_->abandoned = true;
    }
    lookup_.reset();
    if (addresses_) ::freeaddrinfo(addresses_);
    addresses_ = next_ = nullptr;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    state_ = State::Closed;
    pendingError_.clear();
    // Swapping with an empty vector releases the memory, which clear() would keep.
    std::vector<uint8_t>().swap(out_);
    sentAt_ = 0;
    if (bytesAvailable() == 0) {
        std::vector<uint8_t>().swap(in_);
        readAt_ = 0;
    }
}

void Socket::fail(const std::string& why) {
    close();
    notifyEach(onIoError, why);
}

void Socket::pump() {
    // Hold ourselves: a handler may drop the last outside reference.
    std::shared_ptr<Socket> keep;
    try {
        keep = std::static_pointer_cast<Socket>(shared_from_this());
    } catch (const std::bad_weak_ptr&) {
    }
    if (state_ == State::Connecting && lookup_) {
        addrinfo* res = nullptr;
        int rc = 0;
        {
            std::lock_guard lock(lookup_->mutex);
            if (!lookup_->done) return;
            res = lookup_->result;
            rc = lookup_->rc;
            // The list now belongs to this function and then to addresses_; leaving it in the
            // Lookup would give it two owners.
            lookup_->result = nullptr;
        }
        lookup_.reset();
        if (rc != 0) {
            pendingError_ = "cannot resolve " + target_ + ": " + ::gai_strerror(rc);
        } else {
            addresses_ = next_ = res;
            tryNextAddress();
        }
    }
    if (state_ == State::Connecting) {
        if (!pendingError_.empty()) {
            // fail() closes the socket, which clears pendingError_, so the text is copied first.
            std::string why = pendingError_;
            fail(why);
            return;
        }
        pollfd p{fd_, POLLOUT, 0};
        if (::poll(&p, 1, 0) <= 0) return;
        // Being writable only means that the attempt has ended; SO_ERROR tells whether it
        // succeeded.
        int err = 0;
        socklen_t len = sizeof err;
        ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len);
        if (err != 0) {
            // A name may stand for several addresses (IPv6 and IPv4): try on.
            if (next_) {
                tryNextAddress();
                return;
            }
            fail("cannot connect to " + target_ + ": " + std::strerror(err));
            return;
        }
        // Set before the handlers run, so that they see the socket as connected. What they write
        // goes out with the flush below.
        state_ = State::Connected;
        notifyEach(onConnect);
        if (state_ != State::Connected) return;
    }
    if (state_ != State::Connected) return;
    flush();
    if (state_ != State::Connected) return;
    size_t before = bytesAvailable();
    bool peerClosed = false;
    uint8_t buf[64 * 1024];
    size_t taken = 0;
    while (taken < receiveLimit) {
        // Asks for no more than the rest of the limit: with a receiveLimit of 100000 and a first
        // read of 65536 bytes, the second asks for 34464.
        ssize_t n = ::recv(fd_, buf, std::min(sizeof buf, receiveLimit - taken), 0);
        if (n > 0) {
            compact();
            in_.insert(in_.end(), buf, buf + n);
            taken += static_cast<size_t>(n);
            continue;
        }
        if (n == 0) peerClosed = true;
        else if (errno == EINTR) continue;
        else if (errno != EAGAIN && errno != EWOULDBLOCK) {
            fail(std::string("receive failed: ") + std::strerror(errno));
            return;
        }
        break;
    }
    size_t received = bytesAvailable() - std::min(before, bytesAvailable());
    if (received > 0) notifyEach(onData, received);
    // Data is reported before the end of the connection. If a data handler has closed or
    // reconnected the socket, onClose is not called; otherwise bytes still unread survive the
    // close and can be read from onClose.
    if (peerClosed && state_ == State::Connected) {
        close();
        notifyEach(onClose);
    }
}

void Socket::flush() {
    if (state_ != State::Connected) return;
    while (sentAt_ < out_.size()) {
        // MSG_NOSIGNAL turns a write to a broken connection into an error; without it SIGPIPE
        // would end the process by default.
        ssize_t n = ::send(fd_, out_.data() + sentAt_, out_.size() - sentAt_, MSG_NOSIGNAL);
        if (n > 0) {
            sentAt_ += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        fail(std::string("send failed: ") + std::strerror(errno));
        return;
    }
    if (sentAt_ == out_.size()) {
        out_.clear();
        sentAt_ = 0;
    }
}

void Socket::compact() {
    // Drop what was read once it is the larger part of the buffer.
    if (readAt_ > 4096 && readAt_ * 2 > in_.size()) {
        in_.erase(in_.begin(), in_.begin() + static_cast<std::ptrdiff_t>(readAt_));
        readAt_ = 0;
    }
}

void Socket::need(size_t n) const {
    if (bytesAvailable() < n) throw runtime::Failure("End of file was encountered.");
}

uint8_t Socket::readUnsignedByte() {
    need(1);
    return in_[readAt_++];
}

int8_t Socket::readByte() { return static_cast<int8_t>(readUnsignedByte()); }

uint16_t Socket::readUnsignedShort() {
    need(2);
    uint16_t v = static_cast<uint16_t>(in_[readAt_] << 8 | in_[readAt_ + 1]);
    readAt_ += 2;
    return v;
}

int16_t Socket::readShort() { return static_cast<int16_t>(readUnsignedShort()); }

uint32_t Socket::readUnsignedInt() {
    need(4);
    // The casts matter: a plain byte is promoted to int, and shifting 0x80 or more by 24 would
    // reach its sign bit.
    uint32_t v = uint32_t(in_[readAt_]) << 24 | uint32_t(in_[readAt_ + 1]) << 16 | uint32_t(in_[readAt_ + 2]) << 8 |
                 in_[readAt_ + 3];
    readAt_ += 4;
    return v;
}

int32_t Socket::readInt() { return static_cast<int32_t>(readUnsignedInt()); }

double Socket::readDouble() {
    // Each half checks for just 4 bytes, so all 8 are required up front; otherwise a failure could
    // come after the first half was consumed.
    need(8);
    uint64_t hi = readUnsignedInt();
    uint64_t v = hi << 32 | readUnsignedInt();
    double d;
    std::memcpy(&d, &v, sizeof d);
    return d;
}

std::string Socket::readUTFBytes(size_t length) {
    need(length);
    std::string s(in_.begin() + static_cast<std::ptrdiff_t>(readAt_),
                  in_.begin() + static_cast<std::ptrdiff_t>(readAt_ + length));
    readAt_ += length;
    return s;
}

void Socket::readBytes(std::vector<uint8_t>& target, size_t offset, size_t length) {
    need(length);
    if (target.size() < offset + length) target.resize(offset + length);
    std::copy_n(in_.begin() + static_cast<std::ptrdiff_t>(readAt_), length, target.begin() + static_cast<std::ptrdiff_t>(offset));
    readAt_ += length;
}

void Socket::writeBytes(const uint8_t* data, size_t length) { out_.insert(out_.end(), data, data + length); }

void Socket::writeBytes(const std::vector<uint8_t>& data, size_t offset, size_t length) {
    // An offset at or past the end writes nothing, and the length is cut to what is there: 10
    // bytes with offset 4 and the default length write 6.
    if (offset >= data.size()) return;
    length = std::min(length, data.size() - offset);
    writeBytes(data.data() + offset, length);
}

// Keeps the low 8 bits, so writeShort(258) queues 1 and 2, and writeShort(-1) queues two bytes of
// 255. Writes only fill out_; flush or pump does the sending.
void Socket::writeByte(int v) { out_.push_back(static_cast<uint8_t>(v)); }

void Socket::writeShort(int v) {
    writeByte(v >> 8);
    writeByte(v);
}

void Socket::writeUnsignedInt(uint32_t v) {
    uint8_t b[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    writeBytes(b, 4);
}

void Socket::writeInt(int32_t v) { writeUnsignedInt(static_cast<uint32_t>(v)); }

void Socket::writeUTFBytes(const std::string& text) {
    writeBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}  // namespace platform
