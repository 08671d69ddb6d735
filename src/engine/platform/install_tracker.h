#pragma once

#include <memory>
#include <string>

#include "engine/platform/phone_host.h"
#include "engine/platform/service.h"

namespace quorix {

/// The install-tracking service. This base class is the desktop's implementation: it reports to nobody.
class InstallTracker : public Service<InstallTracker> {
public:
    static std::unique_ptr<InstallTracker> CreateDefault() { return std::make_unique<InstallTracker>(); }

    virtual void Start(ApplicationContext, const std::string& /*appKey*/, const std::string& /*channelId*/) {}
    virtual void SetDebugMode(bool /*on*/) {}

    virtual void ReportRegistration(const std::string& /*accountId*/) {}
    virtual void ReportLogin(const std::string& /*accountId*/) {}
    virtual void ReportPayment(const std::string& /*transactionId*/, const std::string& /*paymentType*/,
                               const std::string& /*currency*/, float /*amount*/) {}
    virtual void ReportOrder(const std::string& /*transactionId*/, const std::string& /*currency*/,
                             float /*amount*/) {}
    virtual void ReportEvent(const std::string& /*name*/) {}
    virtual void ReportPageDuration(const std::string& /*page*/, long /*milliseconds*/) {}
    virtual void ReportAdShown(const std::string& /*adPlatform*/, const std::string& /*adId*/,
                               bool /*played*/) {}
    virtual void ReportAdClicked(const std::string& /*adPlatform*/, const std::string& /*adId*/) {}
    virtual void ReportAppDuration(long /*milliseconds*/) {}
    virtual std::string DeviceId() { return {}; }
};

}  // namespace quorix
