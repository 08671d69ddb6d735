/// Presses, holds, drags, scrolls and types at random, through the real hit test. It prefers the controls
/// that it has tried least, and so finds its way into every screen.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/random.h"
#include "support/game/game_driver.h"

namespace quorix {

class Monkey {
public:
    Monkey(GameDriver& game, int seed);

    /// One gesture and a short pause. Throws when the game has offered nothing to press for minutes.
    void Act();

    /// The panels that have been open.
    const std::set<std::string>& PanelsSeen() const { return panelsSeen_; }
    /// The last gestures, for a failure's message.
    std::string Trail() const;

private:
    struct Spot {
        Vec2 point{0};
        std::string name;
    };

    bool OneIn(int count) { return dice_.Range(0, count) == 0; }
    Spot AnySpot();
    std::optional<Spot> ReachableControl();
    Spot AwaitControl();

    void Gesture(const Spot& spot);
    void Hold(Vec2 point, float seconds);
    void Drag(Vec2 from);
    void Wheel(Vec2 point);
    void Type();
    void WatchBattle();
    void Wait(float seconds);

    void Note(std::string gesture);
    void NoteOpenPanels();

    GameDriver& game_;
    RandomStream dice_;
    /// By the kind of control: all tiles of a list are one kind.
    std::map<std::string, int> tries_;
    std::set<std::string> panelsSeen_;
    std::deque<std::string> trail_;
};

}  // namespace quorix
