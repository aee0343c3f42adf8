#pragma once

#include <string_view>

namespace runtime {

/// Adds a class's reset of its class-level state. Resets run in ascending
/// order; equal orders in the order they were added.
void registerStaticsReset(int order, void (*reset)(), std::string_view name = {});
/// Returns every registered class's class-level state to its defaults (a
/// game reload, a test that needs a clean start).
void resetAllStatics();

struct StaticsReset {
    StaticsReset(int order, void (*reset)(), std::string_view name) { registerStaticsReset(order, reset, name); }
};

}  // namespace runtime

/// In a class's .cpp: registers Class::resetStatics with its order.
#define RUNTIME_STATICS_RESET(Class, order)                                                           \
    namespace {                                                                                       \
    const ::runtime::StaticsReset runtimeStaticsReset_##Class((order), &Class::resetStatics, #Class); \
    }
