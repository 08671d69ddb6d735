/*
 * Opens, raises, hides and destroys panels through one map from name to built panel. The first
 * opening finds the layout by name and instantiates it under a layer root; later openings show the
 * same object again. Closing only deactivates a panel, which stays in the map until `Clear`.
 */
#include "framework/panels/ui_panel_mgr.h"

#include "engine/core/log.h"
#include "engine/scene/layout.h"
#include "engine/scene/world.h"

namespace quorix {

UIPanelMgr::UIPanelMgr() {
    for (int layer = 0; layer < UIPanelLayer::kCount; ++layer) {
        allUIPanelParent[layer] = World::Find(fmt::format("Dialog/DialogRoot_{}/UIPanelParent", layer));
    }
}

GameObject* UIPanelMgr::OpenUI(const std::string& uiName, int parentLayer,
                               const std::vector<GameObject*>& closePanel) {
    Handle<GameObject> panel = GetUI(uiName);
    // An existing panel stays under the root it was built on; `parentLayer` counts only when it is
    // built. A handle whose object is gone reads as null, so that panel is built anew.
    if (panel) {
        panel->SetActive(true);
    } else {
        Log::Info("UI页面名称：{}", uiName);
        GameObject* layerRoot = allUIPanelParent.at(parentLayer);
        if (!layerRoot) {
            throw std::logic_error(fmt::format("{} cannot open: layer {} has no root", uiName, parentLayer));
        }
        panel = CreateUI(uiName, layerRoot);
        if (panel) UIDict[uiName] = panel;
    }

    for (const GameObject* other : closePanel) {
        // The name test keeps the panel just opened from being hidden when the caller lists it
        // too.
        if (other && other->Name() != uiName) CloseUI(other);
    }

    Log::Info("UI页面名称：{}", uiName);
    if (panel) panel->SetAsLastSibling();
    return panel;
}

void UIPanelMgr::CloseUI(const std::string& uiName) {
    if (GameObject* panel = GetUI(uiName)) panel->SetActive(false);
}

void UIPanelMgr::CloseUI(const GameObject* panel) {
    // Goes by name, so what gets hidden is the panel registered under that name, not necessarily
    // the object passed in.
    if (panel) CloseUI(panel->Name());
}

void UIPanelMgr::CloseAll() {
    Log::Info("关闭所有UI");
    for (const auto& [name, panel] : UIDict) CloseUI(name);
}

GameObject* UIPanelMgr::GetUI(const std::string& uiName) const {
    const auto found = UIDict.find(uiName);
    return found == UIDict.end() ? nullptr : found->second.Get();
}

GameObject* UIPanelMgr::CreateUI(const std::string& name, GameObject* parent) const {
    std::string path;
    const Layout* layout = nullptr;
    if (const auto listed = UIPanelPath::Path.find(name); listed != UIPanelPath::Path.end()) {
        path = listed->second;
        Log::Info("物体预制体路径：{}", path);
        layout = Layouts::Load(path);
    }
    if (!layout) {
        Log::Info("路径：{}", path);
        return nullptr;
    }

    Log::Info("预制体已加载出来");
    GameObject* panel = layout->Instantiate(parent);
    panel->SetActive(true);
    return panel;
}

void UIPanelMgr::Clear() {
    for (const auto& [name, panel] : UIDict) {
        if (panel) panel->Destroy();
    }
    UIDict.clear();
}

}  // namespace quorix
