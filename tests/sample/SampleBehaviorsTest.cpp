// The sample game's behaviour classes against the behaviour definitions of
// sample/behaviors.json: every definition's class is found by its name and
// made with the engine's arguments, and every attribute reaches a field of it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "com/corvex/behavior/ActorScript.h"
#include "com/corvex/behavior/SceneScript.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"

namespace {

nlohmann::json definitions() {
    const char* top = std::getenv("BRENIC_SOURCE_DIR");
    std::ifstream in(std::string(top ? top : ".") + "/sample/behaviors.json");
    std::stringstream s;
    s << in.rdbuf();
    return nlohmann::json::parse(s.str());
}

}  // namespace

TEST(SampleBehaviors, EveryDefinitionHasAClassWhoseFieldsTakeItsAttributes) {
    const auto defs = definitions();
    ASSERT_FALSE(defs.empty());
    for (const auto& d : defs) {
        const std::string id = std::to_string(d["id"].get<int>());
        const std::string name = "scripts.Design_" + id + "_" + id + "_" + d["name"].get<std::string>();
        SCOPED_TRACE(name);
        const runtime::ClassInfo* cls = runtime::classes::find(name);
        ASSERT_TRUE(cls) << "not registered";
        // The engine makes an actor behaviour with (0, owner, null) and a
        // scene behaviour with (0, null).
        const bool actor = d["kind"] == "actor";
        runtime::List args;
        args.push_back(runtime::Dynamic(0));
        args.push_back(runtime::Dynamic());
        if (actor) args.push_back(runtime::Dynamic());
        runtime::ObjectPtr made = cls->create(args);
        ASSERT_TRUE(made);
        if (actor) EXPECT_TRUE(std::dynamic_pointer_cast<com::corvex::behavior::ActorScript>(made));
        else EXPECT_TRUE(std::dynamic_pointer_cast<com::corvex::behavior::SceneScript>(made));
        auto script = std::dynamic_pointer_cast<com::corvex::behavior::Script>(made);
        ASSERT_TRUE(script && script->nameMap);
        for (const auto& a : d["attributes"]) {
            const std::string display = a["name"];
            std::string field = "_";
            for (char c : display)
                if (c != ' ') field += c;
            auto it = script->nameMap->find(display);
            ASSERT_NE(it, script->nameMap->end()) << display << " is not in the name map";
            EXPECT_EQ(it->second.toText(), field) << display;
            EXPECT_TRUE(cls->lookupField(field)) << field;
            // A number's or a text's default goes into the field as it is;
            // resources, scenes and regions arrive as the objects the engine
            // finds for their IDs (the end-to-end tests hold those).
            const std::string type = a["type"];
            if (type != "number" && type != "text") continue;
            made->setField(field, runtime::Dynamic(a["default"].is_number_float() ? runtime::Dynamic(a["default"].get<double>())
                                                   : a["default"].is_number() ? runtime::Dynamic(a["default"].get<int>())
                                                                              : runtime::Dynamic(a["default"].get<std::string>())));
            EXPECT_FALSE(made->getField(field).isNull()) << field;
        }
        EXPECT_TRUE(cls->lookupMethod("init"));
    }
}
