/*
 * Builds a family of event sheet classes out of one list that pairs an actor type ID with a kind.
 * The list macro applies whatever macro it is given to each pair: here that declares the classes,
 * and the .cpp applies the list again to write their class tables. A generated class adds only its
 * name and its kind, while the behaviour sits in the shared base, which picks it from the kind
 * when the sheet starts. To change what an actor type does, change its kind in the list.
 */
#pragma once

// The actor-type event sheets: one class per actor type of the game that
// has one, "scripts.ActorEvents_<actor type ID>". Twenty-one act on their
// actor (the kinds below); the others do nothing.

#include <cstdint>

#include "com/corvex/behavior/ActorScript.h"
#include "runtime/Dynamic.h"

namespace scripts {

/// What an actor-type event sheet does to its actor when it starts.
enum class ActorSheetKind {
    /// Nothing.
    Quiet,
    /// 20 ms after the start, the actor casts no shadow (multiplier 0).
    Shadowless,
    /// The actor's `drawTrace` flag is set.
    TraceFlag,
    /// The actor's image is hidden.
    Hidden,
    /// The actor is updated even off screen, and its image is hidden.
    HiddenMarker,
    /// The actor is recycled once it leaves the screen, and 2000 ms after
    /// the start at the latest while the sheet is enabled.
    ExpiringParticle,
};

// The common base that holds the behaviour of the generated sheets. It moves the actor pointer it
// is given on into ActorScript, and its own code then reaches the actor through `actor.lock()`,
// which gives null once the actor is gone. That is why the effects that call the actor directly
// test the pointer first.
class ActorEventSheet : public com::corvex::behavior::ActorScript {
    RUNTIME_CLASS(ActorEventSheet, ActorScript)

    ActorEventSheet(ActorPtr actor, ActorSheetKind kind) : ActorScript(std::move(actor)), kind(kind) {}

    // Set in the constructor, so it is known before `init` switches on it, and const, so a sheet
    // cannot change its effect after it has started.
    const ActorSheetKind kind;

    // Carries out the effect of `kind`. The generated classes do not override it, so a new kind
    // needs an enumerator above and a case in this method's switch; a kind without a case would
    // fall through the switch and do nothing.
    void init() override;
};

/// Every sheet: its actor type and kind.
#define BRENIC_EACH_ACTOR_SHEET(X) \
    X(37, Quiet) X(66, Quiet) X(68, Quiet) X(340, Quiet) \
    X(342, Quiet) X(344, Quiet) X(346, Quiet) X(404, Quiet) \
    X(426, Quiet) X(428, Quiet) X(430, Quiet) X(432, Quiet) \
    X(434, Quiet) X(436, Quiet) X(438, Quiet) X(440, Quiet) \
    X(442, Quiet) X(444, Quiet) X(478, Quiet) X(480, Quiet) \
    X(482, Quiet) X(484, Quiet) X(486, Quiet) X(488, Quiet) \
    X(490, Quiet) X(492, Quiet) X(494, Quiet) X(496, Quiet) \
    X(498, Quiet) X(500, Quiet) X(502, Quiet) X(506, Quiet) \
    X(538, Quiet) X(540, Quiet) X(542, Quiet) X(544, Quiet) \
    X(546, Quiet) X(548, Quiet) X(550, Quiet) X(552, Quiet) \
    X(554, Quiet) X(556, Quiet) X(558, Quiet) X(560, Quiet) \
    X(562, Quiet) X(564, Quiet) X(566, Quiet) X(571, Hidden) \
    X(575, Quiet) X(583, Quiet) X(585, Quiet) X(589, Quiet) \
    X(591, Quiet) X(593, Quiet) X(595, Quiet) X(597, Quiet) \
    X(599, Quiet) X(639, Quiet) X(641, Quiet) X(643, Quiet) \
    X(645, Quiet) X(647, Quiet) X(649, Quiet) X(651, Quiet) \
    X(653, Quiet) X(655, Quiet) X(657, Quiet) X(659, Quiet) \
    X(661, Quiet) X(667, Quiet) X(669, Quiet) X(671, Quiet) \
    X(673, Quiet) X(675, Quiet) X(677, Quiet) X(679, Quiet) \
    X(681, Quiet) X(683, Quiet) X(685, Quiet) X(687, Quiet) \
    X(689, Quiet) X(691, Quiet) X(693, Quiet) X(695, Quiet) \
    X(697, Quiet) X(699, Quiet) X(701, Quiet) X(703, Quiet) \
    X(705, Quiet) X(707, Quiet) X(709, Quiet) X(728, Quiet) \
    X(730, Quiet) X(732, TraceFlag) X(734, Quiet) X(738, Quiet) \
    X(741, Quiet) X(745, Quiet) X(747, Quiet) X(749, Quiet) \
    X(751, Quiet) X(753, Quiet) X(755, Quiet) X(759, Quiet) \
    X(761, Quiet) X(763, Quiet) X(765, Quiet) X(769, Quiet) \
    X(771, Quiet) X(773, Quiet) X(775, Quiet) X(828, Shadowless) \
    X(830, Shadowless) X(832, Shadowless) X(834, Shadowless) X(836, Shadowless) \
    X(838, Shadowless) X(840, Shadowless) X(842, Shadowless) X(844, Quiet) \
    X(846, Quiet) X(966, Quiet) X(1000, Quiet) X(1002, Quiet) \
    X(1004, ExpiringParticle) X(1013, Quiet) X(1015, Quiet) X(1019, Quiet) \
    X(1022, HiddenMarker) X(1121, Quiet) X(1123, Quiet) X(1125, Quiet) \
    X(1127, Quiet) X(1129, Quiet) X(1131, Quiet) X(1133, Quiet) \
    X(1135, Quiet) X(1137, Quiet) X(1139, Quiet) X(1141, Quiet) \
    X(1143, Quiet) X(1145, Quiet) X(1147, Quiet) X(1149, Quiet) \
    X(1151, Quiet) X(1153, Quiet) X(1155, Quiet) X(1193, Quiet) \
    X(1195, HiddenMarker) X(1197, HiddenMarker) X(1199, HiddenMarker) X(1201, HiddenMarker) \
    X(1203, HiddenMarker) X(1211, HiddenMarker) X(1216, Quiet) X(1218, Quiet) \
    X(1223, Quiet) X(1226, Quiet) X(1228, Quiet) X(1231, Quiet) \
    X(1233, HiddenMarker) X(1236, Quiet) X(1239, Quiet) X(1245, Quiet) \
    X(1247, Quiet) X(1250, HiddenMarker) X(1252, HiddenMarker) X(1255, Quiet) \
    X(1265, Quiet) X(1267, Quiet) X(1269, Quiet) X(1271, Quiet) \
    X(1275, Quiet) X(1279, Quiet) X(1281, Quiet) X(1283, Quiet) \
    X(1285, Quiet) X(1287, Quiet) X(1300, Quiet) X(1302, Quiet) \
    X(1332, Quiet) X(1334, Quiet) X(1337, Quiet) X(1341, Quiet) \
    X(1343, Quiet) X(1345, Quiet) X(1347, Quiet) X(1353, Quiet) \
    X(1355, Quiet) X(1357, Quiet) X(1359, Quiet) X(1361, Quiet) \
    X(1363, Quiet) X(1365, Quiet) X(1369, Quiet) X(1371, Quiet) \
    X(1373, Quiet) X(1375, Quiet) X(1377, Quiet) X(1379, Quiet) \
    X(1381, Quiet) X(1383, Quiet) X(1389, Quiet) X(1391, Quiet) \
    X(1393, Quiet) X(1395, Quiet) X(1397, Quiet) X(1399, Quiet) \
    X(1401, Quiet) X(1403, Quiet) X(1405, Quiet) X(1407, Quiet) \
    X(1409, Quiet) X(1411, Quiet) X(1413, Quiet) X(1415, Quiet) \
    X(1417, Quiet) X(1419, Quiet) X(1421, Quiet) X(1423, Quiet) \
    X(1425, Quiet) X(1427, Quiet) X(1429, Quiet) X(1431, Quiet) \
    X(1433, Quiet) X(1435, Quiet) X(1437, Quiet) X(1439, Quiet) \
    X(1441, Quiet) X(1443, Quiet) X(1445, Quiet) X(1447, Quiet) \
    X(1449, Quiet) X(1451, Quiet) X(1453, Quiet) X(1455, Quiet) \
    X(1457, Quiet) X(1459, Quiet) X(1461, Quiet) X(1463, Quiet) \
    X(1465, Quiet) X(1467, Quiet) X(1469, Quiet) X(1471, Quiet) \
    X(1473, Quiet) X(1475, Quiet) X(1477, Quiet) X(1479, Quiet) \
    X(1481, Quiet) X(1483, Quiet) X(1485, Quiet) X(1487, Quiet) \
    X(1489, Quiet) X(1491, Quiet) X(1493, Quiet)

// Turns one pair of the list into a class. X(732, TraceFlag), for instance, becomes
// ActorEvents_732, whose constructor hands ActorSheetKind::TraceFlag to the base, so the second
// entry of a pair must be spelled exactly like an enumerator. The integer and the Dynamic are
// accepted and ignored: they are there for the constructor signature that the class tables in the
// .cpp name, and the two signatures have to change together.
#define BRENIC_ACTOR_SHEET_CLASS(ID, KIND)                                                              \
    class ActorEvents_##ID : public ActorEventSheet {                                                   \
        RUNTIME_CLASS(ActorEvents_##ID, ActorEventSheet)                                                \
        ActorEvents_##ID(std::int32_t, ActorPtr actor, runtime::Dynamic)                                \
            : ActorEventSheet(std::move(actor), ActorSheetKind::KIND) {}                                \
    };
// Each ID may stand in the list once, as a second pair with the same ID would define the same
// class twice and not compile. Only the helper macro is undefined afterwards; the list macro has
// to stay defined for the .cpp, which expands it again.
BRENIC_EACH_ACTOR_SHEET(BRENIC_ACTOR_SHEET_CLASS)
#undef BRENIC_ACTOR_SHEET_CLASS

}  // namespace scripts
