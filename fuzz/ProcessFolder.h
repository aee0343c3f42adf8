#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

/// An empty folder of the process's own under the temporary folder, named
/// `prefix` and six random letters, removed when the process ends: so that
/// no file of the tree or the disk stands in for a fuzzer's input.
struct ProcessFolder {
    std::filesystem::path path;
    explicit ProcessFolder(const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~ProcessFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    ProcessFolder(const ProcessFolder&) = delete;
    ProcessFolder& operator=(const ProcessFolder&) = delete;
};
