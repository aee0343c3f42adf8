/*
 * Sends an HTTP/1.1 request over a Socket and gathers the answer in raw_ until it is whole. Each
 * arrival goes through received(), which gets the head parsed once and then asks bodyDone() about
 * the body; the server closing the connection leads to finish() too, for a body of no stated
 * length. Both finish() and failed() call close() before the handlers. Parsing can itself end in
 * failed(), so callers look at self_ after a false result.
 */
#include "platform/web/UrlLoader.h"

#include <cctype>

namespace platform::web {

namespace {

constexpr size_t kMaxResponse = size_t(64) << 20;

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t");
    size_t b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// Decodes a chunked body; none while it is incomplete, "" on a malformed one
// with `bad` set.
std::optional<std::string> dechunk(const std::string& in, bool& bad) {
    // Starts from the first chunk at each call. "4\r\nWiki\r\n0\r\n\r\n" reads size 4, takes
    // "Wiki" at offset 3, moves to offset 9 and ends at the size 0; what follows that line is not
    // read.
    std::string out;
    size_t at = 0;
    for (;;) {
        size_t eol = in.find("\r\n", at);
        if (eol == std::string::npos) return std::nullopt;
        std::string sizeText = in.substr(at, eol - at);
        sizeText = sizeText.substr(0, sizeText.find(';'));
        size_t size = 0;
        // At most eight hexadecimal digits, so the size stays below 4 GiB and cannot wrap a 64-bit
        // size_t.
        if (sizeText.empty() || sizeText.size() > 8) return bad = true, std::string();
        for (char c : sizeText) {
            int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
            if (v < 0) return bad = true, std::string();
            size = size * 16 + static_cast<size_t>(v);
        }
        at = eol + 2;
        if (size == 0) return out;
        if (in.size() < at + size + 2) return std::nullopt;
        out.append(in, at, size);
        at += size + 2;
    }
}

}  // namespace

void UrlLoader::load(Request request) {
    close();
    raw_.clear();
    body_.clear();
    headers_.clear();
    headDone_ = false;
    status_ = 0;
    // Needs a shared_ptr owner already; from here the loader holds itself, so the caller may drop
    // its pointer.
    self_ = std::static_pointer_cast<UrlLoader>(shared_from_this());
    auto url = parseHttpUrl(request.url);
    if (!url || url->scheme != "http") {
        // The onError handlers run before load() returns here, so they must be attached earlier.
        failed(url ? "https is not supported: " + request.url : "not an http address: " + request.url);
        return;
    }
    std::string body;
    std::string head = request.method + " " + url->target + " HTTP/1.1\r\nHost: " + url->host;
    if (url->port != 80) head.append(":").append(std::to_string(url->port));
    head += "\r\nConnection: close\r\nUser-Agent: brenic\r\n";
    if (request.variables) {
        body = encodeVariables(*request.variables);
        head += "Content-Type: application/x-www-form-urlencoded\r\n";
    }
    if (request.method != "GET") head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    head += "\r\n";
    socket_ = std::make_shared<Socket>();
    socket_->onData.push_back([this](size_t) { received(); });
    socket_->onClose.push_back([this] {
        if (self_) finish();
    });
    socket_->onIoError.push_back([this](const std::string& e) { failed(e); });
    try {
        socket_->connect(url->host, url->port);
    } catch (const std::exception& e) {
        failed(e.what());
        return;
    }
    // Queued after connect, which starts from empty buffers; sent once connected.
    socket_->writeUTFBytes(head + body);
}

void UrlLoader::close() {
    if (socket_) {
        socket_->close();
        socket_->onData.clear();
        socket_->onClose.clear();
        socket_->onIoError.clear();
    }
    socket_.reset();
    self_.reset();
}

void UrlLoader::failed(const std::string& why) {
    // close() drops self_, perhaps the last owner; this copy keeps the loader alive until the
    // handlers have run.
    auto keep = self_;
    close();
    // Copied so that a handler may change onError without upsetting the loop.
    auto handlers = onError;
    for (auto& f : handlers)
        if (f) f(why);
}

bool UrlLoader::parseHead() {
    size_t end = raw_.find("\r\n\r\n");
    if (end == std::string::npos) return false;
    std::string head = raw_.substr(0, end);
    size_t lineEnd = head.find("\r\n");
    std::string statusLine = head.substr(0, lineEnd);
    if (statusLine.rfind("HTTP/", 0) != 0 || statusLine.size() < 12) {
        failed("malformed HTTP response");
        return false;
    }
    // "HTTP/1.1 200 OK" has its first blank at 8, so the number is read from 9 and gives 200; text
    // that is no number gives 0.
    status_ = std::atoi(statusLine.c_str() + statusLine.find(' ') + 1);
    size_t at = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (at < head.size()) {
        size_t e = head.find("\r\n", at);
        std::string line = head.substr(at, e == std::string::npos ? std::string::npos : e - at);
        // Splits at the first colon, so a value may hold more of them; a repeated name keeps its
        // last value.
        if (size_t c = line.find(':'); c != std::string::npos) headers_[lower(trim(line.substr(0, c)))] = trim(line.substr(c + 1));
        if (e == std::string::npos) break;
        at = e + 2;
    }
    headDone_ = true;
    bodyStart_ = end + 4;
    return true;
}

bool UrlLoader::bodyDone() {
    std::string rest = raw_.substr(bodyStart_);
    // Chunked coding wins over a Content-Length, which is then not looked at.
    if (lower(headers_["transfer-encoding"]).find("chunked") != std::string::npos) {
        bool bad = false;
        auto b = dechunk(rest, bad);
        if (bad) {
            failed("malformed chunked response");
            return false;
        }
        if (!b) return false;
        body_ = std::move(*b);
        return true;
    }
    if (auto it = headers_.find("content-length"); it != headers_.end()) {
        size_t n = static_cast<size_t>(std::strtoull(it->second.c_str(), nullptr, 10));
        if (rest.size() < n) return false;
        body_ = rest.substr(0, n);
        return true;
    }
    return false;  // until the server closes
}

void UrlLoader::received() {
    if (!socket_) return;
    raw_ += socket_->readUTFBytes(socket_->bytesAvailable());
    if (raw_.size() > kMaxResponse) {
        failed("response too large");
        return;
    }
    if (!headDone_ && !parseHead()) return;
    // A complete body ends the request at once, without waiting for the server to close.
    if (self_ && bodyDone()) finish();
}

void UrlLoader::finish() {
    if (!headDone_ && !parseHead()) {
        if (self_) failed("connection closed before the response");
        return;
    }
    // An empty body_ means that the server closed first or that the body has no bytes; in the
    // second case bodyDone() just gives the same answer again.
    if (body_.empty() && raw_.size() > bodyStart_) {
        bool chunked = lower(headers_["transfer-encoding"]).find("chunked") != std::string::npos;
        if (chunked || headers_.count("content-length")) {
            if (!bodyDone()) {
                if (self_) failed("connection closed before the whole response");
                return;
            }
        } else {
            body_ = raw_.substr(bodyStart_);
        }
    }
    // close() leaves status, headers and body in place for the handlers to read.
    auto keep = self_;
    close();
    auto handlers = onComplete;
    for (auto& f : handlers)
        if (f) f(*this);
}

}  // namespace platform::web
