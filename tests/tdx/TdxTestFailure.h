#pragma once

#include <functional>
#include <string>

#include "runtime/Failure.h"

// The text of the failure that `f` throws, or "(no failure)".
inline std::string failureText(const std::function<void()>& f) {
    try {
        f();
    } catch (const runtime::Failure& e) {
        return e.text();
    }
    return "(no failure)";
}
