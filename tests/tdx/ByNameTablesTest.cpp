// Every class of the data format answers by name the members the engine's
// readers, the tools and scripts reach it by. One row per class: its full
// name, its instance names, its class-level names.

#include "support/ByNameTables.h"

namespace {

// The names of TdxObject and TdxListBase, which every view and list answers.
#define TDX_OBJECT_NAMES "data address getTdx getAddress setAddress getTdxType "
#define TDX_LIST_NAMES TDX_OBJECT_NAMES "type elementAddress elementSize _length length allocateNew "
#define TDX_TYPE_NAMES "name size getName getSize toString createInstance "
#define TDX_COMPOSED_NAMES \
    TDX_TYPE_NAMES "parent fields instantiator inherit getParent getFields createField createList setInstantiator "
#define TDX_FIELD_NAMES "name type address getName getType getAddress "
#define TDX_IO_NAMES                                                                                             \
    "readBool readFloat readInt readString writeInt writeBool writeFloat writeString isReader isWriter allocate " \
    "writeTypecode readTypecode "

const ByNameRow tdxRows[] = {
    // The schema model.
    {"tdx.core.TdxType", TDX_TYPE_NAMES, ""},
    {"tdx.core.TdxTypes", "", "BOOLEAN INTEGER FLOAT STRING LIST DYNAMIC"},
    {"tdx.core.ComposedType", TDX_COMPOSED_NAMES, ""},
    {"tdx.core.TdxField", TDX_FIELD_NAMES, ""},
    {"tdx.core.TdxTypedefSet", "types typecodes getType getTypes getTypecode getHash addTypes", "basicTypes"},
    // The typecodes of a set, a map keyed by the type itself.
    {"tdx.core.TdxTypecodeMap", "get exists keys", ""},

    // The reader.
    {"tdx.io.TdxIO", TDX_IO_NAMES, ""},
    {"tdx.io.TdxReader",
     TDX_IO_NAMES "data header typedefSet readStoredTypeInformation initStringList stringTableAddress stringTable "
                  "typeTable subTypeMap readData canRead canReadFile getRoot getTypeTable reconfigureComposition",
     ""},

    // Record and list views.
    {"tdx.core.TdxObject", TDX_OBJECT_NAMES, ""},
    {"tdx.io.TdxListBase", TDX_LIST_NAMES, ""},
    {"tdx.io.TdxList", TDX_LIST_NAMES "obj getNextObject", ""},
    {"tdx.io.TdxIntList", TDX_LIST_NAMES "readInt writeInt", ""},
    {"tdx.io.TdxFloatList", TDX_LIST_NAMES "readFloat writeFloat", ""},
    {"tdx.io.TdxBoolList", TDX_LIST_NAMES "readBool writeBool", ""},
    {"tdx.io.TdxStringList", TDX_LIST_NAMES "readString writeString", ""},
    {"tdx.io.TdxDynamicList", TDX_LIST_NAMES "readObject readObjectUsingPool writeObject", ""},

    // Stored type information.
    {"tdx.core.header.TdxHeader",
     TDX_OBJECT_NAMES "allocateNew getVersion getTypeTableHash getTypeTablePointer getStringTablePointer getRoot "
                      "setVersion setTypeTableHash setTypeTablePointer setStringTablePointer setRoot",
     "TDX_HEADER version typeTableHash typeTablePointer stringTablePointer root initializeType new_TdxHeader_list"},
    {"tdx.core.header.TdxTypeInfo",
     TDX_OBJECT_NAMES "allocateNew getName getParent getFieldsPointer getSize setName setParent setFieldsPointer "
                      "setSize",
     "TDX_TYPE_INFO name parent fieldsPointer size initializeType new_TdxTypeInfo_list"},
    {"tdx.core.header.TdxFieldInfo",
     TDX_OBJECT_NAMES "allocateNew getName getType getFieldAddress setName setType setFieldAddress",
     "TDX_FIELD_INFO name type fieldAddress initializeType new_TdxFieldInfo_list"},
    {"tdx.core.reflect.SubstituteType", TDX_COMPOSED_NAMES "parentName mapTypes", ""},
    {"tdx.core.reflect.SubstituteField", TDX_FIELD_NAMES "typeName", ""},

    // Dynamic values.
    {"tdx.io.TdxDynamicHelper", "", "readDynamic readDynamicUsingPool createObjectPool writeDynamic"},
    // A pool is a map from a record type to its one view.
    {"tdx.io.TdxObjectPool", "get exists keys", ""},

    // Generated record classes.
    {"com.corvex.io.tdx.TdxMusic", "getTdxType allocateNew", "TDX_MUSIC initializeType"},
    {"com.corvex.io.tdx.TdxBackground",
     TDX_OBJECT_NAMES "_durations allocateNew getName getDurations createDurations getXVelocity setXVelocity",
     "TDX_BACKGROUND durations xVelocity initializeType new_TdxBackground_list"},
};

TEST(ByNameTables, DataFormat) { expectByNameRows(tdxRows); }

}  // namespace
