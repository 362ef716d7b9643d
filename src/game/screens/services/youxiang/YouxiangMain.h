#pragma once
// The mailbox: the player's mails as rows in a dragged list; a tap on a row lays
// the mail reader over it, and the list is asked for again when the reader closes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Node.h"

namespace orl::game {

class DragList;
class Youjian;

class YouxiangMain : public Node {
public:
    static constexpr double kListTop = 300, kListW = 530, kListH = 756;
    static constexpr double kRowPitch = 130;
    static constexpr double kTapSlop = 10;

    YouxiangMain();
    ~YouxiangMain() override;

    void showMes(std::int32_t mailId, const std::string& title);
    void refresh();

    bool built() const { return built_; }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    Youjian& row(int i) { return *rows_[static_cast<std::size_t>(i)]; }
    double offset() const;
    Node& listView() { return *view_; }

private:
    void build();
    void fill();
    void tapped(const TouchEvent& e);

    bool built_ = false;
    Node* view_ = nullptr;
    Node* list_ = nullptr;
    std::vector<Youjian*> rows_;
    std::unique_ptr<DragList> drag_;
};

}  // namespace orl::game
