#pragma once
// The roster (panel 1): every owned partner as a row in a recycled list of at
// most six rows, filtered by tier and sorted four ways, with the formation and
// dismissal buttons. It holds no partner data: it draws from the player model.

#include <array>
#include <string>
#include <vector>

#include "foundation/tools/ScreenHosts.h"
#include "platform/display/Node.h"
#include "uicontrol/ReplyRetry.h"

namespace orl {
class Image;
}

namespace orl::game {

class PartnerPanel;
class ParternViewer;
class MyButton;
class YaoSaiTop;

class PartnerPanels : public Node, public PartnerListHost {
public:
    static constexpr int kMaxRows = 6;
    static constexpr double kRowPitch = 170, kRowTop = 10;
    static constexpr double kWindowW = 720, kWindowH = 670;
    static constexpr double kLowest = -340, kHighest = 170;

    PartnerPanels();

    void updatePanels();
    void addPartnerShow(const std::string& partnerId, int templateId);
    void stopExp() override;
    void showBuzhen();
    void showJiegu();

    // What journeys, the tour and the tutorial read.
    bool built() const { return built_; }
    int nowChoose() const { return nowChoose_; }
    int nowSort() const { return nowSort_; }
    int nowStart() const { return nowStart_; }
    int nowEnd() const { return nowEnd_; }
    double offset() const;
    const std::vector<std::string>& idList() const { return ids_; }
    const std::vector<PartnerPanel*>& rows() const { return rows_; }
    MyButton& filterButton(int k) { return *filters_[static_cast<std::size_t>(k)]; }
    MyButton& orderButton(int k) { return *orders_[static_cast<std::size_t>(k)]; }
    MyButton& buzhenButton() { return *buzhen_; }
    MyButton& jieguButton() { return *jiegu_; }
    Node& listWindow() { return *window_; }
    ParternViewer* viewer() const;
    int resends() const { return retry_.repeats(); }

private:
    void checkDate();
    // A roster read short, or with gold or diamonds no player holds, unless the
    // last repeat already brought back the same pair.
    bool moneyLooksShort(bool cutShort) const;
    void noteAskedMoney();
    void build();
    void initPartnerArray();
    std::string listText() const;
    PartnerPanel& makeRow(int index);
    void placeRows();
    void drag(TouchEvent& e);
    void updateArr();
    void updateBack();
    void chooseFilter(int k);
    void chooseOrder(int k);

    bool built_ = false;
    int nowChoose_ = 0, nowSort_ = 0;
    int nowStart_ = 0, nowEnd_ = 0;
    std::vector<std::string> ids_;
    std::vector<PartnerPanel*> rows_;
    Node* window_ = nullptr;
    Node* container_ = nullptr;
    YaoSaiTop* top_ = nullptr;
    std::array<MyButton*, 6> filters_{};
    std::array<MyButton*, 4> orders_{};
    MyButton* buzhen_ = nullptr;
    MyButton* jiegu_ = nullptr;
    double anchor_ = 0;
    bool dragging_ = false;
    std::int32_t resendDiamonds_ = 0, resendGold_ = 0;
    ReplyRetry retry_{
        {.shortWhen = [this](bool cut) { return moneyLooksShort(cut); }, .onRepeat = [this] { noteAskedMoney(); }}};
    Handle<Node> viewer_;
};

}  // namespace orl::game
