#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/Socket.h"
#include "platform/web/UrlTools.h"
#include "runtime/Object.h"

namespace platform::web {

/// One HTTP request (GET, or POST with form variables), run on a socket that
/// `pumpSockets` drives, so its events come on the main thread between
/// frames. A loader keeps itself alive while its request runs; `close`
/// cancels it without any event. Plain http only: an https address reports
/// an error, as this build has no TLS.
class UrlLoader : public runtime::Object {
public:
    struct Request {
        std::string url;
        std::string method = "GET";
        /// POST body as form variables; none sends no body.
        std::optional<FormVariables> variables;
    };

    /// Handlers run when the whole response has arrived, with the loader.
    std::vector<std::function<void(UrlLoader&)>> onComplete;
    std::vector<std::function<void(const std::string&)>> onError;

    /// Starts the request (a running one is cancelled first).
    void load(Request request);
    void close();
    bool loading() const { return self_ != nullptr; }

    /// The response body, once complete.
    const std::string& data() const { return body_; }
    int status() const { return status_; }
    /// Response headers, names in lower case.
    const std::map<std::string, std::string>& headers() const { return headers_; }

private:
    void received();
    void finish();
    void failed(const std::string& why);
    bool parseHead();
    bool bodyDone();

    std::shared_ptr<UrlLoader> self_;
    std::shared_ptr<Socket> socket_;
    std::string raw_;
    bool headDone_ = false;
    size_t bodyStart_ = 0;
    int status_ = 0;
    std::map<std::string, std::string> headers_;
    std::string body_;
};

}  // namespace platform::web
