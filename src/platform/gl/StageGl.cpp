/*
 * Maps a stage's address to the GL objects it is shown through. The address serves only as a key,
 * so an entry does not keep its stage alive and lasts until null is set for it.
 */
#include "platform/gl/StageGl.h"

#include <map>

namespace platform::gl {

namespace {

// Main thread only, as the stages are.
std::map<const Stage*, std::shared_ptr<const StageGl>>& registry() {
    static std::map<const Stage*, std::shared_ptr<const StageGl>> stages;
    return stages;
}

}  // namespace

std::shared_ptr<const StageGl> stageGl(const Stage* stage) {
    auto& stages = registry();
    auto it = stages.find(stage);
    return it == stages.end() ? nullptr : it->second;
}

void setStageGl(const Stage* stage, std::shared_ptr<const StageGl> gl) {
    if (gl)
        registry()[stage] = std::move(gl);
    else
        registry().erase(stage);
}

}  // namespace platform::gl
