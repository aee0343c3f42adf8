/*
 * Builds a Sound model from a music record. accepts matches the type name of the schema's record,
 * and read copies the playback settings across as stored, with no range check or conversion of pan
 * and volume.
 */
#include "com/corvex/io/SoundReader.h"

#include "com/corvex/io/tdx/TdxMusic.h"
#include "com/corvex/models/Sound.h"
#include "com/corvex/models/Resource.h"
#include "com/corvex/io/ReaderSupport.h"
#include "runtime/ClassTable.h"
#include "tdx/core/TdxObject.h"

namespace com::corvex::io {

bool SoundReader::accepts(const std::string& type) { return type == detail::typeName(io::tdx::TdxMusic::TDX_MUSIC); }

std::shared_ptr<models::Resource> SoundReader::read(const std::shared_ptr<::tdx::TdxObject>& record) {
    // The cast also covers a null record: it yields null, as does a record of another class, and
    // read then answers null.
    auto r = std::dynamic_pointer_cast<io::tdx::TdxMusic>(record);
    if (!r) return nullptr;
    const std::int32_t id = r->getId();
    const std::string name = r->getName();
    const bool stream = r->getStream();
    const bool loop = r->getLoop();
    const double pan = r->getPan();
    const double volume = r->getVolume();
    const std::string type = r->getType();
    return std::make_shared<models::Sound>(id, name, stream, loop, pan, volume, type, r->getAtlasID());
}

RUNTIME_CLASS_TABLE(SoundReader, "com.corvex.io.SoundReader")
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(SoundReader)

}  // namespace com::corvex::io
