/*
 * Declares the reader that turns actor type records into models through the common reader
 * interface.
 */
#pragma once

#include <memory>
#include <string>

#include "com/corvex/io/AbstractReader.h"

namespace com::corvex::io {

/// Reads "TdxActorType" records into an ActorType.
class ActorTypeReader : public AbstractReader {
    RUNTIME_CLASS(ActorTypeReader, AbstractReader)

    bool accepts(const std::string& type) override;
    // Returns null if the record is not a TdxActorType.
    std::shared_ptr<models::Resource> read(const std::shared_ptr<::tdx::TdxObject>& record) override;
};

}  // namespace com::corvex::io
