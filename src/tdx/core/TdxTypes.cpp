/*
 * Defines the shared basic types and the layout rules of record types. A record type grows by
 * appending: a new field starts at the current size, and the size then grows by the field type's
 * size. inherit() sets that starting size from the parent, so it belongs before the first field is
 * created.
 */
#include "tdx/core/TdxTypes.h"

#include "tdx/core/ComposedType.h"
#include "tdx/core/TdxError.h"
#include "tdx/core/TdxObject.h"
#include "tdx/io/TdxList.h"

namespace tdx {

// Defined in this one file so that they exist before the type set's static
// list, which is built on first use from the same translation unit's types.
const TdxTypePtr TdxTypes::BOOLEAN = std::make_shared<TdxType>("boolean", 1);
const TdxTypePtr TdxTypes::INTEGER = std::make_shared<TdxType>("integer", 4);
const TdxTypePtr TdxTypes::FLOAT = std::make_shared<TdxType>("float", 4);
// Four bytes hold the text's index in the string table, not the text itself.
const TdxTypePtr TdxTypes::STRING = std::make_shared<TdxType>("string", 4);
const TdxTypePtr TdxTypes::LIST = std::make_shared<TdxType>("list", 4);
const TdxTypePtr TdxTypes::DYNAMIC = std::make_shared<TdxType>("dynamic", 8);

std::shared_ptr<TdxObject> TdxType::createInstance(const std::shared_ptr<TdxIO>&) {
    throw TdxError("Can't create an instance of type " + name);
}

std::string TdxField::toString() const {
    return "TdxField [name=" + name + ", type=" + (type ? type->getName() : std::string("null")) +
           ", address=" + std::to_string(getAddress()) + "]";
}

// Replaces the size instead of adding to it: with a 12-byte parent the first own field lies at 12,
// and a null parent starts again at 0. Called after fields were placed, it would drop their bytes
// from the size.
void ComposedType::inherit(std::shared_ptr<ComposedType> parentType) {
    parent = std::move(parentType);
    size = parent ? parent->getSize() : 0;
}

void TdxField::moveTo(std::int32_t offset) {
    // Checked before the write, so a refused offset leaves the old one in force. Record getters
    // test the reach once for all fields, so a field beyond it would be read without a bounds
    // check of its own.
    if (!offsetFits(offset))
        throw TdxError("Field " + name + " can't lie at offset " + std::to_string(offset) +
                       ": a record's fields lie in its first " + std::to_string(kReach) + " bytes");
    *home = offset;
}

std::shared_ptr<TdxField> ComposedType::createField(std::string fieldName, TdxTypePtr fieldType) {
    return placeField(std::move(fieldName), std::move(fieldType), nullptr);
}

std::shared_ptr<TdxField> ComposedType::createFieldIn(std::string fieldName, TdxTypePtr fieldType,
                                                      std::int32_t& offsetHome) {
    return placeField(std::move(fieldName), std::move(fieldType), &offsetHome);
}

std::shared_ptr<TdxField> ComposedType::placeField(std::string fieldName, TdxTypePtr fieldType,
                                                   std::int32_t* offsetHome) {
    // Both checks come before any change, so a refused field leaves the field list and size as
    // they were.
    if (!fieldType) throw TdxError("Field " + fieldName + " of type " + name + " needs a type");
    if (!TdxField::offsetFits(size))
        throw TdxError("Field " + fieldName + " of type " + name + " would lie at offset " + std::to_string(size) +
                       ": a record's fields lie in its first " + std::to_string(TdxField::kReach) + " bytes");
    auto field = offsetHome ? std::make_shared<TdxField>(std::move(fieldName), fieldType, size, *offsetHome)
                            : std::make_shared<TdxField>(std::move(fieldName), fieldType, size);
    fields.push_back(field);
    // An integer followed by a dynamic lies at 0 and 4 and leaves the size at 12, the next field's
    // offset.
    size += fieldType->getSize();
    return field;
}

std::shared_ptr<TdxObject> ComposedType::createInstance(const std::shared_ptr<TdxIO>& data) {
    if (!instantiator) return TdxType::createInstance(data);
    return instantiator(data);
}

std::shared_ptr<TdxList> ComposedType::createList(const std::shared_ptr<TdxIO>& data) {
    // shared_from_this needs the type to be owned by a shared_ptr already; it throws otherwise.
    auto self = std::static_pointer_cast<ComposedType>(shared_from_this());
    return std::make_shared<TdxList>(data, self, createInstance(data));
}

std::vector<TdxFieldPtr> ComposedType::allFields() const {
    std::vector<TdxFieldPtr> out;
    // The chain is walked from the root down; a stored parent chain may loop,
    // so it is cut at a depth no real schema reaches.
    std::vector<const ComposedType*> chain;
    for (const ComposedType* t = this; t && chain.size() < 64; t = t->parent.get()) chain.push_back(t);
    // The chain was collected from this type upwards, so going backwards puts inherited fields
    // before own ones.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        out.insert(out.end(), (*it)->fields.begin(), (*it)->fields.end());
    return out;
}

}  // namespace tdx
