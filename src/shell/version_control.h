#pragma once

#include <string>

#include "engine/scene/component.h"
#include "shell/version_msg.h"

namespace quorix {

/// Fetches the version document and goes on to the login, the update notice or a dialog that quits.
class VersionControl : public Component {
public:
    static std::string version_url();

    /// Checks once per run.
    void StartCheck();
    static void CheckVersion();
    static Routine GetRequest(std::string uri);
    /// Whether that dotted version is newer than the application's.
    static bool CompareVersion(const std::string& targetVersion);

    void OnDestroy() override { isUpdate = true; }

    /// The check has not run yet.
    static inline bool isUpdate = true;
    static inline VersionMsg versionMsg;

private:
    static void FollowDocument(const std::string& text);
};

}  // namespace quorix
