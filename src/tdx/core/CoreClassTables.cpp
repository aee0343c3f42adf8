// The member tables of the format core's classes, reached by name.

#include "tdx/core/ComposedType.h"
#include "tdx/core/TdxConvert.h"
#include "tdx/core/TdxField.h"
#include "tdx/core/TdxType.h"
#include "tdx/core/TdxTypedefSet.h"
#include "tdx/core/reflect/SubstituteField.h"
#include "tdx/core/reflect/SubstituteType.h"
#include "tdx/io/TdxDynamicList.h"
#include "tdx/io/TdxIO.h"
#include "tdx/io/TdxList.h"
#include "tdx/io/TdxListBase.h"
#include "tdx/io/TdxObjectPool.h"
#include "tdx/io/TdxReader.h"
#include "tdx/io/TdxTypedLists.h"
#include "tdx/core/header/TdxHeader.h"

namespace tdx {

RUNTIME_CLASS_TABLE(TdxType, "tdx.core.TdxType")
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(size)
    RUNTIME_METHOD(getName)
    RUNTIME_METHOD(getSize)
    RUNTIME_METHOD(toString)
    RUNTIME_METHOD(createInstance)
RUNTIME_CLASS_TABLE_END(TdxType)

RUNTIME_CLASS_TABLE(ComposedType, "tdx.core.ComposedType")
    RUNTIME_FIELD(parent)
    RUNTIME_METHOD(inherit)
    RUNTIME_METHOD(getParent)
    RUNTIME_METHOD(createField)
    RUNTIME_METHOD(createInstance)
    RUNTIME_METHOD(createList)
RUNTIME_CLASS_TABLE_END(ComposedType)

RUNTIME_CLASS_TABLE(TdxField, "tdx.core.TdxField")
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(type)
    RUNTIME_FIELD(address)
    RUNTIME_METHOD(getName)
    RUNTIME_METHOD(getType)
    RUNTIME_METHOD(getAddress)
RUNTIME_CLASS_TABLE_END(TdxField)

RUNTIME_CLASS_TABLE(SubstituteType, "tdx.core.reflect.SubstituteType")
    RUNTIME_FIELD(parentName)
RUNTIME_CLASS_TABLE_END(SubstituteType)

RUNTIME_CLASS_TABLE(SubstituteField, "tdx.core.reflect.SubstituteField")
    RUNTIME_FIELD(typeName)
RUNTIME_CLASS_TABLE_END(SubstituteField)

RUNTIME_CLASS_TABLE(TdxTypedefSet, "tdx.core.TdxTypedefSet")
    RUNTIME_METHOD(getType)
    RUNTIME_METHOD_AS("getTypecode",
                      static_cast<std::int32_t (TdxTypedefSet::*)(const TdxTypePtr&) const>(&TdxTypedefSet::getTypecode))
    RUNTIME_METHOD(getHash)
    RUNTIME_METHOD(addTypes)
RUNTIME_CLASS_TABLE_END(TdxTypedefSet)

RUNTIME_CLASS_TABLE(TdxIO, "tdx.io.TdxIO")
    RUNTIME_METHOD(readBool)
    RUNTIME_METHOD(readFloat)
    RUNTIME_METHOD(readInt)
    RUNTIME_METHOD(readString)
    RUNTIME_METHOD(writeInt)
    RUNTIME_METHOD(writeBool)
    RUNTIME_METHOD(writeFloat)
    RUNTIME_METHOD(writeString)
    RUNTIME_METHOD(isReader)
    RUNTIME_METHOD(isWriter)
    RUNTIME_METHOD(allocate)
    RUNTIME_METHOD(writeTypecode)
    RUNTIME_METHOD(readTypecode)
RUNTIME_CLASS_TABLE_END(TdxIO)

RUNTIME_CLASS_TABLE(TdxReader, "tdx.io.TdxReader")
    RUNTIME_METHOD(getRoot)
    RUNTIME_METHOD(getHeader)
    RUNTIME_METHOD(getTypedefSet)
    RUNTIME_METHOD(canReadFile)
    RUNTIME_METHOD(reconfigureComposition)
    RUNTIME_STATIC_METHOD(create)
RUNTIME_CLASS_TABLE_END(TdxReader)

RUNTIME_CLASS_TABLE(TdxListBase, "tdx.io.TdxListBase")
    RUNTIME_FIELD(type)
    RUNTIME_FIELD(elementAddress)
    RUNTIME_FIELD(elementSize)
    RUNTIME_FIELD(_length)
    RUNTIME_METHOD(length)
    RUNTIME_METHOD(setAddress)
    RUNTIME_METHOD(allocateNew)
RUNTIME_CLASS_TABLE_END(TdxListBase)

RUNTIME_CLASS_TABLE(TdxList, "tdx.io.TdxList")
    RUNTIME_FIELD(obj)
    RUNTIME_METHOD(getNextObject)
RUNTIME_CLASS_TABLE_END(TdxList)

RUNTIME_CLASS_TABLE(TdxIntList, "tdx.io.TdxIntList")
    RUNTIME_METHOD(readInt)
    RUNTIME_METHOD(writeInt)
RUNTIME_CLASS_TABLE_END(TdxIntList)

RUNTIME_CLASS_TABLE(TdxFloatList, "tdx.io.TdxFloatList")
    RUNTIME_METHOD(readFloat)
    RUNTIME_METHOD(writeFloat)
RUNTIME_CLASS_TABLE_END(TdxFloatList)

RUNTIME_CLASS_TABLE(TdxBoolList, "tdx.io.TdxBoolList")
    RUNTIME_METHOD(readBool)
    RUNTIME_METHOD(writeBool)
RUNTIME_CLASS_TABLE_END(TdxBoolList)

RUNTIME_CLASS_TABLE(TdxStringList, "tdx.io.TdxStringList")
    RUNTIME_METHOD(readString)
    RUNTIME_METHOD(writeString)
RUNTIME_CLASS_TABLE_END(TdxStringList)

RUNTIME_CLASS_TABLE(TdxDynamicList, "tdx.io.TdxDynamicList")
    RUNTIME_METHOD(readObject)
    RUNTIME_METHOD(readObjectUsingPool)
    RUNTIME_METHOD(writeObject)
RUNTIME_CLASS_TABLE_END(TdxDynamicList)

RUNTIME_CLASS_TABLE(TdxObjectPool, "tdx.io.TdxObjectPool")
RUNTIME_CLASS_TABLE_END(TdxObjectPool)

}  // namespace tdx
