// The reader of actor templates (meta actors).

#include <memory>
#include <string>

#include "game/facade/BrenicIsometric.h"
#include "game/map/MetaActor.h"
#include "game/resources/ReaderSupport.h"
#include "game/resources/ResourceHandler.h"
#include "game/resources/XmlElement.h"
#include "runtime/Trace.h"

namespace game::resources {

namespace {

using detail::report;

using detail::in;

// Turns one template element into a meta actor held in the metaActors registry, then hangs a node
// on it for each "text" child. An element lacking its template or name is reported and leaves no
// trace. Past that check the name goes to latestAssets and the actor is registered or updated
// before the children are read, so a child that ends the reading leaves the actor in place with
// the nodes added so far. The suffix test below, which is case-sensitive, picks out the node
// values that must name a loaded image.
bool endsWithPng(const std::string& s) { return s.size() >= 4 && s.compare(s.size() - 4, 4, ".png") == 0; }

}  // namespace

void ResourceHandler::readMetaActor(const std::string& file, const std::string& kind,
                                    const std::shared_ptr<XmlElement>& x) {
    if (!x) return;
    auto templateName = x->att("template");
    if (!templateName) return report("RH10", in(file) + "template not found for \"" + x->name() + "\".");
    auto name = x->att("name");
    if (!name) return report("RH11", in(file) + "name not found for \"" + x->name() + "\".");

    latestAssets->push_back(runtime::Dynamic(*name));
    // A name already registered is updated in place, so shared pointers held elsewhere keep seeing
    // the same actor.
    std::shared_ptr<map::MetaActor> actor = getMetaActor(*name);
    if (actor) {
        RUNTIME_TRACE("Overwriting named resource: " + *name);
        actor->templateName = *templateName;
        actor->type = kind;
    } else {
        actor = std::make_shared<map::MetaActor>(kind, *templateName, *name);
        metaActors.push_back(actor);
    }
    // Behaviors and event are written only when the attribute is present; an overwritten actor
    // otherwise keeps its earlier ones.
    if (auto behaviors = x->att("behaviors")) actor->behaviors = detail::splitAtCommas(*behaviors);
    if (auto event = x->att("event")) actor->event = *event;

    for (const auto& child : x->elements()) {
        if (child->name() != "text") {
            return report("RH69", in(file) + "no such element as \"" + child->name() + "\" for meta actor \"" +
                                      *name + "\".");
        }
        auto behavior = child->att("behavior");
        // A missing behavior or attribute is reported but not fatal: "none" stands in and the node
        // is still added.
        if (!behavior) {
            report("RH12", in(file) + "node \"" + child->name() + "\" has no behavior declaration.");
            behavior = "none";
        }
        auto attribute = child->att("attribute");
        if (!attribute) {
            report("RH13", in(file) + "node \"" + child->name() + "\" has no attribute declaration.");
            attribute = "none";
        }
        // A node must hold one text; an empty one or one with elements
        // inside is refused and ends this asset, like a foreign child.
        auto value = child->innerData();
        if (!value) {
            return report("RH0F", in(file) + "node \"" + child->name() + "\" of meta actor \"" + *name +
                                      "\" holds no text.");
        }
        // An unloaded image costs only the value: the node is added with empty text, and reading
        // goes on with the next child.
        if (endsWithPng(*value) && !getImageResource(*value)) {
            report("RH14", in(file) + "reference to an image not loaded: " + *value);
            value = std::string();
        }
        actor->addNode(behavior, attribute, "text", value);
    }
}

}  // namespace game::resources
