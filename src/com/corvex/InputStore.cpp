/*
 * Saves and loads JSON fields through local shared objects, converting values between
 * nlohmann::json and runtime::Dynamic on the way. Both converters recurse through lists and text
 * maps, so nested values survive a round trip. Saving merges into the stored entry, and loading
 * copies the whole entry out. Failures from the store or the conversion end up in the input trace,
 * so callers must not expect an exception to tell them.
 */
#include "com/corvex/InputStore.h"

#include <cmath>

#include "com/corvex/InputLog.h"
#include "platform/storage/SharedObject.h"
#include "runtime/Failure.h"

namespace com::corvex {

namespace {

runtime::Dynamic toDynamic(const nlohmann::json& v) {
    switch (v.type()) {
        case nlohmann::json::value_t::boolean: return runtime::Dynamic(v.get<bool>());
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: {
            // The range is tested on the double, so only values that fit 32 bits are narrowed to
            // Int. 3000000000 is out of range and becomes a Float instead of wrapping to a
            // negative number.
            double d = v.get<double>();
            if (d >= -2147483648.0 && d <= 2147483647.0) return runtime::Dynamic(static_cast<std::int32_t>(v.get<long long>()));
            return runtime::Dynamic(d);
        }
        case nlohmann::json::value_t::number_float: return runtime::Dynamic(v.get<double>());
        case nlohmann::json::value_t::string: return runtime::Dynamic(v.get<std::string>());
        case nlohmann::json::value_t::array: {
            runtime::List list;
            for (const auto& e : v) list.push_back(toDynamic(e));
            return runtime::Dynamic::newList(std::move(list));
        }
        case nlohmann::json::value_t::object: {
            runtime::Dynamic map = runtime::Dynamic::newTextMap();
            for (auto it = v.begin(); it != v.end(); ++it) (*map.textMap())[it.key()] = toDynamic(it.value());
            return map;
        }
        // Null, and any other JSON type without a case above, becomes a default-constructed
        // Dynamic.
        default: return runtime::Dynamic();
    }
}

nlohmann::json toJson(const runtime::Dynamic& v) {
    switch (v.kind()) {
        case runtime::DynamicKind::Bool: return v.boolValue();
        case runtime::DynamicKind::Int: return v.intValue();
        // JSON has no notation for NaN or infinity, so these are stored as null and do not come
        // back as numbers.
        case runtime::DynamicKind::Float: return std::isfinite(v.numberValue()) ? nlohmann::json(v.numberValue()) : nlohmann::json();
        case runtime::DynamicKind::Text: return v.text();
        case runtime::DynamicKind::List: {
            nlohmann::json out = nlohmann::json::array();
            for (const auto& e : *v.list()) out.push_back(toJson(e));
            return out;
        }
        case runtime::DynamicKind::TextMap: {
            nlohmann::json out = nlohmann::json::object();
            for (const auto& [k, e] : *v.textMap()) out[k] = toJson(e);
            return out;
        }
        default: return nullptr;
    }
}

}  // namespace

void InputStore::saveFields(const std::string& name, const nlohmann::json& fields) {
    try {
        auto object = platform::SharedObjectStore::get().getLocal(name);
        // Only the keys present in `fields` are overwritten, and other stored keys keep their
        // values. If `fields` is an array, key() throws and the handler below traces it.
        for (auto it = fields.begin(); it != fields.end(); ++it) (*object->data())[it.key()] = toDynamic(it.value());
        object->flush();
    } catch (const runtime::Failure& f) {
        CORVEX_INPUT_TRACE("could not save " + name + ": " + f.what());
    } catch (const std::exception& e) {
        CORVEX_INPUT_TRACE("could not save " + name + ": " + e.what());
    }
}

nlohmann::json InputStore::loadFields(const std::string& name) {
    // Declared outside the try block so that fields converted before a failure are still returned;
    // the caller gets a partial or empty object, not null.
    nlohmann::json out = nlohmann::json::object();
    try {
        auto object = platform::SharedObjectStore::get().getLocal(name);
        for (const auto& [k, v] : *object->data()) out[k] = toJson(v);
    } catch (const runtime::Failure& f) {
        CORVEX_INPUT_TRACE("could not read " + name + ": " + f.what());
    } catch (const std::exception& e) {
        CORVEX_INPUT_TRACE("could not read " + name + ": " + e.what());
    }
    return out;
}

}  // namespace com::corvex
