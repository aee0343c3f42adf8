#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "tdx/core/TdxTypedefSet.h"
#include "tdx/io/TdxIO.h"
#include "tdx/io/TdxValue.h"

namespace tdxwriter {

/// A writing data source: the record views' setters, allocateNew and
/// create<Field> work on it, and finish() lays out the file the reader
/// accepts. A tool of the build and its tests; the game never writes.
///
/// Layout: the 24-byte header, then every block in allocation order, then the
/// stored type table (when asked for), then the string table and its strings
/// (entry 0 is the empty text, the rest in order of first use).
class TdxWriter : public tdx::TdxIO {
public:
    static std::shared_ptr<TdxWriter> create(tdx::TdxTypedefSetPtr typedefSet);
    explicit TdxWriter(tdx::TdxTypedefSetPtr typedefSet);

    /// Stores the file's root value (header offset 16).
    void setRoot(const tdx::TdxValue& root);
    /// The index of `text` in the string table, added on first use.
    std::int32_t internString(const std::string& text);
    /// The finished file; the writer can't be used afterwards.
    std::vector<std::uint8_t> finish(bool storeTypeInformation = false);
    const tdx::TdxTypedefSetPtr& getTypedefSet() const { return typedefSet; }

    bool readBool(tdx::Address address) override;
    double readFloat(tdx::Address address) override;
    std::int32_t readInt(tdx::Address address) override;
    const std::string& readString(tdx::Address address) override;
    void writeInt(tdx::Address address, std::int32_t value) override;
    void writeBool(tdx::Address address, bool value) override;
    void writeFloat(tdx::Address address, double value) override;
    void writeString(tdx::Address address, const std::string& value) override;
    bool isReader() const override { return false; }
    bool isWriter() const override { return true; }
    tdx::Address allocate(tdx::Address size) override;
    void writeTypecode(tdx::Address address, const tdx::TdxTypePtr& type) override;
    const tdx::TdxTypePtr& readTypecode(tdx::Address address) override;
    tdx::Address byteLength() const override { return static_cast<tdx::Address>(bytes.size()); }

private:
    std::uint8_t* at(tdx::Address address, tdx::Address width);
    void writeStoredTypes();

    tdx::TdxTypedefSetPtr typedefSet;
    std::vector<std::uint8_t> bytes;
    std::vector<std::string> strings;
    std::unordered_map<std::string, std::int32_t> stringIndex;
    bool finished = false;
};

/// Writes `bytes` to `path` through a temporary file and a rename, so that a
/// failed write leaves the previous file as it was.
void writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace tdxwriter
