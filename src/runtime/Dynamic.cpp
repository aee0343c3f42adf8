/*
 * Carries the behaviour of a dynamically typed value: a kind tag, numbers and bools stored inline,
 * and text, containers, objects and callables behind one shared, type-erased handle. The accessors
 * check the kind before casting that handle, and the conversions, both comparisons, the writer and
 * the deep copy all branch on the same tag. Text conversions go through the free parsing functions
 * further down, which read a leading number and ignore what follows it. Copies of a value share
 * their container, so a change made through one is seen through the others until deepCopy
 * separates them.
 */
#include "runtime/Dynamic.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <unordered_map>

#include "runtime/ClassInfo.h"
#include "runtime/Failure.h"
#include "runtime/Function.h"

namespace runtime {

namespace {

// Gives text() something with static lifetime to refer to when the value holds no string.
const std::string& emptyText() {
    static const std::string empty;
    return empty;
}

// A fixed set of characters, so the result does not depend on the process locale and a negative
// char is harmless, neither of which holds for isspace.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isNumberLike(Dynamic::Kind k) {
    return k == Dynamic::Kind::Bool || k == Dynamic::Kind::Int || k == Dynamic::Kind::Float;
}

// Containers being written, so that a list holding itself prints once.
struct TextWriter {
    // Holds only the path from the outermost container to the current one, not everything seen so
    // far. A list that appears twice side by side is therefore printed in full both times; only
    // one nested inside itself is cut short.
    std::vector<const void*> open;

    // Text elements are written without quotes, lists separate with a bare comma and maps with a
    // comma and a space. A list holding 1, "a" and itself gives [1,a,[...]], and a map from a to 1
    // and b to 2 gives {a => 1, b => 2}.
    void write(std::string& out, const Dynamic& v) {
        switch (v.kind()) {
        case Dynamic::Kind::List: {
            auto list = v.list();
            if (!enter(list.get())) {
                out += "[...]";
                return;
            }
            out += '[';
            // By index: an element's text form may run code that changes the list.
            for (std::size_t i = 0; i < list->size(); ++i) {
                if (i) out += ',';
                // The copy keeps the element alive even if code run while writing it removes it
                // from the list.
                Dynamic e = (*list)[i];
                write(out, e);
            }
            out += ']';
            open.pop_back();
            return;
        }
        case Dynamic::Kind::TextMap:
            writeMap(out, v.textMap(), [](const std::string& k) { return k; });
            return;
        case Dynamic::Kind::IntMap:
            writeMap(out, v.intMap(), [](int32_t k) { return std::to_string(k); });
            return;
        default:
            out += v.toText();
        }
    }

    template <class MapPtr, class KeyText>
    void writeMap(std::string& out, const MapPtr& map, KeyText keyText) {
        if (!enter(map.get())) {
            out += "{...}";
            return;
        }
        // A snapshot: an entry's text form may run code that changes the map.
        const auto entries = *map;
        out += '{';
        bool first = true;
        for (const auto& [k, e] : entries) {
            if (!first) out += ", ";
            first = false;
            out += keyText(k);
            out += " => ";
            write(out, e);
        }
        out += '}';
        open.pop_back();
    }

    // Returns false when the container is already being written. Each true result must be matched
    // by one pop_back once the container is closed, or later siblings would be taken for cycles.
    bool enter(const void* p) {
        for (const void* q : open)
            if (q == p) return false;
        open.push_back(p);
        return true;
    }
};

using CopyMemo = std::unordered_map<const void*, Dynamic>;

// The memo maps each source container or object to its copy. It keeps the shape of the graph: two
// references to one list become two references to one new list, and a cycle closes on the copy
// instead of recursing forever.
Dynamic deepCopyWith(const Dynamic& v, CopyMemo& memo) {
    switch (v.kind()) {
    case Dynamic::Kind::List: {
        auto src = v.list();
        if (auto it = memo.find(src.get()); it != memo.end()) return it->second;
        auto dst = std::make_shared<List>();
        // Must come before the elements are copied, because an element that leads back to this
        // list has to find the copy here, even though it is still being filled.
        memo.emplace(src.get(), Dynamic(dst));
        dst->reserve(src->size());
        for (std::size_t i = 0; i < src->size(); ++i) {
            Dynamic e = (*src)[i];
            dst->push_back(deepCopyWith(e, memo));
        }
        return Dynamic(dst);
    }
    case Dynamic::Kind::TextMap: {
        auto src = v.textMap();
        if (auto it = memo.find(src.get()); it != memo.end()) return it->second;
        auto dst = std::make_shared<TextMap>();
        memo.emplace(src.get(), Dynamic(dst));
        for (const auto& [k, e] : *src) (*dst)[k] = deepCopyWith(e, memo);
        return Dynamic(dst);
    }
    case Dynamic::Kind::IntMap: {
        auto src = v.intMap();
        if (auto it = memo.find(src.get()); it != memo.end()) return it->second;
        auto dst = std::make_shared<IntMap>();
        memo.emplace(src.get(), Dynamic(dst));
        for (const auto& [k, e] : *src) (*dst)[k] = deepCopyWith(e, memo);
        return Dynamic(dst);
    }
    case Dynamic::Kind::Object: {
        auto src = v.object();
        if (auto it = memo.find(src.get()); it != memo.end()) return it->second;
        // The copy starts as an empty instance of the same class and is then filled field by
        // field, by name, through the accessors.
        ObjectPtr dst = src->classInfo().createEmpty();
        if (!dst) {
            // A class that cannot be made without its constructor is shared.
            memo.emplace(src.get(), v);
            return v;
        }
        Dynamic copy(dst);
        memo.emplace(src.get(), copy);
        List names;
        src->listFields(names);
        for (const Dynamic& name : names) {
            const std::string& n = name.text();
            // The block also covers reading the field and copying its value, so a Failure from
            // either leaves that one field alone and the loop goes on. Other exceptions end the
            // whole copy.
            try {
                dst->setFieldByName(n, deepCopyWith(src->getFieldByName(n), memo));
            } catch (const Failure&) {
                // A field that refuses the copy keeps its fresh value.
            }
        }
        return copy;
    }
    // Callables are not carried over: the copy gets a default-constructed value in their place.
    case Dynamic::Kind::Function:
        return {};
    default:
        // Scalars are copied outright. Text shares its string, which is held as const and so
        // cannot change under either value.
        return v;
    }
}

}  // namespace

// A null pointer leaves the kind and handle at their defaults, whereas an empty string still makes
// a Text value.
Dynamic::Dynamic(const char* text) : num_{} {
    if (text) {
        kind_ = Kind::Text;
        ref_ = std::make_shared<const std::string>(text);
    }
}

Dynamic::Dynamic(std::string text)
    : kind_(Kind::Text), num_{}, ref_(std::make_shared<const std::string>(std::move(text))) {}

Dynamic::Dynamic(std::string_view text)
    : kind_(Kind::Text), num_{}, ref_(std::make_shared<const std::string>(text)) {}

Dynamic::Dynamic(const NullableText& text) : num_{} {
    if (text) {
        kind_ = Kind::Text;
        ref_ = std::make_shared<const std::string>(*text);
    }
}

// The kind is set only for a non-null map, so a TextMap value has a map behind it. The writer and
// the deep copy rely on this and dereference without a check.
Dynamic::Dynamic(TextMapPtr map) : num_{} {
    if (map) {
        kind_ = Kind::TextMap;
        ref_ = std::move(map);
    }
}

Dynamic::Dynamic(IntMapPtr map) : num_{} {
    if (map) {
        kind_ = Kind::IntMap;
        ref_ = std::move(map);
    }
}

void Dynamic::releaseContainer(std::shared_ptr<const void> container) noexcept {
    // Containers freed while one is being freed wait in a list of this
    // thread instead of being freed inside it: the depth of nesting becomes
    // the length of that list. The list lives only while a release runs (a
    // trivially destructible handle, so that values freed at exit find it
    // gone rather than destroyed).
    static thread_local std::vector<std::shared_ptr<const void>>* pending = nullptr;
    static thread_local bool releasing = false;
    if (releasing) {
        try {
            if (!pending) pending = new std::vector<std::shared_ptr<const void>>();
            pending->push_back(std::move(container));
        } catch (...) {
            // Out of memory: this one is freed here, recursing.
        }
        return;
    }
    // Only the outermost release on a thread gets here. With A holding B holding C, freeing A
    // queues B, the loop frees B, which queues C, and then frees C, so the stack stays shallow
    // however long the chain is.
    releasing = true;
    container.reset();
    while (pending && !pending->empty()) {
        // Moved out and popped before it is freed, since freeing it may push onto the same vector
        // and reallocate it.
        std::shared_ptr<const void> next = std::move(pending->back());
        pending->pop_back();
        next.reset();
    }
    delete pending;
    pending = nullptr;
    releasing = false;
}

Dynamic Dynamic::newList() { return Dynamic(std::make_shared<List>()); }
Dynamic Dynamic::newList(List elements) { return Dynamic(std::make_shared<List>(std::move(elements))); }
Dynamic Dynamic::newTextMap() { return Dynamic(std::make_shared<TextMap>()); }
Dynamic Dynamic::newIntMap() { return Dynamic(std::make_shared<IntMap>()); }

// Reads only Int and Float. A Bool or a numeric text gives 0 here, unlike in toFloat.
double Dynamic::numberValue() const noexcept {
    if (kind_ == Kind::Int) return num_.i;
    if (kind_ == Kind::Float) return num_.f;
    return 0;
}

const std::string& Dynamic::text() const noexcept {
    if (kind_ != Kind::Text) return emptyText();
    return *static_cast<const std::string*>(ref_.get());
}

// The result shares ownership with this value, so writes through it reach every holder of the map.
// Any other kind gives a null pointer.
TextMapPtr Dynamic::textMap() const noexcept {
    if (kind_ != Kind::TextMap) return nullptr;
    return std::const_pointer_cast<TextMap>(std::static_pointer_cast<const TextMap>(ref_));
}

IntMapPtr Dynamic::intMap() const noexcept {
    if (kind_ != Kind::IntMap) return nullptr;
    return std::const_pointer_cast<IntMap>(std::static_pointer_cast<const IntMap>(ref_));
}

std::int32_t Dynamic::toInt() const {
    switch (kind_) {
    case Kind::Bool: return num_.b ? 1 : 0;
    case Kind::Int: return num_.i;
    case Kind::Float: return truncateToInt(num_.f);
    case Kind::Text: return readLeadingInt(text());
    default: return 0;
    }
}

double Dynamic::toFloat() const {
    switch (kind_) {
    case Kind::Bool: return num_.b ? 1 : 0;
    case Kind::Int: return num_.i;
    case Kind::Float: return num_.f;
    case Kind::Text: return readLeadingFloat(text());
    default: return 0;
    }
}

// Everything but a Bool goes through toInt, so 0.5 is false after truncation, the text "12" is
// true, the text "true" is false, and lists, maps and objects are false.
bool Dynamic::toBool() const {
    if (kind_ == Kind::Bool) return num_.b;
    return toInt() != 0;
}

std::string Dynamic::toText() const {
    switch (kind_) {
    case Kind::Null: return "null";
    case Kind::Bool: return num_.b ? "true" : "false";
    case Kind::Int: return std::to_string(num_.i);
    case Kind::Float: return formatFloat(num_.f);
    case Kind::Text: return text();
    case Kind::List:
    case Kind::TextMap:
    case Kind::IntMap: {
        std::string out;
        TextWriter{}.write(out, *this);
        return out;
    }
    case Kind::Object: return object()->toString();
    case Kind::Function: return "<function>";
    }
    return "null";
}

// Null becomes an absent text here, where toText would give the word "null".
NullableText Dynamic::toNullableText() const {
    if (kind_ == Kind::Null) return std::nullopt;
    return toText();
}

Dynamic Dynamic::call() const { return call(List()); }

Dynamic Dynamic::call(const List& args) const {
    if (kind_ != Kind::Function) throw Failure("Null Function Pointer");
    // Hold the callable: it may drop the last other reference to itself.
    FunctionPtr f = function();
    return f->call(args);
}

Dynamic Dynamic::deepCopy() const {
    CopyMemo memo;
    return deepCopyWith(*this, memo);
}

// Strict comparison without conversion: Int 1 and Float 1.0 differ, NaN matches NaN, and
// containers, objects and callables match only when they share the same handle.
bool Dynamic::identical(const Dynamic& other) const noexcept {
    if (kind_ != other.kind_) return false;
    switch (kind_) {
    case Kind::Null: return true;
    case Kind::Bool: return num_.b == other.num_.b;
    case Kind::Int: return num_.i == other.num_.i;
    case Kind::Float:
        return num_.f == other.num_.f || (std::isnan(num_.f) && std::isnan(other.num_.f));
    case Kind::Text: return text() == other.text();
    default: return ref_ == other.ref_;
    }
}

// Loose comparison: true equals 1 and Int 1 equals Float 1.0, but NaN equals nothing and null
// equals only null. The order of the tests matters, as each one relies on the kinds ruled out
// before it.
bool Dynamic::equals(const Dynamic& a, const Dynamic& b) {
    const Kind ka = a.kind_, kb = b.kind_;
    if (ka == Kind::Null || kb == Kind::Null) return ka == kb;
    const bool na = isNumberLike(ka), nb = isNumberLike(kb);
    if (na && nb) {
        if (ka == Kind::Float || kb == Kind::Float) {
            double x = ka == Kind::Float ? a.num_.f : a.toInt();
            double y = kb == Kind::Float ? b.num_.f : b.toInt();
            return x == y;
        }
        return a.toInt() == b.toInt();
    }
    if (ka == Kind::Text && kb == Kind::Text) return a.text() == b.text();
    // Text never equals a number or bool, so "5" and 5 differ. Anything else is compared by its
    // text form: a list of 1 and 2 equals the text "[1,2]".
    if (ka == Kind::Text) return !nb && b.toText() == a.text();
    if (kb == Kind::Text) return !na && a.toText() == b.text();
    // A number against a list, map, object or callable: those count as 0.
    if (na) return a.toFloat() == 0;
    if (nb) return b.toFloat() == 0;
    if (ka != kb) return false;
    if (a.ref_ == b.ref_) return true;
    // Distinct lists, maps and objects are unequal whatever they contain; two callables may still
    // be equal by their own rule.
    if (ka == Kind::Function)
        return static_cast<const Function*>(a.ref_.get())->equals(*static_cast<const Function*>(b.ref_.get()));
    return false;
}

std::int32_t truncateToInt(double value) noexcept {
    if (std::isnan(value)) return std::numeric_limits<std::int32_t>::min();
    double t = std::trunc(value);
    if (t >= -2147483648.0 && t <= 2147483647.0) return static_cast<std::int32_t>(t);
    // 2^63: the first double outside the 64-bit range.
    if (!(t > -9223372036854775808.0 && t < 9223372036854775808.0)) return 0;
    auto wide = static_cast<std::int64_t>(t);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide)));
}

// Skips blanks, takes one optional sign, then reads decimal digits up to the first other
// character: " -12px" gives -12, and text without leading digits gives 0.
std::int32_t readLeadingInt(std::string_view text) noexcept {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::int64_t n = 0;
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        n = n * 10 + (text[i] - '0');
        // Clamping at each step keeps n small enough that the next multiplication cannot overflow
        // 64 bits. "99999999999" ends at 2147483647, and with a minus sign at -2147483648.
        if (n > limit) n = limit;
    }
    return static_cast<std::int32_t>(negative ? -n : n);
}

namespace {
// strtod in the C locale, whatever locale the process runs in; false when no
// number starts the text.
bool readNumber(std::string_view text, double& out) noexcept {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    // strtod_l needs a terminating zero, which a string_view does not promise. Texts under 64
    // characters are copied to the stack, longer ones to the heap.
    char small[64];
    std::string big;
    const char* s;
    if (text.size() < sizeof small) {
        text.copy(small, text.size());
        small[text.size()] = '\0';
        s = small;
    } else {
        // The function is noexcept, so a failed allocation is reported as no number rather than
        // thrown.
        try {
            big.assign(text);
        } catch (...) {
            return false;
        }
        s = big.c_str();
    }
    char* end = nullptr;
    out = strtod_l(s, &end, cLocale);
    return end != s;
}
}  // namespace

// Differs from readLeadingFloat only when no number starts the text: NaN here, 0 there. Both read
// "12.5kg" as 12.5.
double readLeadingNumber(std::string_view text) noexcept {
    double v;
    return readNumber(text, v) ? v : std::numeric_limits<double>::quiet_NaN();
}

double readLeadingFloat(std::string_view text) noexcept {
    double v;
    return readNumber(text, v) ? v : 0.0;
}

// Unlike readLeadingInt, this accepts hexadecimal, tells missing digits apart from zero by
// returning a default-constructed value, and wraps on overflow instead of clamping.
Dynamic parseIntValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    auto hexDigit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Unsigned, so that overflow wraps in a defined way: "4294967297" gives 1, "0xFFFFFFFF" gives
    // -1 and "-0x10" gives -16.
    std::uint32_t n = 0;
    bool digits = false;
    // The prefix counts only when a hex digit follows it. A bare "0x" takes the decimal branch and
    // gives 0.
    if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        hexDigit(text[i + 2]) >= 0) {
        for (i += 2; i < text.size() && hexDigit(text[i]) >= 0; ++i) {
            n = n * 16u + static_cast<std::uint32_t>(hexDigit(text[i]));
            digits = true;
        }
    } else {
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            n = n * 10u + static_cast<std::uint32_t>(text[i] - '0');
            digits = true;
        }
    }
    if (!digits) return {};
    if (negative) n = 0u - n;
    return Dynamic(static_cast<std::int32_t>(n));
}

double parseFloatValue(std::string_view text) noexcept { return readLeadingNumber(text); }

// Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 prints as 0.3, and 2.0 prints
// as 2. The output does not depend on the locale, and 64 bytes are ample for this precision with
// sign and exponent, so the error code is not consulted.
std::string formatFloat(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    return std::string(buf, r.ptr);
}

}  // namespace runtime
