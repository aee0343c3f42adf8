// Text and image resources: loaded once per file name and kept.

#include <string>
#include <utility>

#include "game/facade/BrenicIsometric.h"
#include "game/player/ImageResource.h"
#include "game/resources/NameIndex.h"
#include "game/resources/ResourceHandler.h"
#include "game/resources/TextResource.h"
#include "game/resources/XmlElement.h"
#include "platform/display/BitmapData.h"
#include "platform/files/DataFiles.h"
#include "runtime/ClassTable.h"
#include "runtime/Trace.h"

namespace game::resources {

std::string TextResource::normaliseLineEnds(std::string s) {
    // Without a CR every line end is an LF already.
    if (s.find('\r') == std::string::npos) return s;
    auto replaceAll = [](std::string& t, const std::string& from, const std::string& to) {
        std::string out;
        out.reserve(t.size());
        std::size_t i = 0;
        while (true) {
            std::size_t j = t.find(from, i);
            if (j == std::string::npos) break;
            out.append(t, i, j - i);
            out += to;
            i = j + from.size();
        }
        out.append(t, i, std::string::npos);
        t = std::move(out);
    };
    replaceAll(s, "\r\n", "\n\r");
    replaceAll(s, "\n\r", "\n");
    replaceAll(s, "\r", "\n");
    return s;
}

TextResource::TextResource(const runtime::NullableText& name) : TextResource(name, nullptr) {}

TextResource::TextResource(const runtime::NullableText& name, const platform::TextPieces& eachPiece) {
    if (!name) {
        facade::BrenicIsometric::brenicError("RH0D", "null passed to TextResource.new");
        return;
    }
    fileName = *name;
    const platform::DataFiles& files = platform::DataFiles::get();
    std::string error;
    // A name from the data that would leave the data folder is refused
    // before anything is opened; it counts as a file that gave no text.
    if (!files.resolve(*name, &error)) {
        facade::BrenicIsometric::brenicError("RH0G", "Refused file name \"" + *name + "\": " + error);
        text = std::string();
        return;
    }
    std::optional<std::string> loaded = files.loadText(*name, &error, eachPiece);
    if (!loaded) {
        // A file that is there but refused (too large to read, a FIFO) says
        // why; it gives no text like a missing one.
        if (files.exists(*name)) RUNTIME_TRACE("ERROR: File refused at: assets/data/" + *name + ": " + error);
        else RUNTIME_TRACE("ERROR: File does not exist at: assets/data/" + *name);
        text = std::string();
        return;
    }
    text = normaliseLineEnds(std::move(*loaded));
}

std::shared_ptr<TextResource> TextResource::create(const runtime::NullableText& name) {
    return std::make_shared<TextResource>(name);
}

namespace {

// Texts are found by their exact file name; images by the file their name
// spells ("b.png", "./b.png" and "assets/data/b.png" are one picture,
// decoded once), names refused by their text by their exact spelling.
std::optional<std::string> imageKey(const std::string& fileName) { return platform::DataFiles::fileKeyOrName(fileName); }

auto textIndex = [] {
    auto key = [](const TextResource& r) -> std::optional<std::string> { return r.fileName; };
    return detail::NameIndex<TextResource, decltype(key)>(key);
}();
auto imageIndex = [] {
    auto key = [](const player::ImageResource& r) { return imageKey(r.fileName); };
    return detail::NameIndex<player::ImageResource, decltype(key)>(key);
}();

std::shared_ptr<TextResource> registeredText(const runtime::NullableText& fileName) {
    if (fileName) return textIndex.find(ResourceHandler::textResources, *fileName);
    // A text made without a name (by name only) is found by a scan.
    for (const auto& r : ResourceHandler::textResources)
        if (r && !r->fileName) return r;
    return nullptr;
}

}  // namespace

std::shared_ptr<TextResource> ResourceHandler::textData(const runtime::NullableText& fileName,
                                                        const platform::TextPieces& eachPiece) {
    if (auto r = registeredText(fileName)) return r;
    auto r = std::make_shared<TextResource>(fileName, eachPiece);
    textResources.push_back(r);
    return r;
}

std::string ResourceHandler::readTextData(const runtime::NullableText& fileName) {
    return textData(fileName)->text.value_or("");
}

bool ResourceHandler::isTextData(const runtime::NullableText& fileName) { return registeredText(fileName) != nullptr; }

std::shared_ptr<platform::BitmapData> ResourceHandler::readImageData(const runtime::NullableText& fileName) {
    if (auto r = getImageResource(fileName)) return r->image;
    auto r = player::ImageResource::create(fileName);
    imageResources.push_back(r);
    return r->image;
}

ResourceHandler::ImagePtr ResourceHandler::getImageResource(const runtime::NullableText& fileName) {
    if (!fileName) {
        if (!nullImage) {
            nullImage = player::ImageResource::create(std::nullopt);
            imageResources.push_back(nullImage);
        }
        return nullImage;
    }
    return imageIndex.find(imageResources, *imageKey(*fileName));
}

void ResourceHandler::readImageNode(const std::string& file, const runtime::Dynamic&,
                                    const std::shared_ptr<XmlElement>& x) {
    if (!x) return;
    std::optional<std::string> imageFile = x->innerData();
    if (!imageFile) {
        facade::BrenicIsometric::brenicError(
            "RH0F", "In file \"" + file + "\", element \"" + x->name() + "\" holds no file name.");
        return;
    }
    if (!readImageData(*imageFile)) {
        facade::BrenicIsometric::brenicError("RH15",
                                             "In file \"" + file + "\", could not load image: " + *imageFile);
        return;
    }
    latestAssets->push_back(runtime::Dynamic("Image: " + *imageFile));
}

RUNTIME_CLASS_TABLE(TextResource, "game.resources.TextResource")
    RUNTIME_FIELD(fileName)
    RUNTIME_FIELD(text)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_CONSTRUCTOR(runtime::NullableText)
RUNTIME_CLASS_TABLE_END(TextResource)

}  // namespace game::resources
