#pragma once

#include <memory>

namespace platform {

enum class CursorKind { Arrow, Hand };

/// The system mouse cursor over the game window.
class Cursor {
public:
    virtual ~Cursor() = default;
    virtual void setKind(CursorKind kind) = 0;
    virtual CursorKind kind() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool visible() const = 0;
};

/// Keeps the state only: for tests and runs without a window.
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

/// SDL's system cursors; needs SDL's video subsystem.
std::unique_ptr<Cursor> makeSdlCursor();

}  // namespace platform
