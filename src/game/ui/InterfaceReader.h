#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace game::resources {
class XmlElement;
}

namespace game::ui {

class InterfaceElement;

/// The style library of the interface toolkit: every `UI` element of the
/// library files read (files under "assets/data/", each read through the
/// resource layer's definition parser), kept in reading order and applied to
/// elements by the `id` attribute (the first of a name wins). A style writes
/// only the fields it names; nothing is drawn.
///
/// Values: a number is the longest decimal number at the start of the text
/// (blanks skipped; none: not a number); an integer is its truncation to 32
/// bits (not a number: -2147483648); a colour is "r,g,b" or "r,g,b,a" with a
/// on a 0 to 255 scale; a flag is true only for the text "true".
class InterfaceReader : public runtime::Object {
    RUNTIME_CLASS(InterfaceReader, runtime::Object)
    InterfaceReader() = delete;

    using XmlPtr = std::shared_ptr<resources::XmlElement>;
    using ElementPtr = std::shared_ptr<InterfaceElement>;

    static inline std::vector<XmlPtr> library;

    /// Appends the `UI` children of the file's root to the library.
    static void readLibrary(const std::string& name);
    static void clearLibrary();
    static void configureFromName(const ElementPtr& element, const std::string& name);
    static void configureUI(const ElementPtr& element, const XmlPtr& node);
    /// The root element of "assets/data/" + name, or null.
    static XmlPtr readData(const runtime::NullableText& name);
    /// The file's text with its line ends made LF; "" when it is missing.
    static std::string readTextData(const runtime::NullableText& name);
    /// The text of a file of the data folder; "" (with a warning naming its
    /// absolute path) when there is none.
    static std::string readText(const std::string& path);

    static void resetStatics();
};

}  // namespace game::ui
