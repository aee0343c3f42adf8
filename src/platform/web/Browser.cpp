#include "platform/web/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "platform/web/UrlTools.h"

extern char** environ;

namespace platform::web {

namespace {

std::vector<std::string>& command() {
    static std::vector<std::string> cmd = {"xdg-open"};
    return cmd;
}

}  // namespace

void setBrowserCommand(std::vector<std::string> cmd) {
    if (!cmd.empty()) command() = std::move(cmd);
}

const std::vector<std::string>& browserCommand() { return command(); }

bool openInBrowser(const std::string& url, std::string* error) {
    // The opener would also run programs or open local files for other
    // schemes; a game opens web pages only.
    if (!parseHttpUrl(url)) {
        if (error) *error = "not an http or https address: " + url;
        return false;
    }
    std::vector<std::string> args = command();
    args.push_back(url);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        if (error) *error = "cannot start " + args[0] + ": " + std::strerror(rc);
        return false;
    }
    // Reaped on the side so that no zombie stays and the game does not wait.
    std::thread([pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace platform::web
