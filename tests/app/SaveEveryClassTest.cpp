// The save store against every class of the game: whatever object a save
// holds, the store reads back what it wrote, or the flush fails.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/storage/SaveCodec.h"
#include "platform/storage/SharedObject.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Failure.h"
#include "runtime/Statics.h"

namespace {

namespace fs = std::filesystem;
using runtime::Dynamic;

std::string readSaveFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SaveEveryClass, AnObjectOfEveryRegisteredClassReadsBackOrFailsTheFlush) {
    const fs::path dir = fs::temp_directory_path() / ("brenic-every-class-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    runtime::TextMap all;
    std::vector<std::string> names;
    for (const runtime::ClassInfo* cls : runtime::classes::all()) {
        if (!cls->canCreateEmpty()) continue;
        runtime::ObjectPtr o;
        try {
            o = cls->createEmpty();
        } catch (const runtime::Failure&) {
            continue;  // a class that cannot be made cannot be in a save either
        }
        ASSERT_TRUE(o) << cls->fullName();
        all[std::string(cls->fullName())] = Dynamic(o);
        names.emplace_back(cls->fullName());
    }
    ASSERT_GT(names.size(), 50u);
    std::vector<std::string> warnings;
    auto open = [&] {
        platform::SharedObjectStore store(dir);
        store.setWarningSink([&](const std::string& m) { warnings.push_back(m); });
        return store;
    };
    // One save per class, so that a class the writer refuses shows by name;
    // then one save with an object of every class it took.
    std::vector<std::string> written, refused;
    {
        auto store = open();
        runtime::TextMap taken;
        for (const std::string& n : names) {
            const std::string save = "class " + n;
            auto so = store.getLocal(save);
            (*so->data())["obj"] = all.at(n);
            try {
                so->flush();
                written.push_back(save);
                taken[n] = all.at(n);
            } catch (const runtime::Failure& f) {
                refused.push_back(f.what());
                EXPECT_FALSE(fs::exists(store.fileFor(save))) << save;
            }
        }
        auto so = store.getLocal("every-class");
        *so->data() = taken;
        EXPECT_NO_THROW(so->flush());
        written.push_back("every-class");
    }
    auto store = open();
    for (const std::string& save : written) {
        auto so = store.getLocal(save);
        ASSERT_FALSE(so->loadError()) << save << ": " << *so->loadError();
        // What was read back writes the same text again.
        EXPECT_EQ(platform::encodeSave(*so->data()), readSaveFile(store.fileFor(save))) << save;
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    std::printf("%zu classes made, %zu saved, %zu refused\n", names.size(), written.size() - 1, refused.size());
    for (const std::string& r : refused) std::printf("refused: %s\n", r.c_str());
    EXPECT_GT(written.size(), names.size() / 2) << "most classes should be savable";
    all.clear();
    fs::remove_all(dir);
    // Creating the classes may have touched their class-level state.
    runtime::resetAllStatics();
}

}  // namespace
