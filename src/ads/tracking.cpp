/*
 * Gives the game one access point to the install-tracking service. On a phone, the component's
 * start passes the application context, key and channel to the service and then sets its debug
 * mode. The report methods hand their arguments on unchanged and keep no state of their own, so
 * what they do rests entirely on the service.
 */
#include "ads/tracking.h"

#include "ads/android_permission_msg.h"
#include "ads/sdk_const_define.h"
#include "engine/platform/install_tracker.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "framework/my_tool.h"

namespace quorix {

QUORIX_COMPONENT(Tracking);

Tracking& Tracking::Instance() {
    // The scene is searched only while no instance is cached. Creating one as a fallback lets
    // callers report without placing the component in a scene.
    if (!_instance) {
        const auto found = World::FindAll<Tracking>();
        _instance = found.empty() ? GameObject::Create("Tracking")->AddComponent<Tracking>() : found.front();
    }
    return *_instance;
}

void Tracking::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, IsDebug);
}

void Tracking::OnStart() {
    // Platform 0 is the desktop, where this return keeps the service from being started.
    if (MyTool::GetCurrentPlatform() == 0) return;
    Instance().init(SdkConstDefine::APPKEY, SdkConstDefine::CHANNELID);
    Instance().setPrintLog(IsDebug);
}

void Tracking::init(const std::string& appKey, const std::string& channelId) {
    InstallTracker::Get().Start(getApplicationContext(), appKey, channelId);
}

void Tracking::setPrintLog(bool print) {
    InstallTracker::Get().SetDebugMode(print);
}

ApplicationContext Tracking::getApplicationContext() {
    return PhoneHost::Get().GetApplicationContext();
}

// Nothing in `OnStart` calls this, so asking for the permission is up to the caller. The name has
// to be in the list before the check, which walks the list once and does not retry. Each call
// appends the name again until shutdown clears the list.
void Tracking::InitAndroidPermission() {
    AndroidPermissionMsg::permissionList.emplace_back("android.permission.READ_PHONE_STATE");
    AndroidPermissionMsg::StartCheckPermission();
}

void Tracking::ReportRegistration(const std::string& accountId) {
    InstallTracker::Get().ReportRegistration(accountId);
}

void Tracking::ReportLogin(const std::string& accountId) {
    InstallTracker::Get().ReportLogin(accountId);
}

// The amount is passed on without conversion, so it must already be in the given currency.
void Tracking::ReportPayment(const std::string& transactionId, const std::string& paymentType,
                             const std::string& currency, float amount) {
    InstallTracker::Get().ReportPayment(transactionId, paymentType, currency, amount);
}

void Tracking::ReportOrder(const std::string& transactionId, const std::string& currency, float amount) {
    InstallTracker::Get().ReportOrder(transactionId, currency, amount);
}

void Tracking::ReportEvent(const std::string& name) {
    InstallTracker::Get().ReportEvent(name);
}

void Tracking::ReportPageDuration(const std::string& page, long milliseconds) {
    InstallTracker::Get().ReportPageDuration(page, milliseconds);
}

void Tracking::ReportAdShown(const std::string& adPlatform, const std::string& adId, bool played) {
    InstallTracker::Get().ReportAdShown(adPlatform, adId, played);
}

void Tracking::ReportAdClicked(const std::string& adPlatform, const std::string& adId) {
    InstallTracker::Get().ReportAdClicked(adPlatform, adId);
}

void Tracking::ReportAppDuration(long milliseconds) {
    InstallTracker::Get().ReportAppDuration(milliseconds);
}

// Asks the service on each call; nothing is cached here.
std::string Tracking::DeviceId() {
    return InstallTracker::Get().DeviceId();
}

}  // namespace quorix
