#pragma once

#include <stdexcept>

namespace platform {

/// An index outside the valid range (the kit's RangeError).
class RangeError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

/// An argument the operation cannot accept (the kit's ArgumentError).
class ArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace platform
