/*
 * Reads style definitions from data files and writes them onto interface elements. Text passes
 * from readText through line-end normalising and the XML parser to readLibrary, which keeps the
 * parsed nodes in the shared static library. Attribute values stay text until configureUI converts
 * them, so a malformed value shows up when a style is applied, not when its file is read.
 * Libraries must therefore be read before configureFromName can find anything, and clearing the
 * library leaves elements already configured as they are.
 */
#include "game/ui/InterfaceReader.h"

#include <cmath>
#include <filesystem>
#include <optional>

#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Font.h"
#include "game/resources/TextResource.h"
#include "game/resources/XmlElement.h"
#include "game/ui/InterfaceElement.h"
#include "game/ui/TextUtils.h"
#include "platform/files/DataFiles.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"
#include "runtime/Trace.h"

namespace game::ui {

using com::corvex::behavior::Script;
using resources::XmlElement;

namespace {

// Compares against the plain digit range, so the result depends neither on the locale nor on the
// sign of char.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// The longest decimal number at the start of the text: blanks, a sign,
/// digits with a point, an exponent. Not a number when none begins it (so
/// neither "inf" nor "0x10" reads as more than the decimal part).
double number(const std::string& s) {
    // Tabs and line ends are not among the skipped blanks, so a value that starts with one gives
    // not a number.
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\f' || s[i] == '\v')) ++i;
    const std::size_t start = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    // Digits on both sides of the point share one count, so "5." and ".5" are numbers while "."
    // and "-" are not.
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return std::nan("");
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        // The exponent is scanned with a separate index, and i moves only once a digit is found.
        // "1e+3" is taken whole, while "2em" stops after the 2 and leaves the "e" out.
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) ++j;
            i = j;
        }
    }
    return runtime::readLeadingNumber(std::string_view(s).substr(start, i - start));
}

std::int32_t integer(const std::string& s) { return runtime::truncateToInt(number(s)); }

bool flag(const std::string& s) { return s == "true"; }

/// A colour list: the colour, and the alpha when exactly four numbers are
/// given; nothing with fewer than three.
bool colour(const std::string& s, std::int32_t& rgb, std::optional<double>& alpha) {
    std::vector<std::string> p = piecesBetween(s, ',');
    if (p.size() < 3) return false;
    // The channels are unsigned so that the shifts below are defined for whatever integer returns,
    // negative values included.
    const auto r = static_cast<std::uint32_t>(integer(p[0]));
    const auto g = static_cast<std::uint32_t>(integer(p[1]));
    const auto b = static_cast<std::uint32_t>(integer(p[2]));
    // Red ends in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: "255,128,0" gives 0xFF8000.
    rgb = static_cast<std::int32_t>((((r << 8) | g) << 8) | b);
    // "0,0,0,51" gives an alpha of 0.2. With five or more pieces the alpha stays unset and the
    // first three still make the colour.
    if (p.size() == 4) alpha = number(p[3]) / 255.0;
    return true;
}

/// One group of fill settings: the draw flag, the colour (which sets the
/// flag) and the alpha (which sets it by its size), in that order.
void fill(const XmlElement& node, const char* drawName, const char* colourName, const char* alphaName, bool& draw,
          std::int32_t& colourField, double& alphaField) {
    // The order decides conflicts, as each later attribute overwrites the flag. A draw flag of
    // "false" together with a valid colour still ends as true, and a separate alpha of 0 then
    // turns it off again.
    if (auto v = node.att(drawName)) draw = flag(*v);
    if (auto v = node.att(colourName)) {
        std::int32_t rgb = 0;
        std::optional<double> a;
        if (colour(*v, rgb, a)) {
            colourField = rgb;
            draw = true;
            // An alpha from the colour list does not touch the flag: "10,20,30,0" leaves draw true
            // with an alpha of 0.
            if (a) alphaField = *a;
        }
    }
    if (auto v = node.att(alphaName)) {
        alphaField = number(*v);
        // A value that is not a number fails this comparison, so it switches drawing off.
        draw = alphaField >= 0.0001;
    }
}

}  // namespace

void InterfaceReader::readLibrary(const std::string& name) {
    RUNTIME_TRACE("Reading UI library \"" + name + "\".");
    XmlPtr root = readData(name);
    if (!root) {
        RUNTIME_TRACE("WARNING: Could not read or parse \"" + name + "\".");
        return;
    }
    // Entries are added behind those already there. As lookup takes the first match, a later file
    // cannot override an id that an earlier one defined.
    for (const auto& ui : root->elementsNamed("UI")) library.push_back(ui);
}

void InterfaceReader::clearLibrary() { library.clear(); }

// An unknown name leaves the element untouched and gives no warning.
void InterfaceReader::configureFromName(const ElementPtr& element, const std::string& name) {
    if (!element) return;
    for (const auto& entry : library) {
        // The library is a public field, so entries are checked here even though readLibrary adds
        // only UI nodes.
        if (!entry || entry->name() != "UI") continue;
        auto id = entry->att("id");
        if (id && *id == name) {
            configureUI(element, entry);
            return;
        }
    }
}

// Missing attributes leave their fields alone, so several styles can be laid over one element by
// calling this in turn; the last one to name a field decides it.
void InterfaceReader::configureUI(const ElementPtr& element, const XmlPtr& node) {
    if (!element || !node) return;
    InterfaceElement& e = *element;
    const XmlElement& n = *node;
    // setPosition takes both coordinates, so each call passes the element's current value for the
    // other one.
    if (auto v = n.att("x")) e.setPosition(integer(*v), e.ly);
    if (auto v = n.att("y")) e.setPosition(e.lx, integer(*v));
    // A percentage is stored as a negative width: widthpct="50" becomes -50. It is read only when
    // width is absent. The unsigned subtraction wraps, so negating -2147483648 does not overflow.
    // Height works the same way.
    if (auto v = n.att("width")) e.width = integer(*v);
    else if (auto p = n.att("widthpct")) e.width = static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(integer(*p)));
    if (auto v = n.att("height")) e.height = integer(*v);
    else if (auto p = n.att("heightpct")) e.height = static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(integer(*p)));
    if (auto v = n.att("margin_top")) e.margin_top = integer(*v);
    if (auto v = n.att("margin_bottom")) e.margin_bottom = integer(*v);
    if (auto v = n.att("margin_left")) e.margin_left = integer(*v);
    if (auto v = n.att("margin_right")) e.margin_right = integer(*v);
    if (auto v = n.att("margin_title")) e.margin_title = integer(*v);
    fill(n, "draw_background", "background_color", "background_alpha", e.draw_background, e.background_color,
         e.background_alpha);
    fill(n, "draw_border", "border_color", "border_alpha", e.draw_border, e.border_color, e.border_alpha);
    // Read after the border's fill group, so the stroke has the last word: a border_color with
    // border_stroke="0" ends with no border drawn.
    if (auto v = n.att("border_stroke")) {
        e.border_stroke = integer(*v);
        e.draw_border = e.border_stroke > 0;
    }
    fill(n, "draw_mouseover", "mouseover_color", "mouseover_alpha", e.draw_mouseover, e.mouseover_color,
         e.mouseover_alpha);
    fill(n, "draw_mousedown", "mousedown_color", "mousedown_alpha", e.draw_mousedown, e.mousedown_color,
         e.mousedown_alpha);
    if (auto v = n.att("can_click")) e.can_click = flag(*v);
    if (auto v = n.att("title")) e.title = *v;
    if (auto v = n.att("title_justify")) e.title_justify = integer(*v);
    if (auto v = n.att("title_vjustify")) e.title_vjustify = integer(*v);
    if (auto v = n.att("title_font")) e.title_font = Script::getFont(integer(*v));
    if (auto v = n.att("body")) e.body = *v;
    if (auto v = n.att("body_justify")) e.body_justify = integer(*v);
    if (auto v = n.att("body_vjustify")) e.body_vjustify = integer(*v);
    if (auto v = n.att("body_font")) e.body_font = Script::getFont(integer(*v));
    if (auto v = n.att("line_spacing")) e.line_spacing = integer(*v);
}

InterfaceReader::XmlPtr InterfaceReader::readData(const runtime::NullableText& name) {
    const std::string text = readTextData(name);
    // Nothing but line ends and tabs is no content.
    if (text.find_first_not_of("\n\r\t") == std::string::npos) return nullptr;
    return XmlElement::parseStored(text);
}

std::string InterfaceReader::readTextData(const runtime::NullableText& name) {
    if (!name) return "";
    return resources::TextResource::normaliseLineEnds(readText("assets/data/" + *name));
}

std::string InterfaceReader::readText(const std::string& path) {
    const platform::DataFiles& files = platform::DataFiles::get();
    std::string error;
    // Resolving first lets a refused name be reported apart from a file that is missing; the
    // resolved path also serves the second warning.
    std::optional<std::filesystem::path> full = files.resolve(path, &error);
    if (!full) {
        RUNTIME_TRACE("WARNING: Refused file name \"" + path + "\": " + error);
        return "";
    }
    std::optional<std::string> text = files.loadText(path, &error);
    if (!text) {
        std::error_code ec;
        // The error_code form does not throw. If it fails, the warning falls back to the resolved
        // path.
        std::filesystem::path absolute = std::filesystem::absolute(*full, ec);
        RUNTIME_TRACE("Warning. No file \"" + (ec ? *full : absolute).string() + "\" found.");
        return "";
    }
    // The string sits inside the optional, so without the explicit move the return would copy it.
    return std::move(*text);
}

void InterfaceReader::resetStatics() { library.clear(); }

RUNTIME_CLASS_TABLE(InterfaceReader, "game.ui.InterfaceReader")
    RUNTIME_STATIC_FIELD(library)
    RUNTIME_STATIC_METHOD(readLibrary)
    RUNTIME_STATIC_METHOD(clearLibrary)
    RUNTIME_STATIC_METHOD(configureFromName)
    RUNTIME_STATIC_METHOD(configureUI)
    RUNTIME_STATIC_METHOD(readData)
    RUNTIME_STATIC_METHOD(readTextData)
    RUNTIME_STATIC_METHOD(readText)
RUNTIME_CLASS_TABLE_END(InterfaceReader)

RUNTIME_STATICS_RESET(InterfaceReader, 300)

}  // namespace game::ui
