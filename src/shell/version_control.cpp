/*
 * Downloads the version document and chooses the next screen from it. Control runs from StartCheck
 * through CheckVersion and the GetRequest coroutine to FollowDocument. The parsed document stays
 * in the static versionMsg, which the update panel reads when it shows, so it must be assigned
 * before that panel opens.
 */
#include "shell/version_control.h"

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/platform/application.h"
#include "framework/const_data.h"
#include "framework/settings.h"
#include "framework/time/wait_time_manager.h"
#include "framework/tools/web_request.h"
#include "shell/fatal_notice.h"

namespace quorix {
namespace {

void FailCheck(std::string_view reason) {
    Log::Warning("The version check failed: {}", reason);
    ShowNetworkFailure();
}

}  // namespace

QUORIX_COMPONENT(VersionControl);

std::string VersionControl::version_url() {
    return settings::WebUrl("Version/QuorixVersion.txt");
}

void VersionControl::StartCheck() {
    // Reads and clears the flag in one step, so a second call returns here until OnDestroy sets it
    // again.
    if (!std::exchange(isUpdate, false)) return;
    Log::Info("检测更新版本");
    CheckVersion();
}

void VersionControl::CheckVersion() {
    // Not on this component: its panel is hidden as soon as the check has started.
    if (RequireNetwork()) WaitTimeManager::StartCoroutine(GetRequest(version_url()));
}

// Takes the address by value because the coroutine outlives the temporary string that CheckVersion
// passes.
Routine VersionControl::GetRequest(std::string uri) {
    const HttpRequest request{.url = std::move(uri)};
    HttpResponse response;
    co_await SendWebRequest(request, response);
    if (response.Ok()) {
        FollowDocument(response.body);
    } else {
        FailCheck(response.error);
    }
}

void VersionControl::FollowDocument(const std::string& text) {
    Log::Info("版本更新内容{}", text);
    try {
        versionMsg = json::FromJson<VersionMsg>(text);
    } catch (const json::Error& error) {
        FailCheck(error.what());
        return;
    }

    // The order matters. Maintenance comes first, so its notice needs no valid version. Validity
    // comes before the comparison, because a malformed version compares as not newer and would
    // lead on to the login.
    if (versionMsg.NeedMaintain && !ConstData::IsTest) {
        ShowFatalNotice(versionMsg.MaintainTip);
    } else if (!versionMsg.HasValidVersion()) {
        FailCheck(fmt::format("\"{}\" is not a version and a kind", versionMsg.Version));
    } else if (CompareVersion(versionMsg.DottedVersion())) {
        Log::Info("======================需要 跟新 ======================");
        MyTool::OpenUIPanel(UIPanelName::VersionPanel);
    } else {
        Log::Info("======================无需 跟新 ======================");
        MyTool::OpenUIPanel(UIPanelName::LoginPanel);
    }
}

bool VersionControl::CompareVersion(const std::string& targetVersion) {
    return IsNewerVersion(targetVersion, Application::Version());
}

}  // namespace quorix
