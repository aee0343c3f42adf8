#pragma once

#include <memory>

namespace runtime {

/// Base of every object that a dynamic value can hold: engine objects,
/// display objects, records and behaviours. Objects are shared freely and are
/// always held by std::shared_ptr; create them with std::make_shared.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
};

using ObjectPtr = std::shared_ptr<Object>;

}  // namespace runtime
