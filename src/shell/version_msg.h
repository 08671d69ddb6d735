#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/record.h"

namespace quorix {

/// A place from which an update can be had.
struct VersionOrgin {
    std::string Name;
    std::string Url;

    QUORIX_RECORD(VersionOrgin, Name, Url)
};

/// The version document of the web host.
struct VersionMsg {
    bool NeedMaintain = false;
    std::string MaintainTip;
    /// A dotted version, "_" and a kind, as in "1.0.5_Must".
    std::string Version;
    std::string Introduce;
    std::vector<VersionOrgin> originList;

    QUORIX_RECORD(VersionMsg, NeedMaintain, MaintainTip, Version, Introduce, originList)

    std::string DottedVersion() const;
    bool IsMandatory() const;
    bool HasValidVersion() const;
};

/// Compares the parts of `target` as numbers; one that `own` lacks counts as 0, and further ones of `own` do
/// not count. False when either is no dotted version.
bool IsNewerVersion(std::string_view target, std::string_view own);

}  // namespace quorix
