#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/layout.h"

namespace quorix {

struct LayoutAttribute {
    std::string name;
    std::string value;
};

struct LayoutComponent {
    /// "file:line: ClassName", for errors.
    std::string origin;
    ComponentRegistry::Factory create;
    bool enabled = true;
    std::vector<LayoutAttribute> fields;
};

/// One object of a parsed layout, with includes, repeats and the theme already worked in.
struct LayoutNode {
    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{0};
    Vec3 position{0};
    Vec3 scale{1};
    Quat rotation = kNoRotation;
    std::vector<LayoutComponent> components;
    std::vector<LayoutNode> children;
};

/// Turns parsed nodes into objects.
class LayoutBuilder {
public:
    /// The objects with their fields bound, outside the scene: no hook has run. Throws `LayoutError`.
    static std::unique_ptr<GameObject> Build(const LayoutNode& root);
    /// Puts built objects into the scene and runs their hooks.
    static GameObject* Attach(std::unique_ptr<GameObject> built, GameObject& parent);

private:
    using Unbound = std::vector<std::pair<Component*, const LayoutComponent*>>;

    static void Fill(GameObject& object, const LayoutNode& node, Unbound& unbound);
};

}  // namespace quorix
