#pragma once
// One side of a server-computed battle: its unit ids, its start life and its name.

#include <cstdint>
#include <string>
#include <vector>

namespace orl::game {

class SocketBattleTeam {
public:
    // ids: role template ids joined by "#".
    SocketBattleTeam(std::string ids, std::int64_t startLife);

    std::string battleids;
    std::string myName;
    std::int64_t myZhanli() const { return life_; }
    int getTotalRole() const { return static_cast<int>(ids_.size()); }
    // The entry at that place as a number (0 past the end or for a text that is none).
    int getId(int index) const;
    const std::vector<int>& ids() const { return ids_; }
    // A whole-id match, not a text search.
    bool hasId(int id) const;

private:
    std::int64_t life_;
    std::vector<int> ids_;
};

}  // namespace orl::game
