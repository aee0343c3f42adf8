#pragma once

// The engine actor types that game definitions name as templates (NPC and
// projectile types, the folk of the temple's maps), in a game data of the
// engine that stands without reading any file: it only asks that the game
// file be there. The data and the replaced assets before it come back when
// the holder ends.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "com/corvex/Data.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/utils/Assets.h"
#include "com/corvex/utils/ByteArray.h"
#include "com/corvex/utils/LazyStringMap.h"
#include "runtime/Dynamic.h"

namespace template_types {

class Holder {
public:
    explicit Holder(std::initializer_list<const char*> names) : saved_(com::corvex::Data::instance) {
        using com::corvex::utils::Assets;
        Assets::modifiedAssetCache = std::make_shared<runtime::TextMap>();
        Assets::updateAsset("assets/data/game.tdx", "BINARY",
                            std::make_shared<com::corvex::utils::ByteArray>(std::vector<std::uint8_t>{1}), nullptr);
        auto data = std::make_shared<com::corvex::Data>();
        data->resourceMap =
            std::make_shared<com::corvex::utils::LazyStringMap>(std::make_shared<runtime::TextMap>(), nullptr);
        for (const char* name : names)
            data->resourceMap->set(name, runtime::Dynamic(std::make_shared<com::corvex::models::actor::ActorType>(
                                             7, -1, name, 3, 1, nullptr, nullptr, 2, false, true, true)));
        com::corvex::Data::instance = data;
    }
    ~Holder() {
        com::corvex::Data::instance = saved_;
        com::corvex::utils::Assets::modifiedAssetCache = std::make_shared<runtime::TextMap>();
    }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

private:
    std::shared_ptr<com::corvex::Data> saved_;
};

}  // namespace template_types
