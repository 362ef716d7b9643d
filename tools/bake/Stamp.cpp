/*
 * Reads the JSON job table into a map once, at construction, and answers from that map afterwards.
 * Changes stay in memory behind a changed mark until save() writes them, so a run must call save()
 * last to keep what it recorded. Output names are held relative to the assets folder, which
 * upToDate() is given with each call.
 */
#include "Stamp.h"

#include <nlohmann/json.hpp>

#include "Files.h"

namespace orl::bake {

Stamp::Stamp(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    // A damaged stamp only costs a full bake.
    auto doc = nlohmann::json::parse(readFile(file_), nullptr, false);
    // Bad JSON parses to a discarded value, which is no object, and indexing a missing key yields
    // null, so both leave the table empty.
    if (!doc.is_object() || !doc["jobs"].is_object()) return;
    for (auto& [name, entry] : doc["jobs"].items()) {
        if (!entry.is_object() || !entry["digest"].is_string() || !entry["outputs"].is_array()) continue;
        Entry e{entry["digest"].get<std::string>(), {}};
        for (auto& o : entry["outputs"]) {
            if (o.is_string()) e.outputs.push_back(o.get<std::string>());
        }
        jobs_[name] = std::move(e);
    }
}

bool Stamp::upToDate(const std::string& job, const std::string& digest, const std::filesystem::path& assets) const {
    auto it = jobs_.find(job);
    if (it == jobs_.end() || it->second.digest != digest) return false;
    std::error_code ec;
    for (const auto& o : it->second.outputs) {
        if (!std::filesystem::exists(assets / o, ec)) return false;
    }
    return true;
}

void Stamp::record(const std::string& job, const std::string& digest, std::vector<std::string> outputs) {
    auto& e = jobs_[job];
    if (e.digest == digest && e.outputs == outputs) return;
    e = {digest, std::move(outputs)};
    changed_ = true;
}

std::vector<std::string> Stamp::jobs() const {
    std::vector<std::string> out;
    for (const auto& [name, e] : jobs_) out.push_back(name);
    return out;
}

// The reference points into the table and must not be held past forget() of that job; record()
// changes the list behind it. An unknown job gets a shared empty list.
const std::vector<std::string>& Stamp::outputs(const std::string& job) const {
    static const std::vector<std::string> none;
    auto it = jobs_.find(job);
    return it == jobs_.end() ? none : it->second.outputs;
}

void Stamp::save() {
    if (!changed_) return;
    nlohmann::json doc;
    doc["jobs"] = nlohmann::json::object();
    for (const auto& [name, e] : jobs_) doc["jobs"][name] = {{"digest", e.digest}, {"outputs", e.outputs}};
    writeFileAtomic(file_, doc.dump(1) + "\n");
    // Cleared after the write, so a write that throws leaves the change pending.
    changed_ = false;
}

}  // namespace orl::bake
