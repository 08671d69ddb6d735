/*
 * Plays the game by chance: each turn types, watches a battle or makes a pointer gesture, then
 * pauses for a random time. A gesture's target comes from the scene as it stands at that moment
 * and is kept as a point and a name, so no object pointer outlives the search. Every choice is
 * drawn from one seeded stream, and an added or removed draw changes all that follows. Open panels
 * are noted during holds and pauses as well as after the gesture.
 */
#include "faults/monkey.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "framework/my_tool.h"
#include "framework/panels/ui_panel_mgr.h"

namespace quorix {
namespace {

constexpr float kGestureFrame = 0.05f;
constexpr float kWaitFrame = 0.25f;
/// From none, which presses into animations, to one that outlasts them.
constexpr float kPauses[] = {0, 0, 0.25f, 0.5f, 0.5f, 1.25f};
constexpr float kLongestHold = 1.2f;
constexpr float kLongestWatch = 180;
constexpr float kLongestGlance = 20;
// Rounds of one game second, each four steps of kWaitFrame.
constexpr int kSecondsUntilStuck = 120;
constexpr int kDragFrames = 3;
constexpr float kMostNotches = 30;
constexpr size_t kTrailLength = 25;

constexpr const char* kTexts[] = {"a",    "勇者",   " ", "<color=red>",
                                  "\"\\", "{0}%s{", "😀", "一二三四五六七八九十一二三四五"};
constexpr Key kKeys[] = {Key::Backspace, Key::Delete, Key::Left, Key::Right, Key::Home,
                         Key::End,       Key::Enter,  Key::Tab,  Key::Escape};

template <class Items>
const auto& AnyOf(const Items& items, RandomStream& dice) {
    // Range leaves out its upper end, so the size is a fitting bound.
    return items[dice.Range(0, static_cast<int>(std::size(items)))];
}

void CollectControls(const GameObject& parent, const std::string& path,
                     std::map<std::string, std::vector<GameObject*>>& byKind) {
    for (GameObject* child : parent.Children()) {
        if (!child->IsActive()) continue;
        std::string kind = path + "/" + child->Name();
        // Digits go, so that Tile3 and Tile12 under one List share the kind /List/Tile and the
        // same count of tries.
        std::erase_if(kind, [](unsigned char character) { return std::isdigit(character); });
        if (child->GetComponent<PointerDownListener>() || child->GetComponent<PointerClickListener>() ||
            child->GetComponent<DragListener>()) {
            byKind[kind].push_back(child);
        }
        CollectControls(*child, kind, byKind);
    }
}

}  // namespace

Monkey::Monkey(GameDriver& game, int seed) : game_(game), dice_(seed) {}

void Monkey::Act() {
    const float usualFrame = std::exchange(game_.frameSeconds, kGestureFrame);
    if (InputFeed::TextInputRect() && !OneIn(4)) {
        Type();
    } else if (game_.CanPress("BattlePanel/PauseBtn") && OneIn(4)) {
        WatchBattle();
    } else {
        Gesture(OneIn(12) ? AnySpot() : AwaitControl());
    }
    // Needed before the pause, because a pause of 0 takes no step and notes nothing.
    NoteOpenPanels();
    Wait(AnyOf(kPauses, dice_));
    game_.frameSeconds = usualFrame;
}

Monkey::Spot Monkey::AnySpot() {
    const Rect canvas = World::Root().WorldRect();
    const Vec2 point{dice_.Between(canvas.x, canvas.Right()), dice_.Between(canvas.y, canvas.Top())};
    const GameObject* hit = Canvas::HitTest(point);
    return {point, hit ? hit->Path() : "nothing"};
}

std::optional<Monkey::Spot> Monkey::ReachableControl() {
    std::map<std::string, std::vector<GameObject*>> byKind;
    CollectControls(World::Root(), "", byKind);

    std::multimap<float, std::string> order;
    for (auto& [kind, controls] : byKind) {
        // A kind with many controls, such as the tiles of a list, deserves more of the tries.
        const float share = std::sqrt(static_cast<float>(controls.size()));
        // The lowest rank is tried first. An untried kind with 16 controls draws from 0 to 1/4, a
        // single control tried 8 times from 0 to 3, so the first usually wins but the second keeps
        // a chance.
        order.emplace(dice_.Between(0, 1) * std::sqrt(static_cast<float>(tries_[kind] + 1)) / share, kind);
    }
    for (const auto& [rank, kind] : order) {
        std::vector<GameObject*>& controls = byKind[kind];
        // Controls scrolled or clipped out of view are dropped here, one kind at a time, and not
        // for the whole scene.
        std::erase_if(controls, [](const GameObject* each) { return Canvas::VisibleRect(*each).IsEmpty(); });
        if (controls.empty()) continue;
        GameObject* control = AnyOf(controls, dice_);
        // A control that cannot be pressed gives way to the next kind, and its own kind is not
        // counted as tried.
        if (!game_.CanPress(control)) continue;
        ++tries_[kind];
        return Spot{game_.PointOn(control), control->Path()};
    }
    return std::nullopt;
}

Monkey::Spot Monkey::AwaitControl() {
    for (int second = 0; second < kSecondsUntilStuck; ++second) {
        if (const auto spot = ReachableControl()) return *spot;
        Wait(1);
    }
    throw UiError("The player is stuck: nothing can be pressed");
}

void Monkey::Gesture(const Spot& spot) {
    // Each test sees only what the earlier ones left: about 14% hold, 11% drag, 4% turn the wheel,
    // 7% press twice and 64% press once.
    if (OneIn(7)) {
        Note("hold " + spot.name);
        Hold(spot.point, dice_.Between(0, kLongestHold));
    } else if (OneIn(8)) {
        Note("drag " + spot.name);
        Drag(spot.point);
    } else if (OneIn(20)) {
        Note("wheel " + spot.name);
        Wheel(spot.point);
    } else if (OneIn(10)) {
        Note("press twice " + spot.name);
        game_.PressAt(spot.point);
        game_.PressAt(spot.point);
    } else {
        Note("press " + spot.name);
        Hold(spot.point, 0);
    }
}

void Monkey::Hold(Vec2 point, float seconds) {
    game_.PointerDown(point);
    NoteOpenPanels();
    Wait(seconds);
    game_.PointerUp();
}

void Monkey::Drag(Vec2 from) {
    // Chosen before the pointer goes down, because AwaitControl may run the game for a while.
    const Spot goal = OneIn(2) ? AnySpot() : AwaitControl();
    Note("  to " + goal.name);
    game_.PointerDown(from);
    if (OneIn(3)) Wait(dice_.Between(0, kLongestHold));
    game_.PointerMove(goal.point, kDragFrames);
    if (OneIn(8)) {
        Note("  and lose the focus");
        InputFeed::ReleaseAll();
        game_.Step();
    } else {
        game_.PointerUp();
    }
}

void Monkey::Wheel(Vec2 point) {
    InputFeed::PointerMove(point);
    InputFeed::Wheel({0, dice_.Between(-kMostNotches, kMostNotches)});
    game_.Step();
}

void Monkey::Type() {
    const std::string text = AnyOf(kTexts, dice_);
    Note("type " + text);
    // The temporary array lives until the call ends, so the reference that AnyOf returns into it
    // stays valid.
    if (OneIn(4)) game_.PressKey(Key::Control, AnyOf(std::array{Key::A, Key::X, Key::V}, dice_));
    if (OneIn(4)) InputFeed::Compose(text);
    InputFeed::TypeText(text);
    game_.PressKey(AnyOf(kKeys, dice_));
}

// Left to its presses, it would leave nearly every battle through the pause panel.
void Monkey::WatchBattle() {
    Note("watch the battle");
    const float longest = OneIn(2) ? kLongestWatch : dice_.Between(0, kLongestGlance);
    // Looks every 2 seconds whether the battle still offers its pause button, so it stops soon
    // after the end.
    for (float waited = 0; waited < longest && game_.CanPress("BattlePanel/PauseBtn"); waited += 2) Wait(2);
}

void Monkey::Wait(float seconds) {
    const float gestureFrame = std::exchange(game_.frameSeconds, kWaitFrame);
    // Rounds up to whole frames: 0.3 seconds take two steps, 0 seconds none.
    for (float waited = 0; waited < seconds; waited += kWaitFrame) {
        game_.Step();
        NoteOpenPanels();
    }
    game_.frameSeconds = gestureFrame;
}

void Monkey::Note(std::string gesture) {
    trail_.push_back(std::move(gesture));
    if (trail_.size() > kTrailLength) trail_.pop_front();
}

std::string Monkey::Trail() const {
    std::string lines = "The last gestures:\n";
    for (const std::string& gesture : trail_) lines += "  " + gesture + "\n";
    return lines;
}

void Monkey::NoteOpenPanels() {
    for (const auto& [name, path] : UIPanelPath::Path) {
        const GameObject* panel = UIPanelMgr::Instance().GetUI(name);
        if (panel && panel->IsActive()) panelsSeen_.insert(name);
    }
}

}  // namespace quorix
