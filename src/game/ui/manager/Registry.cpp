// The interface manager: its two lists, lookups by name and the creation of
// elements.

#include <algorithm>

#include "game/ui/InterfaceElement.h"
#include "game/ui/InterfaceManager.h"
#include "runtime/Trace.h"

namespace game::ui {

namespace {

void warnMissing(const std::string& name) {
    RUNTIME_TRACE("WARNING: No InterfaceElement by name \"" + name + "\".");
}

void warnTaken(const std::string& name) {
    RUNTIME_TRACE("WARNING: InterfaceElement by name \"" + name + "\" already defined.");
}

// Returns the earliest match in list order and skips null entries. A linear search, so its cost
// grows with the list.
InterfaceManager::ElementPtr first(const InterfaceManager::Elements& list, const std::string& name) {
    for (const auto& e : list)
        if (e && e->id == name) return e;
    return nullptr;
}

}  // namespace

// Keeps the rule that showingEntries equals the number of entries an element has in active_. The
// old counts are zeroed before the new list is counted, so an element in both lists does not keep
// its old total. The list {A, A, B} leaves A at 2 and B at 1.
void InterfaceManager::set_activeInterfaceElements(const Elements& list) {
    for (const auto& e : active_)
        if (e) e->showingEntries = 0;
    active_ = list;
    for (const auto& e : active_)
        if (e) ++e->showingEntries;
}

void InterfaceManager::appendShowing(const ElementPtr& element) {
    if (!element) return;
    active_.push_back(element);
    ++element->showingEntries;
}

// Removes the earliest entry and leaves any further ones of the same element. The count is lowered
// before the erase, which invalidates `it` and may release the last reference.
void InterfaceManager::removeShowing(const InterfaceElement* element) {
    auto it = std::find_if(active_.begin(), active_.end(), [&](const ElementPtr& e) { return e.get() == element; });
    if (it == active_.end()) return;
    --(*it)->showingEntries;
    active_.erase(it);
}

void InterfaceManager::removeAllShowing(const InterfaceElement* element) {
    // The count lets an element that is not showing return without a search of the list.
    if (!element || element->showingEntries <= 0) return;
    // The entries' own pointer: the tail std::remove_if leaves is unspecified.
    auto it = std::find_if(active_.begin(), active_.end(), [&](const ElementPtr& e) { return e.get() == element; });
    if (it == active_.end()) return;
    // Keeps the element alive past the erase, so its count can still be written. It also gives
    // std::remove a value outside the vector, whose entries are moved about during the call.
    const ElementPtr held = *it;
    active_.erase(std::remove(active_.begin(), active_.end(), held), active_.end());
    held->showingEntries = 0;
}

InterfaceManager::ElementPtr InterfaceManager::getInterfaceByName(const std::string& name) {
    return first(interfaceElements, name);
}

InterfaceManager::ElementPtr InterfaceManager::getShowingInterfaceByName(const std::string& name) {
    return first(active_, name);
}

bool InterfaceManager::isInterfaceByName(const std::string& name) { return getInterfaceByName(name) != nullptr; }

bool InterfaceManager::showingInterfaceByName(const std::string& name) {
    return getShowingInterfaceByName(name) != nullptr;
}

// The warning is what sets this apart from getInterfaceByName, which suits callers that expect a
// miss.
InterfaceManager::ElementPtr InterfaceManager::lookup(const std::string& name) {
    ElementPtr e = getInterfaceByName(name);
    if (!e) warnMissing(name);
    return e;
}

// Refuses a name already registered, so lookups by name stay unambiguous. The element is in the
// registry before it is attached to its layer; the last parameter is ignored.
InterfaceManager::ElementPtr InterfaceManager::createInterfaceElementWithName(std::int32_t x, std::int32_t y,
                                                                             const std::string& name,
                                                                             std::int32_t layerID, std::int32_t) {
    if (getInterfaceByName(name)) {
        warnTaken(name);
        return nullptr;
    }
    ElementPtr e = InterfaceElement::create(name, x, y, nullptr);
    interfaceElements.push_back(e);
    e->attachToLayer(layerID);
    return e;
}

std::string InterfaceManager::createInterfaceElement(std::int32_t x, std::int32_t y, std::int32_t layerID,
                                                     std::int32_t unused) {
    // The number is the current registry size: with three elements registered the name is "GUI.3".
    // If that name is taken, the caller gets an empty string.
    const std::string name = "GUI." + std::to_string(interfaceElements.size());
    return createInterfaceElementWithName(x, y, name, layerID, unused) ? name : std::string();
}

InterfaceManager::ElementPtr InterfaceManager::createChildInterfaceElementWithName(std::int32_t x, std::int32_t y,
                                                                                  const std::string& name,
                                                                                  const std::string& parentName,
                                                                                  std::int32_t) {
    // The parent is checked first, so a missing one is reported even when the new name is also
    // taken. No layer is attached here; the parent goes to create instead.
    ElementPtr parent = lookup(parentName);
    if (!parent) return nullptr;
    if (getInterfaceByName(name)) {
        warnTaken(name);
        return nullptr;
    }
    ElementPtr e = InterfaceElement::create(name, x, y, parent);
    interfaceElements.push_back(e);
    return e;
}

std::string InterfaceManager::createChildInterfaceElement(std::int32_t x, std::int32_t y,
                                                          const std::string& parentName, std::int32_t unused) {
    ElementPtr parent = lookup(parentName);
    if (!parent) return "";
    // Built from the parent's id and its number of children: a parent "GUI.3" with two children
    // gives "GUI.3.2".
    const std::string name = "GUI." + parent->id + "." + std::to_string(parent->children.size());
    return createChildInterfaceElementWithName(x, y, name, parentName, unused) ? name : std::string();
}

// Unlike clearElements, this calls hide() on nothing; it drops the registry, zeroes the counts and
// resets the mouse state.
void InterfaceManager::resetStatics() {
    interfaceElements.clear();
    set_activeInterfaceElements({});
    mouseEnabled = false;
    last_ie_clicked.clear();
}

}  // namespace game::ui
