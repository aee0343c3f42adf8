// gamec: compiles the readable sources of a game into a game folder.
//
//   gamec SOURCE_DIR OUTPUT_DIR
//
// A mistake in the sources is reported as "file:line: what" and fails with
// exit code 1; the folder keeps what an earlier compile wrote where this one
// did not get to.

#include <cstdio>
#include <exception>

#include "GameCompiler.h"
#include "SourceFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE_DIR OUTPUT_DIR\n", argc > 0 ? argv[0] : "gamec");
        return 2;
    }
    try {
        auto result = gamec::compileGame(argv[1], argv[2]);
        std::printf("gamec: %zu files in %s\n", result.written.size(), argv[2]);
    } catch (const gamec::SourceError& e) {
        std::fprintf(stderr, "%s/%s\n", argv[1], e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gamec: %s\n", e.what());
        return 1;
    }
    return 0;
}
