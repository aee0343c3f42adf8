/*
 * Chooses once, in init, between an image on the HUD and a message, and keeps the outcome in
 * _NullImage for the drawing listener, so a later change of the game attribute does not alter what
 * is shown.
 */
#include "scripts/tools/Design_697_697_ViewerBehavior.h"

#include <memory>

#include "com/corvex/graphics/BitmapWrapper.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/models/Actor.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "scripts/BehaviorSupport.h"

namespace scripts {

using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;

Design_697_697_ViewerBehavior::Design_697_697_ViewerBehavior(std::int32_t, Dynamic) {
    nameMap = support::names({VIEWER_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_697_697_ViewerBehavior::init() {
    // Cleared first because only the branch without an image sets it.
    _NullImage = false;
    _img = getGameAttribute("imagetoload").objectAs<platform::BitmapData>();
    if (hasValue(Dynamic(_img)) && _img) {
        // The bitmap is built directly on the attribute's picture, without cloning it here; the
        // last argument turns smoothing on.
        auto shown = std::make_shared<platform::Bitmap>(_img, platform::Bitmap::PixelSnapping::AUTO, true);
        attachImageToHUD(std::make_shared<com::corvex::graphics::BitmapWrapper>(shown), 0, 0);
    } else {
        _NullImage = true;
    }
    // Installed in both cases, but it returns early while an image is shown: the HUD holds that
    // image, so only the message has to be drawn again in every frame.
    addWhenDrawingListener(nullptr, makeFunction([this](const List& args) {
                               auto g = support::drawing(args);
                               if (!g || !enabled(*this) || !_NullImage) return;
                               g->translateToScreen();
                               g->setFont(getFont(1024));
                               g->drawString("Image not found.", 3, 3);
                           }));
    // Answers the press alone, so letting the key go does not start a second fade.
    addKeyStateListener("escape", makeFunction([this](const List& args) {
                            if (enabled(*this) && support::pressed(args)) support::fadeToScene(6, 0.25);
                        }));
}

RUNTIME_CLASS_TABLE(Design_697_697_ViewerBehavior, "scripts.Design_697_697_ViewerBehavior")
    VIEWER_BEHAVIOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_697_697_ViewerBehavior)

}  // namespace scripts
