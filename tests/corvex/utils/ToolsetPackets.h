#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "com/corvex/utils/ToolsetPacket.h"

// One whole link packet with the given header fields and body.
inline std::vector<uint8_t> makePacket(const com::corvex::utils::PacketHeader& h, const std::string& body) {
    namespace packet = com::corvex::utils::packet;
    auto block = packet::generateHeader(h, body.size());
    return packet::create(block, reinterpret_cast<const uint8_t*>(body.data()), body.size());
}
