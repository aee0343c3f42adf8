#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::web {

/// Percent-encodes every byte except letters, digits and ! ' ( ) * - . _
/// (upper-case hexadecimal digits).
std::string percentEncode(std::string_view text);
/// Undoes percent-encoding; "+" becomes a blank. Broken escapes stay as they are.
std::string percentDecode(std::string_view text);

using FormVariables = std::vector<std::pair<std::string, std::string>>;
/// Reads "a=1&b=two%20words" into name-value pairs, in order.
FormVariables parseVariables(std::string_view text);
/// The pairs as an application/x-www-form-urlencoded body.
std::string encodeVariables(const FormVariables& vars);

struct HttpUrl {
    std::string scheme;  ///< "http" or "https", lower case
    std::string host;
    int port = 80;
    std::string target = "/";  ///< path and query
};
/// Splits an http or https address; none for other schemes or malformed ones.
std::optional<HttpUrl> parseHttpUrl(std::string_view url);

}  // namespace platform::web
