/*
 * Draws a menu bar and opens drop-downs from a registry of rows that the add blocks fill. init()
 * creates the lists and may trigger the building of the bar, which has to exist before main
 * options are added, as they are its children and advance the shared cursor _NextX. A click on an
 * option or a drop-down entry leads to _customBlock_open_menu_item, which finds the row by name
 * and either sends an item's event or builds a drop-down whose entries call the same method. Names
 * of opened drop-downs collect in _Elements, from which _customEvent_CloseAllMenus hides and
 * deletes them.
 */
#include "scripts/editor/Design_715_715_UIMenuHelper.h"

#include <algorithm>

#include "com/corvex/Engine.h"
#include "com/corvex/models/Font.h"
#include "game/ui/InterfaceManager.h"
#include "runtime/ClassTable.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"

namespace scripts {

using com::corvex::Engine;
using game::ui::InterfaceManager;
using IM = InterfaceManager;
using runtime::Dynamic;
using runtime::List;
using support::wholeOf;

namespace {

/// The slots of a registry row.
constexpr std::size_t ITEM_NAME = 0, ITEM_KIND = 1, ITEM_BAR_OR_EVENT = 2, ITEM_PARENT_OR_RECEIVER = 3;
constexpr std::int32_t MENU = 0, ITEM = 1;

// A null or too short row reads as empty text, so callers can compare slots without checking the
// row's size first.
std::string slotText(const runtime::ListPtr& row, std::size_t slot) {
    return row && slot < row->size() ? (*row)[slot].toText() : std::string();
}

}  // namespace

Design_715_715_UIMenuHelper::Design_715_715_UIMenuHelper(std::int32_t, Dynamic) {
    nameMap = support::names({UI_MENU_HELPER_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_715_715_UIMenuHelper::init() {
    // The add blocks push into the registry without a null check, so both lists must exist before
    // the event below can lead to an option being added. Running init() again starts with an empty
    // registry.
    _Elements = std::make_shared<List>();
    _SubmenuRegistry = std::make_shared<List>();
    if (_AutoInitialize) say("_customEvent_Initialize");
}

// Goes through the scene by the behaviour name in SELF instead of calling the method, so the event
// strings used here have to match the method names exactly.
void Design_715_715_UIMenuHelper::say(const std::string& event) { sayToScene(SELF, event, nullptr); }

double Design_715_715_UIMenuHelper::textWidth(const std::string& text) const {
    // The font is measured at the engine's scale; dividing takes that out again. At a scale of 2,
    // a measured width of 60 counts as 30.
    return support::textWidth(_MenuFont, text) / Engine::SCALE;
}

double Design_715_715_UIMenuHelper::fontHeight() const { return support::lineHeight(_MenuFont) / Engine::SCALE; }

void Design_715_715_UIMenuHelper::_customEvent_Initialize() {
    IM::initialize(true);
    // Settled before the first use, because the options added later name this element as their
    // parent.
    if (_MenuName.empty()) _MenuName = "menu";
    IM::createInterfaceElementWithName(0, 0, _MenuName, -1, 0);
    IM::setTitleFont(_MenuName, _MenuFont);
    IM::setBodyFont(_MenuName, _MenuFont);
    IM::setParameter(6, _MenuName, _BorderSize);
    IM::setSizeWidth(_MenuName, getScreenWidth());
    // One text line and two spare pixels. The main options compute the same height, so they fill
    // the bar exactly.
    IM::setSizeHeight(_MenuName, wholeOf(fontHeight() + 2));
    IM::setTitleJustifyH(_MenuName, 0);
    IM::setTitleJustifyV(_MenuName, 1);
    IM::setColorBackground(_MenuName, _BackgroundColor);
    IM::setColorBorder(_MenuName, _BorderColor);
    IM::setColorMouseover(_MenuName, _MouseoverColor);
    IM::setColorMousedown(_MenuName, _MousedownColor);
    IM::setParameter(0, _MenuName, 2);
    IM::renderElement(_MenuName);
    // Shown at once: a bar only drawn would never reach the screen or the mouse.
    IM::showElement(_MenuName, false);
    // The first option starts two pixels in. Running this event again returns the cursor to the
    // start but leaves the registry as it is.
    _NextX = 2;
}

// The name serves as element name, caption and registry key at once, so it has to be unique among
// the interface elements. With the cursor at 2 and a text 30 wide, the option covers 2 to 36 and
// the cursor moves to 40, which leaves a gap of 4 before the next one.
void Design_715_715_UIMenuHelper::_customBlock_add_main_option(const std::string& name) {
    IM::createChildInterfaceElementWithName(wholeOf(_NextX), 0, name, _MenuName, 0);
    const double w = textWidth(name);
    _NextX += w + 8;
    IM::setTitleFont(name, _MenuFont);
    IM::setBodyFont(name, _MenuFont);
    IM::setParameter(6, name, 0);
    IM::setSizeWidth(name, wholeOf(w + 4));
    IM::setSizeHeight(name, wholeOf(fontHeight() + 2));
    IM::setTitleJustifyH(name, 1);
    IM::setTitleJustifyV(name, 1);
    IM::setTitleText(name, name);
    IM::setColorBackground(name, _BackgroundColor);
    IM::setColorMouseover(name, _MouseoverColor);
    IM::setColorMousedown(name, _MousedownColor);
    IM::setClick(name, true);
    // The toolkit keeps the click function, perhaps longer than this behaviour lives. A weak
    // pointer neither prolongs that life nor dangles: once the behaviour is gone, a click does
    // nothing.
    std::weak_ptr<runtime::Object> self = weak_from_this();
    IM::setMouseFunction(name, [self, name] {
        if (auto b = std::static_pointer_cast<Design_715_715_UIMenuHelper>(self.lock()))
            b->_customBlock_open_menu_item(name);
    });
    IM::renderElement(name);
    // The bar was shown before this option existed, so the option has to be shown by itself; while
    // the bar is hidden it is merely drawn.
    if (IM::showingInterfaceByName(_MenuName)) IM::showElement(name, false);
    _SubmenuItem = std::make_shared<List>(List{Dynamic(name), Dynamic(MENU), Dynamic(true), Dynamic(_MenuName)});
    _SubmenuRegistry->push_back(Dynamic(_SubmenuItem));
}

void Design_715_715_UIMenuHelper::_customBlock_add_menu_item(const std::string& name, const std::string&,
                                                             const std::string& event, const std::string& behavior) {
    // Records a row and draws nothing; the registry is read when a menu is opened.
    _SubmenuItem = std::make_shared<List>(List{Dynamic(name), Dynamic(ITEM), Dynamic(event), Dynamic(behavior)});
    _SubmenuRegistry->push_back(Dynamic(_SubmenuItem));
}

// The cursor keeps its fraction and is cut only when an option is placed, so rounding does not add
// up along the bar.
void Design_715_715_UIMenuHelper::_customBlock_add_space(double width) { _NextX += width; }

void Design_715_715_UIMenuHelper::_customBlock_add_submenu_item(const std::string& name, const std::string& parent) {
    // The false in the third slot marks a menu that is not on the bar. An open drop-down does not
    // gain the new entry; it appears when the parent's drop-down is next built.
    _SubmenuItem = std::make_shared<List>(List{Dynamic(name), Dynamic(MENU), Dynamic(false), Dynamic(parent)});
    _SubmenuRegistry->push_back(Dynamic(_SubmenuItem));
}

void Design_715_715_UIMenuHelper::_customBlock_open_menu_item(const std::string& name) {
    _SubmenuItem = nullptr;
    // A copy, so that this walk and the one that collects the entries see the same rows even if a
    // handler of the events sent in between adds some.
    const List rows = _SubmenuRegistry ? *_SubmenuRegistry : List{};
    // The loop does not stop at a match, so among rows of the same name the last one added wins.
    for (const auto& r : rows)
        if (r.isList() && slotText(r.list(), ITEM_NAME) == name) _SubmenuItem = r.list();
    if (!_SubmenuItem) {
        RUNTIME_TRACE(name + " not found in menu.");
        say("_customEvent_CloseAllMenus");
        return;
    }
    // Held locally because _SubmenuItem is shared with the add blocks, and a handler run by the
    // events below may replace it.
    const auto row = _SubmenuItem;
    if (row->size() > ITEM_KIND && (*row)[ITEM_KIND].toInt() == ITEM) {
        // The closing is sent ahead of the item's own event. An event slot holding "Save" is sent
        // as "_customEvent_Save".
        say("_customEvent_CloseAllMenus");
        sayToScene(slotText(row, ITEM_PARENT_OR_RECEIVER), "_customEvent_" + slotText(row, ITEM_BAR_OR_EVENT), nullptr);
        return;
    }
    const double sw = getScreenWidth(), W = _SubmenuWidth;
    const double absX = IM::getAbsoluteX(name), absY = IM::getAbsoluteY(name);
    if (row->size() > ITEM_BAR_OR_EVENT && (*row)[ITEM_BAR_OR_EVENT].toBool()) {
        // Keeps the drop-down inside the right edge: on a screen 640 wide with a menu width of
        // 120, an option at 600 opens its menu at 520. The bar starts at y 0, so its height is the
        // y just below it.
        _x = std::min(sw - W, absX);
        _y = IM::getSizeHeight(_MenuName);
    } else {
        _x = absX + 2 * W < sw ? absX + W : absX - W;
        _y = absY;
    }
    // The open menu's drop-down: one line per row registered under it. It is
    // what the menus' closing deletes, so that the bar keeps its options.
    say("_customEvent_CloseAllMenus");
    // The suffix keeps this element apart from the bar option, which already goes by the plain
    // name.
    const std::string dropDown = name + ".dropdown";
    std::vector<std::string> entries;
    for (const auto& r : rows)
        if (r.isList() && slotText(r.list(), ITEM_PARENT_OR_RECEIVER) == name) entries.push_back(slotText(r.list(), ITEM_NAME));
    const double lineHeight = fontHeight() + 2;
    IM::createInterfaceElementWithName(wholeOf(_x), wholeOf(_y), dropDown, -1, 0);
    IM::setSizeWidth(dropDown, wholeOf(W));
    // The product is cut, not a sum of cut heights, so lines do not drift. At a line height of
    // 14.5, three entries start at 0, 14 and 29 in a box 43 high.
    IM::setSizeHeight(dropDown, wholeOf(lineHeight * double(entries.size())));
    IM::setParameter(6, dropDown, 0);
    IM::renderElement(dropDown);
    std::weak_ptr<runtime::Object> self = weak_from_this();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Numbered by position, so two rows of the same name still get separate elements.
        const std::string entry = dropDown + "." + std::to_string(i);
        IM::createChildInterfaceElementWithName(0, wholeOf(lineHeight * double(i)), entry, dropDown, 0);
        IM::setSizeWidth(entry, wholeOf(W));
        IM::setSizeHeight(entry, wholeOf(lineHeight));
        IM::setTitleFont(entry, _MenuFont);
        IM::setTitleJustifyH(entry, 0);
        IM::setTitleJustifyV(entry, 1);
        IM::setTitleText(entry, entries[i]);
        IM::setParameter(6, entry, 0);
        IM::setColorBackground(entry, _BackgroundColor);
        IM::setColorMouseover(entry, _MouseoverColor);
        IM::setColorMousedown(entry, _MousedownColor);
        IM::setClick(entry, true);
        // The entry's text is copied into the function, since the list of entries is gone by the
        // time of the click.
        IM::setMouseFunction(entry, [self, target = entries[i]] {
            if (auto b = std::static_pointer_cast<Design_715_715_UIMenuHelper>(self.lock()))
                b->_customBlock_open_menu_item(target);
        });
        IM::renderElement(entry);
    }
    IM::showElement(dropDown, true);
    _Elements->push_back(Dynamic(dropDown));
}

void Design_715_715_UIMenuHelper::_customEvent_CloseAllMenus() {
    // The event may arrive before init() has made the list.
    if (!_Elements) return;
    // Walks a copy, so that nothing run by the hiding can change the list under the loop.
    const List names = *_Elements;
    for (const auto& n : names) {
        const std::string name = n.toText();
        if (IM::showingInterfaceByName(name)) IM::hideElement(name, true);
        IM::deleteInterfaceByName(name);
    }
}

RUNTIME_CLASS_TABLE(Design_715_715_UIMenuHelper, "scripts.Design_715_715_UIMenuHelper")
    UI_MENU_HELPER_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_Initialize)
    RUNTIME_METHOD(_customEvent_CloseAllMenus)
    RUNTIME_METHOD(_customBlock_add_main_option)
    RUNTIME_METHOD(_customBlock_add_menu_item)
    RUNTIME_METHOD(_customBlock_add_space)
    RUNTIME_METHOD(_customBlock_add_submenu_item)
    RUNTIME_METHOD(_customBlock_open_menu_item)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_715_715_UIMenuHelper)

}  // namespace scripts
