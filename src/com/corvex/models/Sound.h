#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "com/corvex/models/Resource.h"

namespace platform {
class Sound;
class SoundChannel;
}  // namespace platform

namespace com::corvex::models {

/// A sound effect, loaded whole while its atlas is active, or a piece of
/// music, streamed from its file once it is first played.
class Sound : public Resource {
    RUNTIME_CLASS(Sound, Resource)

    /// Music read from its file while it plays; never loaded whole.
    bool streaming = false;
    bool looping = false;
    double panning = 0;
    /// Master volume times channel volume, written by each channel that starts the sound.
    double volume = 0;
    /// The file extension; always "ogg".
    std::string ext = "ogg";
    /// The loaded or opened platform sound.
    std::shared_ptr<platform::Sound> src;

    /// `fileType` is the game data's and is not used: the extension is always "ogg".
    Sound(std::int32_t ID, const std::string& name, bool streaming, bool looping, double panning, double volume,
          const std::string& fileType, std::int32_t atlasID);

    void loadGraphics() override;
    void unloadGraphics() override;
    /// A new platform sound streaming the music file.
    std::shared_ptr<platform::Sound> getStreamingSource();
    /// Starts one playback at `position` ms; null when there is nothing to
    /// play. The channel number is not used.
    std::shared_ptr<platform::SoundChannel> play(std::optional<std::int32_t> channelNum = std::nullopt,
                                                 double position = 0);
    /// As `play`, repeated 100000000 times.
    std::shared_ptr<platform::SoundChannel> loop(std::optional<std::int32_t> channelNum = std::nullopt,
                                                 double position = 0);
    /// Stops every engine channel that currently plays this sound.
    void stopInstances();
};

}  // namespace com::corvex::models
