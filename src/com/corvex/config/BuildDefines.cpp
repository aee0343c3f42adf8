#include "com/corvex/config/BuildDefines.h"

namespace com::corvex {

// A Linux desktop build. The game's configuration files were written for the
// Windows desktop build that this one stands in for, so their "windows"
// blocks carry the desktop settings and apply here too, beside blocks written
// for "linux". "testing" and "use_tilemap" were set in that build as well and
// keep their blocks applying. Mobile, web and console names ("ios",
// "android", "html5", "flash", "mobile", "web") are absent, so their blocks
// are dropped.
const std::map<std::string, std::string>& buildDefines() {
    static const std::map<std::string, std::string> defines = {
        {"cpp", "1"},
        {"desktop", "1"},
        {"linux", "1"},
        {"native", "1"},
        {"testing", "1"},
        {"use_tilemap", "1"},
        {"windows", "1"},
    };
    return defines;
}

}  // namespace com::corvex
