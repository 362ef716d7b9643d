#pragma once
// The bake's memory between runs: for each job, the digest of its sources (and of
// the baker itself) and the files it wrote. A job whose digest is unchanged and
// whose files are all there is skipped.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace orl::bake {

class Stamp {
public:
    explicit Stamp(std::filesystem::path file);

    bool upToDate(const std::string& job, const std::string& digest, const std::filesystem::path& assets) const;
    void record(const std::string& job, const std::string& digest, std::vector<std::string> outputs);
    void forget(const std::string& job) {
        jobs_.erase(job);
        changed_ = true;
    }
    std::vector<std::string> jobs() const;
    const std::vector<std::string>& outputs(const std::string& job) const;
    // Writes the file only when something changed, so a run that skips every job
    // leaves the assets folder exactly as it was.
    void save();

private:
    struct Entry {
        std::string digest;
        std::vector<std::string> outputs;
    };
    std::filesystem::path file_;
    std::map<std::string, Entry> jobs_;
    bool changed_ = false;
};

}  // namespace orl::bake
