/*
 * Turns the arrow controls into a bit mask and looks up movements in five tables. The mask from
 * motionCode indexes dirCodes, xKeyDirs and yKeyDirs; the code that directionCode returns indexes
 * xDirs and yDirs, so masks and codes must not be mixed. The start values come from functions, so
 * that resetStatics can restore tables changed at run time.
 */
#include "scripts/Macros.h"

#include <cstddef>

#include "com/corvex/behavior/Script.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace scripts {

namespace {

constexpr double D = 0.707;

// Up and right held give mask 3: code 9 and key step (0, -1), while xDirs and yDirs at 9 give (0,
// 1). Opposite arrows, or three and more at once, give code 0 and no step.
std::vector<std::int32_t> startDirCodes() { return {0, 8, 6, 9, 2, 0, 3, 0, 4, 7, 0, 0, 1, 0, 0, 0}; }
std::vector<double> startXKeyDirs() { return {0, -D, D, 0, D, 0, 1, 0, -D, -1, 0, 0, 0, 0, 0, 0}; }
std::vector<double> startYKeyDirs() { return {0, -D, -D, -1, D, 0, 0, 0, D, 0, 0, 0, 1, 0, 0, 0}; }
std::vector<double> startXDirs() { return {0, 0, -D, -1, D, 0, -D, 1, D, 0}; }
std::vector<double> startYDirs() { return {0, -1, -D, 0, -D, 0, D, 0, D, 1}; }

template <class T>
T at(const std::vector<T>& table, std::int32_t index) {
    // The size is tested at every lookup because the tables are public and can be replaced by
    // shorter ones.
    return index >= 0 && static_cast<std::size_t>(index) < table.size() ? table[static_cast<std::size_t>(index)] : T(0);
}

}  // namespace

std::vector<std::int32_t> Macros::dirCodes = startDirCodes();
std::vector<double> Macros::xKeyDirs = startXKeyDirs();
std::vector<double> Macros::yKeyDirs = startYKeyDirs();
std::vector<double> Macros::xDirs = startXDirs();
std::vector<double> Macros::yDirs = startYDirs();

std::int32_t Macros::motionCode() {
    using com::corvex::behavior::Script;
    std::int32_t mask = 0;
    if (Script::isKeyDown("up")) mask += 1;
    if (Script::isKeyDown("right")) mask += 2;
    if (Script::isKeyDown("down")) mask += 4;
    if (Script::isKeyDown("left")) mask += 8;
    return mask;
}

std::int32_t Macros::directionCode(std::int32_t mask) { return at(dirCodes, mask); }
double Macros::xDirKey(std::int32_t mask) { return at(xKeyDirs, mask); }
double Macros::yDirKey(std::int32_t mask) { return at(yKeyDirs, mask); }
double Macros::xDir(std::int32_t code) { return at(xDirs, code); }
double Macros::yDir(std::int32_t code) { return at(yDirs, code); }

void Macros::resetStatics() {
    dirCodes = startDirCodes();
    xKeyDirs = startXKeyDirs();
    yKeyDirs = startYKeyDirs();
    xDirs = startXDirs();
    yDirs = startYDirs();
}

RUNTIME_STATICS_RESET(Macros, 500)

RUNTIME_CLASS_TABLE(Macros, "scripts.Macros")
    RUNTIME_STATIC_FIELD(dirCodes)
    RUNTIME_STATIC_FIELD(xKeyDirs)
    RUNTIME_STATIC_FIELD(yKeyDirs)
    RUNTIME_STATIC_FIELD(xDirs)
    RUNTIME_STATIC_FIELD(yDirs)
    RUNTIME_STATIC_METHOD(motionCode)
    RUNTIME_STATIC_METHOD(directionCode)
    RUNTIME_STATIC_METHOD(xDirKey)
    RUNTIME_STATIC_METHOD(yDirKey)
    RUNTIME_STATIC_METHOD(xDir)
    RUNTIME_STATIC_METHOD(yDir)
RUNTIME_CLASS_TABLE_END(Macros)

}  // namespace scripts
