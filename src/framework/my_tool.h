#pragma once

#include <stop_token>
#include <string>

#include "framework/panels/panel_tables.h"
#include "framework/resources/object_names.h"
#include "framework/singleton.h"
#include "framework/time/date_time.h"

namespace quorix {

class GameObject;
class Layout;

/// The screens' way to the framework. Dates and reachability serve any thread, the rest only the main one.
class MyTool {
public:
    // Panels, objects and scenes

    /// Null for a name without a layout.
    static GameObject* OpenUIPanel(const std::string& uIPanelName);
    static void CloseUIPanel(const std::string& uIPanelName);
    /// 0 for an unknown name.
    static int GetUIPanelLayer(const std::string& uIPanelName);
    /// The layout of one of `GameObjName`, or null.
    static const Layout* LoadGameObj(const std::string& objName);
    /// One of `GameObjName` from the pool, at the origin of `parent`. Throws when it has no layout.
    static GameObject* TakeFromPool(const std::string& objName, GameObject* parent);
    static void LoadScene(const std::string& sceneName);

    // Sound and frame rate

    static float GetAudioVolume();
    /// A volume of 0 or less stands for the player's.
    static void PlayAudio(const std::string& audioName, float volume = 0);
    /// The sound of a button.
    static void PlayClick();
    static void SettingCurrentFps(int curFps);

    // Device and application

    static bool IsNetworkReachability();
    static void QuitProcedure();
    static std::string GetDeviceOnlyLogo();
    /// 1 on Android, 2 on iPhone, 0 anywhere else.
    static int GetCurrentPlatform();
    static int GetCurrentMyPlatform() { return 1; }
    static void InitUserProperty() {}

    // Dates

    /// Whole seconds from the first date to the second: never negative, and at most the largest int.
    static int GetSeconds(DateTime dateTime1, DateTime dateTime2);
    static bool IsSameDay(DateTime dateTime1, DateTime dataTime2);
    /// Throws std::invalid_argument for a text that is no date; `DateTime::TryParse` does not.
    static DateTime GetTimeByTimeString(const std::string& timeStr);
    /// "[days.]hh:mm:ss".
    static std::string GetSpanFormat(double seconds);
    /// The seconds since 1970-01-01 00:00:00 on the same clock.
    static std::string GetTimeStamp(DateTime dateTime);
    /// The local time of a Unix stamp. Throws std::invalid_argument for a text that is no number.
    static DateTime GetTimeBySpan(const std::string& timeStamp);
    static DateTime GetLocalTime();

    // Network clocks. They block, so they are for workers.

    /// The Date header of a 2xx reply from `url` (normally `ConstData::webAddress`), in local time. The
    /// smallest date when the reply has none, after three failed attempts, and soon after `stop` is
    /// requested.
    static DateTime GetNetDateTime(const std::string& url, std::stop_token stop = {});
    /// The time of the public time service; the device's when that cannot be had.
    static DateTime GetNetworkTime();
    /// The body of the reply; empty after a failure.
    static std::string GetWebClient(const std::string& url);
    static bool GetNetworkTimeIsSuccessed(const std::string& networkStr);
};

/// The reachability check that also logs which network is in use.
class NetworkTool : public Singleton<NetworkTool> {
public:
    bool IsNetworkReachability() const;
};

}  // namespace quorix
