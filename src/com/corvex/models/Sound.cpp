#include "com/corvex/models/Sound.h"

#include "com/corvex/Unbuilt.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models {

Sound::Sound(std::int32_t ID, const std::string& name, bool streaming, bool looping, double panning, double volume,
             const std::string&, std::int32_t atlasID)
    : Resource(ID, name, atlasID), streaming(streaming), looping(looping), panning(panning), volume(volume) {}

void Sound::loadGraphics() { CORVEX_UNBUILT(); }
void Sound::unloadGraphics() { CORVEX_UNBUILT(); }
std::shared_ptr<platform::Sound> Sound::getStreamingSource() { CORVEX_UNBUILT(); }
std::shared_ptr<platform::SoundChannel> Sound::play(std::optional<std::int32_t>, double) { CORVEX_UNBUILT(); }
std::shared_ptr<platform::SoundChannel> Sound::loop(std::optional<std::int32_t>, double) { CORVEX_UNBUILT(); }
void Sound::stopInstances() { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(Sound, "com.corvex.models.Sound")
    RUNTIME_FIELD(streaming)
    RUNTIME_FIELD(looping)
    RUNTIME_FIELD(panning)
    RUNTIME_FIELD(volume)
    RUNTIME_FIELD(ext)
    RUNTIME_FIELD(src)
    RUNTIME_METHOD(getStreamingSource)
    RUNTIME_METHOD(play, 0.0)
    RUNTIME_METHOD(loop, 0.0)
    RUNTIME_METHOD(stopInstances)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::string, bool, bool, double, double, std::string, std::int32_t)
RUNTIME_CLASS_TABLE_END(Sound)

}  // namespace com::corvex::models
