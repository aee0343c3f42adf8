#pragma once

#include <memory>
#include <string>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::graphics {

/// An asset scale the game ships images for: the entries of the
/// configuration's "scales". The five shared instances are the only ones the
/// system uses, and it compares them by identity.
class Scale : public runtime::Object {
    RUNTIME_CLASS(Scale, runtime::Object)

    explicit Scale(double value);

    /// The asset scale factor.
    double value = 0;

    static std::shared_ptr<Scale> _1X;    ///< 1.0, "1x"
    static std::shared_ptr<Scale> _1_5X;  ///< 1.5, "1.5x"
    static std::shared_ptr<Scale> _2X;    ///< 2.0, "2x"
    static std::shared_ptr<Scale> _3X;    ///< 3.0, "3x"
    static std::shared_ptr<Scale> _4X;    ///< 4.0, "4x"

    /// The shared instance of "1x", "1.5x", "2x", "3x" or "4x"; _1X for any
    /// other text and for none. Never a new object.
    static std::shared_ptr<Scale> fromString(const runtime::NullableText& text);
    /// fromString as a callable value, for mapping a list through it.
    static runtime::Dynamic fromStringAsValue();
    /// The text of the table when `value` is exactly 1, 1.5, 2, 3 or 4; ""
    /// otherwise.
    std::string toString() const override;
};

}  // namespace com::corvex::graphics
