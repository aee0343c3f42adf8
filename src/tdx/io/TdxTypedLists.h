#pragma once

#include <string>

#include "tdx/core/TdxTypes.h"
#include "tdx/io/TdxListBase.h"

namespace tdx {

// The lists of basic values: each reads or writes one value at the cursor and
// moves the cursor on by the element size of the block it is seated on.

class TdxIntList : public TdxListBase {
public:
    explicit TdxIntList(TdxIOPtr data) : TdxListBase(std::move(data), TdxTypes::INTEGER) {}
    std::int32_t readInt() { auto v = data->readInt(elementAddress); elementAddress += elementSize; return v; }
    void writeInt(std::int32_t v) { data->writeInt(elementAddress, v); elementAddress += elementSize; }
    std::string className() const override { return "TdxIntList"; }
};

class TdxFloatList : public TdxListBase {
public:
    explicit TdxFloatList(TdxIOPtr data) : TdxListBase(std::move(data), TdxTypes::FLOAT) {}
    double readFloat() { auto v = data->readFloat(elementAddress); elementAddress += elementSize; return v; }
    void writeFloat(double v) { data->writeFloat(elementAddress, v); elementAddress += elementSize; }
    std::string className() const override { return "TdxFloatList"; }
};

class TdxBoolList : public TdxListBase {
public:
    explicit TdxBoolList(TdxIOPtr data) : TdxListBase(std::move(data), TdxTypes::BOOLEAN) {}
    bool readBool() { auto v = data->readBool(elementAddress); elementAddress += elementSize; return v; }
    void writeBool(bool v) { data->writeBool(elementAddress, v); elementAddress += elementSize; }
    std::string className() const override { return "TdxBoolList"; }
};

class TdxStringList : public TdxListBase {
public:
    explicit TdxStringList(TdxIOPtr data) : TdxListBase(std::move(data), TdxTypes::STRING) {}
    std::string readString() { auto v = data->readString(elementAddress); elementAddress += elementSize; return v; }
    void writeString(const std::string& v) { data->writeString(elementAddress, v); elementAddress += elementSize; }
    std::string className() const override { return "TdxStringList"; }
};

}  // namespace tdx
