#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/input.h"

namespace quorix {

class Screenshot;
class TempFolder;

/// What a player could not have done. It ends the test with its message.
struct UiError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the game without a window, on a manual clock, through the real input path and hit test.
/// When it goes it shuts the world down, and fails the test for every exception that was logged.
///
/// A path names an object and any of its ancestors, such as "ShopPanel/Close": levels may be skipped.
class UiDriver {
public:
    static constexpr float kFrame = 1.0f / 60;

    /// An object, or the path of one.
    struct Target {
        Target(const char* objectPath) : path(objectPath) {}
        Target(std::string objectPath) : path(std::move(objectPath)) {}
        Target(GameObject* given) : object(given) {}
        Target(const Component* component) : object(component->Owner()) {}

        std::string path;
        GameObject* object = nullptr;
    };

    /// Without a data folder it makes a temporary one.
    explicit UiDriver(const std::string& dataFolder = {});
    ~UiDriver();

    void LoadScene(const std::string& name);
    /// Builds a layout, or a layout's XML, at the top of the scene and runs a frame.
    GameObject* Show(std::string_view layoutPath);
    GameObject* ShowXml(std::string xml);

    // Time. Seconds are real time on the manual clock.

    void Step(int frames = 1);
    void Run(float seconds);
    /// Throws when the condition still does not hold after `seconds`.
    void RunUntil(const std::function<bool()>& condition, float seconds = 30);
    void RunUntilShown(const std::string& path, float seconds = 30);
    void RunUntilSeen(const std::string& text, float seconds = 30);

    // Looking.

    /// Prefers an active object to a hidden one. Throws when there is neither.
    GameObject* Find(std::string_view path) const;
    /// The active objects of that path, in tree order.
    std::vector<GameObject*> FindAll(std::string_view path) const;
    template <class T>
    T* Get(std::string_view path) const {
        T* component = Find(path)->GetComponent<T>();
        if (!component) Fail(std::string(path) + " has no " + TypeName(typeid(T)));
        return component;
    }
    /// Active, on the canvas and not faded out; it may still be covered.
    bool IsShown(std::string_view path) const;
    bool CanPress(const Target& target) const;
    /// The texts that are shown, tags included, on the whole canvas or on and below one object.
    std::vector<std::string> Texts() const;
    std::vector<std::string> Texts(const Target& within) const;
    /// The first of them.
    std::string TextOf(const Target& within) const;
    /// Whether a shown text contains `part`.
    bool Sees(std::string_view part) const;

    // Acting. Each throws, naming what is in the way, unless a press would reach the target. Of several
    // objects with the same path or text, the first that can be reached is taken.

    void Press(const Target& target) { Hold(target, 0); }
    void PressText(std::string_view text);
    void PressAt(Vec2 point);
    void Hold(const Target& target, float seconds);
    /// Rests on the target for `holdSeconds` first, and comes to a stop before it lets go.
    void Drag(const Target& target, Vec2 by, float holdSeconds = 0);
    void DragTo(const Target& target, const Target& goal, float holdSeconds = 0);
    /// Turns the wheel over the target; positive notches go down the list.
    void Scroll(const Target& target, float notches);
    /// Scrolls the list around the target until it is in view.
    void ScrollTo(const Target& target);
    /// Presses an input field and types over its text.
    void Type(const Target& field, const std::string& text);
    void PressKey(Key key);
    void PressKey(Key modifier, Key key);

    // The parts of a gesture, each at least one frame long.

    /// Where a press reaches the target.
    Vec2 PointOn(const Target& target) const;
    void PointerDown(Vec2 point);
    void PointerMove(Vec2 point, int frames = 1);
    void PointerUp();

    // Pictures.

    Screenshot Picture() const;
    void SavePng(const std::string& path) const;
    /// Saves `<name>.png` in the folder that the environment variable QUORIX_SCREENSHOTS names, if any.
    void Snapshot(const std::string& name) const;

    /// The exceptions logged so far, which then no longer fail the test.
    std::vector<std::string> TakeExceptions();

    /// Raised before each frame, for a fixture that has threads to wait for.
    Event<void()> beforeStep;
    /// A longer frame gets through a long wait sooner.
    float frameSeconds = kFrame;

private:
    [[noreturn]] void Fail(const std::string& problem) const;
    bool Await(const std::function<bool()>& condition, float seconds);
    std::vector<GameObject*> Candidates(const Target& target) const;
    Vec2 PointOnAny(const std::vector<GameObject*>& candidates, std::string_view wanted) const;
    void CollectExceptions();

    std::unique_ptr<TempFolder> temporaryData_;
    uint64_t exceptionCount_;
    std::vector<std::string> exceptions_;
};

}  // namespace quorix
