/*
 * Runs the root of the display list: input goes in, events and a composited frame come out.
 * dispatchInput sorts raw input by kind; pointer input is matched to an object by findTarget, then
 * sent by dispatchMouse, while keys and text go to the focus or the stage. Focus, hovered and
 * pressed objects are held by weak pointers, so tracking does not keep them alive. render scales
 * the tree into the target bitmap, and a locked list of live stages lets anyTracks ask about all
 * of them.
 */
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/detail/Pixels.h"
#include "platform/display/detail/Renderer.h"
#include "platform/display/detail/Rows.h"

namespace platform {

namespace {
// The top-most interactive object under a stage point. `hit` reports that
// something was drawn there even when no interactive object takes it.
struct Hit {
    InteractiveObject* target = nullptr;
    bool hit = false;
};

// Walked with a stack of its own, not by recursion, and each object's
// matrix made from its parent's as the walk goes down: a chain of nested
// objects as deep as the data makes it (a display test nests thousands)
// neither runs the thread's stack out nor costs its depth squared.
Hit findTarget(DisplayObject& root, const Point& global) {
    struct Frame {
        std::shared_ptr<DisplayObject> held;  // null for the walk's own root
        DisplayObject* o;
        Matrix concatenated;
        Point local;
        std::vector<std::shared_ptr<DisplayObject>> kids;
        size_t next;  // children are tried from the top, the last first
        InteractiveObject* self;
        bool enabled;
    };
    std::vector<Frame> stack;
    // The checks before the children; a result when the object is done
    // without them.
    auto enter = [&](DisplayObject& o, std::shared_ptr<DisplayObject> held,
                     const Matrix& concatenated) -> std::optional<Hit> {
        // A hidden object, or one serving as a mask, is skipped along with its whole subtree.
        if (!o.visible() || o.isMask()) return Hit{};
        Matrix toLocal = concatenated;
        toLocal.invert();
        const Point local = toLocal.transformPoint(global);
        // The scroll rectangle is in the object's own space, so the local point is tested.
        if (o.scrollRect() && !o.scrollRect()->contains(local.x, local.y)) return Hit{};
        if (o.mask()) {
            const DisplayObject& m = *o.mask();
            Point ml = m.globalToLocal(global);
            // The point must lie on the mask's own drawing or on one of its children.
            bool inMask = m.hitOwn(ml.x, ml.y);
            if (!inMask)
                if (auto* mc = m.asContainer())
                    for (auto& k : mc->children()) inMask = inMask || k->hitTestPoint(global.x, global.y, true);
            if (!inMask) return Hit{};
        }
        // A plain object takes no mouse input itself: it reports only the hit, which lets its
        // parent take it.
        if (!o.isInteractive()) return Hit{nullptr, o.hitOwn(local.x, local.y)};
        // A disabled object lets the mouse through to what lies below, but its
        // enabled children can still take it.
        auto* self = static_cast<InteractiveObject*>(&o);
        std::vector<std::shared_ptr<DisplayObject>> kids;
        if (auto* c = o.asContainer()) kids = c->children();
        // Read before the list is moved into the frame, which would leave nothing to count.
        const size_t count = kids.size();
        stack.push_back(Frame{std::move(held), &o, concatenated, local, std::move(kids), count, self,
                              self->mouseEnabled()});
        // No value means that a frame was pushed and the answer comes later.
        return std::nullopt;
    };
    std::optional<Hit> done = enter(root, nullptr, root.concatenatedMatrix());
    while (!stack.empty()) {
        // Valid only until enter pushes another frame, which may move the stack's storage; the
        // loop therefore continues right after that call.
        Frame& f = stack.back();
        if (done) {
            // A child's answer.
            const Hit h = *done;
            done.reset();
            const auto* c = f.o->asContainer();
            // The child's target stands if mouseChildren is on; otherwise an enabled container
            // answers in its place. A shape drawn in an enabled sprite gives a hit without a
            // target, which the next test turns into a hit on the sprite.
            if (h.target && c && c->mouseChildren()) {
                done = h;
                stack.pop_back();
                continue;
            }
            if ((h.target || h.hit) && f.enabled) {
                done = Hit{f.self, true};
                stack.pop_back();
                continue;
            }
        }
        // Also reached when a child's answer was not taken, so the sibling below gets its turn.
        if (f.next > 0) {
            std::shared_ptr<DisplayObject> k = f.kids[--f.next];
            // Child to parent first, then parent to stage.
            const Matrix m = k->toParentMatrix() * f.concatenated;
            // Named before the pointer moves: the order of a call's
            // arguments is the compiler's.
            DisplayObject& child = *k;
            done = enter(child, std::move(k), m);
            continue;
        }
        // The object's own drawing lies below its children, so it is tested last. A disabled
        // object reports nothing, even where it is drawn.
        done = f.enabled && f.o->hitOwn(f.local.x, f.local.y) ? Hit{f.self, true} : Hit{};
        stack.pop_back();
    }
    return done.value_or(Hit{});
}

std::shared_ptr<InteractiveObject> shared(InteractiveObject* o) {
    if (!o) return nullptr;
    // Null for an object that no shared pointer owns.
    return std::dynamic_pointer_cast<InteractiveObject>(o->weak_from_this().lock());
}

// The object and its ancestors, the object first.
std::vector<std::shared_ptr<InteractiveObject>> chain(const std::shared_ptr<InteractiveObject>& o) {
    std::vector<std::shared_ptr<InteractiveObject>> out;
    for (DisplayObject* p = o.get(); p; p = p->parent()) {
        if (auto s = std::dynamic_pointer_cast<InteractiveObject>(p->weak_from_this().lock())) out.push_back(s);
    }
    return out;
}
// The stages alive now, for anyTracks; never destroyed, as a stage may
// outlive the statics of this unit.
struct Stages {
    std::mutex mutex;
    std::vector<const Stage*> all;
};
Stages& stages() {
    static Stages* s = new Stages;
    return *s;
}
}  // namespace

// Negative sizes become 0 and the colour loses its top byte: 0xFF102030 is kept as 0x102030.
Stage::Stage(int width, int height, uint32_t color)
    : width_(std::max(0, width)), height_(std::max(0, height)), color_(color & 0xFFFFFF) {
    Stages& s = stages();
    std::lock_guard lock(s.mutex);
    s.all.push_back(this);
}

Stage::~Stage() {
    Stages& s = stages();
    // Taken off the list before the members are destroyed, so anyTracks cannot reach a dying
    // stage.
    std::lock_guard lock(s.mutex);
    std::erase(s.all, this);
}

bool Stage::anyTracks(const DisplayObject* object) {
    // An expired weak pointer locks to null, so a null object would match it by mistake.
    if (!object) return false;
    Stages& s = stages();
    std::lock_guard lock(s.mutex);
    for (const Stage* stage : s.all) {
        if (stage->focus_.lock().get() == object || stage->over_.lock().get() == object) return true;
        for (const auto& pressed : stage->pressed_)
            if (pressed.lock().get() == object) return true;
    }
    return false;
}

void Stage::setSize(int w, int h) {
    w = std::max(0, w);
    h = std::max(0, h);
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    Event e(Event::RESIZE);
    dispatchEvent(e);
}

void Stage::setDisplayState(StageDisplayState s) {
    if (s == displayState_) return;
    // Stored before the callback and the event, so setting the same state from either returns at
    // once.
    displayState_ = s;
    if (onDisplayStateRequest) onDisplayStateRequest(s);
    Event e(Event::FULLSCREEN);
    dispatchEvent(e);
}

void Stage::setFocus(const std::shared_ptr<InteractiveObject>& obj) {
    auto old = focus_.lock();
    if (old == obj) return;
    // Changed before the events go out, so listeners already see the new focus; old is still held
    // here and survives its own event.
    focus_ = obj;
    if (old) {
        FocusEvent e(FocusEvent::FOCUS_OUT, true);
        e.relatedObject = obj;
        old->dispatchEvent(e);
    }
    if (obj) {
        FocusEvent e(FocusEvent::FOCUS_IN, true);
        e.relatedObject = old;
        obj->dispatchEvent(e);
    }
}

std::shared_ptr<InteractiveObject> Stage::hitTarget(double x, double y) {
    Hit h = findTarget(*this, {x, y});
    auto t = shared(h.target);
    // With nothing hit the stage is the target; this needs a stage owned by a shared pointer.
    if (!t) t = std::static_pointer_cast<InteractiveObject>(std::dynamic_pointer_cast<Stage>(weak_from_this().lock()));
    return t;
}

void Stage::dispatchMouse(const std::shared_ptr<InteractiveObject>& target, const char* type, double x, double y,
                          int delta, const std::shared_ptr<InteractiveObject>& related) {
    if (!target) return;
    // Roll events go to each object on its own from mouseMove, so they must not bubble. The views
    // compare text, not pointers.
    bool bubbles = std::string_view(type) != MouseEvent::ROLL_OVER && std::string_view(type) != MouseEvent::ROLL_OUT;
    MouseEvent e(type, bubbles);
    Point l = target->globalToLocal({x, y});
    e.localX = l.x;
    e.localY = l.y;
    e.stageX = x;
    e.stageY = y;
    e.buttonDown = buttonDown_[0];
    e.ctrlKey = ctrl_;
    e.altKey = alt_;
    e.shiftKey = shift_;
    e.delta = delta;
    e.relatedObject = related;
    target->dispatchEvent(e);
}

void Stage::mouseMove(double x, double y, bool) {
    mouseX_ = x;
    mouseY_ = y;
    auto target = hitTarget(x, y);
    auto old = over_.lock();
    // Moving from a to its sibling b under p sends out and rollOut to a, then over and rollOver to
    // b; p is in both chains and gets no roll event. rollOut runs from the inside out, rollOver
    // from the outside in.
    if (target != old) {
        if (old) dispatchMouse(old, MouseEvent::MOUSE_OUT, x, y, 0, target);
        auto oldChain = old ? chain(old) : std::vector<std::shared_ptr<InteractiveObject>>{};
        auto newChain = target ? chain(target) : std::vector<std::shared_ptr<InteractiveObject>>{};
        auto in = [](const auto& v, const auto& o) { return std::find(v.begin(), v.end(), o) != v.end(); };
        for (auto& o : oldChain)
            if (!in(newChain, o)) dispatchMouse(o, MouseEvent::ROLL_OUT, x, y, 0, target);
        over_ = target;
        if (target) dispatchMouse(target, MouseEvent::MOUSE_OVER, x, y, 0, old);
        for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
            if (!in(oldChain, *it)) dispatchMouse(*it, MouseEvent::ROLL_OVER, x, y, 0, old);
    }
    dispatchMouse(target, MouseEvent::MOUSE_MOVE, x, y);
}

void Stage::mouseButton(const MouseButtonInput& in) {
    int b = in.button == MouseButton::Left ? 0 : in.button == MouseButton::Middle ? 1 : 2;
    static const char* downs[3] = {MouseEvent::MOUSE_DOWN, MouseEvent::MIDDLE_MOUSE_DOWN, MouseEvent::RIGHT_MOUSE_DOWN};
    static const char* ups[3] = {MouseEvent::MOUSE_UP, MouseEvent::MIDDLE_MOUSE_UP, MouseEvent::RIGHT_MOUSE_UP};
    static const char* clicks[3] = {MouseEvent::CLICK, MouseEvent::MIDDLE_CLICK, MouseEvent::RIGHT_CLICK};
    if (in.x != mouseX_ || in.y != mouseY_) mouseMove(in.x, in.y, buttonDown_[0]);
    // Looked up afresh, as listeners to the move may have changed the tree.
    auto target = hitTarget(in.x, in.y);
    if (in.down) {
        // Set before the event, so the left button reads as down in its own event; on release it
        // is cleared first.
        buttonDown_[b] = true;
        pressed_[b] = target;
        dispatchMouse(target, downs[b], in.x, in.y);
        return;
    }
    buttonDown_[b] = false;
    dispatchMouse(target, ups[b], in.x, in.y);
    // A click needs press and release on the same object; one that has died since locks to null
    // and gives none. Clearing the slot spends the press either way.
    auto pressed = pressed_[b].lock();
    pressed_[b].reset();
    if (pressed && pressed == target) {
        dispatchMouse(target, clicks[b], in.x, in.y);
        if (b == 0 && in.clicks >= 2 && target->doubleClickEnabled())
            dispatchMouse(target, MouseEvent::DOUBLE_CLICK, in.x, in.y);
    }
}

void Stage::dispatchInput(const InputEvent& input) {
    if (auto* k = std::get_if<KeyInput>(&input)) {
        // Kept because later mouse events take their modifier flags from here.
        shift_ = k->shift;
        ctrl_ = k->ctrl;
        alt_ = k->alt;
        KeyboardEvent e(k->down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, true);
        e.keyCode = k->keyCode;
        e.charCode = k->charCode;
        e.keyLocation = k->location;
        e.shiftKey = k->shift;
        e.ctrlKey = k->ctrl;
        e.altKey = k->alt;
        auto f = focus();
        // A focused object that has left this stage gets no keys; the stage receives them instead.
        if (f && f->stage() == this)
            f->dispatchEvent(e);
        else
            dispatchEvent(e);
    } else if (auto* m = std::get_if<MouseMoveInput>(&input)) {
        mouseMove(m->x, m->y, buttonDown_[0]);
    } else if (auto* mb = std::get_if<MouseButtonInput>(&input)) {
        mouseButton(*mb);
    } else if (auto* w = std::get_if<MouseWheelInput>(&input)) {
        mouseX_ = w->x;
        mouseY_ = w->y;
        dispatchMouse(hitTarget(w->x, w->y), MouseEvent::MOUSE_WHEEL, w->x, w->y, w->delta);
    } else if (auto* t = std::get_if<TextInput>(&input)) {
        TextEvent e(TextEvent::TEXT_INPUT, true, true);
        e.text = t->utf8;
        auto f = focus();
        if (f && f->stage() == this)
            f->dispatchEvent(e);
        else
            dispatchEvent(e);
    } else if (auto* win = std::get_if<WindowInput>(&input)) {
        switch (win->kind) {
            case WindowInput::FocusIn:
            case WindowInput::Activate: EventDispatcher::broadcast(Event::ACTIVATE); break;
            case WindowInput::FocusOut:
            case WindowInput::Deactivate: EventDispatcher::broadcast(Event::DEACTIVATE); break;
            case WindowInput::Resize: setSize(win->width, win->height); break;
            case WindowInput::FullScreen: {
                // Set directly: the window has already changed, so onDisplayStateRequest is not
                // called back.
                displayState_ = StageDisplayState::FULL_SCREEN;
                { Event e(Event::FULLSCREEN); dispatchEvent(e); }
                Event e(Event::WINDOW_FULLSCREEN);
                dispatchEvent(e);
                break;
            }
            case WindowInput::Restore: {
                // The fullscreen event is sent only if the state really changes; the restore event
                // follows in both cases.
                if (displayState_ != StageDisplayState::NORMAL) {
                    displayState_ = StageDisplayState::NORMAL;
                    Event e(Event::FULLSCREEN);
                    dispatchEvent(e);
                }
                Event e(Event::WINDOW_RESTORE);
                dispatchEvent(e);
                break;
            }
            case WindowInput::Maximize: { Event e(Event::WINDOW_MAXIMIZE); dispatchEvent(e); break; }
            case WindowInput::Close: { Event e(Event::CLOSE); dispatchEvent(e); break; }
            default: break;
        }
    }
}

void Stage::dispatchFrame() { EventDispatcher::broadcast(Event::ENTER_FRAME); }

void Stage::render(BitmapData& target) {
    if (!target.readable() || target.width() <= 0 || target.height() <= 0) return;
    size_t n = size_t(target.width()) * target.height();
    Matrix m;
    // A stage side of 0 keeps scale 1 and avoids the division.
    double sx = width_ > 0 ? double(target.width()) / width_ : 1, sy = height_ > 0 ? double(target.height()) / height_ : 1;
    switch (scaleMode_) {
        case StageScaleMode::NO_SCALE: break;
        case StageScaleMode::EXACT_FIT: m = Matrix(sx, 0, 0, sy, 0, 0); break;
        case StageScaleMode::SHOW_ALL:
        case StageScaleMode::NO_BORDER: {
            double s = scaleMode_ == StageScaleMode::SHOW_ALL ? std::min(sx, sy) : std::max(sx, sy);
            // A 480 x 432 stage in a 960 x 648 frame has sx 2 and sy 1.5. SHOW_ALL takes 1.5 and
            // leaves 120 pixels free at left and right; NO_BORDER takes 2 and shifts up by 108,
            // cutting top and bottom.
            m = Matrix(s, 0, 0, s, (target.width() - width_ * s) / 2, (target.height() - height_ * s) / 2);
            break;
        }
    }
    const uint32_t bg = 0xFF000000u | color_;
    // A stage that shows its own frame sees the frame as it was. A frame
    // nothing holds for drawing cannot be shown, and the tree is not asked.
    std::vector<uint32_t> before;
    if (target.mayBeDrawnFrom() && readsBitmap(target)) {
        const uint32_t* p = target.premultiplied();
        // A copy is needed, since the frame is overwritten in place below.
        before.assign(p, p + n);
    }
    // The frame is drawn in place: every pixel is replaced, first by the
    // stage's colour (or by an opaque colour drawn over the whole frame).
    uint32_t* canvas = target.beginOverwrite();
    target.drawSource_ = before.empty() ? nullptr : before.data();
    bool mayHaveCleared = false;
    try {
        detail::Renderer r(canvas, target.width(), target.height());
        r.fillFirst(bg);
        r.renderRoot(*this, m, ColorTransform(), BlendMode::NORMAL);
        mayHaveCleared = r.mayHaveClearedPixels();
    } catch (...) {
        // The pointer leads into before, which ends with this call, so it is cleared on failure
        // too.
        target.drawSource_ = nullptr;
        throw;
    }
    target.drawSource_ = nullptr;
    // Where ERASE or ALPHA cleared the frame, the stage colour shows; the
    // normal "over" leaves the opaque frame opaque, and the whole frame is
    // looked at only after another mode.
    if (mayHaveCleared && !detail::allOpaque(canvas, n)) detail::flattenOnto(canvas, n, bg);
    target.endOverwrite();
    // Runs after endOverwrite, so the hook gets the finished frame.
    if (renderHook) renderHook(target);
}

}  // namespace platform
