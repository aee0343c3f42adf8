// The runs of a saved map's small elements, cut out of its text before the
// parse (ElementRuns.h).

#include "game/resources/ElementRuns.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace game::resources {

namespace {

// The bytes of a name after its start (startsAName): those and digits, '-'
// and '.'.
bool isNameByte(unsigned char c) { return startsAName(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// A name of a run's element's attribute: plain letters and digits.
bool isPlainNameByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The bytes a run's element's value may hold: all but its closing quote,
// the start of a character reference and a '<' (and a zero, which no text
// cut holds).
bool isPlainValueByte(unsigned char c) { return c != '"' && c != '&' && c != '<' && c != '\0'; }

// The first byte from `p` on that is not a plain name's, or `end`; and the
// same of a value's. Sixteen bytes at a time where sixteen are left.
[[gnu::always_inline]] inline const char* afterPlainName(const char* p, const char* end) {
#if defined(__SSE2__)
    // A byte less its range's first, plus 128 (mod 256), is below the
    // range's length less 128 as a signed byte just when it lies in the
    // range (a letter of either case once its 0x20 bit is set).
    const __m128i caseBit = _mm_set1_epi8(0x20), a = _mm_set1_epi8(char('a' - 128)),
                  letters = _mm_set1_epi8(char(26 - 128)), zero = _mm_set1_epi8(char('0' - 128)),
                  digits = _mm_set1_epi8(char(10 - 128));
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i letter = _mm_cmplt_epi8(_mm_sub_epi8(_mm_or_si128(v, caseBit), a), letters);
        const __m128i digit = _mm_cmplt_epi8(_mm_sub_epi8(v, zero), digits);
        const unsigned other = ~unsigned(_mm_movemask_epi8(_mm_or_si128(letter, digit))) & 0xFFFFu;
        if (other != 0) return p + __builtin_ctz(other);
        p += 16;
    }
#endif
    while (p < end && isPlainNameByte(static_cast<unsigned char>(*p))) ++p;
    return p;
}

[[gnu::always_inline]] inline const char* afterPlainValue(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"'), amp = _mm_set1_epi8('&'), lt = _mm_set1_epi8('<'),
                  nul = _mm_setzero_si128();
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i stop = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, amp)),
                                          _mm_or_si128(_mm_cmpeq_epi8(v, lt), _mm_cmpeq_epi8(v, nul)));
        const unsigned mask = unsigned(_mm_movemask_epi8(stop));
        if (mask != 0) return p + __builtin_ctz(mask);
        p += 16;
    }
#endif
    while (p < end && isPlainValueByte(static_cast<unsigned char>(*p))) ++p;
    return p;
}

// What an element's children may be cut as.
enum class Parent { other, map, graph };

// The most attributes an element of a run has (a link of an in-sector graph
// is written with seven).
constexpr std::size_t MOST_ATTRIBUTES = 15;

// The attributes of a run's element as the map's writer lays them out, one
// blank, the name, '=' and the opening quote: found by a comparison of their
// bytes, the name not walked letter by letter.
struct Written {
    char bytes[16];
    unsigned mask;  // of the bytes compared
    std::size_t size;
};
constexpr Written written(std::string_view text) {
    Written w{};
    for (std::size_t i = 0; i < text.size(); ++i) w.bytes[i] = text[i];
    w.size = text.size();
    w.mask = (1u << text.size()) - 1;
    return w;
}
constexpr Written CELL[] = {written(" r=\""), written(" c=\""), written(" l=\""), written(" ts=\""), written(" tid=\""),
                            written(" sec=\"")};
constexpr Written NODE[] = {written(" r=\""), written(" c=\"")};
constexpr Written LINK[] = {written(" fromrow=\""), written(" fromcol=\""), written(" torow=\""), written(" tocol=\""),
                            written(" cost=\""),    written(" color=\""),   written(" name=\"")};

// Whether the text at `q`, with sixteen bytes to read there, is the
// attribute's start as written.
[[gnu::always_inline]] inline bool isWritten(const char* q, const Written& w) {
#if defined(__SSE2__)
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
    const __m128i e = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w.bytes));
    return (unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, e))) & w.mask) == w.mask;
#else
    return std::memcmp(q, w.bytes, w.size) == 0;
#endif
}

// The element of a run that starts at `p` (its '<'), one of the names its
// parent's children are cut as: where it ends, its zeros written, or null
// (nothing written) when it is not of the form a run takes.
char* runElement(char* p, const char* end, Parent parent) {
    const char* name = p + 1;
    std::size_t length = 0;
    if (end - name < 5) return nullptr;
    const Written* layout = nullptr;
    std::size_t laidOut = 0;
    if (parent == Parent::map) {
        if (name[0] != 'p' || name[1] != 't') return nullptr;
        length = 2;
        layout = CELL, laidOut = std::size(CELL);
    } else if (name[0] == 'n' && name[1] == 'o' && name[2] == 'd' && name[3] == 'e') {
        length = 4;
        layout = NODE, laidOut = std::size(NODE);
    } else if (name[0] == 'c' && name[1] == 'o' && name[2] == 'n' && name[3] == 's') {
        length = 4;
        layout = LINK, laidOut = std::size(LINK);
    } else {
        return nullptr;
    }
    // The zeros the parse would write are written as the attributes are
    // read: over each attribute's '=' and closing quote, and at the end over
    // the byte after the name. An element not of the form has them taken
    // back.
    char* zeros[2 * MOST_ATTRIBUTES];
    std::size_t count = 0;
    auto notOfTheForm = [&]() -> char* {
        for (std::size_t i = 0; i < count; ++i) *zeros[i] = i % 2 == 0 ? '=' : '"';
        return nullptr;
    };
    char* const afterName = p + 1 + length;
    char* q = afterName;
    std::size_t attributes = 0;
    while (q < end && *q == ' ') {
        char* v;
        if (attributes < laidOut && end - q >= 16 && isWritten(q, layout[attributes])) {
            v = q + layout[attributes].size;
            *(zeros[count++] = v - 2) = '\0';
        } else {
            if (attributes >= MOST_ATTRIBUTES) return notOfTheForm();
            char* a = q + 1;
            if (a >= end || !((*a >= 'a' && *a <= 'z') || (*a >= 'A' && *a <= 'Z'))) return notOfTheForm();
            a = const_cast<char*>(afterPlainName(a, end));
            if (end - a < 2 || a[0] != '=' || a[1] != '"') return notOfTheForm();
            *(zeros[count++] = a) = '\0';
            v = a + 2;
        }
        ++attributes;
        v = const_cast<char*>(afterPlainValue(v, end));
        if (v >= end || *v != '"') return notOfTheForm();
        *(zeros[count++] = v) = '\0';
        q = v + 1;
    }
    // Empty: "/>", or '>' and the end tag at once (the name of two or four
    // letters, told by its bytes).
    char* after = nullptr;
    if (end - q >= 2 && q[0] == '/' && q[1] == '>') {
        after = q + 2;
    } else if (q < end && *q == '>' && std::size_t(end - q) >= length + 4 && q[1] == '<' && q[2] == '/' &&
               q[3] == name[0] && q[4] == name[1] && (length == 2 || (q[5] == name[2] && q[6] == name[3])) &&
               q[3 + length] == '>') {
        after = q + 4 + length;
    } else {
        return notOfTheForm();
    }
    *afterName = '\0';
    return after;
}

// A start tag that is not cut, from `p` (its '<'): its name and, for the
// kinds of parent the walk follows, whether it is an asset of the type "map"
// (its first attribute "type" is); where it ends, or null when its form is
// not one the walk reads (the text is then parsed whole).
const char* startTag(const char* p, const char* end, std::string_view& name, bool& closed, bool& mapType) {
    const char* q = p + 1;
    if (q >= end || !startsAName(static_cast<unsigned char>(*q))) return nullptr;
    while (q < end && isNameByte(static_cast<unsigned char>(*q))) ++q;
    name = std::string_view(p + 1, std::size_t(q - p - 1));
    bool typeSeen = false;
    mapType = false;
    for (;;) {
        if (q >= end) return nullptr;
        if (*q == '>') {
            closed = false;
            return q + 1;
        }
        if (*q == '/') {
            if (end - q < 2 || q[1] != '>') return nullptr;
            closed = true;
            return q + 2;
        }
        if (*q != ' ') return nullptr;
        while (q < end && *q == ' ') ++q;
        if (q >= end) return nullptr;
        if (*q == '>' || *q == '/') continue;
        const char* const attribute = q;
        if (!startsAName(static_cast<unsigned char>(*q))) return nullptr;
        while (q < end && isNameByte(static_cast<unsigned char>(*q))) ++q;
        const std::string_view attributeName(attribute, std::size_t(q - attribute));
        while (q < end && *q == ' ') ++q;
        if (q >= end || *q != '=') return nullptr;
        ++q;
        while (q < end && *q == ' ') ++q;
        if (q >= end || (*q != '"' && *q != '\'')) return nullptr;
        const char quote = *q++;
        const void* close = std::memchr(q, quote, std::size_t(end - q));
        if (!close) return nullptr;
        const char* const valueEnd = static_cast<const char*>(close);
        if (attributeName == "type" && !typeSeen) {
            typeSeen = true;
            mapType = std::string_view(q, std::size_t(valueEnd - q)) == "map";
        }
        q = valueEnd + 1;
        // Another attribute needs a blank before it.
        if (q < end && *q != ' ' && *q != '>' && *q != '/') return nullptr;
    }
}

// The bytes of a run's element as they were before its zeros were written:
// each zero's byte is told by the one after it (a name's blank before an
// attribute, its '/' before '>', its '>' before the end tag; '=' before a
// value's opening quote; a value's closing quote before the blank, '/' or
// '>' after it).
void restore(char* name) {
    char* p = name;
    while (*p != '\0') ++p;
    if (p[1] == '>') {
        *p = '/';
        return;
    }
    if (p[1] == '<') {
        *p = '>';
        return;
    }
    *p = ' ';
    for (;;) {
        ++p;
        while (*p != '\0') ++p;
        *p = '=';
        p += 2;
        while (*p != '\0') ++p;
        *p = '"';
        if (p[1] != ' ') return;
        ++p;
    }
}

}  // namespace

const ElementRuns::Run* ElementRuns::at(const char* mark) const {
    const auto it = std::lower_bound(runs.begin(), runs.end(), mark,
                                     [](const Run& r, const char* m) { return std::less<const char*>()(r.mark, m); });
    return it != runs.end() && it->mark == mark ? &*it : nullptr;
}

std::size_t ElementRuns::cut(char* data, std::size_t size, char* out) {
    runs.clear();
    names.clear();
    text = data;
    this->size = size;
    const char* const end = data + size;
    if (size == 0 || data[0] != '<' || std::memchr(data, '\0', size)) return 0;
    struct Open {
        std::string_view name;
        Parent children;
    };
    std::vector<Open> open;
    // A text whose markup the walk cannot follow to its end is parsed
    // whole, as it was: the zeros of the runs cut before are undone.
    auto giveUp = [this] {
        for (const char* name : names) restore(const_cast<char*>(name));
        runs.clear();
        names.clear();
        return std::size_t(0);
    };
    char* o = out;
    const char* kept = data;  // the start of the bytes not yet written out
    char* p = data;
    const char* runEnd = nullptr;  // where the run being made ends
    while (p < end) {
        if (*p != '<') {
            const void* lt = std::memchr(p, '<', std::size_t(end - p));
            if (!lt) break;
            p = static_cast<char*>(const_cast<void*>(lt));
            continue;
        }
        if (end - p < 2 || p[1] == '!' || p[1] == '?') return giveUp();
        if (p[1] == '/') {
            const char* q = p + 2;
            while (q < end && isNameByte(static_cast<unsigned char>(*q))) ++q;
            const std::string_view name(p + 2, std::size_t(q - p - 2));
            while (q < end && *q == ' ') ++q;
            if (q >= end || *q != '>' || open.empty() || open.back().name != name) return giveUp();
            open.pop_back();
            p = const_cast<char*>(q + 1);
            continue;
        }
        const Parent parent = open.empty() ? Parent::other : open.back().children;
        if (parent != Parent::other) {
            if (char* after = runElement(p, end, parent)) {
                if (p != runEnd) {
                    // A new run: the bytes before it, then its mark.
                    std::memcpy(o, kept, std::size_t(p - kept));
                    o += p - kept;
                    std::memcpy(o, "<_/>", 4);
                    runs.push_back({o + 1, std::uint32_t(names.size()), 0});
                    o += 4;
                }
                names.push_back(p + 1);
                ++runs.back().count;
                p = after;
                kept = runEnd = after;
                continue;
            }
        }
        std::string_view name;
        bool closed = false, mapType = false;
        const char* after = startTag(p, end, name, closed, mapType);
        if (!after) return giveUp();
        if (!closed) {
            Parent children = Parent::other;
            if (name == "asset" && mapType) children = Parent::map;
            else if (name == "insectorgraph" && parent == Parent::map) children = Parent::graph;
            open.push_back({name, children});
        }
        p = const_cast<char*>(after);
    }
    if (runs.empty()) return 0;
    std::memcpy(o, kept, std::size_t(end - kept));
    o += end - kept;
    return std::size_t(o - out);
}

}  // namespace game::resources
