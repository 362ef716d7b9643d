#pragma once
// The guild events tab: the pending applications, then the guild's events, one
// row each; the leaders open the applications window from an application row.

#include <functional>
#include <memory>
#include <vector>

#include "foundation/date/Records.h"
#include "screens/guild/BasicPanel.h"
#include "screens/guild/GuildArt.h"

namespace orl::game {

class MyButton;

class GonghuiEvent : public Node {
public:
    static constexpr double kW = 700, kH = 58;
    GonghuiEvent(const EventData& record, std::function<void()> openApplications);
    const EventData& record() const { return record_; }
    const std::string& title() const;
    const std::string& message() const;
    const std::string& time() const;
    bool viewShown() const;
    MyButton* viewButton() const { return view_; }
    static const char* titleOf(int type);
    static const char* flagOf(int type);

private:
    EventData record_;
    TextField* title_ = nullptr;
    TextField* message_ = nullptr;
    TextField* time_ = nullptr;
    MyButton* view_ = nullptr;
};

class ShenqingBanner : public Node {
public:
    static constexpr double kW = 620, kH = 60;
    // refused runs with the application's id once the server has turned it away.
    ShenqingBanner(const EventData& record, std::function<void(int)> refused);
    const EventData& record() const { return record_; }

private:
    EventData record_;
};

class Yanzhenwin : public guild::GuildPopup {
public:
    static constexpr double kWindowW = 630, kWindowH = 580, kPitch = 70;
    Yanzhenwin();
    bool built() const { return built_; }
    const std::vector<ShenqingBanner*>& rows() const { return rows_; }
    Node& list() { return *list_; }

private:
    void build();
    // Takes the row of an application turned away out of the list and closes the gap.
    void dropRow(int project);
    void placeNote();
    bool built_ = false;
    std::vector<ShenqingBanner*> rows_;
    TextField* note_ = nullptr;
    Node* list_ = nullptr;
    std::unique_ptr<DragList> drag_;
};

class Gonghuishijian : public BasicPanel {
public:
    static constexpr double kWindowW = 720, kWindowH = 890, kPitch = 65;
    explicit Gonghuishijian(Node& addSpr);
    bool built() const { return built_; }
    const std::vector<GonghuiEvent*>& rows() const { return rows_; }
    Node& list() { return *list_; }

private:
    void build();
    bool built_ = false;
    std::vector<GonghuiEvent*> rows_;
    Node* list_ = nullptr;
    std::unique_ptr<DragList> drag_;
};

}  // namespace orl::game
