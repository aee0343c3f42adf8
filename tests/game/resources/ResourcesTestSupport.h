#pragma once

// A data folder of its own for each test: the definition files, texts and
// images a test writes go to a fresh temporary folder that stands in for
// "assets/data/"; the registries, the error log and the trace are captured
// and reset around the test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/player/ImageResource.h"
#include "game/render/DrawStack.h"
#include "game/resources/ResourceHandler.h"
#include "game/resources/TextResource.h"
#include "platform/assets/Image.h"
#include "platform/files/DataFiles.h"
#include "runtime/List.h"
#include "runtime/Statics.h"
#include "runtime/Trace.h"

namespace resources_test {

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime::resetAllStatics();
        savedRoot = platform::DataFiles::get().root();
        std::string pattern = (std::filesystem::temp_directory_path() / "brenic-data-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        platform::DataFiles::get().setRoot(folder);
        runtime::setTraceSink([this](const runtime::TracePosition&, const std::string& text, const std::string&) {
            // the error reporter's own lines are checked through the error log
            if (text.rfind("BrenicEngine Error ", 0) != 0) traces.push_back(text);
        });
    }
    void TearDown() override {
        runtime::setTraceSink({});
        platform::DataFiles::get().setRoot(savedRoot);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        runtime::resetAllStatics();
    }

    /// Writes a file beneath the data folder (folders made as needed).
    void write(const std::string& name, const std::string& text) {
        std::string error;
        ASSERT_TRUE(platform::DataFiles::get().saveText(name, text, &error)) << error;
    }
    /// A w x h picture of one colour as PNG.
    void writeImage(const std::string& name, int w = 2, int h = 2, uint32_t argb = 0xFF336699u) {
        std::string error;
        ASSERT_TRUE(platform::DataFiles::get().saveImage(name, platform::Image(w, h, argb), &error)) << error;
    }
    /// Image assets for each name, read as one library file.
    void declareImages(const std::vector<std::string>& names) {
        std::string lib = "<library>";
        for (const auto& n : names) {
            writeImage(n);
            lib += "<asset type=\"image\">" + n + "</asset>";
        }
        lib += "</library>";
        const std::string file = "images" + std::to_string(++imageLibraries) + ".xml";
        write(file, lib);
        game::resources::ResourceHandler::readAssets(file);
    }
    /// Reads one library file of that content (a file read before is
    /// forgotten first, so that the new content is loaded).
    void readLibrary(const std::string& content, const std::string& file = "lib.xml") {
        auto& texts = game::resources::ResourceHandler::textResources;
        for (std::size_t i = texts.size(); i-- > 0;)
            if (texts[i]->fileName == file) texts.erase(texts.begin() + static_cast<std::ptrdiff_t>(i));
        write(file, content);
        game::resources::ResourceHandler::readAssets(file);
    }

    static std::vector<std::string> codes() { return texts(game::render::DrawStack::errorCodes); }
    /// The reported messages without their "CODE: " lead.
    static std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (auto& m : texts(game::render::DrawStack::errorStrings)) out.push_back(m.size() > 6 ? m.substr(6) : m);
        return out;
    }
    static void clearErrors() { game::render::DrawStack::resetErrors(); }
    static std::vector<std::string> latest() { return texts(game::resources::ResourceHandler::latestAssets); }

    static std::vector<std::string> texts(const runtime::ListPtr& list) {
        std::vector<std::string> out;
        if (list)
            for (const auto& v : *list) out.push_back(v.toText());
        return out;
    }

    std::filesystem::path folder;
    std::filesystem::path savedRoot;
    std::vector<std::string> traces;
    int imageLibraries = 0;
};

}  // namespace resources_test
