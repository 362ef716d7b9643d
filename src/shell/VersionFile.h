#pragma once
// The update host's version file: the target version and the entries that bring
// changed files, read into the list of files to fetch for a stored version.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orl {
class XmlDocument;
}

namespace orl::shell {

// a.b.c as a × 1,000,000 + b × 10,000 + c × 100; a missing or non-numeric part counts 0.
std::int64_t versionValue(std::string_view version);
// Newer only when the value is greater: 1.0.100 is not newer than 1.1.0.
bool isNewer(std::string_view version, std::string_view than);

// The largest update the launcher believes, in megabytes; a bigger size is a
// broken or hostile version file.
inline constexpr double kMaxUpdateMb = 64 * 1024;

struct UpdatePlan {
    std::string target;              // newverson
    bool newer = false;              // the target is newer than the stored version
    double totalMb = 0;              // the updatesize values of the entries taken
    std::vector<std::string> files;  // changename paths in order (a path may repeat)
    // Why a size of an entry taken cannot be real (negative, infinite or not a
    // number, or past kMaxUpdateMb, alone or summed); empty when every size can.
    std::string badSize;
};

// The plan for a stored version; the entries are walked in document order and the
// walk stops after the entry that spells the target exactly.
UpdatePlan planUpdate(const XmlDocument& doc, const std::string& stored);

// The plan's total in whole kilobytes; 0 for a plan whose sizes cannot be real.
std::int64_t totalKbOf(const UpdatePlan& plan);
// The progress line while files arrive: bytes so far against the total, with the
// share cut to an integer (it may pass 100 when the total is short). Any input is
// safe: a total of 0 shows 0%, and nothing overflows.
std::string progressLine(std::uint64_t bytes, std::int64_t totalKb);

}  // namespace orl::shell
