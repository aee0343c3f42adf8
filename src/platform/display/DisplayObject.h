#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/BitmapFilter.h"
#include "platform/display/BlendMode.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Matrix.h"

namespace platform {

class BitmapData;
class DisplayObjectContainer;
class Stage;
namespace detail { class Renderer; }

/// A node of the display list. Coordinates: an object's local space is the
/// space its own drawing and its children live in; `scrollRect` shifts that
/// space by (-scrollRect.x, -scrollRect.y) and crops it. Ownership: a
/// container holds its children by shared_ptr; `parent()` is a non-owning
/// back pointer the container clears when it lets go of the child.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;
    /// The display objects alive now (stages included).
    static long liveCount();

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v) { x_ = v; }
    void setY(double v) { y_ = v; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v) { scaleX_ = v; }
    void setScaleY(double v) { scaleY_ = v; }
    /// Degrees, kept within -180 .. 180.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    double alpha() const { return ct_.alphaMultiplier; }
    void setAlpha(double a);
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    BlendMode blendMode() const { return blend_; }
    /// None means NORMAL, as the kit turns a null mode into it.
    void setBlendMode(std::optional<BlendMode> m) { blend_ = m.value_or(BlendMode::NORMAL); }
    const std::vector<std::shared_ptr<BitmapFilter>>& filters() const { return filters_; }
    /// Stores copies of the filters, as the kit does.
    void setFilters(const std::vector<std::shared_ptr<BitmapFilter>>& f);
    const std::optional<Rectangle>& scrollRect() const { return scrollRect_; }
    void setScrollRect(std::optional<Rectangle> r) { scrollRect_ = std::move(r); }
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    /// The mask is not drawn itself; its coverage limits this object.
    void setMask(std::shared_ptr<DisplayObject> m);
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool v) { cacheAsBitmap_ = v; }

    /// Position, scale and rotation as one matrix (local to parent).
    Matrix matrix() const;
    void setMatrix(const Matrix& m);
    /// The colour transform; its alpha multiplier is `alpha`.
    const ColorTransform& colorTransform() const { return ct_; }
    void setColorTransform(const ColorTransform& ct) { ct_ = ct; }
    /// Local space to the parent's local space (scrollRect shift included).
    Matrix toParentMatrix() const;
    /// Local space to the root's local space.
    Matrix concatenatedMatrix() const;

    /// Width and height of the bounds in the parent's space; setting scales.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);

    /// Non-owning; null when not in a container.
    DisplayObjectContainer* parent() const { return parent_; }
    /// The stage this object is on, or null.
    Stage* stage() const;
    /// The top-most ancestor (this when there is no parent).
    const DisplayObject* root() const;
    bool isOnStage() const { return stage() != nullptr; }

    /// Stage (root) coordinates from local ones, and back.
    Point localToGlobal(const Point& p) const;
    Point globalToLocal(const Point& p) const;
    /// The stage's mouse position in local coordinates (0, 0 off the stage).
    Point mousePosition() const;
    double mouseX() const { return mousePosition().x; }
    double mouseY() const { return mousePosition().y; }
    /// Bounds of this object and its children in the space of `target` (null: own local space).
    Rectangle getBounds(const DisplayObject* target) const;
    Rectangle getRect(const DisplayObject* target) const { return getBounds(target); }
    /// A point in stage coordinates against the bounds, or against the drawn shape.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    bool hitTestObject(const DisplayObject& other) const;

    /// Bounds of this object as drawn through m (m maps local space).
    virtual Rectangle boundsThrough(const Matrix& m) const;
    /// Bounds of the object's own drawing, without children, in local space.
    virtual Rectangle ownBounds() const { return {}; }
    /// Draws the object's own content (not its children) through m.
    virtual void renderOwn(detail::Renderer&, const Matrix&, double /*alpha*/) const {}
    /// Whether drawing the object (children and mask included) reads the
    /// pixels of `bitmap`.
    virtual bool readsBitmap(const BitmapData& bitmap) const;
    /// Whether the object's own drawing (renderOwn) reads the pixels of
    /// `bitmap`; a container asks it of itself and of each object below.
    virtual bool ownDrawingReads(const BitmapData& /*bitmap*/) const { return false; }
    /// Whether the own drawing covers the local point.
    virtual bool hitOwn(double lx, double ly) const;
    virtual bool isInteractive() const { return false; }
    virtual DisplayObjectContainer* asContainer() { return nullptr; }
    virtual const DisplayObjectContainer* asContainer() const { return nullptr; }
    /// True while some object uses this one as its mask.
    bool isMask() const { return maskUsers_ > 0; }

    /// By name, the display properties (x, y, scaleX, scaleY, rotation,
    /// alpha, visible, name, width, height, blendMode as its code, parent,
    /// and for interactive objects and containers mouseEnabled, mouseChildren,
    /// numChildren) after the members of the class tables.
    runtime::Dynamic getFieldByName(std::string_view name) override;
    runtime::Dynamic setFieldByName(std::string_view name, const runtime::Dynamic& value) override;

protected:
    std::vector<std::shared_ptr<EventDispatcher>> propagationPath() override;

private:
    friend class DisplayObjectContainer;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    bool visible_ = true, cacheAsBitmap_ = false;
    std::string name_;
    BlendMode blend_ = BlendMode::NORMAL;
    std::vector<std::shared_ptr<BitmapFilter>> filters_;
    std::optional<Rectangle> scrollRect_;
    std::shared_ptr<DisplayObject> mask_;
    int maskUsers_ = 0;
    ColorTransform ct_;
    DisplayObjectContainer* parent_ = nullptr;
};

}  // namespace platform
