/*
 * Turns paths and texts into objects and judges whether a player could see or press them.
 * CollectMatches walks the tree for a path, and Candidates falls back on hidden objects only when
 * no active one fits. Obstacle then puts the canvas's own hit test to each candidate and answers
 * with a reason or an empty string. PointOnAny takes the first candidate without an obstacle, and
 * gestures start from the point it returns.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "support/ui_driver.h"

namespace quorix {

namespace {

// For "ShopPanel/Close", the search goes on with "Close" below a child named ShopPanel and with
// the whole path below any other child. Each object is visited once, parents before their
// children, so the result is in tree order without duplicates. Without `includeHidden`, an
// inactive object cuts off everything below it.
void CollectMatches(const GameObject& parent, std::string_view path, bool includeHidden,
                    std::vector<GameObject*>& found) {
    const size_t slash = path.find('/');
    for (int i = 0; i < parent.ChildCount(); ++i) {
        GameObject* child = parent.Child(i);
        if (!child->IsActive() && !includeHidden) continue;
        const bool named = child->Name() == path.substr(0, slash);
        if (named && slash == path.npos) found.push_back(child);
        // The search continues below a full match as well, so an object inside another of the same
        // name is also found.
        CollectMatches(*child, named && slash != path.npos ? path.substr(slash + 1) : path, includeHidden,
                       found);
    }
}

bool IsVisible(const GameObject* object) {
    return !Canvas::VisibleRect(*object).IsEmpty();
}

/// An object without a size of its own, such as a holder, is shown when something on it is.
bool ShowsAnything(const GameObject* object) {
    return IsVisible(object) || std::ranges::any_of(object->Children(), ShowsAnything);
}

std::vector<Text*> ShownTexts(const GameObject& top) {
    auto texts = top.GetComponentsInChildren<Text>();
    std::erase_if(texts, [](const Text* text) {
        return !text->IsShown() || text->GetText().empty() || text->Alpha() <= 0 || !IsVisible(text->Owner());
    });
    return texts;
}

// Climbs from the object itself to the nearest one that listens for a press or a click. The result
// is null when nothing up to the root does, or when the object is null.
const GameObject* ReceiverOf(const GameObject* object) {
    while (object && !object->GetComponent<PointerDownListener>() &&
           !object->GetComponent<PointerClickListener>()) {
        object = object->Parent();
    }
    return object;
}

/// A label or an icon is reached when the press goes where a press on the label itself would go.
bool Reaches(const GameObject* hit, const GameObject& target) {
    if (!hit) return false;
    // Whatever lies inside the target belongs to it, such as the caption of a button.
    if (hit->IsChildOf(&target)) return true;
    const GameObject* receiver = ReceiverOf(&target);
    // If the target is a label and the hit falls on the button around it, both lead to the same
    // receiver and the press counts. Where nothing listens for the target, it is enough that the
    // hit object contains it.
    return receiver ? receiver == ReceiverOf(hit) : target.IsChildOf(hit);
}

/// What keeps a press on the middle of the object from reaching it; empty when nothing does.
std::string Obstacle(const GameObject& object) {
    if (!object.IsActive()) return "is hidden";
    if (!IsVisible(&object)) return "is out of view";
    // Aims at the middle of the part that can be seen, so an object that is partly cut off can
    // still be pressed.
    const GameObject* hit = Canvas::HitTest(Canvas::VisibleRect(object).Center());
    if (Reaches(hit, object)) return "";
    return hit ? "is covered by " + hit->Path() : "catches no presses";
}

}  // namespace

std::vector<GameObject*> UiDriver::FindAll(std::string_view path) const {
    std::vector<GameObject*> found;
    CollectMatches(World::Root(), path, false, found);
    return found;
}

// A given object stands alone, hidden or not. For a path, hidden objects are better than none,
// because the error can then say that the object is hidden and not that it does not exist.
std::vector<GameObject*> UiDriver::Candidates(const Target& target) const {
    if (target.object) return {target.object};
    std::vector<GameObject*> found = FindAll(target.path);
    if (found.empty()) CollectMatches(World::Root(), target.path, true, found);
    return found;
}

GameObject* UiDriver::Find(std::string_view path) const {
    // A result here ends the search at once. Otherwise the first candidate is taken, which allows
    // for skipped levels.
    if (GameObject* exact = World::Find(path)) return exact;
    const auto found = Candidates(std::string(path));
    if (found.empty()) Fail(fmt::format("There is no object \"{}\"", path));
    return found.front();
}

bool UiDriver::IsShown(std::string_view path) const {
    return std::ranges::any_of(FindAll(path), ShowsAnything);
}

bool UiDriver::CanPress(const Target& target) const {
    return std::ranges::any_of(Candidates(target),
                               [](const GameObject* object) { return Obstacle(*object).empty(); });
}

std::vector<std::string> UiDriver::Texts() const {
    return Texts(&World::Root());
}

std::vector<std::string> UiDriver::Texts(const Target& within) const {
    std::vector<std::string> texts;
    for (const Text* text : ShownTexts(within.object ? *within.object : *Find(within.path))) {
        texts.push_back(text->GetText());
    }
    return texts;
}

// Gives an empty string when the object shows no text, but still throws when there is no such
// object.
std::string UiDriver::TextOf(const Target& within) const {
    const auto texts = Texts(within);
    return texts.empty() ? "" : texts.front();
}

bool UiDriver::Sees(std::string_view part) const {
    return std::ranges::any_of(Texts(),
                               [part](const std::string& text) { return text.find(part) != text.npos; });
}

Vec2 UiDriver::PointOn(const Target& target) const {
    return PointOnAny(Candidates(target), target.path);
}

Vec2 UiDriver::PointOnAny(const std::vector<GameObject*>& candidates, std::string_view wanted) const {
    std::string problem = fmt::format("There is no \"{}\" to press", wanted);
    for (const GameObject* object : candidates) {
        const std::string obstacle = Obstacle(*object);
        if (obstacle.empty()) return Canvas::VisibleRect(*object).Center();
        // Each failed candidate overwrites the last, so the error names the obstacle of the final
        // one. The text set at the start remains only when there were no candidates.
        problem = object->Path() + " " + obstacle;
    }
    Fail(problem);
}

// The whole text must be equal, tags included, whereas Sees is content with a part.
void UiDriver::PressText(std::string_view wanted) {
    std::vector<GameObject*> labels;
    for (const Text* text : ShownTexts(World::Root())) {
        if (text->GetText() == wanted) labels.push_back(text->Owner());
    }
    // A title often repeats the words of a button.
    if (std::ranges::any_of(labels, ReceiverOf)) {
        // Labels that nothing listens for go only when another label has a receiver. With a title
        // "Shop" and a button "Shop", just the button's label is left; if neither could be
        // pressed, both stay and the error can name an obstacle.
        std::erase_if(labels, [](const GameObject* label) { return !ReceiverOf(label); });
    }
    PressAt(PointOnAny(labels, wanted));
}

}  // namespace quorix
