/*
 * Passes the screens' requests on to the panel, pool, scene, sound and device services, adding
 * table lookups and fallbacks on the way. Opening and closing a panel also records the request in
 * `ScreenSignals::allUIPanelState`. An unknown name gives layer 0 or a null layout, and
 * `TakeFromPool` turns that null into an exception.
 */
#include "framework/my_tool.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/scene/layout.h"
#include "engine/scene/time.h"
#include "framework/const_data.h"
#include "framework/panels/ui_panel_mgr.h"
#include "framework/resources/pool_mgr.h"
#include "framework/resources/scene_manager.h"
#include "framework/signals.h"
#include "framework/sound/sound_mgr.h"

namespace quorix {

GameObject* MyTool::OpenUIPanel(const std::string& uIPanelName) {
    // Recorded before the opening, so that code which runs during it already finds the panel
    // marked. The mark tells what was asked for: it stays true when `OpenUI` returns null.
    ScreenSignals::allUIPanelState[uIPanelName] = true;
    return UIPanelMgr::Instance().OpenUI(uIPanelName, GetUIPanelLayer(uIPanelName));
}

void MyTool::CloseUIPanel(const std::string& uIPanelName) {
    ScreenSignals::allUIPanelState[uIPanelName] = false;
    UIPanelMgr::Instance().CloseUI(uIPanelName);
}

int MyTool::GetUIPanelLayer(const std::string& uIPanelName) {
    const auto found = UIPanelLayer::uIPanelLayer.find(uIPanelName);
    return found == UIPanelLayer::uIPanelLayer.end() ? 0 : found->second;
}

const Layout* MyTool::LoadGameObj(const std::string& objName) {
    const auto found = GameObjPrefabPath::objPrefabPath.find(objName);
    return found == GameObjPrefabPath::objPrefabPath.end() ? nullptr : Layouts::Load(found->second);
}

GameObject* MyTool::TakeFromPool(const std::string& objName, GameObject* parent) {
    const Layout* layout = LoadGameObj(objName);
    // Thrown before the pool is asked, while the name that explains the failure is still at hand.
    if (!layout) throw std::logic_error(fmt::format("The object \"{}\" has no layout", objName));
    return PoolMgr::Instance().GetGameObject(layout, {}, parent);
}

void MyTool::LoadScene(const std::string& sceneName) {
    KSceneManager::Instance().LoadScene(sceneName);
}

float MyTool::GetAudioVolume() {
    // The reader may not be set yet; the default volume serves until it is.
    return ProfileSignals::readAudioVolume ? ProfileSignals::readAudioVolume()
                                           : ConstData::audioVolumeDefault;
}

void MyTool::PlayAudio(const std::string& audioName, float volume) {
    Log::Info("Play Audio: {}", audioName);
    // Since 0 selects the player's volume, it cannot be used to mute a single sound. A player's
    // volume of 0 is passed on as it is.
    SoundMgr::Instance().PlaySoundEffect(audioName, volume > 0 ? volume : GetAudioVolume());
}

void MyTool::PlayClick() {
    PlayAudio(ConstData::btnClickAudioName);
}

void MyTool::SettingCurrentFps(int curFps) {
    Time::SetTargetFrameRate(curFps);
    Log::Info("Setting Fps: {}", curFps);
}

bool MyTool::IsNetworkReachability() {
    // Carrier and local networks count alike. This is what the device reports; no server is
    // contacted to confirm it.
    return Device::Get().Reachability() != NetworkReachability::NotReachable;
}

void MyTool::QuitProcedure() {
    Application::Quit();
}

std::string MyTool::GetDeviceOnlyLogo() {
    return Device::Get().UniqueIdentifier();
}

int MyTool::GetCurrentPlatform() {
    // There is no default case, so that a compiler can warn when a platform kind is added and not
    // handled here.
    switch (Device::Get().Platform()) {
        case PlatformKind::Android: return 1;
        case PlatformKind::IPhone: return 2;
        case PlatformKind::Desktop: break;
    }
    return 0;
}

// Gives the same answer as the check in `MyTool`, at the price of a log line for each call.
bool NetworkTool::IsNetworkReachability() const {
    switch (Device::Get().Reachability()) {
        case NetworkReachability::ViaCarrierDataNetwork: Log::Info("当前使用的是移动网络"); return true;
        case NetworkReachability::ViaLocalAreaNetwork: Log::Info("当前使用的是：WiFi"); return true;
        case NetworkReachability::NotReachable: break;
    }
    Log::Info("当前没有联网，请您先联网后再进行操作！");
    return false;
}

}  // namespace quorix
