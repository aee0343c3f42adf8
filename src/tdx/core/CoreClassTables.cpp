// The member tables of the format core's classes, reached by name.

#include "tdx/core/ComposedType.h"
#include "tdx/core/TdxConvert.h"
#include "tdx/core/TdxField.h"
#include "tdx/core/TdxType.h"
#include "tdx/core/TdxTypecodeMap.h"
#include "tdx/core/TdxTypedefSet.h"
#include "tdx/core/TdxTypes.h"
#include "tdx/core/reflect/SubstituteField.h"
#include "tdx/core/reflect/SubstituteType.h"
#include "tdx/io/TdxDynamicHelper.h"
#include "tdx/io/TdxDynamicList.h"
#include "tdx/io/TdxIO.h"
#include "tdx/io/TdxList.h"
#include "tdx/io/TdxListBase.h"
#include "tdx/io/TdxObjectPool.h"
#include "tdx/io/TdxReader.h"
#include "tdx/io/TdxTypedLists.h"
#include "tdx/core/header/TdxHeader.h"

namespace tdx {

// Types and fields are shared by every reader and change only through their
// declaring operations (and the reader's offset rewrite), so their state is
// read only by name.

RUNTIME_CLASS_TABLE(TdxType, "tdx.core.TdxType")
    RUNTIME_FIELD_READONLY(name)
    RUNTIME_FIELD_READONLY(size)
    RUNTIME_METHOD(getName)
    RUNTIME_METHOD(getSize)
    RUNTIME_METHOD(toString)
    RUNTIME_METHOD(createInstance)
    RUNTIME_CONSTRUCTOR(std::string, std::int32_t)
RUNTIME_CLASS_TABLE_END(TdxType)

RUNTIME_CLASS_TABLE(TdxTypes, "tdx.core.TdxTypes")
    RUNTIME_STATIC_FIELD(BOOLEAN)
    RUNTIME_STATIC_FIELD(INTEGER)
    RUNTIME_STATIC_FIELD(FLOAT)
    RUNTIME_STATIC_FIELD(STRING)
    RUNTIME_STATIC_FIELD(LIST)
    RUNTIME_STATIC_FIELD(DYNAMIC)
RUNTIME_CLASS_TABLE_END(TdxTypes)

RUNTIME_CLASS_TABLE(ComposedType, "tdx.core.ComposedType")
    RUNTIME_FIELD_READONLY(parent)
    RUNTIME_FIELD_READONLY(fields)
    RUNTIME_FIELD_READONLY(instantiator)
    RUNTIME_METHOD(inherit)
    RUNTIME_METHOD(getParent)
    RUNTIME_METHOD(getFields)
    RUNTIME_METHOD(createField)
    RUNTIME_METHOD(createList)
    RUNTIME_METHOD(createInstance)
    RUNTIME_METHOD(setInstantiator)
    RUNTIME_CONSTRUCTOR(std::string)
RUNTIME_CLASS_TABLE_END(ComposedType)

RUNTIME_CLASS_TABLE(TdxField, "tdx.core.TdxField")
    RUNTIME_FIELD_READONLY(name)
    RUNTIME_FIELD_READONLY(type)
    RUNTIME_ACCESSOR_READONLY(address, getAddress)
    RUNTIME_METHOD(getName)
    RUNTIME_METHOD(getType)
    RUNTIME_METHOD(getAddress)
    RUNTIME_CONSTRUCTOR(std::string, TdxTypePtr, std::int32_t)
RUNTIME_CLASS_TABLE_END(TdxField)

RUNTIME_CLASS_TABLE(SubstituteType, "tdx.core.reflect.SubstituteType")
    RUNTIME_ACCESSOR_READONLY(parentName, getParentName)
    RUNTIME_METHOD(mapTypes)
    RUNTIME_CONSTRUCTOR(std::string, std::string, StoredFields, std::int32_t)
RUNTIME_CLASS_TABLE_END(SubstituteType)

RUNTIME_CLASS_TABLE(SubstituteField, "tdx.core.reflect.SubstituteField")
    RUNTIME_FIELD_READONLY(typeName)
    RUNTIME_CONSTRUCTOR(std::string, std::string, std::int32_t)
RUNTIME_CLASS_TABLE_END(SubstituteField)

RUNTIME_CLASS_TABLE(TdxTypedefSet, "tdx.core.TdxTypedefSet")
    RUNTIME_FIELD_READONLY(types)
    RUNTIME_FIELD_READONLY(typecodes)
    RUNTIME_METHOD(getType)
    RUNTIME_METHOD(getTypes)
    RUNTIME_METHOD_AS("getTypecode",
                      static_cast<std::int32_t (TdxTypedefSet::*)(const TdxTypePtr&) const>(&TdxTypedefSet::getTypecode))
    RUNTIME_METHOD(getHash)
    RUNTIME_METHOD(addTypes)
    RUNTIME_STATIC_ACCESSOR_READONLY(basicTypes, basicTypes)
RUNTIME_CLASS_TABLE_END(TdxTypedefSet)

RUNTIME_CLASS_TABLE(TdxTypecodeMap, "tdx.core.TdxTypecodeMap")
    RUNTIME_METHOD(get)
    RUNTIME_METHOD(exists)
    RUNTIME_METHOD(keys)
RUNTIME_CLASS_TABLE_END(TdxTypecodeMap)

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

// The reader's state is its own: by name it is read, never written.
RUNTIME_CLASS_TABLE(TdxReader, "tdx.io.TdxReader")
    RUNTIME_ACCESSOR_READONLY(data, bytesByName)
    RUNTIME_ACCESSOR_READONLY(header, getHeader)
    RUNTIME_FIELD_READONLY(typedefSet)
    RUNTIME_FIELD_READONLY(readStoredTypeInformation)
    RUNTIME_FIELD_READONLY(initStringList)
    RUNTIME_FIELD_READONLY(stringTableAddress)
    RUNTIME_ACCESSOR_READONLY(stringTable, stringSlots)
    RUNTIME_FIELD_READONLY(typeTable)
    RUNTIME_FIELD_READONLY(subTypeMap)
    RUNTIME_METHOD(readData)
    RUNTIME_METHOD_AS("canRead", &TdxReader::canReadBytes)
    RUNTIME_METHOD(canReadFile)
    RUNTIME_METHOD(getRoot)
    RUNTIME_METHOD(getTypeTable)
    RUNTIME_METHOD(reconfigureComposition)
    RUNTIME_METHOD(getHeader)
    RUNTIME_METHOD(getTypedefSet)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_CONSTRUCTOR(TdxTypedefSetPtr, bool, bool)
RUNTIME_CLASS_TABLE_END(TdxReader)

RUNTIME_CLASS_TABLE(TdxListBase, "tdx.io.TdxListBase")
    RUNTIME_FIELD(type)
    RUNTIME_FIELD(elementAddress)
    RUNTIME_FIELD(elementSize)
    RUNTIME_FIELD(_length)
    RUNTIME_METHOD(length)
    RUNTIME_METHOD(setAddress)
    RUNTIME_METHOD(allocateNew)
    RUNTIME_CONSTRUCTOR(TdxIOPtr, TdxTypePtr)
RUNTIME_CLASS_TABLE_END(TdxListBase)

RUNTIME_CLASS_TABLE(TdxList, "tdx.io.TdxList")
    RUNTIME_FIELD(obj)
    RUNTIME_METHOD(getNextObject)
    RUNTIME_CONSTRUCTOR(TdxIOPtr, TdxTypePtr, TdxObjectPtr)
RUNTIME_CLASS_TABLE_END(TdxList)

RUNTIME_CLASS_TABLE(TdxIntList, "tdx.io.TdxIntList")
    RUNTIME_METHOD(readInt)
    RUNTIME_METHOD(writeInt)
    RUNTIME_CONSTRUCTOR(TdxIOPtr)
RUNTIME_CLASS_TABLE_END(TdxIntList)

RUNTIME_CLASS_TABLE(TdxFloatList, "tdx.io.TdxFloatList")
    RUNTIME_METHOD(readFloat)
    RUNTIME_METHOD(writeFloat)
    RUNTIME_CONSTRUCTOR(TdxIOPtr)
RUNTIME_CLASS_TABLE_END(TdxFloatList)

RUNTIME_CLASS_TABLE(TdxBoolList, "tdx.io.TdxBoolList")
    RUNTIME_METHOD(readBool)
    RUNTIME_METHOD(writeBool)
    RUNTIME_CONSTRUCTOR(TdxIOPtr)
RUNTIME_CLASS_TABLE_END(TdxBoolList)

RUNTIME_CLASS_TABLE(TdxStringList, "tdx.io.TdxStringList")
    RUNTIME_METHOD(readString)
    RUNTIME_METHOD(writeString)
    RUNTIME_CONSTRUCTOR(TdxIOPtr)
RUNTIME_CLASS_TABLE_END(TdxStringList)

RUNTIME_CLASS_TABLE(TdxDynamicList, "tdx.io.TdxDynamicList")
    RUNTIME_METHOD(readObject)
    RUNTIME_METHOD(readObjectUsingPool)
    RUNTIME_METHOD(writeObject)
    RUNTIME_CONSTRUCTOR(TdxIOPtr)
RUNTIME_CLASS_TABLE_END(TdxDynamicList)

RUNTIME_CLASS_TABLE(TdxDynamicHelper, "tdx.io.TdxDynamicHelper")
    RUNTIME_STATIC_METHOD(readDynamic)
    RUNTIME_STATIC_METHOD(readDynamicUsingPool)
    RUNTIME_STATIC_METHOD(createObjectPool)
    RUNTIME_STATIC_METHOD(writeDynamic)
RUNTIME_CLASS_TABLE_END(TdxDynamicHelper)

RUNTIME_CLASS_TABLE(TdxObjectPool, "tdx.io.TdxObjectPool")
    RUNTIME_METHOD(get)
    RUNTIME_METHOD(exists)
    RUNTIME_METHOD(keys)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(TdxObjectPool)

}  // namespace tdx
