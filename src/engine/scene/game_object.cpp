/*
 * Maintains the tree of game objects and runs component hooks as it changes. Each object owns its
 * children and components, and `active_` caches whether the object and its ancestors are switched
 * on. A change of activity is first spread through the whole subtree and only then are hooks run,
 * from a list gathered beforehand, since a hook may change the tree again. What is removed ends
 * its life at once but passes to `World::Bury` instead of being deleted on the spot.
 */
#include "engine/scene/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/text.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace quorix {

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    GameObject* object = (parent ? *parent : World::Root()).AddInactiveChild(std::move(name));
    // Has to follow the adoption, because `SetActive` ignores an object without a parent.
    object->SetActive(true);
    return object;
}

GameObject* GameObject::AddInactiveChild(std::string name) {
    Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    return children_.back().get();
}

void GameObject::Destroy() {
    World::DestroyAtFrameEnd(this);
}

void GameObject::DestroyNow() {
    if (IsDestroyed() || std::exchange(destroying_, true)) return;
    // With `destroying_` set the whole subtree counts as inactive, so its shown components are
    // hidden before the first `OnDestroy` runs.
    RefreshActive();
    for (Component* component : ComponentsBelow(true)) {
        // An earlier hook may have rescued a child by moving it elsewhere.
        if (component->Owner()->IsChildOf(this)) component->Finish();
    }
    // Comes after the hooks, so a child that one of them moved elsewhere is no longer among
    // `children_` and lives on.
    EndLives();
    World::Bury(Detach());
}

void GameObject::EndLives() {
    EndLife();
    for (const auto& component : components_) component->EndLife();
    for (const auto& child : children_) child->EndLives();
}

std::string GameObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + name_ : name_;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_ || !parent_) return;
    activeSelf_ = active;
    // The parent hears of the switch before the object's own hooks run, and even if an inactive
    // ancestor means that none will.
    parent_->NotifyChildrenChanged();
    RefreshActive();
}

void GameObject::RefreshActive() {
    std::vector<Component*> affected;
    SpreadActive(affected);
    RunActivationHooks(affected);
}

void GameObject::SpreadActive(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && !destroying_ && parent_->active_;
    // An unchanged object ends the descent, because the states below depend only on it and on
    // their own switches. If a child is switched off, hiding and showing its parent does not touch
    // the child's subtree.
    if (active == active_) return;
    active_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->SpreadActive(affected);
}

// All are created before any is shown, so a panel's `OnShow` finds its parts ready. Each step checks
// the state afresh, because a hook may show, hide or destroy the others.
void GameObject::RunActivationHooks(const std::vector<Component*>& affected) {
    for (Component* component : affected) component->CreateIfDue();
    for (Component* component : affected) component->ShowOrHideIfDue();
}

void GameObject::MarkPersistent() {
    // Only the outermost object carries the flag, so marking a part marks the whole tree it
    // belongs to.
    if (Parent()) return Parent()->MarkPersistent();
    persistent_ = true;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPlacement) {
    if (!parent) parent = &World::Root();
    // `IsChildOf` also holds for the object itself, so this refuses both a cycle and an object as
    // its own parent.
    if (IsDestroyed() || parent->IsDestroyed() || parent->IsChildOf(this)) {
        throw std::logic_error(Path() + " cannot be put under " + parent->Path());
    }
    if (keepWorldPlacement) {
        // Read before the move, while the old parent still determines them.
        const Vec3 position = Position();
        const Quat rotation = Rotation();
        const Vec3 scale = WorldScale();
        parent->Adopt(Detach());
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = parent->WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. Where the new
            // parent's scale is 0 no value would fit, and the local scale stays.
            if (parentScale[axis] != 0) scale_[axis] = scale[axis] / parentScale[axis];
        }
    } else {
        parent->Adopt(Detach());
    }
    // Last, so that the hooks it sets off find the object in its final place.
    RefreshActive();
}

// Does not touch `active_`; a caller that moves an object must refresh it afterwards.
void GameObject::Adopt(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    children_.back()->RefreshSize();
    NotifyChildrenChanged();
}

// Needs a parent. The caller receives ownership and must pass it on, or the object is deleted
// along with its subtree.
std::unique_ptr<GameObject> GameObject::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<GameObject> self = std::move(*place);
    parent_->children_.erase(place);
    // Cleared only now, because `SiblingIndex` needs the parent, and before the notice, so that
    // hooks see the object already gone.
    std::exchange(parent_, nullptr)->NotifyChildrenChanged();
    return self;
}

void GameObject::NotifyChildrenChanged() {
    for (const auto& component : components_) component->OnChildrenChanged();
}

// A copy, so callers may add or move children while looping over it. Its pointers do not keep the
// children alive.
std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> children(children_.size());
    std::ranges::transform(children_, children.begin(), [](const auto& child) { return child.get(); });
    return children;
}

int GameObject::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) -
                            siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    const auto from = parent_->children_.begin() + SiblingIndex();
    const auto to = parent_->children_.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
    if (from == to) return;
    // Both rotations shift the siblings in between by one. In A B C D, moving A to 2 gives B C A
    // D, and moving D to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    parent_->NotifyChildrenChanged();
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    return this == ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

GameObject* GameObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const auto follow = [&](GameObject* next) {
        return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : next;
    };
    if (name == "..") return follow(parent_);
    for (const auto& child : children_) {
        if (child->name_ != name) continue;
        // A child of the right name without the rest of the path does not end the search: of two
        // children called Row, "Row/Icon" finds the one that has an Icon.
        if (GameObject* found = follow(child.get())) return found;
    }
    return nullptr;
}

GameObject* GameObject::FindBelow(std::string_view name) const {
    // Breadth first, so the match nearest in depth wins. The queue grows during the loop, hence
    // the index.
    std::vector<const GameObject*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children_) {
            if (child->name_ == name) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

Component* GameObject::AddComponent(std::string_view className) {
    const auto factory = ComponentRegistry::Find(className);
    return factory ? AddComponent(factory()) : nullptr;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    // A plain pointer to the component stays valid if a hook adds more components and the vector
    // moves its elements.
    Component* added = components_.emplace_back(std::move(component)).get();
    added->owner_ = this;
    added->CreateIfDue();
    added->ShowOrHideIfDue();
    return added;
}

void GameObject::RemoveComponent(Component* component) {
    component->Finish();
    component->EndLife();
    // Looked up only after `Finish`, whose hooks may have added or removed other components.
    const auto place = std::ranges::find(components_, component, &std::unique_ptr<Component>::get);
    World::Bury(std::move(*place));
    components_.erase(place);
}

std::vector<Component*> GameObject::ComponentsBelow(bool includeInactive) const {
    std::vector<Component*> found;
    CollectComponents(includeInactive, found);
    return found;
}

void GameObject::CollectComponents(bool includeInactive, std::vector<Component*>& found) const {
    for (const auto& component : components_) found.push_back(component.get());
    for (const auto& child : children_) {
        // Tests the child's own switch rather than `active_`, so a search that starts at a hidden
        // object still finds the parts that would show with it.
        if (includeInactive || child->activeSelf_) child->CollectComponents(includeInactive, found);
    }
}

bool GameObject::SendMessage(std::string_view method, const std::string& argument) {
    bool received = false;
    // By index and with a fresh size each time, because a handler may add components. `fields`
    // owns the handler and has to outlive the call.
    for (size_t i = 0; i < components_.size(); ++i) {
        const Fields fields(*components_[i]);
        if (const auto* handler = fields.FindMethod(method)) {
            received = true;
            (*handler)(argument);
        }
    }
    return received;
}

}  // namespace quorix
