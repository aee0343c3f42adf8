#pragma once

// The game's one save, "mySave", as the title's Continue and the room's
// restore read it: a save of this game that holds a game, each value the
// game reads from it checked against its type and range, a refused value
// replaced by a new game's; and the values a new game begins with.

#include <string>
#include <utility>
#include <vector>

#include "runtime/Dynamic.h"

namespace scripts {

class SavedGame {
public:
    SavedGame() = delete;

    static constexpr const char* SLOT = "mySave";

    /// What a read of the save found.
    struct Read {
        /// The slot holds nothing: no file, or one that cannot be read (said
        /// in `refusal`), and nothing was loaded.
        bool empty = false;
        /// Why the save cannot be continued, as the title's line says it;
        /// empty when it was loaded.
        std::string refusal;
        /// The values refused and replaced, by name, in the order checked.
        std::vector<std::string> refused;
        /// Of those, the lists over their bound, which keep their first rows.
        std::vector<std::string> cut;
        /// The objects of the saved inventory that the game does not have
        /// (the inventory passes them by), each name once.
        std::vector<std::string> lostItems;
        /// What the save gave up, for the player, in one line ("Not kept
        /// from the save: Lives, Rusty Sling."); empty when nothing was.
        std::string line;
    };

    /// Reads the save. One of this game ("Game" as the running game's) that
    /// holds a game ("Game Exists" true) goes into the game attributes as
    /// `Script.loadGame` loads it; then each value the game reads is checked,
    /// and a value of a wrong type or out of its range is replaced by a new
    /// game's (or taken away, where a new game has none), the entrance with a
    /// room that is no map of the game; the refused values are named in one
    /// trace line, the rest of the save is kept. Any other save changes no
    /// attribute, and its refusal is traced. With `anew` (a game continued
    /// from the title) the save goes onto a new game (see beginNewGame, but
    /// the save itself is kept): what it does not hold is a new game's, not
    /// what the game played last left.
    static Read load(bool anew = false);

    /// The game attributes New Game writes, in its order, as they are now
    /// (the inventory the player carries, the game's start map).
    static std::vector<std::pair<std::string, runtime::Dynamic>> newGame();

    /// Makes the game a new one whatever was played or saved before: every
    /// game attribute the game data's first value (one it does not list
    /// goes), but the program's settings and the sound's mutes; the game
    /// named by "Game" begun anew (its world on the start map with the
    /// rooms' mobiles made again, the player's points, inventory and
    /// flags); and the save's fields emptied, so that the next save holds
    /// this game alone. The save's file stays until that save replaces it.
    static void beginNewGame();
};

}  // namespace scripts
