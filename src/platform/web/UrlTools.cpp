/*
 * Converts between text, form variables and percent-encoded bytes, and splits web addresses,
 * keeping no state between calls. Variables are cut at "&" and "=" before they are decoded, so an
 * encoded separator stays part of its name or value. The address parser takes the authority apart
 * from the left, leaving ":port" for last, and refuses blanks and control characters in host and
 * target, since UrlLoader writes both into the request head, where a line break would start a new
 * header.
 */
#include "platform/web/UrlTools.h"

#include <cctype>

namespace platform::web {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string percentEncode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        // Works byte by byte: a blank becomes %20 and "+" becomes %2B, so percentDecode, which
        // reads "+" as a blank, gives back the same text.
        if (std::isalnum(c) || c == '!' || c == '\'' || c == '(' || c == ')' || c == '*' || c == '-' || c == '.' ||
            c == '_') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string percentDecode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter A; a "%" without two hexadecimal digits
            // after it, as in "100%", is copied as it is.
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

FormVariables parseVariables(std::string_view text) {
    FormVariables vars;
    size_t start = 0;
    // Equality is let in for empty text and a trailing "&": the last piece is then empty and is
    // skipped.
    while (start <= text.size()) {
        size_t amp = text.find('&', start);
        std::string_view part = text.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
        if (!part.empty()) {
            size_t eq = part.find('=');
            // A piece without "=" is a name with an empty value; otherwise the first "=" splits,
            // so "a=b=c" gives "a" and "b=c".
            if (eq == std::string_view::npos) vars.emplace_back(percentDecode(part), "");
            else vars.emplace_back(percentDecode(part.substr(0, eq)), percentDecode(part.substr(eq + 1)));
        }
        if (amp == std::string_view::npos) break;
        start = amp + 1;
    }
    return vars;
}

std::string encodeVariables(const FormVariables& vars) {
    std::string out;
    for (const auto& [k, v] : vars) {
        // Each pair adds at least its "=", so `out` is empty only before the first one.
        if (!out.empty()) out += '&';
        out += percentEncode(k) + "=" + percentEncode(v);
    }
    return out;
}

std::optional<HttpUrl> parseHttpUrl(std::string_view url) {
    size_t colon = url.find("://");
    if (colon == std::string_view::npos) return std::nullopt;
    HttpUrl u;
    for (char c : url.substr(0, colon)) u.scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (u.scheme != "http" && u.scheme != "https") return std::nullopt;
    u.port = u.scheme == "https" ? 443 : 80;
    std::string_view rest = url.substr(colon + 3);
    size_t slash = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, slash);
    if (slash != std::string_view::npos) {
        std::string_view target = rest.substr(slash);
        target = target.substr(0, target.find('#'));
        // Built by appending: GCC 12 misreports "/" + string as overlapping.
        u.target.clear();
        // "?q=1#top" becomes "/?q=1", and "#top" alone becomes "/".
        if (target.empty() || target[0] != '/') u.target += '/';
        u.target.append(target);
    }
    // Drops a user name and password: "user:pw@host:81" leaves "host:81". This must come before
    // the search for the port's colon.
    if (auto at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
    // A bracketed IPv6 host has colons of its own: "[::1]:8080" gives the host "::1" and leaves
    // ":8080".
    if (!authority.empty() && authority[0] == '[') {
        size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        u.host = std::string(authority.substr(1, close - 1));
        authority = authority.substr(close + 1);
        if (!authority.empty() && authority[0] != ':') return std::nullopt;
    } else {
        size_t pc = authority.rfind(':');
        u.host = std::string(authority.substr(0, pc));
        authority = pc == std::string_view::npos ? std::string_view() : authority.substr(pc);
    }
    // Both branches above leave either nothing or text that starts with the colon. Five digits at
    // most keep the sum within an int; a colon with no digits is refused.
    if (!authority.empty()) {
        std::string_view digits = authority.substr(1);
        if (digits.empty() || digits.size() > 5) return std::nullopt;
        int port = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return std::nullopt;
            port = port * 10 + (c - '0');
        }
        if (port < 1 || port > 65535) return std::nullopt;
        u.port = port;
    }
    if (u.host.empty()) return std::nullopt;
    for (char c : u.host)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return std::nullopt;
    for (char c : u.target)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == ' ') return std::nullopt;
    return u;
}

}  // namespace platform::web
