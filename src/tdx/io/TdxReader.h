#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tdx/core/ComposedType.h"
#include "tdx/core/TdxError.h"
#include "tdx/core/TdxTypedefSet.h"
#include "tdx/io/TdxIO.h"
#include "tdx/io/TdxValue.h"

namespace tdx {

class TdxHeader;
class TdxList;
class TdxDynamicList;

/// The read-only data source over one whole game-data file held in memory.
/// Reads outside the buffer give zero bytes; every write raises.
class TdxReader final : public TdxIO {
    RUNTIME_CLASS(TdxReader, TdxIO)
    static std::shared_ptr<TdxReader> create(TdxTypedefSetPtr typedefSet, bool readStoredTypeInformation,
                                             bool initStringList);

    /// Refuses a missing typedef set: every check of a file asks it.
    TdxReader(TdxTypedefSetPtr typedefSet, bool readStoredTypeInformation, bool initStringList);
    ~TdxReader() override;

    /// Takes the file's bytes, checks the header (version 1, the schema hash)
    /// and prepares the string and type tables; raises on a refused file.
    void readData(std::vector<std::uint8_t> bytes);
    /// Null when the bytes would be accepted, else the failing check's text.
    std::optional<std::string> canRead(const std::vector<std::uint8_t>* bytes);
    /// canRead of the first 24 bytes of the file at `path`.
    std::optional<std::string> canReadFile(const std::string& path);

    /// The file's root value, read anew on every call.
    TdxValue getRoot();
    /// The root as a record view of class `T`; fails when it is anything else.
    template <class T>
    std::shared_ptr<T> getRootRecord() {
        auto view = getRoot().objectAs<T>();
        if (!view) throw TdxError("The root of the file is not a record of the class asked for");
        return view;
    }
    /// The root as a record list; a root list written as address 0 is empty.
    std::shared_ptr<TdxList> getRootRecordList();
    /// The root as a list of dynamic values; address 0 gives an empty list.
    std::shared_ptr<TdxDynamicList> getRootDynamicList();
    /// A header view at address 0.
    std::shared_ptr<TdxHeader> getHeader();

    const std::vector<TdxTypePtr>& getTypeTable() const { return typeTable; }
    const std::map<std::string, TdxTypePtr>& getSubTypeMap() const { return subTypeMap; }
    const TdxTypedefSetPtr& getTypedefSet() const { return typedefSet; }
    /// Moves the offsets of `type`'s own fields onto those the file stores
    /// for the type of the same name (process-wide). Refuses no type.
    void reconfigureComposition(const ComposedTypePtr& type);
    /// Entries of the string table already decoded.
    std::size_t loadedStringCount() const;

    bool readBool(Address address) override { return byteAt(address) != 0; }
    double readFloat(Address address) override;
    std::int32_t readInt(Address address) override {
        if (address >= 0 && address + 4 <= size_) return bigEndianAt(bytes_.data() + address);
        return readIntSlow(address);
    }
    const std::string& readString(Address address) override;
    runtime::Dynamic readStringValue(Address address) override;
    void writeInt(Address, std::int32_t) override;
    void writeBool(Address, bool) override;
    void writeFloat(Address, double) override;
    void writeString(Address, const std::string&) override;
    bool isReader() const override { return true; }
    bool isWriter() const override { return false; }
    Address allocate(Address) override;
    void writeTypecode(Address, const TdxTypePtr&) override;
    const TdxTypePtr& readTypecode(Address address) override;
    Address byteLength() const override { return size_; }

private:
    // The by-name forms of the bytes, the string table and canRead.
    /// A copy of the file's bytes, absent before readData.
    std::optional<std::vector<std::uint8_t>> bytesByName() const;
    /// One text per entry, null for one not loaded yet.
    std::vector<std::optional<std::string>> stringSlots() const;
    std::optional<std::string> canReadBytes(const std::optional<std::vector<std::uint8_t>>& bytes) {
        return canRead(bytes ? &*bytes : nullptr);
    }

    std::uint8_t byteAt(Address a) const { return a >= 0 && a < size_ ? bytes_[static_cast<std::size_t>(a)] : 0; }
    std::int32_t readIntSlow(Address address) const;
    const std::string& loadString(std::int32_t index);
    std::int32_t stringIndexAt(Address address);
    void attach(std::vector<std::uint8_t> bytes);
    void detach();
    void forgetStringsInPlace();
    void readStoredTypes();
    /// Stored types may name themselves as parent or field type; their links
    /// are cut when the reader lets them go, so the cycles free.
    void releaseStoredTypes();
    [[noreturn]] static void refuseWrite();

    TdxTypedefSetPtr typedefSet;
    bool readStoredTypeInformation;
    bool initStringList;
    bool hasData_ = false;
    std::vector<std::uint8_t> bytes_;
    Address size_ = 0;
    Address stringTableAddress = 0;
    std::vector<std::string> stringTable;
    std::vector<char> stringLoaded;
    std::vector<runtime::Dynamic> stringValues;  ///< null until first read as a value
    std::vector<TdxTypePtr> typeTable;
    std::vector<std::int32_t> typeSizes;  ///< one per entry of typeTable, -1 for none
    std::map<std::string, TdxTypePtr> subTypeMap;
};

using TdxReaderPtr = std::shared_ptr<TdxReader>;

/// The whole file at `path`; raises a TdxError naming the path when it
/// cannot be read.
std::vector<std::uint8_t> readFileBytes(const std::string& path);

}  // namespace tdx
