#pragma once

namespace platform {

enum class CursorKind { Arrow, Hand };

/// The system mouse cursor over the game window; SDL's is in sdl/SdlCursor.
class Cursor {
public:
    virtual ~Cursor() = default;
    virtual void setKind(CursorKind kind) = 0;
    virtual CursorKind kind() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool visible() const = 0;
};

/// Keeps the state only: the cursor of runs without a window.
class HeadlessCursor : public Cursor {
public:
    void setKind(CursorKind k) override { kind_ = k; }
    CursorKind kind() const override { return kind_; }
    void setVisible(bool v) override { visible_ = v; }
    bool visible() const override { return visible_; }

private:
    CursorKind kind_ = CursorKind::Arrow;
    bool visible_ = true;
};

}  // namespace platform
