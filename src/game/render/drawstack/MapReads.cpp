// The shown map and its sectors read through their members' names.

#include "game/render/drawstack/MapReads.h"

#include <cstdint>

#include "game/render/DrawStack.h"
#include "runtime/ClassInfo.h"
#include "runtime/List.h"

namespace game::render::map_reads {

namespace {

std::int32_t field(const runtime::ObjectPtr& o, const char* name) {
    return o ? o->getFieldByName(name).toInt() : 0;
}

/// Calls a method of the object by name with the arguments, without making
/// a method value; null when it has no such method.
runtime::Dynamic call(runtime::Object* o, const char* name, const runtime::List& args) {
    if (!o) return {};
    const runtime::MethodEntry* method = o->classInfo().lookupMethod(name);
    return method ? method->call(o, args) : runtime::Dynamic();
}

}  // namespace

Shown shown() {
    Shown s;
    s.map = DrawStack::currentMap;
    s.width = field(s.map, "width");
    s.height = field(s.map, "height");
    s.depth = field(s.map, "depth");
    return s;
}

bool blockerAt(const Shown& shown, std::int64_t row, std::int64_t stackedColumn) {
    if (!shown.map) return false;
    const std::int64_t columns = static_cast<std::int64_t>(shown.width) * shown.depth;
    if (row < 0 || row >= shown.height || stackedColumn < 0 || stackedColumn >= columns) return false;
    if (stackedColumn > INT32_MAX) return false;
    // One argument list for every query: the walks of the light passes ask
    // many cells and allocate nothing.
    static runtime::List args(2);
    args[0] = runtime::Dynamic(static_cast<std::int32_t>(row));
    args[1] = runtime::Dynamic(static_cast<std::int32_t>(stackedColumn));
    return call(shown.map.get(), "blockerAtScenePosition", args).toBool();
}

runtime::ObjectPtr sector(std::int32_t n) {
    return call(DrawStack::currentMap.get(), "getSector", {runtime::Dynamic(n)}).object();
}

std::int32_t cameraCell(const runtime::ObjectPtr& sector, const char* axis) { return field(sector, axis); }

}  // namespace game::render::map_reads
