// tdxwriter: writes a game-data file from its JSON description.
//
//   tdxwriter <description.json> <out.tdx>

#include <fstream>
#include <iostream>
#include <sstream>

#include "TdxDescription.h"
#include "TdxWriter.h"
#include "com/corvex/io/tdx/Typedefs.h"
#include "tdx/core/TdxError.h"

// Exits with 0 on success, 1 when reading, converting or writing throws, and 2 on a wrong argument
// count.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tdxwriter <description.json> <out.tdx>\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) throw tdx::TdxError(std::string("Can't open ") + argv[1]);
        std::stringstream text;
        text << in.rdbuf();
        // The whole result is built in memory before the output path is touched, so a bad
        // description leaves an existing output file alone.
        auto bytes = tdxwriter::writeDescriptionText(text.str(), com::corvex::io::tdx::Typedefs::get());
        tdxwriter::writeFileAtomically(argv[2], bytes);
    } catch (const std::exception& e) {
        std::cerr << "tdxwriter: " << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
