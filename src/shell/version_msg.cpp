/*
 * Splits a version text such as "1.0.5_Must" into its dotted number and its kind, and compares
 * dotted numbers part by part.
 */
#include "shell/version_msg.h"

#include "engine/core/text.h"

namespace quorix {
namespace {

constexpr char kKindSeparator = '_';

/// Empty for a text that is no dotted version.
std::vector<int> VersionParts(std::string_view dotted) {
    std::vector<int> parts;
    for (const std::string_view text : Split(dotted, '.')) {
        const std::optional<int> part = TryParseInt(text);
        if (!part) return {};
        parts.push_back(*part);
    }
    return parts;
}

}  // namespace

std::string VersionMsg::DottedVersion() const {
    // Without a separator find gives npos, and the whole text is returned.
    return Version.substr(0, Version.find(kKindSeparator));
}

bool VersionMsg::IsMandatory() const {
    const auto pieces = Split(Version, kKindSeparator);
    return pieces.size() > 1 && pieces[1] == "Must";
}

bool VersionMsg::HasValidVersion() const {
    return Version.find(kKindSeparator) != std::string::npos && !VersionParts(DottedVersion()).empty();
}

bool IsNewerVersion(std::string_view target, std::string_view own) {
    const std::vector<int> targetParts = VersionParts(target);
    std::vector<int> ownParts = VersionParts(own);
    if (ownParts.empty()) return false;
    // Equal lengths make the comparison purely numeric: own 1.0 becomes 1.0.0 and is older than
    // 1.0.5, while own 1.2.3 is cut to 1.2 and equals 1.2.
    ownParts.resize(targetParts.size());
    return targetParts > ownParts;
}

}  // namespace quorix
