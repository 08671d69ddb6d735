/// Starts the install-tracking service on a phone, and passes reports on to it. On the desktop nothing is
/// started and nothing is sent.
#pragma once

#include <string>

#include "engine/platform/phone_host.h"
#include "engine/scene/component.h"

namespace quorix {

class Tracking : public Component {
public:
    /// The first in the scene, or else a new one, which does not survive a scene load.
    static Tracking& Instance();

    void Bind(Fields& fields) override;
    void OnStart() override;

    void init(const std::string& appKey, const std::string& channelId);
    void setPrintLog(bool print);
    static ApplicationContext getApplicationContext();
    static void InitAndroidPermission();

    void ReportRegistration(const std::string& accountId);
    void ReportLogin(const std::string& accountId);
    void ReportPayment(const std::string& transactionId, const std::string& paymentType,
                       const std::string& currency, float amount);
    void ReportOrder(const std::string& transactionId, const std::string& currency, float amount);
    void ReportEvent(const std::string& name);
    void ReportPageDuration(const std::string& page, long milliseconds);
    void ReportAdShown(const std::string& adPlatform, const std::string& adId, bool played);
    void ReportAdClicked(const std::string& adPlatform, const std::string& adId);
    void ReportAppDuration(long milliseconds);
    std::string DeviceId();

    /// Switches on the service's own log.
    bool IsDebug = false;

private:
    static inline Handle<Tracking> _instance;
};

}  // namespace quorix
