#pragma once
// The guild beast screen: the guild's four beasts on a carousel with the
// active one in front, the offering of gold and wood that feeds it, and the
// leader's choice of the active beast by a touch.

#include <array>
#include <functional>
#include <string>

#include "foundation/date/Records.h"
#include "screens/guild/GuildArt.h"

namespace orl::game {

class GuildTitle;

// One beast: its pedestal, its picture by kind and tier, its level and bonus.
class Shenshou : public Node {
public:
    Shenshou(int kind, std::function<void(int)> choose, const ShenshouData& data);
    const ShenshouData& shenshoudata() const { return data_; }
    int kind() const { return kind_; }
    void update();
    void scaThis(double factor);
    const std::string& pictureName() const { return picture_; }
    std::string levelText() const;
    std::string bonusText() const;

    static std::string pictureOf(int kind, int level);
    static const char* bonusLabel(int kind);
    static int needExp(int level);

private:
    void write();
    int kind_;
    ShenshouData data_;
    std::string picture_;
    TextField* level_ = nullptr;
    TextField* bonus_ = nullptr;
};

class ShenshouMain : public Node {
public:
    static constexpr int kBeasts = 4;
    // The chosen beast stands at this place of the ring, in front.
    static constexpr int kFrontPlace = 2;
    static constexpr std::int64_t kGold = 30000, kWood = 200;

    ShenshouMain();
    bool built() const { return built_; }
    bool carouselShown() const { return beasts_[0] != nullptr; }
    int frontKind() const { return front_; }
    Shenshou* beast(int kind) const { return beasts_[static_cast<std::size_t>(kind)]; }
    const std::string& expText() const;
    GuildTitle& title() { return *title_; }
    // Where each kind stands, 0 to 3 (2 in front).
    static int placeOf(int kind, int front);

private:
    void build();
    void choose(int kind, bool request);
    void place();
    void offer();
    void back();

    bool built_ = false;
    int front_ = 2;
    std::array<Shenshou*, kBeasts> beasts_{};
    GuildTitle* title_ = nullptr;
    Node* carousel_ = nullptr;
    TextField* exp_ = nullptr;
};

}  // namespace orl::game
