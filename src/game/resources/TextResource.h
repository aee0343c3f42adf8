#pragma once

#include <memory>

#include "platform/files/TextPieces.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace game::resources {

/// A text file of the game data ("assets/data/" + `fileName`), loaded at
/// construction with its line ends made LF.
class TextResource : public runtime::Object {
    RUNTIME_CLASS(TextResource, runtime::Object)

    runtime::NullableText fileName;
    runtime::NullableText text;

    explicit TextResource(const runtime::NullableText& fileName);
    /// The same, each piece of the file handed to `eachPiece` as it is read
    /// (before its line ends are made LF).
    TextResource(const runtime::NullableText& fileName, const platform::TextPieces& eachPiece);
    static std::shared_ptr<TextResource> create(const runtime::NullableText& fileName);

    /// Every CR LF, LF CR and lone CR becomes one LF.
    static std::string normaliseLineEnds(std::string text);
};

}  // namespace game::resources
