/*
 * Decodes and encodes dynamic values, which are a typecode followed four bytes later by a payload.
 * The read paths meet in readTyped(), which handles basic values and lists itself and asks a
 * callback for the view when the type is a record. The callbacks differ in where that view comes
 * from: a new one, the one in a getter's slot, or the pool's. readDynamicReusing() adds shortcuts
 * for integers, texts and a view that can be moved at once, and leaves the rest to readKept().
 */
#include "tdx/io/TdxDynamicHelper.h"

#include "tdx/core/ComposedType.h"
#include "tdx/core/TdxError.h"
#include "tdx/core/TdxTypes.h"
#include "tdx/io/TdxDynamicList.h"
#include "tdx/io/TdxList.h"
#include "tdx/io/TdxTypedLists.h"

namespace tdx {

namespace {

std::string describe(const TdxValue& v) {
    switch (v.kind()) {
        case TdxValue::Kind::List: return "list";
        case TdxValue::Kind::TextMap:
        case TdxValue::Kind::IntMap: return "map";
        case TdxValue::Kind::Function: return "function";
        default: return "object that is no view";
    }
}

[[noreturn, gnu::cold]] void missingSource() {
    throw TdxError("A dynamic value is read and written through a data source");
}

inline void requireSource(const TdxIOPtr& data) {
    if (!data) missingSource();
}

}  // namespace

TdxObjectPtr TdxDynamicHelper::seat(TdxObjectPtr view, const TdxTypePtr& type, Address at) {
    if (!view) throw TdxError("Type " + type->getName() + " made no view");
    view->setAddress(at);
    return view;
}

std::shared_ptr<TdxListBase> TdxDynamicHelper::readList(const TdxIOPtr& data, Address listAddress) {
    requireSource(data);
    // A list block starts with its element count, and the element typecode follows four bytes
    // later.
    const TdxTypePtr& element = data->typeAt(listAddress + 4);
    std::shared_ptr<TdxListBase> list;
    if (element == TdxTypes::BOOLEAN) list = std::make_shared<TdxBoolList>(data);
    else if (element == TdxTypes::FLOAT) list = std::make_shared<TdxFloatList>(data);
    else if (element == TdxTypes::INTEGER) list = std::make_shared<TdxIntList>(data);
    else if (element == TdxTypes::STRING) list = std::make_shared<TdxStringList>(data);
    else if (element == TdxTypes::DYNAMIC) list = std::make_shared<TdxDynamicList>(data);
    else {
        // One view is made for the whole list and handed to it, not one for each element.
        auto view = element->createInstance(data);
        if (!view) throw TdxError("Type " + element->getName() + " made no view");
        list = std::make_shared<TdxList>(data, element, std::move(view));
    }
    list->setAddress(listAddress);
    return list;
}

template <class ViewFor>
TdxValue TdxDynamicHelper::readDynamicWith(const TdxIOPtr& data, Address address, ViewFor viewFor) {
    requireSource(data);
    return readTyped(data, data->typeAt(address), address, viewFor);
}

template <class ViewFor>
TdxValue TdxDynamicHelper::readTyped(const TdxIOPtr& data, const TdxTypePtr& type, Address address, ViewFor viewFor) {
    const TdxType* t = type.get();
    // For a value at 100 the typecode is at 100 and the payload at 104.
    const Address payload = address + 4;
    // Each kind returns its value made in place (no temporary to copy out).
    if (t == TdxTypes::INTEGER.get()) return TdxValue(data->intAt(payload));
    if (t == TdxTypes::STRING.get()) return data->stringValueAt(payload);
    if (t == TdxTypes::BOOLEAN.get()) return TdxValue(data->boolAt(payload));
    if (t == TdxTypes::FLOAT.get()) return TdxValue(data->floatAt(payload));
    if (t == TdxTypes::LIST.get()) {
        const std::int32_t list = data->intAt(payload);
        // A list payload of 0 means null, matching what writeDynamic stores for null.
        if (list == 0) return {};
        return TdxValue(TdxObjectPtr(readList(data, list)));
    }
    // A record's payload is its address, so the view is obtained first and then pointed there.
    return seat(viewFor(type), type, data->intAt(payload));
}

TdxValue TdxDynamicHelper::readDynamic(const TdxIOPtr& data, Address address) {
    return readDynamicWith(data, address, [&](const TdxTypePtr& type) { return type->createInstance(data); });
}

TdxValue TdxDynamicHelper::readTypedReusing(const TdxIOPtr& data, const TdxTypePtr& stored, Address address,
                                            TdxViewSlot& slot) {
    requireSource(data);
    return readTyped(data, stored, address, [&](const TdxTypePtr& type) {
        // A count of 1 means that the slot alone holds the view. Moving a view held elsewhere
        // would make its holder see another record, so in that case a new view takes its place in
        // the slot.
        if (slot.view && slot.type == type && slot.view.use_count() == 1 && slot.view->getTdx() == data &&
            slot.view->viewsHeldOnlyHere())
            return slot.view;
        TdxObjectPtr view = type->createInstance(data);
        slot.type = type;
        slot.view = view;
        return view;
    });
}

const TdxValue& TdxDynamicHelper::readDynamicReusing(const TdxIOPtr& data, Address address, TdxViewSlot& slot) {
    // readKept passes the null source on to requireSource, which throws, so the null type is never
    // looked at.
    if (!data) return readKept(data, nullptr, address, slot);
    const TdxTypePtr& type = data->typeAt(address);
    if (type.get() == TdxTypes::INTEGER.get()) {
        // Only the value changes here. The slot keeps its view, so a later record of the same type
        // can still reuse it by way of readKept.
        slot.value.setInt(data->intAt(address + 4));
        return slot.value;
    }
    if (type.get() == TdxTypes::STRING.get()) return data->stringValueRef(address + 4, slot.value);
    // A record of the type of the slot's view while the value read last is
    // that view and nothing else holds it (the slot's two references) nor
    // any view it keeps: it moves to the record in place.
    if (slot.view && type == slot.type && slot.value.objectIn() == slot.view.get() && slot.view.use_count() == 2 &&
        slot.view->getTdx() == data && slot.view->viewsHeldOnlyHere()) {
        // slot.value already refers to this view, so moving the view is enough and no reference
        // count changes.
        slot.view->setAddress(data->intAt(address + 4));
        return slot.value;
    }
    return readKept(data, type, address, slot);
}

const TdxValue& TdxDynamicHelper::readKept(const TdxIOPtr& data, const TdxTypePtr& type, Address address,
                                           TdxViewSlot& slot) {
    // Dropping the old value first takes a view held by both slot.value and slot.view from a count
    // of 2 to 1, which readTypedReusing requires for reuse. If the read then throws, the slot's
    // value stays null.
    slot.value = TdxValue();
    slot.value = readTypedReusing(data, type, address, slot);
    return slot.value;
}

TdxValue TdxDynamicHelper::readDynamicUsingPool(const TdxIOPtr& data, Address address, const TdxObjectPoolPtr& pool) {
    return readDynamicWith(data, address, [&](const TdxTypePtr& type) {
        // Checked only when a record is met, so basic values and lists can be read with a null
        // pool.
        if (!pool) throw TdxError("A pooled read needs a pool");
        TdxObjectPtr view = pool->get(type);
        if (!view) {
            view = type->createInstance(data);
            if (!view) throw TdxError("Type " + type->getName() + " made no view");
            // Stored after the null check, so a failed creation never enters the pool. Later reads
            // of this type get the same view and move it, so a record value read earlier through
            // the pool then shows the newer record.
            pool->put(type, view);
        }
        return view;
    });
}

void TdxDynamicHelper::writeDynamic(const TdxIOPtr& data, Address address, const TdxValue& value) {
    requireSource(data);
    // An integer 7 written at 200 puts INTEGER's typecode at 200 and 7 at 204.
    const Address payload = address + 4;
    if (value.isBool()) {
        data->writeTypecode(address, TdxTypes::BOOLEAN);
        data->writeBool(payload, value.boolValue());
    } else if (value.isInt()) {
        data->writeTypecode(address, TdxTypes::INTEGER);
        data->writeInt(payload, value.intValue());
    } else if (value.isFloat()) {
        data->writeTypecode(address, TdxTypes::FLOAT);
        data->writeFloat(payload, value.numberValue());
    } else if (value.isText()) {
        data->writeTypecode(address, TdxTypes::STRING);
        data->writeString(payload, value.text());
    } else if (value.isNull()) {
        // The format has no null kind; a list payload of 0 is the one value
        // that reads back as null, so that is what null is written as.
        data->writeTypecode(address, TdxTypes::LIST);
        data->writeInt(payload, 0);
    } else if (auto list = value.objectAs<TdxListBase>()) {
        data->writeTypecode(address, TdxTypes::LIST);
        data->writeInt(payload, static_cast<std::int32_t>(list->getAddress()));
    } else if (auto view = value.objectAs<TdxObject>()) {
        data->writeTypecode(address, view->getTdxType());
        // Only the address is stored; the record's bytes are not copied.
        data->writeInt(payload, static_cast<std::int32_t>(view->getAddress()));
    } else {
        throw TdxError("A " + describe(value) + " has no encoding as a dynamic value of the data format");
    }
}

}  // namespace tdx
