/*
 * Shows the arrow or hand by handing SDL a cursor created up front, and remembers the kind and
 * visibility last asked for. The getters answer from that memory, not from SDL.
 */
#include "platform/input/sdl/SdlCursor.h"

#include <SDL.h>

namespace platform {
namespace {

class SdlCursor : public Cursor {
public:
    SdlCursor()
        : arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)),
          hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {}
    ~SdlCursor() override {
        if (arrow_) SDL_FreeCursor(arrow_);
        if (hand_) SDL_FreeCursor(hand_);
    }
    void setKind(CursorKind k) override {
        kind_ = k;
        // A cursor SDL could not create is null; the kind is then still recorded, but the
        // displayed cursor stays as it was.
        if (SDL_Cursor* c = k == CursorKind::Hand ? hand_ : arrow_) SDL_SetCursor(c);
    }
    CursorKind kind() const override { return kind_; }
    void setVisible(bool v) override {
        visible_ = v;
        SDL_ShowCursor(v ? SDL_ENABLE : SDL_DISABLE);
    }
    bool visible() const override { return visible_; }

private:
    SDL_Cursor* arrow_;
    SDL_Cursor* hand_;
    CursorKind kind_ = CursorKind::Arrow;
    bool visible_ = true;
};

}  // namespace

std::unique_ptr<Cursor> makeSdlCursor() { return std::make_unique<SdlCursor>(); }

}  // namespace platform
