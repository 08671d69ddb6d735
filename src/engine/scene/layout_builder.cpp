/*
 * Turns a parsed node tree into objects in two passes. Fill creates the objects and components and
 * notes each component with its description; BindFields parses the field texts afterwards, when
 * the whole tree is there for them to refer to. Build returns the tree without a parent, and
 * Attach hands it to one and then switches it on.
 */
#include "engine/scene/layout_builder.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"

namespace quorix {
namespace {

void BindFields(Component& component, const LayoutComponent& description, GameObject& top) {
    if (description.fields.empty()) return;
    const Fields fields(component);
    const FieldContext context{component.Owner(), &top};
    for (const auto& [name, value] : description.fields) {
        try {
            const Fields::Field* field = fields.Find(name);
            // Thrown inside the try, so an unknown field is reported like a bad value, for example
            // "menu.xml:12: Label.size: there is no such field".
            if (!field) throw FieldError("there is no such field");
            field->parse(value, context, field->value);
        } catch (const FieldError& error) {
            throw LayoutError(fmt::format("{}.{}: {}", description.origin, name, error.what()));
        }
    }
}

}  // namespace

std::unique_ptr<GameObject> LayoutBuilder::Build(const LayoutNode& root) {
    std::unique_ptr<GameObject> top(new GameObject(root.name));
    Unbound unbound;
    Fill(*top, root, unbound);
    for (const auto& [component, description] : unbound) BindFields(*component, *description, *top);
    return top;
}

GameObject* LayoutBuilder::Attach(std::unique_ptr<GameObject> built, GameObject& parent) {
    GameObject* object = built.get();
    parent.Adopt(std::move(built));
    // Has to follow Adopt, because being active depends on the ancestors.
    object->RefreshActive();
    return object;
}

void LayoutBuilder::Fill(GameObject& object, const LayoutNode& node, Unbound& unbound) {
    object.tag_ = node.tag;
    object.layer_ = node.layer;
    object.activeSelf_ = node.active;
    object.anchorMin_ = node.anchorMin;
    object.anchorMax_ = node.anchorMax;
    object.pivot_ = node.pivot;
    object.anchoredPosition_ = node.position;
    object.depth_ = node.position.z;
    object.scale_ = node.scale;
    object.rotation_ = node.rotation;
    // Comes after the anchors, as it computes the size from them, and before the children, whose
    // sizes build on it. The top object has no parent yet, so its anchor span counts as zero here.
    object.SetSizeDelta(node.sizeDelta);
    for (const LayoutComponent& description : node.components) {
        Component* component = object.AddComponent(description.create());
        component->SetEnabled(description.enabled);
        // Points into the node tree, which must therefore stay unchanged until the fields are
        // bound.
        unbound.emplace_back(component, &description);
    }
    for (const LayoutNode& child : node.children) Fill(*object.AddInactiveChild(child.name), child, unbound);
}

}  // namespace quorix
