#include "app/Guard.h"

#include <exception>

#include "runtime/Failure.h"

namespace app {

int runGuarded(const std::function<int()>& body, const std::function<void(const std::string&)>& report) {
    std::string text;
    try {
        return body();
    } catch (const runtime::Failure& e) {
        text = e.text();
    } catch (const std::exception& e) {
        text = e.what();
    } catch (...) {
        text = "Unknown failure";
    }
    // The report runs outside the handler, so a failure while reporting
    // cannot hide the exit code.
    try {
        report(text);
    } catch (...) {
    }
    return -1;
}

}  // namespace app
