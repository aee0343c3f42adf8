/*
 * Opens one input with three settings of the reader and walks what the root reaches, letting a
 * TdxError pass as a normal refusal while other failures escape to the caller.
 */
#include "TdxFuzzEntry.h"

#include <vector>

#include "com/corvex/io/tdx/Typedefs.h"
#include "tdx/core/TdxError.h"
#include "tdx/io/TdxReader.h"
#include "tdx/io/TdxWalker.h"

int tdxFuzzOne(const std::uint8_t* data, std::size_t size) {
    auto schema = com::corvex::io::tdx::Typedefs::get();
    for (int mode = 0; mode < 3; ++mode) {
        const bool stored = mode == 2;
        const bool allStrings = mode == 0;
        auto reader = tdx::TdxReader::create(schema, stored, allStrings);
        try {
            reader->canRead(nullptr);
            // readData takes the bytes by move, so each mode needs a fresh copy.
            std::vector<std::uint8_t> bytes(data, data + size);
            reader->canRead(&bytes);
            reader->readData(std::move(bytes));
            tdx::TdxWalker(reader).walkRoot();
        } catch (const tdx::TdxError&) {
            // A refused file is the expected outcome for most inputs.
        }
    }
    return 0;
}
