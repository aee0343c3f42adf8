#pragma once

#include "runtime/Object.h"

/// Declares, inside a class body, that the class has a member table
/// (defined in its .cpp with RUNTIME_CLASS_TABLE). Leaves access public.
#define RUNTIME_CLASS(Self, Base)                                            \
public:                                                                      \
    using RuntimeBase = Base;                                                \
    static const ::runtime::ClassInfo& staticClassInfo();                    \
    const ::runtime::ClassInfo& classInfo() const override { return staticClassInfo(); }
