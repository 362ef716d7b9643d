#pragma once
// The windows that the members tab lays over the guild screen: the position
// window, the leadership transfer with its candidate strip, and the guild's
// confirmation dialog. None of them reaches the server.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "screens/guild/GuildArt.h"

namespace orl::game {

class DragList;
class MemberPanel;

// Fills a member panel with the fixed sample of the two windows.
void showSampleMember(MemberPanel& panel);

class RenMingWin : public guild::GuildPopup {
public:
    explicit RenMingWin(const std::string& playerId);
    int chosen() const { return chosen_; }
    void choose(int index);

private:
    std::string playerId_;
    int chosen_ = 0;
    std::array<Image*, 3> marks_{};
};

// One candidate of the transfer: a partner on its tier's frame.
class Bangzong : public Node {
public:
    static constexpr double kW = 96, kH = 112;
    Bangzong(const std::string& playerId, int templateId, std::function<void(const std::string&)> onTap);
    static const char* frameOf(int templateId);

private:
    std::string playerId_;
    double beganX_ = 0;
};

class GonghuiZhuanrang : public guild::GuildPopup {
public:
    static constexpr int kCards = 50;
    static constexpr double kPitchX = 102, kPitchY = 120;
    static constexpr double kWindowW = 600;
    explicit GonghuiZhuanrang(const std::string& playerId);
    ~GonghuiZhuanrang() override;
    Node& strip() { return *strip_; }
    int taps() const { return taps_; }

private:
    std::string playerId_;
    Node* strip_ = nullptr;
    std::unique_ptr<DragList> drag_;
    int taps_ = 0;
};

class GonghuiSureWin : public guild::GuildPopup {
public:
    GonghuiSureWin(const std::string& message, std::function<void()> onConfirm);

private:
    std::function<void()> onConfirm_;
};

}  // namespace orl::game
