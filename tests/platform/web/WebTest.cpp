/*
 * Checks address parsing, form encoding, the browser launcher and the HTTP loader with real
 * processes and loopback sockets. A network test builds an HttpServer first, because its
 * constructor is already listening when it returns and so the port is known before the request
 * goes out. Completions are waited for with pumpUntil, while the refusal of https is expected
 * before load returns. The server thread shares its request text with the test, which reads it
 * after a reply or the received flag shows that reading is over.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/net/PumpUntil.h"
#include "platform/net/Socket.h"
#include "platform/web/Browser.h"
#include "platform/web/ImageLoader.h"
#include "platform/web/UrlLoader.h"
#include "platform/web/UrlTools.h"

namespace platform::web {
namespace {

namespace fs = std::filesystem;

TEST(NetWeb, PercentEncodingAndFormVariables) {
    EXPECT_EQ(percentEncode("Hello world a.b/c"), "Hello%20world%20a.b%2Fc");
    EXPECT_EQ(percentEncode("!'()*-._~\xC3\xA9"), "!'()*-._%7E%C3%A9");
    // The ampersands cut this into five pieces but four variables result, since the empty piece
    // between the doubled ampersands is dropped. A name without an equals sign gets an empty
    // value, and the cut-off escape %2 stays as plain text.
    auto vars = parseVariables("a=1&b=two%20words&&flag&c=x%2");
    ASSERT_EQ(vars.size(), 4u);
    EXPECT_EQ(vars[0], (std::pair<std::string, std::string>{"a", "1"}));
    EXPECT_EQ(vars[1].second, "two words");
    EXPECT_EQ(vars[2], (std::pair<std::string, std::string>{"flag", ""}));
    EXPECT_EQ(vars[3].second, "x%2");
    // Names are escaped as well as values: an ampersand or equals sign left bare inside one would
    // split the pair differently when read back.
    EXPECT_EQ(encodeVariables({{"b", "two words"}, {"k&", "="}}), "b=two%20words&k%26=%3D");
}

TEST(NetWeb, HttpAddresses) {
    struct Case { const char* url; bool ok; const char* host; int port; const char* target; };
    // The scheme matches in either case and decides the default port, 80 or 443. The fragment is
    // dropped, the brackets around an IPv6 host are removed, and a query without a path gets a
    // slash before it. A space or line break in the target is refused because it would end the
    // target, or the whole request line, early.
    const Case cases[] = {
        {"http://example.com", true, "example.com", 80, "/"},
        {"HTTPS://example.com/a?b=1#frag", true, "example.com", 443, "/a?b=1"},
        {"http://127.0.0.1:8080/x", true, "127.0.0.1", 8080, "/x"},
        {"http://[::1]:81/", true, "::1", 81, "/"},
        {"http://example.com?q", true, "example.com", 80, "/?q"},
        {"file:///etc/passwd", false, "", 0, ""},
        {"javascript:alert(1)", false, "", 0, ""},
        {"-http://x", false, "", 0, ""},
        {"http://", false, "", 0, ""},
        {"http://host:99999/", false, "", 0, ""},
        {"http://host/a b", false, "", 0, ""},
        {"http://host/\r\nX: y", false, "", 0, ""},
    };
    for (const Case& c : cases) {
        auto u = parseHttpUrl(c.url);
        ASSERT_EQ(u.has_value(), c.ok) << c.url;
        // Refused rows hold placeholder host, port and target values, so they must not reach the
        // comparisons below.
        if (!u) continue;
        EXPECT_EQ(u->host, c.host) << c.url;
        EXPECT_EQ(u->port, c.port) << c.url;
        EXPECT_EQ(u->target, c.target) << c.url;
    }
}

TEST(NetWeb, TheBrowserGetsTheAddressAsOneArgumentWithoutAShell) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("brenic-web-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path script = dir / "opener.sh", log = dir / "args.txt", pwn = dir / "pwned";
    // The script writes one line per argument, so the line count is the argument count. The
    // temporary stream closes at the end of this statement, which completes the file before it is
    // launched.
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << log.string() << "\n";
    fs::permissions(script, fs::perms::owner_all);
    setBrowserCommand({script.string()});
    // A shell would expand the substitutions, with ${IFS} standing in for a space, and cut the
    // text at the semicolon, ampersand and pipe. The file pwned appears if that happens.
    std::string url = "http://example.com/?q=$(touch${IFS}" + pwn.string() + ");x=`id`&y=1|cat";
    ASSERT_TRUE(openInBrowser(url));
    // Waits up to 2.5 seconds, 500 rounds of 5 ms. The redirection creates the log before the text
    // is in it, hence the further pause below.
    for (int i = 0; i < 500 && !fs::exists(log); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(log);
    std::string line, all;
    int lines = 0;
    while (std::getline(in, line)) ++lines, all = line;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(all, url);
    EXPECT_FALSE(fs::exists(pwn));
    std::string err;
    EXPECT_FALSE(openInBrowser("file:///etc/passwd", &err));
    EXPECT_FALSE(err.empty());
    // A launched program could take text that begins with a dash for an option, so it has to be
    // refused as an address.
    EXPECT_FALSE(openInBrowser("--help"));
    setBrowserCommand({(dir / "missing-program").string()});
    EXPECT_FALSE(openInBrowser("http://example.com", &err));
    // The command outlives this test, so it must not keep pointing into the directory removed
    // next.
    setBrowserCommand({"xdg-open"});
    fs::remove_all(dir);
}

// Serves one canned response to one connection and keeps the request.
struct HttpServer {
    int listenFd;
    int port;
    std::string request;  // read it once `received` is set
    // Set after the last write to request, so a thread that sees true also sees the finished text.
    std::atomic<bool> received{false};
    std::thread thread;
    HttpServer(std::string response, int delayMs = 0) {
        listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        // The port field stays zero, which lets the system pick a free port; getsockname then
        // tells which one.
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listenFd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(listenFd, 1);
        socklen_t len = sizeof a;
        ::getsockname(listenFd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        // The closure has its own copy of the response but reaches the members through this, so
        // the server must stay where it was built.
        thread = std::thread([this, response, delayMs] {
            pollfd p{listenFd, POLLIN, 0};
            // The time limit lets the destructor's join return even when no client connects.
            if (::poll(&p, 1, 5000) <= 0) return;
            int fd = ::accept(listenFd, nullptr, nullptr);
            char buf[4096];
            // Read the request until its head ends (and its body, if announced).
            for (;;) {
                pollfd q{fd, POLLIN, 0};
                if (::poll(&q, 1, 2000) <= 0) break;
                ssize_t n = ::recv(fd, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, static_cast<size_t>(n));
                size_t end = request.find("\r\n\r\n");
                if (end == std::string::npos) continue;
                size_t cl = request.find("Content-Length: ");
                // The header name, colon and space are 16 characters, and stoul stops at the
                // carriage return after the digits. A 17-byte form body thus makes the loop wait
                // for 17 bytes beyond the blank line.
                size_t want = cl == std::string::npos ? 0 : std::stoul(request.substr(cl + 16));
                if (request.size() >= end + 4 + want) break;
            }
            received = true;
            // The flag goes up before this pause so that a test can close its loader while the
            // answer is pending. MSG_NOSIGNAL below turns a send to a closed peer into an error
            // return instead of a signal that ends the process.
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            ::send(fd, response.data(), response.size(), MSG_NOSIGNAL);
            ::close(fd);
        });
    }
    // Joins before closing, because the thread still polls and accepts on the listening socket.
    ~HttpServer() {
        if (thread.joinable()) thread.join();
        ::close(listenFd);
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
};

TEST(NetWeb, GetDeliversTheBodyOnTheMainThread) {
    HttpServer server("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nX-Thing: a\r\n\r\nhello");
    std::string body;
    int status = 0;
    {
        auto loader = std::make_shared<UrlLoader>();
        // The body is assigned before the status, so a nonzero status means the body is there too.
        // Capturing the shared pointer here would make the loader own itself through its callback
        // list.
        loader->onComplete.push_back([&](UrlLoader& l) { body = l.data(), status = l.status(); });
        loader->load({server.url("/path?x=1"), "GET", std::nullopt});
    }  // nobody keeps the loader: it keeps itself while it runs
    ASSERT_TRUE(pumpUntil([&] { return status != 0; }));
    EXPECT_EQ(body, "hello");
    EXPECT_EQ(status, 200);
    EXPECT_EQ(server.request.rfind("GET /path?x=1 HTTP/1.1\r\n", 0), 0u) << server.request;
}

TEST(NetWeb, PostSendsFormVariablesAndReadsChunkedReplies) {
    // Chunks of 3 and 2 bytes and the closing empty one must arrive joined as abcde, without their
    // size lines.
    HttpServer server("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n");
    auto loader = std::make_shared<UrlLoader>();
    std::string body;
    bool done = false;
    loader->onComplete.push_back([&](UrlLoader& l) { body = l.data(), done = true; });
    loader->load({server.url("/form"), "POST", parseVariables("a=1&b=two%20words")});
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    EXPECT_EQ(body, "abcde");
    EXPECT_NE(server.request.find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
    // The body is the last 17 bytes: the space was decoded by parseVariables and must be escaped
    // again on the way out.
    EXPECT_EQ(server.request.substr(server.request.size() - 17), "a=1&b=two%20words") << server.request;
}

TEST(NetWeb, ClosedRequestsAndFailuresCallNoCompletion) {
    HttpServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", 200);
    auto loader = std::make_shared<UrlLoader>();
    bool completed = false;
    loader->onComplete.push_back([&](UrlLoader&) { completed = true; });
    loader->load({server.url("/slow"), "POST", std::nullopt});
    // Closed while the server holds its answer back.
    ASSERT_TRUE(pumpUntil([&] { return server.received.load(); }));
    loader->close();
    // The condition stays false, so this pumps for its full 300 ms, longer than the server's 200
    // ms delay, and a late completion would show.
    pumpUntil([] { return false; }, 300);
    EXPECT_FALSE(completed);
    // A POST without variables still announces its empty body.
    EXPECT_NE(server.request.find("Content-Length: 0"), std::string::npos);

    std::string error;
    auto tls = std::make_shared<UrlLoader>();
    tls->onError.push_back([&](const std::string& e) { error = e; });
    tls->load({"https://example.com/", "GET", std::nullopt});
    // Nothing is pumped between load and this check, so the error must come from within load
    // itself.
    EXPECT_NE(error.find("https"), std::string::npos);
}

TEST(NetWeb, PicturesLoadFromAnAddress) {
    auto png = encodePng(Image(3, 2, 0xFF336699));
    // The picture may contain zero bytes, so the reply is built from iterators and an explicit
    // length rather than from a C string.
    HttpServer server("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(png.size()) + "\r\n\r\n" +
                      std::string(png.begin(), png.end()));
    std::shared_ptr<Image> got;
    loadImageFromUrl(server.url("/pic.png"), [&](std::shared_ptr<Image> img) { got = img; });
    ASSERT_TRUE(pumpUntil([&] { return got != nullptr; }));
    EXPECT_EQ(got->width, 3);
    EXPECT_EQ(got->at(2, 1), 0xFF336699u);
}

}  // namespace
}  // namespace platform::web
