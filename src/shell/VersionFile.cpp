#include "shell/VersionFile.h"

#include "platform/core/Text.h"
#include "platform/io/Xml.h"

namespace orl::shell {

namespace {
constexpr std::int64_t kMajor = 1'000'000;
constexpr std::int64_t kMinor = 10'000;
constexpr std::int64_t kPatch = 100;
}  // namespace

std::int64_t versionValue(std::string_view version) {
    const auto parts = text::split(version, ".");
    return text::intAt(parts, 0) * kMajor + text::intAt(parts, 1) * kMinor + text::intAt(parts, 2) * kPatch;
}

bool isNewer(std::string_view version, std::string_view than) {
    return versionValue(version) > versionValue(than);
}

UpdatePlan planUpdate(const XmlDocument& doc, const std::string& stored) {
    UpdatePlan plan;
    const XmlNode root = doc.root();
    plan.target = root.child("newverson").text().get();
    plan.newer = isNewer(plan.target, stored);
    if (!plan.newer) return plan;
    for (XmlNode entry : root.children("verson")) {
        const std::string brings = entry.child("nowverson").text().get();
        if (isNewer(brings, stored)) {
            plan.totalMb += text::toDouble(entry.child("updatesize").text().get());
            for (XmlNode file : entry.children("changename")) plan.files.emplace_back(file.text().get());
        }
        if (brings == plan.target) break;
    }
    return plan;
}

}  // namespace orl::shell
