/*
 * Decodes a whole data file from one memory buffer. readData takes the bytes, checks the header
 * and then builds the string and type tables, which later reads index by the numbers stored in the
 * file. Strings are decoded on first use unless asked for up front, and the type table comes
 * either from the typedef set or from type records in the file itself. Raw direct pointers alias
 * the buffer and the tables, so code that replaces one of these has to clear or reset its pointers
 * too. The root getters hand out views that hold on to the reader.
 */
#include "tdx/io/TdxReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "tdx/core/TdxError.h"
#include "tdx/core/TdxTypes.h"
#include "tdx/core/header/TdxFieldInfo.h"
#include "tdx/core/header/TdxHeader.h"
#include "tdx/core/header/TdxTypeInfo.h"
#include "tdx/core/reflect/SubstituteType.h"
#include "tdx/io/TdxDynamicList.h"
#include "tdx/io/TdxList.h"

namespace tdx {

namespace {
// The header has the version at 0, the schema hash at 4, the stored type table's address at 8, the
// string table's address at 12 and the root value from 16.
constexpr Address kHeaderSize = 24;
constexpr Address kIntSize = 4;  // the width of the basic type "integer"
}  // namespace

// A reader has to be owned by a shared_ptr: getRoot, getHeader and readStoredTypes call
// shared_from_this, which throws on an object without such an owner.
std::shared_ptr<TdxReader> TdxReader::create(TdxTypedefSetPtr typedefSet, bool readStoredTypeInformation,
                                             bool initStringList) {
    return std::make_shared<TdxReader>(std::move(typedefSet), readStoredTypeInformation, initStringList);
}

TdxReader::TdxReader(TdxTypedefSetPtr set, bool readStored, bool initStrings)
    : typedefSet(std::move(set)), readStoredTypeInformation(readStored), initStringList(initStrings) {
    // This tests the member, since the parameter, here named set, has already been moved from.
    if (!typedefSet) throw TdxError("A reader needs the typedef set its files are checked against");
}

TdxReader::~TdxReader() { releaseStoredTypes(); }

void TdxReader::releaseStoredTypes() {
    // Only SubstituteType entries have their links cut. The basic types placed in the same table
    // are shared objects and must stay intact.
    for (auto& t : typeTable)
        if (auto* s = dynamic_cast<SubstituteType*>(t.get())) s->release();
    // The raw pointers go before the vectors are emptied, as they point into the vectors' storage.
    directTypes_ = nullptr;
    directTypeSizes_ = nullptr;
    directTypeCount_ = 0;
    typeTable.clear();
    typeSizes.clear();
    subTypeMap.clear();
}

// Drops the pointers into the string tables but not the tables. attach calls this before new bytes
// come in, so strings of the previous file are not served in place; readData sets the pointers
// again once the tables have their final size.
void TdxReader::forgetStringsInPlace() {
    directStrings_ = nullptr;
    directStringLoaded_ = nullptr;
    directStringValues_ = nullptr;
    directStringCount_ = 0;
}

void TdxReader::attach(std::vector<std::uint8_t> bytes) {
    forgetStringsInPlace();
    bytes_ = std::move(bytes);
    size_ = static_cast<Address>(bytes_.size());
    // The address is taken after the move, from the buffer the reader now owns. bytes_ must not be
    // resized while this pointer is set.
    setBytesInPlace(bytes_.data(), size_);
    hasData_ = true;
}

// Lets go of the buffer and of every raw pointer, while the string and type vectors keep their
// contents until the next readData.
void TdxReader::detach() {
    bytes_.clear();
    bytes_.shrink_to_fit();
    size_ = 0;
    setBytesInPlace(nullptr, 0);
    directTypes_ = nullptr;
    directTypeSizes_ = nullptr;
    directTypeCount_ = 0;
    forgetStringsInPlace();
    hasData_ = false;
}

// Handles an address where the four bytes are not all inside the buffer. Those outside count as
// zero: if the file ends in 01 02, reading at its last two bytes gives 0x01020000.
std::int32_t TdxReader::readIntSlow(Address address) const {
    std::uint32_t v = 0;
    for (Address i = 0; i < 4; ++i) v = (v << 8) | byteAt(address + i);
    return static_cast<std::int32_t>(v);
}

double TdxReader::readFloat(Address address) {
    // The four bytes are taken as the bit pattern of a 32-bit float, not as a number to convert:
    // 0x3F800000 gives 1.0. Widening to double loses nothing.
    return static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(readInt(address))));
}

void TdxReader::readData(std::vector<std::uint8_t> bytes) {
    attach(std::move(bytes));
    // An empty buffer needs no length check of its own: missing bytes read as zero, so its version
    // is 0 and it is refused here.
    if (readInt(0) != 1) throw TdxError("Can't read tdx. Wrong version.");
    if (readInt(4) != typedefSet->getHash()) throw TdxError("Can't read tdx. Wrong typedef info.");

    stringTableAddress = readInt(12);
    const std::int32_t count = readInt(stringTableAddress);
    if (count < 0)
        throw TdxError("String table at address " + std::to_string(stringTableAddress) + " has a negative count " +
                       std::to_string(count));
    // This has to come before the tables are sized, so that a corrupt count cannot ask for a huge
    // allocation. A table at 24 with 10 entries ends at 24 + 4 + 40 = 68, which may not exceed the
    // file size.
    if (count > 0 && (stringTableAddress < 0 || stringTableAddress + kIntSize + kIntSize * count > size_))
        throw TdxError("String table at address " + std::to_string(stringTableAddress) + " claims " +
                       std::to_string(count) + " entries, more than the file holds");
    stringTable.assign(static_cast<std::size_t>(count), std::string());
    stringLoaded.assign(static_cast<std::size_t>(count), 0);
    stringValues.assign(static_cast<std::size_t>(count), runtime::Dynamic());
    // The tables keep their size from here on (entries are filled in place).
    directStrings_ = stringTable.data();
    directStringLoaded_ = stringLoaded.data();
    directStringValues_ = stringValues.data();
    directStringCount_ = stringTable.size();
    // Decoding every string now makes a bad entry fail in readData instead of at its first use.
    if (initStringList)
        for (std::int32_t i = 0; i < count; ++i) loadString(i);

    // The types of a previous file are cut loose before the table is refilled. This also empties
    // subTypeMap, which stays empty unless stored types are read.
    releaseStoredTypes();
    if (readStoredTypeInformation) {
        readStoredTypes();
    } else {
        const auto& types = typedefSet->getTypes();
        typeTable.assign(types.size(), nullptr);
        // Each typecode is used as an index without a check, so the set's codes must all lie below
        // the number of its types.
        for (const auto& t : types) typeTable[static_cast<std::size_t>(typedefSet->getTypecode(t))] = t;
    }
    typeSizes.assign(typeTable.size(), -1);
    // Any negative size is folded into -1, the mark of an empty slot: a size of -5 is stored as
    // -1.
    for (std::size_t i = 0; i < typeTable.size(); ++i)
        if (typeTable[i]) typeSizes[i] = std::max(typeTable[i]->getSize(), -1);
    // Taken last, when both vectors have reached their final size; growing either afterwards would
    // leave these dangling.
    directTypes_ = typeTable.data();
    directTypeSizes_ = typeSizes.data();
    directTypeCount_ = typeTable.size();
}

// Decodes an entry once and returns the kept text afterwards. The index is not checked here:
// callers pass one from the range of the table or from stringIndexAt.
const std::string& TdxReader::loadString(std::int32_t index) {
    auto slot = static_cast<std::size_t>(index);
    if (stringLoaded[slot]) return stringTable[slot];
    // The table holds addresses, not texts. With the table at 100, entry 3 is read at 100 + 4 + 12
    // = 116, and the address found there leads to a length followed by the characters.
    const Address record = readInt(stringTableAddress + kIntSize + kIntSize * Address(index));
    const std::int32_t length = readInt(record);
    // Reading the length of a record outside the file is harmless, as it gives zero bytes; this
    // check then refuses the record before any character is copied.
    if (record < 0 || length < 0 || record + kIntSize + length > size_)
        throw TdxOutsideBounds("string " + std::to_string(index) + " at address " + std::to_string(record) +
                               " of length " + std::to_string(length) + " does not lie within the " +
                               std::to_string(size_) + " bytes of the file");
    stringTable[slot].assign(reinterpret_cast<const char*>(bytes_.data() + record + kIntSize),
                             static_cast<std::size_t>(length));
    stringLoaded[slot] = 1;
    return stringTable[slot];
}

// Turns the number stored at an address into an index that is valid for all three string vectors,
// which have equal length.
std::int32_t TdxReader::stringIndexAt(Address address) {
    const std::int32_t index = readInt(address);
    if (index < 0 || static_cast<std::size_t>(index) >= stringTable.size())
        throw TdxError("String index " + std::to_string(index) + " at address " + std::to_string(address) +
                       " is outside the string table of " + std::to_string(stringTable.size()) + " entries");
    return index;
}

// The reference points into stringTable and holds until the next readData refills it.
const std::string& TdxReader::readString(Address address) { return loadString(stringIndexAt(address)); }

runtime::Dynamic TdxReader::readStringValue(Address address) {
    const std::int32_t index = stringIndexAt(address);
    auto& value = stringValues[static_cast<std::size_t>(index)];
    // The value is built on the first read and kept, so later reads of the same index reuse it.
    if (value.isNull()) value = runtime::Dynamic(loadString(index));
    return value;
}

std::optional<std::vector<std::uint8_t>> TdxReader::bytesByName() const {
    if (!hasData_) return std::nullopt;
    return bytes_;
}

std::vector<std::optional<std::string>> TdxReader::stringSlots() const {
    std::vector<std::optional<std::string>> out(stringTable.size());
    for (std::size_t i = 0; i < out.size(); ++i)
        if (stringLoaded[i]) out[i] = stringTable[i];
    return out;
}

std::size_t TdxReader::loadedStringCount() const {
    std::size_t n = 0;
    for (char c : stringLoaded) n += c ? 1 : 0;
    return n;
}

// The null test matters for a table filled from the typedef set, where a slot that no type claims
// stays null. The reference returned is to the table's own slot and ends when the table is
// rebuilt.
const TdxTypePtr& TdxReader::readTypecode(Address address) {
    const std::int32_t code = readInt(address);
    if (code < 0 || static_cast<std::size_t>(code) >= typeTable.size() || !typeTable[static_cast<std::size_t>(code)])
        throw TdxError("Typecode " + std::to_string(code) + " at address " + std::to_string(address) +
                       " names no type (the type table has " + std::to_string(typeTable.size()) + ")");
    return typeTable[static_cast<std::size_t>(code)];
}

void TdxReader::refuseWrite() { throw TdxError("Can't write on an TDX reader"); }
void TdxReader::writeInt(Address, std::int32_t) { refuseWrite(); }
void TdxReader::writeBool(Address, bool) { refuseWrite(); }
void TdxReader::writeFloat(Address, double) { refuseWrite(); }
void TdxReader::writeString(Address, const std::string&) { refuseWrite(); }
void TdxReader::writeTypecode(Address, const TdxTypePtr&) { refuseWrite(); }
Address TdxReader::allocate(Address) { throw TdxError("Can't allocate on an TDX reader"); }

// Each check overwrites the result, so the last one to fail is reported. The bytes pass through
// the reader's own buffer and are dropped at the end, so a file loaded earlier has to be given to
// readData again.
std::optional<std::string> TdxReader::canRead(const std::vector<std::uint8_t>* bytes) {
    std::optional<std::string> result;
    if (!bytes || static_cast<Address>(bytes->size()) < kHeaderSize) result = "Missing header";
    attach(bytes ? *bytes : std::vector<std::uint8_t>());
    const std::int32_t version = readInt(0);
    if (version != 1) result = "Mismatched version -- " + std::to_string(version);
    if (readInt(4) != typedefSet->getHash()) result = "Mismatched typetable";
    // A zero address matters only when stored types were asked for; readStoredTypes refuses the
    // same case.
    if (readStoredTypeInformation && readInt(8) == 0) result = "Missing required type information";
    detach();
    return result;
}

std::vector<std::uint8_t> readFileBytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw TdxError("Can't open data file " + path);
    // Closes the descriptor on every way out, including the throws below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // Read straight into a buffer of the size the file reports; a file that
    // turns out longer (or shorter) than that is still read whole.
    struct stat st {};
    // A pipe or device reports no useful size, so the buffer then starts at one byte and doubles
    // as needed.
    std::size_t expected = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) : 0;
    // The spare byte leaves room for the read that finds the end. A 100-byte file gets a 101-byte
    // buffer: the first read can fill 100, the next returns 0, and no doubling takes place.
    std::vector<std::uint8_t> out(expected + 1);
    std::size_t got = 0;
    for (;;) {
        if (got == out.size()) out.resize(out.size() * 2);
        const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        // A signal interrupted the call before any data came; nothing is lost by trying again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw TdxError("Can't read data file " + path);
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    out.resize(got);
    return out;
}

std::optional<std::string> TdxReader::canReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw TdxError("Can't open data file " + path);
    std::vector<std::uint8_t> head(static_cast<std::size_t>(kHeaderSize));
    in.read(reinterpret_cast<char*>(head.data()), kHeaderSize);
    // Cut to what was really read, so that a file shorter than the header reaches canRead with its
    // true length.
    head.resize(static_cast<std::size_t>(in.gcount()));
    return canRead(&head);
}

TdxValue TdxReader::getRoot() {
    auto self = std::static_pointer_cast<TdxIO>(shared_from_this());
    return TdxDynamicHelper::readDynamic(self, 16);
}

std::shared_ptr<TdxList> TdxReader::getRootRecordList() {
    TdxValue root = getRoot();
    if (root.isNull()) {
        auto self = std::static_pointer_cast<TdxIO>(shared_from_this());
        // With no type and no element view this list has length 0, so a caller that steps length()
        // times never asks for an element.
        return std::make_shared<TdxList>(self, nullptr, nullptr);
    }
    auto list = root.objectAs<TdxList>();
    if (!list) throw TdxError("The root of the file is not a list of records");
    return list;
}

std::shared_ptr<TdxDynamicList> TdxReader::getRootDynamicList() {
    TdxValue root = getRoot();
    if (root.isNull()) return std::make_shared<TdxDynamicList>(std::static_pointer_cast<TdxIO>(shared_from_this()));
    auto list = root.objectAs<TdxDynamicList>();
    if (!list) throw TdxError("The root of the file is not a list of dynamic values");
    return list;
}

std::shared_ptr<TdxHeader> TdxReader::getHeader() {
    return TdxHeader::create(std::static_pointer_cast<TdxIO>(shared_from_this()));
}

// Works in two passes. The first makes an entry for each stored type, with parent and field types
// known only by name; the second resolves the names, which cannot happen earlier because a type
// may refer to one further down the table. One type view and one field view are re-seated
// throughout.
void TdxReader::readStoredTypes() {
    auto self = std::static_pointer_cast<TdxIO>(shared_from_this());
    auto typeInfo = TdxTypeInfo::create(self);
    auto fieldInfo = TdxFieldInfo::create(self);
    const Address tablePointer = readInt(8);
    // Without a table there is nothing to build the type table from; reading
    // "the table" at address 0 would take the header for it.
    if (tablePointer == 0) throw TdxError("Missing required type information");
    const std::int32_t count = readInt(tablePointer);
    if (count < 0 || (count > 0 && (tablePointer < 0 || tablePointer + kIntSize + kIntSize * count > size_)))
        throw TdxError("Stored type table at address " + std::to_string(tablePointer) + " claims " +
                       std::to_string(count) + " types, more than the file holds");
    typeTable.assign(static_cast<std::size_t>(count), nullptr);
    // Stored types with a basic type's name get the shared built-in object in their slot instead
    // of a substitute.
    std::map<std::string, TdxTypePtr> basics;
    for (const auto& t : {TdxTypes::BOOLEAN, TdxTypes::INTEGER, TdxTypes::FLOAT, TdxTypes::STRING, TdxTypes::LIST,
                          TdxTypes::DYNAMIC})
        basics[t->getName()] = t;

    Address p = tablePointer + kIntSize;
    const Address fieldInfoSize = TdxFieldInfo::TDX_FIELD_INFO->getSize();
    for (std::int32_t i = 0; i < count; ++i) {
        // The type table holds the address of each type record, so this follows a pointer, whereas
        // the field records below lie back to back.
        typeInfo->setAddress(readInt(p));
        p += kIntSize;
        const std::string name = typeInfo->getName();
        const std::string parent = typeInfo->getParent();
        const std::int32_t size = typeInfo->getSize();
        const std::int32_t fieldsPointer = typeInfo->getFieldsPointer();
        // Absent and empty differ: a zero pointer leaves the list absent, while a pointer to a
        // count of 0 gives a list without fields.
        std::optional<std::vector<std::shared_ptr<SubstituteField>>> fields;
        if (fieldsPointer != 0) {
            const std::int32_t fieldCount = readInt(fieldsPointer);
            if (fieldCount < 0 ||
                (fieldCount > 0 && (fieldsPointer < 0 || fieldsPointer + kIntSize + fieldInfoSize * fieldCount > size_)))
                throw TdxError("Stored type " + name + " claims " + std::to_string(fieldCount) +
                               " fields, more than the file holds");
            fields.emplace();
            // The records start after the count. With a pointer of 200 and records of, say, 12
            // bytes, they lie at 204, 216 and so on.
            Address q = Address(fieldsPointer) + kIntSize;
            for (std::int32_t j = 0; j < fieldCount; ++j, q += fieldInfoSize) {
                fieldInfo->setAddress(q);
                fields->push_back(std::make_shared<SubstituteField>(fieldInfo->getName(), fieldInfo->getType(),
                                                                    fieldInfo->getFieldAddress()));
            }
        }
        auto basic = basics.find(name);
        TdxTypePtr entry = basic != basics.end()
                               ? basic->second
                               : TdxTypePtr(std::make_shared<SubstituteType>(name, parent, std::move(fields), size));
        typeTable[static_cast<std::size_t>(i)] = entry;
        // If two stored types share a name, the later one wins in this map, while typeTable keeps
        // both under their own codes.
        subTypeMap[name] = entry;
    }
    for (auto& t : typeTable)
        if (auto* s = dynamic_cast<SubstituteType*>(t.get())) s->mapTypes(subTypeMap);
}

void TdxReader::reconfigureComposition(const ComposedTypePtr& type) {
    if (!type) throw TdxError("Only a record type can be reconfigured");
    auto it = subTypeMap.find(type->getName());
    // Also the way out when the type table came from the typedef set, as the map is empty then.
    if (it == subTypeMap.end()) return;
    auto stored = std::dynamic_pointer_cast<ComposedType>(it->second);
    // A name that the file gives to a basic type, or a stored type without a
    // field list, carries no layout: the built-in offsets stay.
    if (!stored) return;
    // Fields are matched by name, so their order in the file does not matter.
    std::map<std::string, std::int32_t> offsets;
    for (const auto& f : stored->getFields()) offsets[f->getName()] = f->getAddress();
    // Checked whole before any field moves: a refused layout leaves the
    // type as it was.
    for (const auto& f : type->getFields()) {
        auto o = offsets.find(f->getName());
        if (o != offsets.end() && !TdxField::offsetFits(o->second))
            throw TdxError("Stored field " + f->getName() + " of type " + type->getName() + " lies at offset " +
                           std::to_string(o->second) + ", outside the first " + std::to_string(TdxField::kReach) +
                           " bytes a record's fields take");
    }
    // A field at offset 8 that the file stores at 12 moves to 12; one that the file does not name
    // keeps its offset.
    for (auto& f : type->getFields()) {
        auto o = offsets.find(f->getName());
        if (o != offsets.end()) f->moveTo(o->second);
    }
}

}  // namespace tdx
