#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "framework/panels/panel_tables.h"
#include "framework/singleton.h"

namespace quorix {

/// Owns the panels. A panel is built on its first opening, under the root of its layer, and afterwards only
/// shown, raised or hidden. Screens go through `MyTool::OpenUIPanel`, which knows the layers.
class UIPanelMgr : public Singleton<UIPanelMgr> {
public:
    /// Looks up the layer roots, so the persistent root must exist.
    UIPanelMgr();

    /// Shows the panel in front of its layer and hides those of `closePanel`. Null when it has no layout.
    GameObject* OpenUI(const std::string& uiName, int parentLayer,
                       const std::vector<GameObject*>& closePanel = {});
    void CloseUI(const std::string& uiName);
    void CloseUI(const GameObject* panel);
    void CloseAll();
    /// Shown or hidden; null when it was never opened.
    GameObject* GetUI(const std::string& uiName) const;
    /// A new, active instance of the panel's layout that the manager does not know of, or null.
    GameObject* CreateUI(const std::string& name, GameObject* parent = nullptr) const;
    /// Destroys every panel.
    void Clear();

    std::array<Handle<GameObject>, UIPanelLayer::kCount> allUIPanelParent;
    Handle<GameObject>& DialogRoot_0 = allUIPanelParent[0];
    Handle<GameObject>& DialogRoot_1 = allUIPanelParent[1];
    Handle<GameObject>& DialogRoot_2 = allUIPanelParent[2];
    Handle<GameObject>& DialogRoot_3 = allUIPanelParent[3];
    Handle<GameObject>& DialogRoot_4 = allUIPanelParent[4];
    Handle<GameObject>& DialogRoot_5 = allUIPanelParent[5];

private:
    std::map<std::string, Handle<GameObject>> UIDict;
};

}  // namespace quorix
