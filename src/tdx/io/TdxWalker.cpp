/*
 * Walks a file's data depth first from the root dynamic value, reading what it meets and counting
 * records, lists and values. walkDynamic, walkList and walkRecord call each other one level deeper
 * each time, and enter stops them past the limit. The visited blocks, the field lists and the list
 * views are members, so a second walk on the same walker adds to the same counts and skips the
 * blocks it has seen.
 */
#include "tdx/io/TdxWalker.h"

#include "tdx/core/TdxError.h"
#include "tdx/core/TdxTypes.h"
#include "tdx/io/TdxDynamicHelper.h"
#include "tdx/io/TdxDynamicList.h"
#include "tdx/io/TdxList.h"
#include "tdx/io/TdxTypedLists.h"

namespace tdx {

// A depth equal to the limit still passes: with a limit of 64, depth 64 is walked and depth 65
// throws.
void TdxWalker::enter(int depth) const {
    if (depth > maxDepth)
        throw TdxError("Data nested deeper than " + std::to_string(maxDepth) +
                       " levels (a record or list that holds itself?)");
}

TdxWalkCounts TdxWalker::walkRoot() {
    walkDynamic(16, 0);
    return counts_;
}

// The typecode lies at the address and the payload 4 further on, so the root at 16 has its payload
// at 20. For a list or a record the payload is itself an address.
void TdxWalker::walkDynamic(Address address, int depth) {
    enter(depth);
    const TdxTypePtr& type = data->readTypecode(address);
    const Address payload = address + 4;
    if (type == TdxTypes::LIST) {
        walkList(data->readInt(payload), depth + 1);
        return;
    }
    auto record = std::dynamic_pointer_cast<ComposedType>(type);
    if (!record) {
        // The basic kinds, read as the views would read them.
        TdxDynamicHelper::readDynamic(data, address);
        ++counts_.values;
        return;
    }
    // Records reached by address are where files can share and loop; make
    // the view as the engine would (which refuses types without a class).
    const Address at = data->readInt(payload);
    auto view = TdxDynamicHelper::readDynamic(data, address);
    // The key is address and type together, so one address met as two record types is walked once
    // as each of them.
    if (firstVisit(at, record.get())) walkRecord(view.objectAs<TdxObject>()->getAddress(), *record, depth + 1);
}

void TdxWalker::walkList(Address listAddress, int depth) {
    enter(depth);
    // A payload of 0 is a null list: it ends here and is not counted.
    if (listAddress == 0) return;
    const TdxTypePtr& element = data->readTypecode(listAddress + 4);
    // The depth in the key keeps a nested list from re-seating the view an outer loop still uses.
    // The reference stays valid while deeper calls add views, because an unordered_map does not
    // move its elements when it grows.
    auto& list = listViews[{depth, element.get()}];
    if (list) list->setAddress(listAddress);
    else list = TdxDynamicHelper::readList(data, listAddress);
    // A list met again counts as a list once more, but its elements are neither read nor counted a
    // second time. The null kind keeps list keys apart from record keys at the same address.
    ++counts_.lists;
    if (!firstVisit(listAddress, nullptr)) return;
    const std::int32_t n = list->length();
    const TdxTypePtr& type = list->type;
    // The loops over basic and dynamic elements step their own copy of the address and leave the
    // view's cursor alone; a list of records is read through the view instead.
    Address at = list->elementAddress;
    const Address step = list->elementSize;
    if (type == TdxTypes::INTEGER) {
        for (std::int32_t i = 0; i < n; ++i, at += step) data->readInt(at);
    } else if (type == TdxTypes::FLOAT) {
        for (std::int32_t i = 0; i < n; ++i, at += step) data->readFloat(at);
    } else if (type == TdxTypes::BOOLEAN) {
        for (std::int32_t i = 0; i < n; ++i, at += step) data->readBool(at);
    } else if (type == TdxTypes::STRING) {
        for (std::int32_t i = 0; i < n; ++i, at += step) data->stringAt(at);
    } else if (type == TdxTypes::DYNAMIC) {
        for (std::int32_t i = 0; i < n; ++i, at += step) walkDynamic(at, depth + 1);
    } else if (auto* records = dynamic_cast<TdxList*>(list.get())) {
        auto record = std::dynamic_pointer_cast<ComposedType>(type);
        for (std::int32_t i = 0; i < n; ++i) {
            const TdxObjectPtr& element = records->getNextObject();
            if (record) walkRecord(element->getAddress(), *record, depth + 1);
        }
    }
    counts_.values += n;
}

void TdxWalker::walkRecord(Address address, const ComposedType& type, int depth) {
    enter(depth);
    ++counts_.records;
    auto cachedFields = fieldsByType.find(&type);
    if (cachedFields == fieldsByType.end()) cachedFields = fieldsByType.emplace(&type, type.allFields()).first;
    // The loop holds the vector itself and not the iterator: a nested record of a new type may
    // rehash the map, which invalidates iterators but not references to its elements.
    for (const auto& field : cachedFields->second) {
        const TdxTypePtr& ft = field->getType();
        const Address at = address + field->getAddress();
        if (!ft) continue;  // a stored field whose type the file does not name
        if (ft == TdxTypes::BOOLEAN) data->readBool(at);
        else if (ft == TdxTypes::INTEGER) data->readInt(at);
        else if (ft == TdxTypes::FLOAT) data->readFloat(at);
        else if (ft == TdxTypes::STRING) data->stringAt(at);
        else if (ft == TdxTypes::LIST) walkList(data->readInt(at), depth + 1);
        else if (ft == TdxTypes::DYNAMIC) walkDynamic(at, depth + 1);
        else if (auto inl = std::dynamic_pointer_cast<ComposedType>(ft)) walkRecord(at, *inl, depth + 1);
        ++counts_.values;
    }
}

}  // namespace tdx
