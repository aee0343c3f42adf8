#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace platform {
class BitmapData;
class DisplayObjectContainer;
}  // namespace platform
namespace com::corvex::graphics {
class BitmapWrapper;
}
namespace com::corvex::models {
class Font;
}

namespace game::ui {

class Menu;
class TextInputField;

/// The one widget of the interface toolkit: a rectangle that draws itself
/// into its own bitmap and shows it on a layer, the HUD or inside its parent's
/// picture. Panels, labels, buttons, text inputs, menu bars, submenu boxes and
/// menu items are all elements; which one an element is follows from its
/// fields (a menu, a text field, clickability).
///
/// Elements are made, found by name, shown, hidden and fed with input by the
/// static facade InterfaceManager, which keeps every element in its registry
/// and the shown ones in its showing list. An element holds its children,
/// its menu, its text field, its bitmap and its sprite; its parent is held
/// weakly, and the callbacks the toolkit installs itself (a text field's
/// activation, a menu entry's opening, a panel's closing) hold the element
/// weakly too.
///
/// Positions are logical pixels: (`sx`, `sy`) is the element's place inside
/// its parent's picture (or on its layer), so its screen position is the sum
/// of the offsets up the parent chain. A width or height of -p is p per cent
/// of the screen, resolved at each render. The bitmap is drawn at the engine's
/// asset scale: logical pixels times Engine::SCALE (at scale 1, one to one).
///
/// The class lives in the files of game/ui/element/: Model.cpp (creation,
/// positions, the text field's owner side), Render.cpp (drawing, showing and
/// hiding), Input.cpp (hover, press, click and keyboard focus), Menus.cpp
/// (menu paths and the building of menu entries) and Table.cpp.
class InterfaceElement : public runtime::Object {
    RUNTIME_CLASS(InterfaceElement, runtime::Object)

    using ElementPtr = std::shared_ptr<InterfaceElement>;
    using BitmapPtr = std::shared_ptr<platform::BitmapData>;
    using FontPtr = std::shared_ptr<com::corvex::models::Font>;
    using Callback = std::function<void()>;

    static inline std::int32_t JUSTIFY_LEFT = 0;
    static inline std::int32_t JUSTIFY_CENTER = 1;
    static inline std::int32_t JUSTIFY_RIGHT = 2;
    static inline std::int32_t JUSTIFY_FULL = 3;
    static inline std::int32_t JUSTIFY_TOP = 0;
    static inline std::int32_t JUSTIFY_MIDDLE = 1;
    static inline std::int32_t JUSTIFY_BOTTOM = 2;
    static inline std::int32_t JUSTIFY_VERTFILL = 3;

    // Identity and tree.
    std::string id;
    std::weak_ptr<InterfaceElement> parent;
    std::vector<ElementPtr> children;
    /// Set by kill: the element is leaving for good and is never shown again.
    bool is_deleting = false;
    /// The layer of a top-level element; -1 is the engine's HUD layer.
    std::int32_t layerID = 0;

    // Position and size.
    std::int32_t sx = 0, sy = 0;
    std::int32_t lx = 0, ly = 0;
    std::int32_t width = 32, height = 32;
    std::int32_t margin_top = 4, margin_bottom = 4, margin_left = 4, margin_right = 4;
    std::int32_t margin_title = 4;
    std::shared_ptr<Menu> menu;
    /// The size the last render resolved, logical pixels.
    std::int32_t rwidth = 0, rheight = 0;
    BitmapPtr image;
    std::shared_ptr<com::corvex::graphics::BitmapWrapper> imageInstance;

    // Look.
    bool draw_background = true;
    std::int32_t background_color = 0x263248;
    double background_alpha = 1.0;
    BitmapPtr background_image;
    bool draw_border = true;
    std::int32_t border_color = 0x7E97A2;
    std::int32_t border_stroke = 1;
    double border_alpha = 1.0;
    bool draw_mouseover = false;
    std::int32_t mouseover_color = 0x070D19;
    double mouseover_alpha = 1.0;
    bool draw_mousedown = false;
    std::int32_t mousedown_color = 0xFFE0E0;
    double mousedown_alpha = 1.0;
    std::int32_t inputactive_color = 0xFFE0E0;
    double inputactive_alpha = 1.0;

    // Input.
    bool can_click = false;
    bool mouse_is_over = false;
    bool mouse_is_down = false;
    Callback on_click;
    Callback on_not_click;
    Callback internal_on_click;
    bool was_clicked = false;
    bool close_not_click = false;
    bool hide_not_click = false;
    bool keyboardScroll = false;
    bool keyboardScroll2D = false;
    std::int32_t ks_row_dim = 0, ks_col_dim = 0;
    std::int32_t ks_row = 0, ks_col = 0;

    // Texts.
    std::string title;
    FontPtr title_font;
    std::int32_t title_justify = 1;
    std::int32_t title_vjustify = 0;
    std::string body;
    FontPtr body_font;
    std::int32_t body_justify = 1;
    std::int32_t body_vjustify = 0;
    std::int32_t line_spacing = 0;

    // Menus.
    bool horizontal = false;
    /// The layout cursor while the menu entries are built.
    std::int32_t x = 0, y = 0;
    bool opens_menu = false;

    std::shared_ptr<TextInputField> tif;
    std::int32_t cursorColor = 0xFFFFFF;
    runtime::Dynamic bdata;

    /// The fields at their defaults, at (x, y); see create.
    InterfaceElement(const std::string& id, std::int32_t x, std::int32_t y, const ElementPtr& parent);
    /// A new element, appended to its parent's children when it has a parent.
    static ElementPtr create(const std::string& id, std::int32_t x, std::int32_t y, const ElementPtr& parent);

    // Tree and position.
    void addChild(const ElementPtr& child);
    void attachToLayer(std::int32_t layerID);
    /// Moves the element to (x, y) in its parent's picture; its descendants
    /// keep their places inside it and so move with it. The sprite moves at
    /// the next show.
    void setPosition(std::int32_t x, std::int32_t y);
    void moveBy(std::int32_t dx, std::int32_t dy);
    /// Adds (dx, dy) to the display offsets of the element and its subtree.
    void moveChild(std::int32_t dx, std::int32_t dy);
    /// The position on the screen: the offsets summed up the parent chain.
    std::int32_t screenX() const;
    std::int32_t screenY() const;
    /// The text field's content, or null without a text field.
    runtime::Dynamic getValue() const;
    runtime::Dynamic getbdata() const { return bdata; }
    void setbdata(const runtime::Dynamic& value) { bdata = value; }
    /// A text field with the start text and kind; the element's click turns
    /// it on, every other click off.
    void makeTextInputField(const runtime::NullableText& initialText, std::optional<std::int32_t> kind);
    void updateTIFStart(const runtime::NullableText& text);
    /// Marks the element and its subtree as leaving, takes every sprite of the
    /// subtree off the screen and the subtree off the showing list.
    void kill();
    void addBitmapData(const runtime::Dynamic& bitmap);
    void shout();

    // Drawing and display.
    void render();
    void renderInit();
    void renderBackground();
    void renderTitle();
    void renderBodyText();
    void renderTIF();
    void renderNormal();
    /// Puts the current bitmap on the screen (a new sprite, or the sprite the
    /// element has, placed again where it belongs). A killed element is never
    /// shown again.
    void show();
    void hide();
    void fillRectangle(double x, double y, double w, double h, std::int32_t colour, double alpha);
    void drawRectangle(double x, double y, double w, double h, std::int32_t colour, double alpha, double stroke);
    void drawLine(double x1, double y1, double x2, double y2, std::int32_t colour, double alpha, double stroke);

    // Input and focus.
    void setMouseHover(bool on);
    void setMouseDown(bool down);
    void doMouseReleased(bool inside);
    void doMouseNotClicked();
    void activateTIF();
    void deactivateTIF();
    void ksFocusInit();
    void focusFirstChild();
    void focusLastChild();
    void focusNextChild();
    void focusPrevChild();
    void focusUpChild();
    void focusDownChild();
    void focusLeftChild();
    void focusRightChild();
    bool focusRowColChild(std::int32_t row, std::int32_t col);

    // Menus.
    void addMenu();
    void addItemToMenu(const std::string& path, const std::string& text);
    void addItemAndFunctionToMenu(const std::string& path, const std::string& text, const Callback& function);
    void addSubmenuToMenu(const std::string& path, const std::string& text);
    /// The menu reached from the element's menu through the submenus of
    /// these item ids; null when one does not lead on.
    std::shared_ptr<Menu> getMenu(const std::vector<std::string>& ids) const;
    std::int32_t menuItemWidth(const std::string& text) const;
    std::int32_t menuItemHeight() const;
    void renderMenu();
    /// Builds an element for each menu entry (and a hidden box for each
    /// submenu). Built again, the entries it made before are reused; an
    /// entry whose name another element has, or a second entry of one id, is
    /// left out with a warning.
    void renderMenuChildren();
    void openMenu();
    void closeSubmenus();
    void closeChildren();
    void deepClose();
    void hideNotClicked();

    /// How many entries of the showing list are this element (kept by
    /// InterfaceManager).
    std::int32_t showingEntries = 0;

private:
    /// The container the sprite belongs in: the parent's sprite, or the
    /// layer of a top-level element; null when there is none (yet).
    platform::DisplayObjectContainer* displayContainer(bool warn) const;
    /// A callback that calls one operation of this element while it lives.
    Callback bound(void (InterfaceElement::*operation)());
    void renderMenuChildrenAt(int depth);
};

}  // namespace game::ui
