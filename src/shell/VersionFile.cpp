/*
 * Turns the version file and the stored version into the list of files to fetch, and the sizes
 * into a progress line. planUpdate collects sizes through sizeOf and puts the reason for an
 * impossible one into badSize; totalKbOf then yields 0 for such a plan. Versions are compared by
 * number through versionValue, while the end of the walk goes by exact spelling.
 */
#include "shell/VersionFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/Text.h"
#include "platform/io/Xml.h"

namespace orl::shell {

namespace {
constexpr std::int64_t kMajor = 1'000'000;
constexpr std::int64_t kMinor = 10'000;
constexpr std::int64_t kPatch = 100;
constexpr std::uint64_t kBytesPerKb = 1024;
constexpr std::int64_t kMaxUpdateKb = static_cast<std::int64_t>(kMaxUpdateMb) * 1024;

// An entry's size in megabytes. A text that is no number counts 0; a number that
// cannot be a size sets why.
double sizeOf(std::string_view text, std::string& why) {
    const std::string t = text::trim(text);
    std::string_view v = t;
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    double mb = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), mb);
    if (ec == std::errc::result_out_of_range) {
        why = fmt::format("the update size '{}' does not fit", t);
        return 0;
    }
    // The whole text must be a number: 12MB counts 0, not 12.
    if (ec != std::errc() || end != v.data() + v.size()) return 0;
    // from_chars accepts inf and nan, and nan would slip past both comparisons.
    if (!std::isfinite(mb) || mb < 0 || mb > kMaxUpdateMb) {
        why = fmt::format("the update size '{}' cannot be real", t);
        return 0;
    }
    return mb;
}
}  // namespace

std::int64_t versionValue(std::string_view version) {
    const auto parts = text::split(version, ".");
    // 2.2.6 gives 2,020,600 and 2.10.0 gives 2,100,000, so 2.10.0 is newer although it sorts lower
    // as text.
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
    // With 2.2.6 stored and 2.3.0 as target, entries 2.2.6, 2.2.7 and 2.3.0 yield the files of the
    // last two. If no entry spells the target, the walk covers them all.
    for (XmlNode entry : root.children("verson")) {
        const std::string brings = entry.child("nowverson").text().get();
        if (isNewer(brings, stored)) {
            plan.totalMb += sizeOf(entry.child("updatesize").text().get(), plan.badSize);
            for (XmlNode file : entry.children("changename")) plan.files.emplace_back(file.text().get());
        }
        if (brings == plan.target) break;
    }
    if (plan.badSize.empty() && plan.totalMb > kMaxUpdateMb)
        plan.badSize = fmt::format("the update sizes add up to {} MB", plan.totalMb);
    return plan;
}

std::int64_t totalKbOf(const UpdatePlan& plan) {
    if (!plan.badSize.empty() || !(plan.totalMb > 0)) return 0;
    return std::min(static_cast<std::int64_t>(plan.totalMb * static_cast<double>(kBytesPerKb)), kMaxUpdateKb);
}

std::string progressLine(std::uint64_t bytes, std::int64_t totalKb) {
    // Split so that neither the total in bytes nor the share can wrap.
    const std::int64_t kb = std::clamp<std::int64_t>(totalKb, 0, kMaxUpdateKb);
    std::uint64_t percent = 0;
    if (kb > 0) {
        const std::uint64_t total = static_cast<std::uint64_t>(kb) * kBytesPerKb;
        // For 1,536,000 bytes of 1000 KB (1,024,000 bytes), the whole part gives 1 × 100 and the
        // rest 51,200,000 / 1,024,000 = 50, so the line shows 150%.
        percent = bytes / total * 100 + bytes % total * 100 / total;
    }
    return fmt::format("更新进度({}K/{}K)  {}%", bytes / kBytesPerKb, kb, percent);
}

}  // namespace orl::shell
