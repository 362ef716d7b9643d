#pragma once
// Role creation: the new player names the team and picks the first hero from
// three pages, then asks the server to create the role. On success the screen
// goes and the entry goes on as for a player with a team.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Node.h"

namespace orl {
class Image;
class TextField;
class TextInput;
class Timer;
}  // namespace orl

namespace orl::game {

class MyButton;
class PictureChain;

class CreateRoleWin : public Node {
public:
    static constexpr std::array<int, 3> kTemplates = {401, 406, 424};
    static constexpr std::size_t kMaxNameBytes = 12;
    static constexpr double kBusyMs = 10000;

    using Done = std::function<void(const std::string&)>;
    // Sends the role creation: the name as typed, the template id, and the answer.
    using Create = std::function<void(const std::string& name, int templateId, Done done)>;

    explicit CreateRoleWin(Create create);
    ~CreateRoleWin() override;

    bool built() const { return built_; }
    int page() const { return page_; }
    TextInput& nameField() { return *name_; }
    const std::string& errorText() const;
    // A creation is out: presses of start do nothing until its answer or ten seconds.
    bool busy() const { return busy_; }
    void endBusy();

    void nextPage();
    void previousPage();
    void start();

private:
    void build(std::vector<TexturePtr> textures);
    void showPage();
    void answered(const std::string& result);

    Create create_;
    std::unique_ptr<PictureChain> pictures_;
    bool built_ = false;
    int page_ = 1;
    bool busy_ = false;
    std::array<Node*, 3> backdrops_{};
    std::array<Node*, 3> names_{};
    std::array<Node*, 3> heroes_{};
    TextInput* name_ = nullptr;
    TextField* error_ = nullptr;
    Timer* busyTimer_ = nullptr;
};

}  // namespace orl::game
