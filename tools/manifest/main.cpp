// Writes the asset manifest of a game folder: every file under ROOT/assets,
// with its id, path, type and size. The build runs it over the asset folder.
//
//   brenic-manifest ROOT OUTPUT [NAME]
//
// OUTPUT is normally ".../manifest/default.json"; its "rootPath" is ROOT as
// seen from the folder above OUTPUT's folder. The file is rewritten only
// when its contents change.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets/AssetManifest.h"
#include "platform/files/AtomicFile.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s ROOT OUTPUT [NAME]\n", argv[0]);
        return 2;
    }
    fs::path root = fs::absolute(argv[1]).lexically_normal();
    fs::path out = fs::absolute(argv[2]).lexically_normal();
    platform::AssetManifest m = platform::AssetManifest::scan(root, argc == 4 ? argv[3] : "default");
    fs::path base = out.parent_path().parent_path();
    std::string rel = root.lexically_relative(base).generic_string();
    m.rootPath = rel.empty() ? root.generic_string() : rel;
    std::string text = m.toJson();
    std::string old;
    if (auto bytes = platform::readWholeFile(out)) old.assign(bytes->begin(), bytes->end());
    if (old == text) return 0;
    if (auto why = platform::writeFileAtomic(out, text)) {
        std::fprintf(stderr, "brenic-manifest: %s\n", why->c_str());
        return 1;
    }
    std::printf("brenic-manifest: %zu assets in %s\n", m.assets.size(), out.c_str());
    return 0;
}
