#pragma once

#include <memory>
#include <string>

#include "com/corvex/io/AbstractReader.h"

namespace com::corvex::io {

/// Reads "TdxBackground" records into an ImageBackground, or a
/// ScrollingBackground when it moves by itself.
class BackgroundReader : public AbstractReader {
    RUNTIME_CLASS(BackgroundReader, AbstractReader)

    bool accepts(const std::string& type) override;
    std::shared_ptr<models::Resource> read(const std::shared_ptr<::tdx::TdxObject>& record) override;
};

}  // namespace com::corvex::io
