#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace quorix {

/// A node of the scene: a name, a rectangle placed in its parent's, components and children.
/// A parent owns its children. Keep a `Handle` to it; a raw pointer is good until the frame ends.
class GameObject final : public Object {
public:
    /// An active, empty object at the top of the scene, or last under `parent`.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    /// A copy with the same name, placement, children and bound fields. References into the original's
    /// own tree lead to the matching parts of the copy.
    GameObject* Clone(GameObject* parent = nullptr) const;
    /// Hides and destroys the object and all below it at the end of the frame.
    void Destroy();
    void DestroyNow();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    /// "Root/Child/Name", for messages.
    std::string Path() const;

    bool IsActiveSelf() const { return activeSelf_; }
    /// Active itself, with all its ancestors.
    bool IsActive() const { return active_; }
    void SetActive(bool active);
    /// Lets the top-level object that this one belongs to survive scene loads.
    void MarkPersistent();

    // Hierarchy. Later siblings are drawn in front.

    /// Null at the top of the scene.
    GameObject* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    /// Makes it the last child of `parent` (null: the top of the scene). It keeps its local placement,
    /// or with `keepWorldPlacement` stays where it is on screen.
    void SetParent(GameObject* parent, bool keepWorldPlacement = false);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws when there is no such child.
    GameObject* Child(int index) const { return children_.at(static_cast<size_t>(index)).get(); }
    /// A copy of the list, so the loop over it may move or remove children.
    std::vector<GameObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->ChildCount() : 0); }
    /// True for `ancestor` itself too.
    bool IsChildOf(const GameObject* ancestor) const;
    /// The object at "Child/Grandchild" (".." goes up), shown or hidden; null when there is none.
    GameObject* Find(std::string_view path) const;
    /// The nearest object of that name anywhere below, shown or hidden.
    GameObject* FindBelow(std::string_view name) const;

    // Components. `T` may also be an interface that a component implements.

    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(std::make_unique<T>()));
    }
    /// By registered class name; null for an unknown one.
    Component* AddComponent(std::string_view className);
    Component* AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// On this object or the nearest ancestor.
    template <class T>
    T* GetComponentInParent() const {
        T* match = GetComponent<T>();
        return match || !parent_ ? match : parent_->GetComponentInParent<T>();
    }
    /// On this object and below it, in tree order. Children that are switched off count only on request.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        for (Component* component : ComponentsBelow(includeInactive)) {
            if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        const auto matches = GetComponentsInChildren<T>(includeInactive);
        return matches.empty() ? nullptr : matches.front();
    }
    /// Calls the methods of that name which this object's components have bound; false without any.
    bool SendMessage(std::string_view method, const std::string& argument = {});

    // The rectangle. Anchors are fractions of the parent's rectangle (the canvas at the top of the
    // scene); the pivot is the fraction of its own about which it is placed, scaled and turned.

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    /// The pivot's offset from its anchor point.
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }
    /// The size less the span between the anchors.
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    /// In its own space, whose origin is the pivot.
    Rect LocalRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }

    // Placement. "Local" is relative to the parent's pivot; the rest is in world space.

    Vec3 LocalPosition() const { return {AnchorPoint() + anchoredPosition_, depth_}; }
    void SetLocalPosition(Vec3 position);
    Vec3 LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 scale) { scale_ = scale; }
    void SetLocalScale(float scale) { scale_ = Vec3(scale); }
    const Quat& LocalRotation() const { return rotation_; }
    void SetLocalRotation(const Quat& rotation) { rotation_ = rotation; }
    /// Turns it further about its own axes.
    void Rotate(Vec3 degrees);

    Vec3 Position() const { return TransformPoint({}); }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(const Quat& rotation);
    Vec3 WorldScale() const;
    Vec3 Forward() const;
    Vec3 Up() const;
    Vec3 TransformPoint(Vec3 local) const;
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The upright rectangle around the world corners.
    Rect WorldRect() const;

private:
    friend class LayoutBuilder;
    friend class World;

    explicit GameObject(std::string name) : name_(std::move(name)) {}
    /// An inactive child, so that no hook runs while it is being filled.
    GameObject* AddInactiveChild(std::string name);
    std::unique_ptr<GameObject> Detach();
    std::vector<Component*> ComponentsBelow(bool includeInactive) const;
    void CollectComponents(bool includeInactive, std::vector<Component*>& found) const;
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    static void RunActivationHooks(const std::vector<Component*>& affected);
    void Adopt(std::unique_ptr<GameObject> child);
    GameObject* CopyTree(GameObject& parent, std::vector<std::pair<const Object*, Object*>>& copies) const;
    void EndLives();
    void RemoveComponent(Component* component);
    void NotifyChildrenChanged();
    void RefreshSize();
    Vec2 AnchorSpan() const { return parent_ ? parent_->size_ * (anchorMax_ - anchorMin_) : Vec2{}; }
    Vec2 AnchorPoint() const {
        return parent_ ? parent_->size_ * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_)
                       : Vec2{};
    }

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = false;
    bool active_ = false;
    bool persistent_ = false;
    bool destroying_ = false;

    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 anchoredPosition_{0};
    Vec2 sizeDelta_{0};
    Vec2 size_{0};
    float depth_ = 0;
    Vec3 scale_{1};
    Quat rotation_ = kNoRotation;
};

}  // namespace quorix
