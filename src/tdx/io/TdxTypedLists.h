/*
 * Gives lists of integers, floats, booleans and texts typed access to their elements over the
 * shared list base. Each constructor hands its element type to the base, and the calls then work
 * on the base's elementAddress and elementSize. Reads and writes share that one cursor, so a write
 * after a read lands on the next element. None of these calls compares the cursor with the list's
 * length, so the caller has to count the elements.
 */
#pragma once

#include <string>

#include "tdx/core/TdxTypes.h"
#include "tdx/io/TdxListBase.h"

namespace tdx {

// The lists of basic values: each reads or writes one value at the cursor and
// moves the cursor on by the element size of the block it is seated on.

class TdxIntList : public TdxListBase {
    RUNTIME_CLASS(TdxIntList, TdxListBase)
    explicit TdxIntList(TdxIOPtr data) : TdxListBase(std::move(data), TdxTypes::INTEGER) {}
    // The value is taken before the cursor moves, so the result is the element the cursor stood
    // on.
    std::int32_t readInt() { auto v = data->intAt(elementAddress); elementAddress += elementSize; return v; }
    void writeInt(std::int32_t v) { data->writeInt(elementAddress, v); elementAddress += elementSize; }
};

class TdxFloatList : public TdxListBase {
    RUNTIME_CLASS(TdxFloatList, TdxListBase)
    explicit TdxFloatList(TdxIOPtr data) : TdxListBase(std::move(data), TdxTypes::FLOAT) {}
    double readFloat() { auto v = data->floatAt(elementAddress); elementAddress += elementSize; return v; }
    void writeFloat(double v) { data->writeFloat(elementAddress, v); elementAddress += elementSize; }
};

class TdxBoolList : public TdxListBase {
    RUNTIME_CLASS(TdxBoolList, TdxListBase)
    explicit TdxBoolList(TdxIOPtr data) : TdxListBase(std::move(data), TdxTypes::BOOLEAN) {}
    bool readBool() { auto v = data->boolAt(elementAddress); elementAddress += elementSize; return v; }
    void writeBool(bool v) { data->writeBool(elementAddress, v); elementAddress += elementSize; }
};

class TdxStringList : public TdxListBase {
    RUNTIME_CLASS(TdxStringList, TdxListBase)
    explicit TdxStringList(TdxIOPtr data) : TdxListBase(std::move(data), TdxTypes::STRING) {}
    // The step is the size of the element's slot in the block, whatever the length of the text.
    std::string readString() { auto v = data->stringAt(elementAddress); elementAddress += elementSize; return v; }
    void writeString(const std::string& v) { data->writeString(elementAddress, v); elementAddress += elementSize; }
};

}  // namespace tdx
