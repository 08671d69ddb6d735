/*
 * Copies a tree of objects in two passes, first the objects with their components, then the values
 * of the bound fields. CopyTree notes each original with its copy on the way down, and Clone gives
 * these pairs to the field copiers, since a reference can be redirected only once the whole copied
 * tree exists. The copy stays below an inactive root until SetParent puts it in its final place.
 */
#include "engine/core/text.h"
#include "engine/scene/fields.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace quorix {

GameObject* GameObject::Clone(GameObject* parent) const {
    const std::vector<Component*> originals = ComponentsBelow(true);
    // Checked before anything is built, so a throw leaves no half-made copy behind.
    for (const Component* component : originals) {
        if (ComponentRegistry::Find(typeid(*component))) continue;
        throw std::logic_error("cannot clone the unregistered component " + TypeName(typeid(*component)));
    }

    // Built apart from the scene, since `parent` may lie inside the tree that is being copied.
    GameObject workshop("");
    std::vector<std::pair<const Object*, Object*>> pairs;
    GameObject* copy = CopyTree(workshop, pairs);

    const field_detail::Copies copies(pairs.begin(), pairs.end());
    for (Component* original : originals) {
        const Fields from(*original);
        const Fields to(*static_cast<Component*>(copies.at(original)));
        // Fields are paired by index, which relies on both components, being of one class, listing
        // them in the same order.
        for (size_t i = 0; i < from.All().size(); ++i) {
            from.All()[i].copy(from.All()[i].value, to.All()[i].value, copies);
        }
    }
    // The copy must leave the workshop before that local object goes out of scope and takes its
    // children with it.
    copy->SetParent(parent);
    return copy;
}

GameObject* GameObject::CopyTree(GameObject& parent,
                                 std::vector<std::pair<const Object*, Object*>>& copies) const {
    GameObject* copy = parent.AddInactiveChild(name_);
    copies.emplace_back(this, copy);
    copy->tag_ = tag_;
    copy->layer_ = layer_;
    copy->activeSelf_ = activeSelf_;
    copy->pivot_ = pivot_;
    copy->anchoredPosition_ = anchoredPosition_;
    copy->depth_ = depth_;
    copy->scale_ = scale_;
    copy->rotation_ = rotation_;
    // These two go through setters because they settle `size_`, which the children below need for
    // their own anchor spans.
    copy->SetAnchors(anchorMin_, anchorMax_);
    copy->SetSizeDelta(sizeDelta_);
    for (const auto& component : components_) {
        const Component& original = *component;
        Component* added = copy->AddComponent(ComponentRegistry::Find(typeid(original))());
        added->SetEnabled(original.IsEnabled());
        copies.emplace_back(&original, added);
    }
    for (const auto& child : children_) child->CopyTree(*copy, copies);
    return copy;
}

}  // namespace quorix
