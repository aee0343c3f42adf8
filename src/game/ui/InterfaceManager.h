#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/InterfaceElement.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace platform {
class KeyboardEvent;
}

namespace game::ui {

/// The static facade through which the editors and the boot console build and
/// drive their interfaces: elements are made under names and every later
/// operation names them again. It keeps the registry of every element (in
/// creation order; names are unique in it) and the showing list (the shown
/// elements in the order shown; one element may stand in it more than once).
///
/// A name that no element has gives one "WARNING: " trace line and the
/// operation's neutral result; every toolkit failure is such a line.
///
/// Input: `initialize` hooks five handlers into the engine's listener lists.
/// A pass that runs callers' functions (release, keys) walks the showing list
/// as it stood when the pass began; an entry that a function run during the
/// pass has hidden or deleted is passed over, and one it has shown waits for
/// the next pass. The hit test takes the last shown element whose box (edges
/// included) holds the pointer.
///
/// The class lives in the files of game/ui/manager/: Registry.cpp (lists,
/// lookups, creation), Dispatch.cpp (input and its setters), Display.cpp
/// (showing, hiding, deleting, getters and setters), Menus.cpp (menus, text
/// fields, the library reader and the graph widget handed on) and Table.cpp.
class InterfaceManager : public runtime::Object {
    RUNTIME_CLASS(InterfaceManager, runtime::Object)
    InterfaceManager() = delete;

    using ElementPtr = InterfaceElement::ElementPtr;
    using Elements = std::vector<ElementPtr>;
    using Callback = InterfaceElement::Callback;
    using BitmapPtr = InterfaceElement::BitmapPtr;
    using FontPtr = InterfaceElement::FontPtr;

    static inline Elements interfaceElements;
    static inline bool mouseEnabled = false;
    static inline std::string last_ie_clicked;

    /// The showing list. By name it reads as a list; writing it by name
    /// replaces it (the entries' counts follow).
    static const Elements& activeElements() { return active_; }
    static Elements get_activeInterfaceElements() { return active_; }
    static void set_activeInterfaceElements(const Elements& list);

    // Lookups (no warning).
    static ElementPtr getInterfaceByName(const std::string& name);
    static ElementPtr getShowingInterfaceByName(const std::string& name);
    static bool isInterfaceByName(const std::string& name);
    static bool showingInterfaceByName(const std::string& name);

    // Creation: a taken name (or a missing parent) is refused.
    static std::string createInterfaceElement(std::int32_t x, std::int32_t y, std::int32_t layerID,
                                              std::int32_t unused);
    static ElementPtr createInterfaceElementWithName(std::int32_t x, std::int32_t y, const std::string& name,
                                                     std::int32_t layerID, std::int32_t unused);
    static std::string createChildInterfaceElement(std::int32_t x, std::int32_t y, const std::string& parentName,
                                                   std::int32_t unused);
    static ElementPtr createChildInterfaceElementWithName(std::int32_t x, std::int32_t y, const std::string& name,
                                                          const std::string& parentName, std::int32_t unused);
    static std::string getLastClicked() { return last_ie_clicked; }

    // Input.
    static void initialize(bool flag);
    static void processMouseMotion();
    static void processMousePress();
    static void processMouseRelease();
    /// The element a click at the pointer's place would hit: the last shown
    /// one whose box holds it; null over none.
    static ElementPtr elementUnderPointer();
    static void processKeyboard(const std::shared_ptr<platform::KeyboardEvent>& event);
    static void processKeyboard2(const std::shared_ptr<platform::KeyboardEvent>& event);
    static void setClick(const std::string& name, bool on);
    static void setMouseFunction(const std::string& name, const Callback& function);
    static void setMouseNotFunction(const std::string& name, const Callback& function);
    static void setKeyboardScrollable(const std::string& name, bool on);
    static void setKeyboardScrollable2D(const std::string& name, bool on);
    static void setCloseNotClick(const std::string& name, bool on);
    static void setHideNotClick(const std::string& name, bool on);
    /// 0 to 5: the left, right, top, bottom and title margins and the line
    /// spacing; 6: the border stroke (and the border drawn while it is 1 or
    /// more). The value is cut toward zero.
    static void setParameter(std::int32_t code, const std::string& name, double value);
    /// 0 to 3: the grid row, column, row count and column count.
    static void setKBParameter(std::int32_t code, const std::string& name, double value);
    static void focusElement(const std::string& name);
    static void hideNotClicked(const ElementPtr& element, bool withChildren);

    // Display.
    static void showElement(const std::string& name, bool withChildren);
    static void showElement2(const ElementPtr& element, bool withChildren);
    static void hideElement(const std::string& name, bool withChildren);
    static void hideElement2(const ElementPtr& element, bool withChildren);
    /// The element and its descendants, parents first.
    static void showChildren(const ElementPtr& element);
    /// The element and its descendants, children first.
    static void hideChildren(const ElementPtr& element);
    /// Takes the element and its descendants out of the registry only.
    static void removeChildren(const ElementPtr& element);
    static void renderElement(const std::string& name);
    /// Draws the element again and, while it is shown, shows the new picture
    /// in the place of the old one, before and behind what it was.
    static void redrawElement(const std::string& name);
    /// Takes the element and its subtree out of the registry and off the
    /// screen and the showing list for good.
    static void deleteInterfaceByName(const std::string& name);
    static void clearElements();

    // Getters.
    static std::int32_t getAbsoluteX(const std::string& name);
    static std::int32_t getAbsoluteY(const std::string& name);
    static std::int32_t getLocalX(const std::string& name);
    static std::int32_t getLocalY(const std::string& name);
    static std::int32_t getSizeWidth(const std::string& name);
    static std::int32_t getSizeHeight(const std::string& name);
    static runtime::Dynamic getValue(const std::string& name);
    static runtime::Dynamic getbdata(const std::string& name);
    static std::shared_ptr<com::corvex::graphics::BitmapWrapper> getBitmapWrapper(const std::string& name);

    // Setters: one field each, nothing drawn.
    static void setColorBackground(const std::string& name, std::int32_t colour);
    static void setAlphaBackground(const std::string& name, double alpha);
    static void setColorBorder(const std::string& name, std::int32_t colour);
    static void setAlphaBorder(const std::string& name, double alpha);
    static void setColorMouseover(const std::string& name, std::int32_t colour);
    static void setAlphaMouseover(const std::string& name, double alpha);
    static void setColorMousedown(const std::string& name, std::int32_t colour);
    static void setAlphaMousedown(const std::string& name, double alpha);
    static void setColorInputActive(const std::string& name, std::int32_t colour);
    static void setAlphaInputActive(const std::string& name, double alpha);
    static void setBackgroundImage(const std::string& name, const BitmapPtr& image);
    static void setTitleFont(const std::string& name, const FontPtr& font);
    static void setBodyFont(const std::string& name, const FontPtr& font);
    static void setTitleText(const std::string& name, const std::string& text);
    static void setBodyText(const std::string& name, const std::string& text);
    static void setTitleJustifyH(const std::string& name, std::int32_t code);
    static void setTitleJustifyV(const std::string& name, std::int32_t code);
    static void setBodyJustifyH(const std::string& name, std::int32_t code);
    static void setBodyJustifyV(const std::string& name, std::int32_t code);
    static void setSizeWidth(const std::string& name, std::int32_t pixels);
    /// Stores -p: p per cent of the screen width.
    static void setSizeWidthP(const std::string& name, std::int32_t percent);
    static void setSizeHeight(const std::string& name, std::int32_t pixels);
    static void setSizeHeightP(const std::string& name, std::int32_t percent);
    static void setbdata(const std::string& name, const runtime::Dynamic& value);
    static void setPosition(const std::string& name, std::int32_t x, std::int32_t y);
    static void setPositionX(const std::string& name, std::int32_t x);
    static void setPositionY(const std::string& name, std::int32_t y);

    // Menus.
    static void makeMenu(const std::string& name);
    static void addItemToMenu(const std::string& name, const std::string& path, const std::string& text,
                              const Callback& function);
    static void addItemToMenu2(const std::string& name, const std::string& path, const std::string& text);
    static void addSubmenuToMenu(const std::string& name, const std::string& path, const std::string& text);
    /// Hides the entries of every shown submenu box.
    static void closeSubmenus();

    // Text input fields.
    static void makeTextInputField(const std::string& name, const runtime::NullableText& text,
                                   std::optional<std::int32_t> kind);
    static void updateTIFStart(const std::string& name, const runtime::NullableText& text);

    // The style library (handed on to InterfaceReader).
    static void readLibrary(const std::string& fileName);
    static void clearLibrary();
    static void configureFromName(const std::string& name, const std::string& styleId);

    // The graph widget (handed on to InterfaceMGraph).
    static BitmapPtr renderMGraph();
    static void set_img_width(std::int32_t v);
    static void set_img_height(std::int32_t v);
    static void set_back_color(std::int32_t v);
    static void set_axes_color(std::int32_t v);
    static void set_grid_color(std::int32_t v);
    static void set_bord_color(std::int32_t v);
    static void set_plot_color(std::int32_t v);
    static void set_plt2_color(std::int32_t v);
    static void set_obar_color(std::int32_t v);
    static void set_bord_stroke(std::int32_t v);
    static void set_axes_stroke(std::int32_t v);
    static void set_grid_stroke(std::int32_t v);
    static void set_plot_stroke(std::int32_t v);
    static void set_obar_stroke(std::int32_t v);
    static void set_obar(double v);
    static void set_x_min(double v);
    static void set_y_min(double v);
    static void set_x_max(double v);
    static void set_y_max(double v);
    static void set_x_spacing(double v);
    static void set_y_spacing(double v);
    static void set_a(double v);
    static void set_b(double v);
    static void set_c(double v);
    static void set_d(double v);
    static void set_e(double v);
    static void set_f(double v);

    // The showing list's upkeep, for the element class.
    static void appendShowing(const ElementPtr& element);
    /// Takes out the first entry that is the element.
    static void removeShowing(const InterfaceElement* element);
    /// Takes out every entry that is the element.
    static void removeAllShowing(const InterfaceElement* element);

    /// The element of that name, or null after the missing-name warning.
    static ElementPtr lookup(const std::string& name);

    static void resetStatics();

private:
    static inline Elements active_;
};

}  // namespace game::ui
