/*
 * Declares the guild list tab together with its row and its creation dialog. The panel owns the
 * copied records and the drag helper, while rows, labels and inputs are nodes of the display tree
 * reached through plain pointers. The dialog knows nothing of the panel and reports success
 * through the function it is given.
 */
#pragma once
// The guild list tab: one row per guild the server lists, applying from a row,
// and the create area with the guild-id search and the creation dialog.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/date/Records.h"
#include "screens/guild/BasicPanel.h"
#include "screens/guild/GuildArt.h"

namespace orl {
class TextInput;
}

namespace orl::game {

class MyButton;
class GonghuiNumber;

class GonghuiBanner : public Node {
public:
    static constexpr double kH = 57;
    GonghuiBanner(const GonghuiLiebiaoData& record, bool hasGuild);
    const GonghuiLiebiaoData& record() const { return record_; }
    std::string columnText(int column) const;
    MyButton* applyButton() const { return apply_; }

private:
    GonghuiLiebiaoData record_;
    std::array<TextField*, 5> columns_{};
    // Null when the player already has a guild.
    MyButton* apply_ = nullptr;
};

class CreateDialog : public guild::GuildPopup {
public:
    explicit CreateDialog(std::function<void()> fun);
    TextInput& nameInput() { return *input_; }

private:
    void create();
    // Called after the dialog has closed on a successful reply; it may be empty.
    std::function<void()> fun_;
    TextInput* input_ = nullptr;
};

class NoGonghuiPanel : public BasicPanel {
public:
    // Heights of the header strip and the visible list window, and the distance from one row's top
    // to the next.
    static constexpr double kHeader = 48, kWindow = 698, kPitch = 70;

    NoGonghuiPanel(Node& addSpr, bool hasGuild);
    void createSuccess();

    bool built() const { return built_; }
    bool hasGuild() const { return hasGuild_; }
    const std::vector<GonghuiBanner*>& rows() const { return rows_; }
    Node& list() { return *list_; }
    const std::string& createLabel() const;

private:
    void build();
    void createTouched();

    bool hasGuild_;
    bool built_ = false;
    std::vector<GonghuiLiebiaoData> guilds_;
    std::vector<GonghuiBanner*> rows_;
    Node* list_ = nullptr;
    TextField* createLabel_ = nullptr;
    // Declared last, so it is destroyed before rows_, which its height callback reads.
    std::unique_ptr<DragList> drag_;
};

}  // namespace orl::game
