/*
 * Builds a data file in memory as one growing byte buffer, addressed by offset, whose first 24
 * bytes are the header. Blocks come from allocate, and the write methods fill them through the
 * bounds check in at. Texts go into a side table, and the buffer holds just their indexes until
 * finish appends the table and stores its address in the header. The buffer, the table and the
 * finished flag are the shared state, so the root and the records must be written before finish,
 * which gives the buffer away.
 */
#include "TdxWriter.h"

#include <bit>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

#include "tdx/core/ComposedType.h"
#include "tdx/core/TdxError.h"
#include "tdx/core/TdxTypes.h"
#include "tdx/io/TdxDynamicHelper.h"

namespace tdxwriter {

using tdx::Address;
using tdx::TdxError;

// setRoot calls shared_from_this, which throws unless a shared_ptr owns the writer, so make
// instances here rather than on the stack.
std::shared_ptr<TdxWriter> TdxWriter::create(tdx::TdxTypedefSetPtr typedefSet) {
    return std::make_shared<TdxWriter>(std::move(typedefSet));
}

TdxWriter::TdxWriter(tdx::TdxTypedefSetPtr set) : typedefSet(std::move(set)), bytes(24, 0) {
    // Entry 0 is the empty text, so that a string field left unset reads "".
    internString("");
}

// The pointer is good only until the next allocate, which may move the buffer. Callers store
// through it at once.
std::uint8_t* TdxWriter::at(Address address, Address width) {
    if (finished) throw TdxError("The writer has already finished its file");
    if (address < 0 || address + width > byteLength())
        throw TdxError("Write of " + std::to_string(width) + " bytes at address " + std::to_string(address) +
                       " outside the " + std::to_string(bytes.size()) + " bytes allocated");
    return bytes.data() + address;
}

Address TdxWriter::allocate(Address size) {
    if (finished) throw TdxError("The writer has already finished its file");
    if (size < 0) throw TdxError("Can't allocate a negative size " + std::to_string(size));
    const Address block = byteLength();
    // Addresses are stored in the file as signed 32-bit integers, so the buffer's end must stay
    // within that range.
    if (block + size > 0x7fffffff) throw TdxError("The file would outgrow 32-bit addresses");
    bytes.resize(static_cast<std::size_t>(block + size), 0);
    return block;
}

void TdxWriter::writeInt(Address address, std::int32_t value) {
    std::uint8_t* p = at(address, 4);
    // Most significant byte first, which readInt mirrors: 258 becomes 00 00 01 02. Shifting the
    // unsigned copy keeps sign bits out of negative values.
    const auto v = static_cast<std::uint32_t>(value);
    p[0] = static_cast<std::uint8_t>(v >> 24);
    p[1] = static_cast<std::uint8_t>(v >> 16);
    p[2] = static_cast<std::uint8_t>(v >> 8);
    p[3] = static_cast<std::uint8_t>(v);
}

void TdxWriter::writeBool(Address address, bool value) { *at(address, 1) = value ? 1 : 0; }

void TdxWriter::writeFloat(Address address, double value) {
    // A double beyond the single range has no float value; it is stored as
    // the infinity of its sign rather than left to an undefined conversion.
    const float single = value > std::numeric_limits<float>::max()     ? std::numeric_limits<float>::infinity()
                         : value < -std::numeric_limits<float>::max() ? -std::numeric_limits<float>::infinity()
                                                                       : static_cast<float>(value);
    // Stores the bit pattern, not a rounded integer: 1.0 goes out as 3f 80 00 00.
    writeInt(address, static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(single)));
}

// Equal texts share one index. With entry 0 taken by the constructor, the first new text gets 1,
// and storing it again returns 1 without growing the table.
std::int32_t TdxWriter::internString(const std::string& text) {
    auto it = stringIndex.find(text);
    if (it != stringIndex.end()) return it->second;
    const auto index = static_cast<std::int32_t>(strings.size());
    strings.push_back(text);
    stringIndex.emplace(text, index);
    return index;
}

void TdxWriter::writeString(Address address, const std::string& value) { writeInt(address, internString(value)); }

void TdxWriter::writeTypecode(Address address, const tdx::TdxTypePtr& type) {
    auto code = type ? typedefSet->findTypecode(type.get()) : std::nullopt;
    if (!code) throw TdxError("Type " + (type ? type->getName() : std::string("null")) + " is not in the schema");
    writeInt(address, *code);
}

// Reads outside the buffer give false or zero instead of throwing, unlike writes.
bool TdxWriter::readBool(Address address) {
    return address >= 0 && address < byteLength() && bytes[static_cast<std::size_t>(address)] != 0;
}

std::int32_t TdxWriter::readInt(Address address) {
    std::uint32_t v = 0;
    for (Address i = 0; i < 4; ++i) {
        const Address a = address + i;
        // Each byte is checked by itself, so a read starting two bytes before the end, over 01 02,
        // yields 0x01020000.
        v = (v << 8) | (a >= 0 && a < byteLength() ? bytes[static_cast<std::size_t>(a)] : 0u);
    }
    return static_cast<std::int32_t>(v);
}

double TdxWriter::readFloat(Address address) {
    return std::bit_cast<float>(static_cast<std::uint32_t>(readInt(address)));
}

// The reference points into the string table, and adding a new text may invalidate it.
const std::string& TdxWriter::readString(Address address) {
    const std::int32_t index = readInt(address);
    if (index < 0 || static_cast<std::size_t>(index) >= strings.size())
        throw TdxError("String index " + std::to_string(index) + " is outside the writer's string table");
    return strings[static_cast<std::size_t>(index)];
}

const tdx::TdxTypePtr& TdxWriter::readTypecode(Address address) {
    const std::int32_t code = readInt(address);
    const auto& types = typedefSet->getTypes();
    if (code < 0 || static_cast<std::size_t>(code) >= types.size() || !types[static_cast<std::size_t>(code)])
        throw TdxError("Typecode " + std::to_string(code) + " names no type");
    return types[static_cast<std::size_t>(code)];
}

void TdxWriter::setRoot(const tdx::TdxValue& root) {
    tdx::TdxDynamicHelper::writeDynamic(std::static_pointer_cast<tdx::TdxIO>(shared_from_this()), 16, root);
}

// Must run before the string table is laid out, because it interns type and field names. A null
// header offset 8 means that it did not run.
void TdxWriter::writeStoredTypes() {
    const auto& types = typedefSet->getTypes();
    const auto count = static_cast<std::int32_t>(types.size());
    // A count, then one address per type: two types take 12 bytes, with the second address at
    // table + 8.
    const Address table = allocate(4 + 4 * Address(count));
    writeInt(table, count);
    writeInt(8, static_cast<std::int32_t>(table));
    for (std::int32_t i = 0; i < count; ++i) {
        const auto& type = types[static_cast<std::size_t>(i)];
        const Address info = allocate(16);  // TdxTypeInfo: name, parent, fieldsPointer, size
        writeInt(table + 4 + 4 * Address(i), static_cast<std::int32_t>(info));
        writeString(info, type->getName());
        auto composed = std::dynamic_pointer_cast<tdx::ComposedType>(type);
        writeString(info + 4, composed && composed->getParent() ? composed->getParent()->getName() : "");
        writeInt(info + 12, type->getSize());
        // Other types keep 0 as their fields pointer, while a composed type without fields still
        // gets a block holding the count 0.
        if (!composed) continue;
        const auto& fields = composed->getFields();
        const Address block = allocate(4 + 12 * Address(fields.size()));
        writeInt(info + 8, static_cast<std::int32_t>(block));
        writeInt(block, static_cast<std::int32_t>(fields.size()));
        for (std::size_t j = 0; j < fields.size(); ++j) {
            const Address f = block + 4 + 12 * Address(j);  // TdxFieldInfo: name, type, fieldAddress
            writeString(f, fields[j]->getName());
            writeString(f + 4, fields[j]->getType()->getName());
            writeInt(f + 8, fields[j]->getAddress());
        }
    }
}

std::vector<std::uint8_t> TdxWriter::finish(bool storeTypeInformation) {
    if (storeTypeInformation) writeStoredTypes();
    // The count is final here: a text interned after this point would have no slot in the table.
    const auto count = static_cast<std::int32_t>(strings.size());
    const Address table = allocate(4 + 4 * Address(count));
    writeInt(table, count);
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string& s = strings[static_cast<std::size_t>(i)];
        // Length, then the raw bytes, with no terminator or padding: "abc" takes 7 bytes. This may
        // move the buffer, so the copy below asks for bytes.begin() afresh.
        const Address record = allocate(4 + Address(s.size()));
        writeInt(table + 4 + 4 * Address(i), static_cast<std::int32_t>(record));
        writeInt(record, static_cast<std::int32_t>(s.size()));
        std::copy(s.begin(), s.end(), bytes.begin() + record + 4);
    }
    writeInt(0, 1);
    writeInt(4, typedefSet->getHash());
    writeInt(12, static_cast<std::int32_t>(table));
    // From here on at and allocate throw, so a second finish fails as well.
    finished = true;
    return std::move(bytes);
}

void writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) throw TdxError("Can't write " + tmp);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes what is still buffered, so a full disk shows up in the check below,
        // before the rename can replace the old file.
        out.close();
        if (!out) {
            std::remove(tmp.c_str());
            throw TdxError("Can't write " + tmp);
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::remove(tmp.c_str());
        throw TdxError("Can't replace " + path + ": " + ec.message());
    }
}

}  // namespace tdxwriter
