#pragma once

#include <climits>

#include "platform/display/InteractiveObject.h"

namespace platform {

/// A display object with an ordered list of children, bottom first.
/// Index errors throw RangeError; a foreign child throws ArgumentError.
class DisplayObjectContainer : public InteractiveObject {
public:
    ~DisplayObjectContainer() override;

    int numChildren() const { return static_cast<int>(children_.size()); }
    /// Adds on top; a child of another container moves here. Dispatches
    /// "added" and, when this is on the stage, "addedToStage" before returning.
    std::shared_ptr<DisplayObject> addChild(const std::shared_ptr<DisplayObject>& child);
    /// Index 0 .. numChildren; anything else throws RangeError.
    std::shared_ptr<DisplayObject> addChildAt(const std::shared_ptr<DisplayObject>& child, int index);
    std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child);
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    /// Removes the children from beginIndex to endIndex inclusive (default: all).
    void removeChildren(int beginIndex = 0, int endIndex = INT_MAX);
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const std::shared_ptr<DisplayObject>& child, int index);
    void swapChildren(const std::shared_ptr<DisplayObject>& a, const std::shared_ptr<DisplayObject>& b);
    void swapChildrenAt(int a, int b);
    /// True for this object and every descendant.
    bool contains(const DisplayObject* obj) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }
    bool tabChildren() const { return tabChildren_; }
    void setTabChildren(bool v) { tabChildren_ = v; }

    Rectangle boundsThrough(const Matrix& m) const override;
    bool readsBitmap(const BitmapData& bitmap) const override;
    DisplayObjectContainer* asContainer() override { return this; }
    const DisplayObjectContainer* asContainer() const override { return this; }

private:
    void insert(const std::shared_ptr<DisplayObject>& child, int index);
    std::shared_ptr<DisplayObject> detach(int index);
    std::vector<std::shared_ptr<DisplayObject>> children_;
    bool mouseChildren_ = true, tabChildren_ = true;
};

}  // namespace platform
