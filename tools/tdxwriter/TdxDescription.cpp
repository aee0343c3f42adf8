#include "TdxDescription.h"

#include <algorithm>
#include <limits>
#include <map>

#include "TdxWriter.h"
#include "tdx/core/ComposedType.h"
#include "tdx/core/TdxError.h"
#include "tdx/core/TdxTypes.h"

namespace tdxwriter {

using json = nlohmann::ordered_json;
using tdx::Address;
using tdx::ComposedType;
using tdx::TdxError;
using tdx::TdxTypePtr;
using tdx::TdxTypes;

namespace {

class DescriptionWriter {
public:
    DescriptionWriter(std::shared_ptr<TdxWriter> w, const tdx::TdxTypedefSetPtr& schema) : writer(std::move(w)) {
        for (const auto& t : schema->getTypes()) byName.emplace(t->getName(), t);
    }

    void root(const json& value) { dynamicAt(16, value, "root", 0); }

private:
    [[noreturn]] static void fail(const std::string& where, const std::string& what) {
        throw TdxError(where + ": " + what);
    }

    TdxTypePtr typeNamed(const std::string& name, const std::string& where) const {
        auto it = byName.find(name);
        if (it == byName.end()) fail(where, "no type is named \"" + name + "\"");
        return it->second;
    }

    std::shared_ptr<ComposedType> recordNamed(const std::string& name, const std::string& where) const {
        auto t = std::dynamic_pointer_cast<ComposedType>(typeNamed(name, where));
        if (!t) fail(where, "\"" + name + "\" is not a record type");
        return t;
    }

    static void checkDepth(int depth, const std::string& where) {
        if (depth > 64) fail(where, "nested deeper than 64 levels");
    }

    static std::int32_t toInt(const json& v, const std::string& where) {
        if (!v.is_number_integer()) fail(where, "expected an integer");
        const auto n = v.get<std::int64_t>();
        if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
            fail(where, "integer out of 32-bit range");
        return static_cast<std::int32_t>(n);
    }

    static double toFloat(const json& v, const std::string& where) {
        if (v.is_object() && v.contains("$float")) return toFloat(v.at("$float"), where);
        if (!v.is_number()) fail(where, "expected a number");
        return v.get<double>();
    }

    static bool toBool(const json& v, const std::string& where) {
        if (v.is_boolean()) return v.get<bool>();
        if (v.is_number_integer()) return v.get<std::int64_t>() != 0;
        fail(where, "expected a boolean");
    }

    static const std::string& toText(const json& v, const std::string& where) {
        if (!v.is_string()) fail(where, "expected a text");
        return v.get_ref<const std::string&>();
    }

    void basicAt(Address a, const TdxTypePtr& type, const json& v, const std::string& where) {
        if (type == TdxTypes::BOOLEAN) writer->writeBool(a, toBool(v, where));
        else if (type == TdxTypes::INTEGER) writer->writeInt(a, toInt(v, where));
        else if (type == TdxTypes::FLOAT) writer->writeFloat(a, toFloat(v, where));
        else if (type == TdxTypes::STRING) writer->writeString(a, toText(v, where));
        else fail(where, "no basic type " + type->getName());
    }

    void recordAt(Address a, const std::shared_ptr<ComposedType>& type, const json& v, const std::string& where,
                  int depth) {
        checkDepth(depth, where);
        if (!v.is_object()) fail(where, "expected a " + type->getName() + " record");
        if (v.contains("$type") && toText(v.at("$type"), where + ".$type") != type->getName())
            fail(where, "a " + v.at("$type").get<std::string>() + " where a " + type->getName() + " belongs");
        const auto fields = type->allFields();
        for (const auto& [key, value] : v.items()) {
            if (key == "$type") continue;
            const std::string at = where + "." + key;
            auto f = std::find_if(fields.begin(), fields.end(), [&name = key](const auto& fd) { return fd->getName() == name; });
            if (f == fields.end()) fail(at, type->getName() + " has no field " + key);
            const Address fa = a + (*f)->getAddress();
            const TdxTypePtr& ft = (*f)->getType();
            if (ft == TdxTypes::LIST) writer->writeInt(fa, listBlock(value, at, depth + 1));
            else if (ft == TdxTypes::DYNAMIC) dynamicAt(fa, value, at, depth + 1);
            else if (auto inl = std::dynamic_pointer_cast<ComposedType>(ft)) recordAt(fa, inl, value, at, depth + 1);
            else basicAt(fa, ft, value, at);
        }
    }

    std::string inferElement(const json& items, const std::string& where) const {
        bool ints = true, numbers = true, texts = true, bools = true;
        std::string record;
        bool records = true;
        for (const auto& i : items) {
            ints = ints && i.is_number_integer();
            numbers = numbers && i.is_number();
            texts = texts && i.is_string();
            bools = bools && i.is_boolean();
            std::string t = i.is_object() && i.contains("$type") && i.at("$type").is_string()
                                ? i.at("$type").get<std::string>()
                                : std::string();
            if (record.empty()) record = t;
            records = records && !t.empty() && t == record;
        }
        if (ints) return "integer";
        if (numbers) return "float";
        if (texts) return "string";
        if (bools) return "boolean";
        if (records) return record;
        fail(where, "can't tell the element type of this list; write {\"$list\": type, \"items\": [...]}");
    }

    std::int32_t listBlock(const json& v, const std::string& where, int depth) {
        checkDepth(depth, where);
        if (v.is_null()) return 0;
        json items;
        std::string element;
        if (v.is_array()) {
            if (v.empty()) return 0;
            items = v;
            element = inferElement(v, where);
        } else if (v.is_object() && v.contains("$list")) {
            element = toText(v.at("$list"), where + ".$list");
            items = v.contains("items") ? v.at("items") : json::array();
            if (!items.is_array()) fail(where + ".items", "expected an array");
        } else {
            fail(where, "expected a list");
        }
        TdxTypePtr type = typeNamed(element, where);
        const auto count = static_cast<std::int32_t>(items.size());
        const Address block = writer->allocate(8 + Address(type->getSize()) * count);
        writer->writeInt(block, count);
        writer->writeTypecode(block + 4, type);
        auto record = std::dynamic_pointer_cast<ComposedType>(type);
        for (std::int32_t i = 0; i < count; ++i) {
            const Address e = block + 8 + Address(type->getSize()) * i;
            const std::string at = where + "[" + std::to_string(i) + "]";
            const json& item = items[static_cast<std::size_t>(i)];
            if (record) recordAt(e, record, item, at, depth + 1);
            else if (type == TdxTypes::DYNAMIC) dynamicAt(e, item, at, depth + 1);
            else if (type == TdxTypes::LIST) writer->writeInt(e, listBlock(item, at, depth + 1));
            else basicAt(e, type, item, at);
        }
        return static_cast<std::int32_t>(block);
    }

    void dynamicAt(Address a, const json& v, const std::string& where, int depth) {
        checkDepth(depth, where);
        const Address payload = a + 4;
        if (v.is_boolean()) {
            writer->writeTypecode(a, TdxTypes::BOOLEAN);
            writer->writeBool(payload, v.get<bool>());
        } else if (v.is_number_integer()) {
            writer->writeTypecode(a, TdxTypes::INTEGER);
            writer->writeInt(payload, toInt(v, where));
        } else if (v.is_number() || (v.is_object() && v.contains("$float"))) {
            writer->writeTypecode(a, TdxTypes::FLOAT);
            writer->writeFloat(payload, toFloat(v, where));
        } else if (v.is_string()) {
            writer->writeTypecode(a, TdxTypes::STRING);
            writer->writeString(payload, v.get<std::string>());
        } else if (v.is_null() || v.is_array() || (v.is_object() && v.contains("$list"))) {
            writer->writeTypecode(a, TdxTypes::LIST);
            writer->writeInt(payload, listBlock(v, where, depth + 1));
        } else if (v.is_object() && v.contains("$type")) {
            auto type = recordNamed(toText(v.at("$type"), where + ".$type"), where);
            writer->writeTypecode(a, type);
            const Address record = writer->allocate(type->getSize());
            writer->writeInt(payload, static_cast<std::int32_t>(record));
            recordAt(record, type, v, where, depth + 1);
        } else {
            fail(where, "not a value of the format");
        }
    }

    std::shared_ptr<TdxWriter> writer;
    std::map<std::string, TdxTypePtr> byName;
};

}  // namespace

std::vector<std::uint8_t> writeDescription(const json& description, const tdx::TdxTypedefSetPtr& schema) {
    if (!description.is_object() || !description.contains("root"))
        throw TdxError("A data file description is an object with a \"root\" value");
    auto writer = TdxWriter::create(schema);
    DescriptionWriter(writer, schema).root(description.at("root"));
    bool store = description.value("storeTypeInformation", false);
    return writer->finish(store);
}

std::vector<std::uint8_t> writeDescriptionText(const std::string& text, const tdx::TdxTypedefSetPtr& schema) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        throw TdxError(std::string("Data file description is not valid JSON: ") + e.what());
    }
    return writeDescription(doc, schema);
}

}  // namespace tdxwriter
