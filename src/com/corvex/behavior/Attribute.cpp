/*
 * Turns an attribute's stored value into the one scripts work with, chosen by the type text.
 * getRealValue looks up resources and scenes by ID, supplies empty collections, and caches the
 * result in realValue.
 */
#include "com/corvex/behavior/Attribute.h"

#include <cmath>

#include "com/corvex/Data.h"
#include "com/corvex/models/Font.h"
#include "com/corvex/models/GameModel.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/Sound.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/utils/LazyStringMap.h"
#include "runtime/ClassTable.h"

namespace com::corvex::behavior {

namespace {

// The resource of the ID the value gives, when it is of the kind K.
template <class K>
runtime::Dynamic resourceOf(const runtime::Dynamic& v) {
    // An ID of -1 stands for no resource.
    if (v.toFloat() == -1.0) return {};
    auto data = Data::get();
    if (!data || !data->resources) return {};
    runtime::Dynamic found = data->resources->get(v.toInt());
    // An ID that belongs to a resource of another kind gives null, not the wrong object.
    return found.objectAs<K>() ? found : runtime::Dynamic();
}

}  // namespace

runtime::Dynamic Attribute::getRealValue() {
    // Once cached, later changes to value have no effect until realValue is cleared. A null result
    // does not count as cached, so a failed lookup is tried again on the next call.
    if (!realValue.isNull()) return realValue;
    const std::string& t = type;
    runtime::Dynamic out;
    if (t == "int" || t == "float" || t == "number" || t == "bool" || t == "boolean" || t == "color") {
        out = value;
    } else if (t == "sound") {
        if (!value.isNull()) out = resourceOf<models::Sound>(value);
    } else if (t == "actortype") {
        if (!value.isNull()) out = resourceOf<models::actor::ActorType>(value);
    } else if (t == "font") {
        if (!value.isNull()) out = resourceOf<models::Font>(value);
    } else if (t == "actorgroup" || t == "control" || t == "effect" || t == "animation" || t == "game-attribute") {
        out = value;
    } else if (t == "scene") {
        auto model = models::GameModel::get();
        if (model && model->scenes) {
            // A scene attribute without a value means scene 0, whereas the resource types stay
            // null.
            std::int32_t id = value.isNull() ? 0 : value.toInt();
            auto it = model->scenes->find(id);
            if (it != model->scenes->end()) out = it->second;
        }
    } else if (t == "text") {
        out = value;
    } else if (t == "list") {
        // An unset list arrives as null or as empty text. The new list is cached below, so later
        // calls do not create another.
        if (value.isNull() || (value.isText() && value.text().empty())) out = runtime::Dynamic::newList();
        else out = value;
    } else if (t == "map") {
        if (value.isNull() || (value.isText() && value.text().empty())) out = runtime::Dynamic::newTextMap();
        else out = value;
    } else if (t == "actor") {
        // The text "thisactor" gives the parent, or null once it is gone. Other values are treated
        // as a number, so the text "12" becomes 12.
        if (value.isText() && value.text() == "thisactor") {
            out = runtime::Dynamic(parent.lock());
        } else if (!value.isNull()) {
            out = value.isInt() ? value : runtime::parseIntValue(value.toText());
        }
    } else if (t == "joint" || t == "region") {
        out = value;
    }
    // A type that matches no branch leaves null here.
    realValue = out;
    return out;
}

RUNTIME_CLASS_TABLE(Attribute, "com.corvex.behavior.Attribute")
    RUNTIME_FIELD(ID)
    RUNTIME_FIELD(fieldName)
    RUNTIME_FIELD(fullName)
    RUNTIME_FIELD(type)
    RUNTIME_FIELD(value)
    RUNTIME_FIELD(realValue)
    RUNTIME_FIELD(parent)
    RUNTIME_FIELD(hidden)
    RUNTIME_METHOD(getRealValue)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::string, std::string, runtime::Dynamic, std::string,
                        std::shared_ptr<runtime::Object>, bool)
RUNTIME_CLASS_TABLE_END(Attribute)

}  // namespace com::corvex::behavior
