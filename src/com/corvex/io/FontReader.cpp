/*
 * Builds a Font model from a font record, copying only its ID, atlas ID and name. accepts compares
 * type names by way of the schema, and read does the conversion without keeping any state.
 */
#include "com/corvex/io/FontReader.h"

#include "com/corvex/io/tdx/TdxFont.h"
#include "com/corvex/models/Font.h"
#include "com/corvex/models/Resource.h"
#include "com/corvex/io/ReaderSupport.h"
#include "runtime/ClassTable.h"
#include "tdx/core/TdxObject.h"

namespace com::corvex::io {

bool FontReader::accepts(const std::string& type) { return type == detail::typeName(io::tdx::TdxFont::TDX_FONT); }

std::shared_ptr<models::Resource> FontReader::read(const std::shared_ptr<::tdx::TdxObject>& record) {
    // A null record or one of another class gives null here and is answered with null.
    auto r = std::dynamic_pointer_cast<io::tdx::TdxFont>(record);
    if (!r) return nullptr;
    const std::int32_t id = r->getId();
    const std::int32_t atlasID = r->getAtlasID();
    return std::make_shared<models::Font>(id, atlasID, r->getName(), false);
}

RUNTIME_CLASS_TABLE(FontReader, "com.corvex.io.FontReader")
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(FontReader)

}  // namespace com::corvex::io
