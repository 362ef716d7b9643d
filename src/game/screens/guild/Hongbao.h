#pragma once
// Red packets, shown with fixed sample data and no request: a line of the own
// guild's tab, the packet dialog with ten packets and a send button, and the
// packet window in its send and receive modes.

#include <functional>
#include <string>
#include <vector>

#include "screens/guild/GuildArt.h"

namespace orl::game {

class MyButton;

// "<days>天前 <sender> 发了 红包".
class HongbaoMes : public Node {
public:
    HongbaoMes(int sendday, const std::string& senderName);
    std::string lineText() const;

private:
    std::vector<TextField*> parts_;
};

// One packet of the dialog; only a packet that can be received takes taps.
class Hongbao : public Node {
public:
    static constexpr double kW = 290, kH = 120;
    Hongbao(int hid, const std::string& sname, int type, std::function<void(int, const std::string&)> clieckFun);
    int hongbaoid() const { return hongbaoid_; }
    int lingquType() const { return lingquType_; }

private:
    int hongbaoid_;
    std::string sendName_;
    int lingquType_;
    double beganY_ = 0;
};

class HongbaoWin : public Node {
public:
    HongbaoWin(bool isSend, const std::string& lingquname, int hid = 0);
    bool issend() const { return issend_; }
    const std::string& nameText() const;
    const std::string& costText() const;
    const std::string& openLabel() const;
    bool infoShown() const;

private:
    bool issend_;
    std::string lingquName_;
    int hongbaoid_;
    TextField* name_ = nullptr;
    TextField* cost_ = nullptr;
    TextField* open_ = nullptr;
    Node* info_ = nullptr;
};

class HongbaoDialog : public guild::GuildPopup {
public:
    static constexpr int kPackets = 10;
    static constexpr double kWindow = 630;
    HongbaoDialog();
    Hongbao& packet(int i) { return *packets_[static_cast<std::size_t>(i)]; }
    Node& list() { return *list_; }
    HongbaoWin* shownWin() const;

private:
    void openPacket(int hid, const std::string& sender);
    std::vector<Hongbao*> packets_;
    Node* list_ = nullptr;
    Handle<Node> win_;
    std::unique_ptr<DragList> drag_;
};

}  // namespace orl::game
