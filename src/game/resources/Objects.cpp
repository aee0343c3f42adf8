// The reader of object templates, their registry and their item cards.

#include <memory>
#include <string>

#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/actor/ActorType.h"
#include "game/actors/Statistic.h"
#include "game/actors/YAStateAnimation.h"
#include "game/actors/YObjectData.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/MetaActor.h"
#include "game/resources/NameIndex.h"
#include "game/resources/ReaderSupport.h"
#include "game/resources/ResourceHandler.h"
#include "game/resources/XmlElement.h"
#include "runtime/Failure.h"

namespace game::resources {

using actors::YObjectData;

namespace {

using detail::report;

using detail::in;

// Builds object data from XML elements, keeps it in the objects list and answers lookups and item
// rows from there. Reading fills a fresh object from the attributes first and the children second,
// and appends it only once each child has been accepted, so a refused element registers nothing.
// Lookups by name go through this index, which is shared by the whole process and catches up with
// the list on each find. When two objects bear one name, the one read first is found.
auto objectIndex = [] {
    auto key = [](const YObjectData& d) -> std::optional<std::string> { return d.name; };
    return detail::NameIndex<YObjectData, decltype(key)>(key);
}();

// Only the exact text "true" counts: "TRUE", "1" and an absent attribute all give false.
bool flag(const std::optional<std::string>& text) { return text && *text == "true"; }

/// The engine actor type of that name in the game data; null when there is
/// none, also when the game data cannot be read.
std::shared_ptr<com::corvex::models::actor::ActorType> engineActorType(const std::string& name) {
    // A failure while reading the game data is folded into null, so the caller handles it like an
    // unknown name and reports the template as not found.
    try {
        return com::corvex::behavior::Script::getActorTypeByName(name);
    } catch (const runtime::Failure&) {
        return nullptr;
    }
}

/// One "animation" child; false after a report, which ends the asset.
bool readAnimation(const std::string& file, YObjectData& data, const XmlElement& x) {
    const std::string forObject = "object \"" + data.name.value_or("null") + "\"";
    // The flag comes from the animdir attribute, which readObject takes before any child; past
    // this test animdir holds a value for the frame loading below.
    if (!data.usesanim) {
        report("RHEH", in(file) + "no animation set for " + forObject + " that isn't flagged usesanim.");
        return false;
    }
    const auto state = x.att("state");
    // The comma operator runs the report and then yields false, which tells readObject to stop.
    if (!state) return report("RHER", in(file) + "no state declared for animation"), false;
    const auto directions = x.att("directions");
    if (!directions) return report("RHES", in(file) + "no directions declared for animation"), false;
    const auto frames = x.att("frames");
    if (!frames) return report("RHET", in(file) + "no frames declared for animation"), false;
    const auto times = x.att("times");
    if (!times) return report("RHEU", in(file) + "no times declared for animation"), false;

    std::vector<std::int32_t> ticks;
    // One tick is kept per comma-separated entry, in order: times "3,5" gives the ticks 3 and 5.
    for (const auto& t : detail::splitAtCommas(*times)) ticks.push_back(detail::integer(t));
    auto animation = actors::YAStateAnimation::create(*state);
    // Keyed by state, so a second animation for the same state replaces the first.
    data.animations[*state] = animation;
    animation->looping = flag(x.att("loops"));
    const std::int32_t count = detail::integer(*frames);
    // Each direction loads its own frames with the same ticks and count: directions "0,2" with
    // frames "4" makes two calls, each with a count of 4.
    for (const auto& d : detail::splitAtCommas(*directions))
        animation->loadFrames(data.animdir, detail::integer(d), ticks, count);
    return true;
}

/// One "statistic" child; false after a report.
bool readStatistic(const std::string& file, YObjectData& data, const XmlElement& x) {
    const std::string forObject = "object \"" + data.name.value_or("null") + "\".";
    const auto name = x.att("name");
    if (!name) return report("RH73", in(file) + "statistic not named in " + forObject), false;
    const auto value = x.att("value");
    if (!value) return report("RH74", in(file) + "statistic value not defined in " + forObject), false;
    // The value stays text here; no number is parsed from it.
    auto statistic = std::make_shared<actors::Statistic>(*name, runtime::Dynamic(*value));
    // Without the attribute the statistic keeps the setting it was constructed with.
    if (const auto hidden = x.att("hidden")) statistic->hidden = flag(hidden);
    data.statistics.push_back(statistic);
    return true;
}

}  // namespace

std::shared_ptr<YObjectData> ResourceHandler::getObject(const runtime::NullableText& name) {
    // A null name matches nothing, not even an object that has no name.
    if (!name) return nullptr;
    return objectIndex.find(objects, *name);
}

std::vector<std::string> ResourceHandler::listObjects() {
    std::vector<std::string> out;
    out.reserve(objects.size());
    // Null entries and nameless objects give an empty string, so position i here is always
    // position i in the registry.
    for (const auto& o : objects) out.push_back(o ? o->name.value_or(std::string()) : std::string());
    return out;
}

void ResourceHandler::readObject(const std::string& file, const std::shared_ptr<XmlElement>& x) {
    if (!x) return;
    const auto name = x->att("name");
    if (!name) return report("RH66", in(file) + "name not found for object in \"" + x->name() + "\".");
    // A missing asset or icon is passed on as empty text and is not an error; only the name is
    // required.
    auto data = YObjectData::create(*name, x->att("asset").value_or(""), x->att("icon").value_or(""));
    if (auto v = x->att("yatname")) data->yatname = *v;
    if (auto v = x->att("template")) {
        // Leaving the template out is allowed, but one that is named must resolve, or the object
        // is dropped.
        data->actorTemplate = engineActorType(*v);
        if (!data->actorTemplate)
            return report("RHE7", in(file) + "template \"" + *v + "\" not found for object \"" + *name + "\".");
    }
    if (auto v = x->att("displaytype")) data->displayType = *v;
    data->animdir = x->att("animdir");
    // Presence alone decides: even an empty animdir makes the object accept animation children.
    // This must be set before the child loop, since readAnimation tests it.
    data->usesanim = data->animdir.has_value();
    data->displayName = x->att("displayname").value_or(*name);
    // For this and the other optional attributes, absence leaves what create set up, while a
    // present value other than "true" switches the flag off.
    if (auto v = x->att("canSave")) data->setSaveFlag(flag(v));
    if (auto v = x->att("psuedo")) data->psuedo = flag(v);
    if (auto v = x->att("stacks")) data->setStacksFlag(flag(v));
    if (auto v = x->att("actions")) data->actions = *v;
    if (auto v = x->att("states")) data->states = detail::splitAtCommas(*v);
    data->setType(x->att("typename").value_or("generic"));
    data->setSubType(x->att("subtypename").value_or("generic"));
    if (auto v = x->att("gold")) data->gold = detail::integer(*v);

    for (const auto& child : x->elements()) {
        const std::string kind = child->name();
        if (kind == "description") {
            // A description must hold its text; anything else ends the asset.
            auto text = child->innerData();
            if (!text)
                return report("RH0F", in(file) + "description of object \"" + *name + "\" holds no text.");
            data->setDescription(*text);
        } else if (kind == "statistic") {
            // The helper has already reported the reason when it returns false, so returning here
            // adds no second message.
            if (!readStatistic(file, *data, *child)) return;
        } else if (kind == "animation") {
            if (!readAnimation(file, *data, *child)) return;
        } else {
            return report("RH68", in(file) + "no such element as \"" + kind + "\" for object \"" + *name + "\".");
        }
    }
    // Registration comes last, so the early returns above discard the half-filled object. No test
    // for duplicates is made: a later object of the same name is listed but stays behind the first
    // in lookups.
    objects.push_back(data);
}

runtime::ListPtr ResourceHandler::objectDataAsList(const runtime::NullableText& name) {
    auto data = getObject(name);
    // An unknown or null name gives a null list, not an empty row.
    return data ? objectDataAsList2(data) : nullptr;
}

runtime::ListPtr ResourceHandler::objectDataAsList2(const std::shared_ptr<YObjectData>& data) {
    if (!data) return nullptr;
    // The row is read by position and always has twelve entries, so a value that is absent must
    // still fill its slot.
    auto row = std::make_shared<runtime::List>();
    row->push_back(runtime::Dynamic(data->name));
    // Without an icon both of its slots hold an empty value, which keeps the description at index
    // 4.
    row->push_back(data->icon ? runtime::Dynamic(data->icon->name) : runtime::Dynamic());
    row->push_back(data->icon ? runtime::Dynamic(data->icon->templateName) : runtime::Dynamic());
    row->push_back(1);
    row->push_back(runtime::Dynamic(data->description));
    row->push_back(runtime::Dynamic(data->actions));
    row->push_back(runtime::Dynamic(data->typeName));
    row->push_back(false);
    // The statistics form a nested value in the single slot at index 8, so their number does not
    // shift the display name at index 9.
    row->push_back(runtime::Dynamic(actors::Statistic::rows(data->statistics)));
    row->push_back(runtime::Dynamic(data->displayName));
    row->push_back(runtime::Dynamic());
    row->push_back(false);
    return row;
}

}  // namespace game::resources
