// Journeys of the player services: the main screen's chat, settings, sign-in,
// mail, events and recharge dialogs over the baked pictures, driven by touches
// through the real hit test, the real facade over TCP against the real local
// server, a payment through the channel adapter's stand-in to the server's
// payment address, and the server's own records checked.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "LocalServerLink.h"
#include "foundation/date/Lookups.h"
#include "foundation/date/Partener.h"
#include "foundation/tools/GameRoot.h"
#include "foundation/tools/RoleDataer.h"
#include "game/screens/expedition/ExpeditionFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/display/Fonts.h"
#include "platform/display/TextInput.h"
#include "platform/packs/TextureManager.h"
#include "platform/sdk/Services.h"
#include "protocol/Network/TcpTransport.h"
#include "protocol/socket/GameSocket.h"
#include "screens/expedition/mainpanel/MainPanel.h"
#include "screens/services/GonggaoPanel.h"
#include "screens/services/QiandaoWin.h"
#include "screens/services/ServiceDialogs.h"
#include "screens/services/ShezhiWin.h"
#include "screens/services/activity/ActiveMain.h"
#include "screens/services/activity/Activety.h"
#include "screens/services/activity/EventTiers.h"
#include "screens/services/activity/GoodsShow.h"
#include "screens/services/activity/PricePanel.h"
#include "screens/services/activity/TitleBtn.h"
#include "screens/services/chat/DanmuBar.h"
#include "screens/services/chat/DanmuWin.h"
#include "screens/services/chat/Qipao.h"
#include "screens/services/chat/TalkingWin.h"
#include "screens/services/chat/TalkingtxtSprite.h"
#include "screens/services/chongzhi/ChongzhiMain.h"
#include "screens/services/chongzhi/ChongzhiPanel.h"
#include "screens/services/chongzhi/RechargeClaims.h"
#include "screens/services/chongzhi/VipTequanWin.h"
#include "screens/services/youxiang/MessageShow.h"
#include "screens/services/youxiang/Youjian.h"
#include "screens/services/youxiang/YouxiangMain.h"
#include "sdkdate/NomalSDK.h"
#include "server/ServerFixture.h"
#include "server/core/GameServer.h"
#include "server/web/WebHosts.h"
#include "uicontrol/MyButton.h"

namespace orl::game::test {

namespace {
namespace fs = std::filesystem;
// The server's World, the client's writer and the request built by hand in otherPolls all take
// this key; a change to one of them alone would leave requests signed with a key the server does
// not hold.
constexpr const char* kKey = "journey-key";
constexpr const char* kDevice = "journey-device";

// The root as the services ask it: notices recorded, goods credited as the real notice does.
void creditGoods(SocketData& model, const std::vector<std::string>& ids, const std::vector<std::string>& counts) {
    // The shorter list sets the number of passes, so an id without a count, or a count without an
    // id, is left out.
    for (std::size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
        const int id = text::toInt(ids[i]);
        // A count is in units of the goods row: it is multiplied by getGoodsGetNum before it
        // reaches the balance.
        const std::int64_t n = text::toInt64(counts[i]) * Goods(id).getGoodsGetNum();
        // Id 1605 raises the diamonds; 1606 and the ids 1101 to 1199 raise the gold. Other ids
        // change no balance here, though the caller still records them in goodsShown.
        if (id == 1605) model.addPlayerZuanhi(n);
        if (id == 1606 || (id > 1100 && id < 1200)) model.addPlayerGold(n);
    }
}

// The game's TCP connection, counting the recharge claims that it writes.
class CountingTransport final : public Transport {
public:
    // Each signal of the inner transport is emitted again as this object's own, so whoever listens
    // to this transport sees connects, errors, closes and data as if it were the TCP one.
    CountingTransport() {
        links_.push_back(inner_.onConnect().connect([this] { connect_.emit(); }));
        links_.push_back(inner_.onError().connect([this](const std::string& why) { error_.emit(why); }));
        links_.push_back(inner_.onClose().connect([this] { close_.emit(); }));
        links_.push_back(inner_.onData().connect([this](const std::vector<std::uint8_t>& b) { data_.emit(b); }));
    }
    void connect(const std::string& host, int port) override { inner_.connect(host, port); }
    bool write(const std::vector<std::uint8_t>& bytes) override {
        // The claim is recognised by its escaped text, where %3D stands for the equals sign. It is
        // counted before the write, so a write that fails counts too, and one buffer adds at most
        // one.
        if (text::contains(std::string(bytes.begin(), bytes.end()), "Recharge%3DC")) ++claims;
        return inner_.write(bytes);
    }
    void close() override { inner_.close(); }
    bool connected() const override { return inner_.connected(); }

    // A running total for the whole test. Nothing sets it back, so the tests compare totals and
    // not the claims of one step.
    int claims = 0;

private:
    TcpTransport inner_;
    // Declared after inner_, so it is destroyed first: the lambdas holding this are gone before
    // the transport that calls them.
    std::vector<Subscription> links_;
};

// The game's side (loop, stage, model, facade) and a real server live in one process. Requests go
// from the facade through net to the server's port, and replies are handled as the loop is
// stepped, so a test must step the loop with until, steps or play to see a result. Checks against
// world's database read the server's records directly, without the game.
struct ServicesJourney : ExpeditionFixture {
    // Moves on in play. until and steps run the game's loop but leave this clock where it is.
    server::ManualServerClock serverClock;
    // Read once, when SetUp builds the server's configuration, so a derived fixture has to set it
    // in its constructor; a change in a test body comes too late.
    bool allowGrants = false;
    std::unique_ptr<server::World> world;
    std::unique_ptr<server::GameServer> server;
    std::unique_ptr<server::PayNotices> pay;
    CountingTransport net;
    CNetWriter writer;
    // Takes the writer in its initialiser, so writer must stay declared above it.
    CNetReader reader{writer};
    std::unique_ptr<GameSocket> facade;
    // The ids of each goods notice in the order they were shown, one entry per notice; the counts
    // are not kept.
    std::vector<std::vector<std::string>> goodsShown;
    server::Session other;

    void SetUp() override {
        ExpeditionFixture::SetUp();
        if (const char* build = std::getenv("ORL_BUILD_DIR")) GameConst::installedDir = build;
        loadBakedPictures();
        GameConst::activityXml = XmlDocument::load((GameConst::installedDir / "assets/xml/activity.xml").string());
        GameConst::goodsXml = XmlDocument::load((GameConst::installedDir / "assets/xml/goods/allgoods.xml").string());
        GameConst::languageXml = XmlDocument::load((GameConst::installedDir / "assets/xml/languagepack.xml").string());
        GameConst::gonggaoXml = XmlDocument::load((GameConst::installedDir / "assets/xml/gonggao.xml").string());
        // These are statics that outlive a test in the same process, so chat lines and claims of
        // an earlier test are cleared before this one starts.
        GameConst::talkingArr.clear();
        RechargeClaims::reset();
        services::registerDialogs();
        // Stands in for the goods notice of the main window. Without the credit the model's
        // balances would stay behind the server's after a claim.
        main->goodsGet = [this](const std::vector<std::string>& ids, const std::vector<std::string>& counts) {
            goodsShown.push_back(ids);
            creditGoods(*data, ids, counts);
        };

        server::WorldConfig config{"127.0.0.1", 0, ORL_CONTENT_DIR "/xml"};
        config.giftCodesFile = ORL_CONTENT_DIR "/server/giftcodes.xml";
        config.allowGrants = allowGrants;
        // The database is in memory, so each test starts with no accounts and its records go with
        // the world.
        world = std::make_unique<server::World>(":memory:", kKey, serverClock, config);
        // Port 0 lets the system pick a free port, so runs side by side do not collide; the
        // payment listener below does the same, and its port is asked for afterwards.
        server = std::make_unique<server::GameServer>(*world, "127.0.0.1", 0);
        server->start();
        pay = std::make_unique<server::PayNotices>(world->db());
        pay->start("127.0.0.1", 0);
        writer.setSigningKey(kKey);
        GameConst::UID = kDevice;
        // Comes last of the connections' steps: it needs the running server, the signing key and
        // the device id set above.
        connect(true);
        // Problems logged while setting up are dropped here, so the check in TearDown counts those
        // of the test itself.
        log::resetProblems();
    }
    void TearDown() override {
        EXPECT_EQ(log::problemCount(), 0) << "a picture, clip or table row was missing";
        GameConst::nowQudao = "0000";
        // The client side is let go before the server. The payment listener and the game server go
        // next, while the world whose database they use is still alive.
        GameConst::socket.reset();
        facade.reset();
        pay->stop();
        server.reset();
        GameConst::installedDir.clear();
        GameConst::activityXml.reset();
        GameConst::goodsXml.reset();
        GameConst::languageXml.reset();
        GameConst::gonggaoXml.reset();
        GameConst::talkingArr.clear();
        ExpeditionFixture::TearDown();
    }
    void loadBakedPictures() {
        bool in = false;
        // The pictures of the build, in place of the fixture's plain ones.
        GameConst::roleassetsManager = std::make_shared<TextureManager>();
        GameConst::roleassetsManager->enqueue(GameConst::installedDir / "assets" / "allrole");
        // The load reports its progress as a ratio and is finished at 1. It moves on while the
        // loop is stepped, hence the loop below, which gives up after 60 seconds of real time.
        GameConst::roleassetsManager->loadQueue([&](double r) { in = r >= 1; });
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!in && std::chrono::steady_clock::now() < end) {
            loop.step();
            std::this_thread::yield();
        }
        ASSERT_TRUE(in);
        fonts::registerFolder(GameConst::installedDir / "assets" / "fonts");
        // The effect clips of the build (the sign-in glow among them).
        bool clips = false;
        // A new manager replaces the fixture's, and the wait is again up to 60 seconds, well over
        // the default of until.
        GameConst::mainpackassets = std::make_shared<PackManager>(1, false, library);
        GameConst::mainpackassets->enqueue("walkinghit", {GameConst::installedDir / "assets" / "roles" / "main"}, 24);
        GameConst::mainpackassets->loadQueue([&](double r) { clips = r >= 1; });
        ASSERT_TRUE(until([&] { return clips; }, 60));
    }
    // A facade over TCP, logged in; the first time the role is made.
    void connect(bool create) {
        GameConst::gatewayHost = "127.0.0.1";
        // Wraps until with its default limit of 15 seconds, for the shared helpers that take a
        // single argument.
        const journey::Until wait = [this](const std::function<bool()>& done) { return until(done); };
        ASSERT_TRUE(journey::connectFacade(facade, ProtocolRuntime{net, writer, reader},
                                           Handle<MainWin>(main->life(), main), *server, wait));
        ASSERT_TRUE(journey::logIn(*facade, wait));
        // The role stays in the server's database, so a later login must not make it a second
        // time.
        if (create) {
            ASSERT_TRUE(journey::createRole(*facade, wait));
        }
        // Login alone is not relied on for the balances: the summary brings the model in line with
        // the server before a test reads it.
        summaryFromServer();
    }
    // The app closed and started again: a new facade and a new login.
    void relogin() {
        // The shared handle and the old facade go before connect builds the next one. The world is
        // untouched, so what the server stored before is what the new login finds.
        GameConst::socket.reset();
        facade.reset();
        connect(false);
    }
    bool until(const std::function<bool()>& pred, int seconds = 15) { return journey::stepUntil(loop, pred, seconds); }
    bool idle() { return facade->sendOver(); }
    // A button takes no press for half a second after its last one.
    void tap(Node& n) {
        // The loop runs during this wait, so replies and motions may move on before the touch
        // lands. Where that matters, use press or tapAt, which do not wait.
        steps(36);
        KitFixture::tap(n);
    }
    void summaryFromServer() {
        bool in = false;
        facade->send_Action1008([&] { in = true; });
        ASSERT_TRUE(until([&] { return in; }));
    }
    // Moves the game and the server's clock together, step by step. Both casts drop fractions, so
    // the server's clock gains at most ms, and a time shorter than one step does nothing.
    void play(double ms) {
        const int n = static_cast<int>(ms / Loop::kStepMs);
        for (int i = 0; i < n; ++i) {
            serverClock.advance(static_cast<std::int64_t>(Loop::kStepMs));
            loop.step();
        }
    }
    // The query has no condition and takes the first row returned. The player's role is made in
    // SetUp, ahead of the one otherPolls may insert. A role must exist, as the result is used
    // unchecked.
    std::int64_t col(const char* name) { return world->db().one(std::string("SELECT ") + name + " FROM role")->i(0); }
    MainPanel* shownPanel = nullptr;
    // A new main screen, in place of the one before.
    MainPanel& mainPanel() {
        showMain();
        // The old panel goes first: buttons are looked up by name over the whole stage, and two
        // panels would offer two nodes of the same name.
        if (shownPanel) shownPanel->disPose();
        auto& panel = stage.root().add<MainPanel>();
        // The last child lies in front, so touches on the panel's buttons are not caught by what
        // showMain put on the stage.
        stage.root().setChildIndex(panel, stage.root().numChildren() - 1);
        shownPanel = &panel;
        return panel;
    }
    template <class T>
    T* find(const char* name) {
        // Gives null both when no node has the name and when the node is of another type; tests
        // also use the null to see that a dialog has closed.
        return dynamic_cast<T*>(stage.root().findByName(name));
    }
    void type(TextInput& input, const std::string& text, int erase = 0) {
        stage.setFocus(&input);
        // Each pass sends one Backspace. Text is not replaced by typing, so a field with starting
        // text needs erase set to its length in characters.
        for (int i = 0; i < erase; ++i) {
            KeyEvent back;
            back.code = KeyEvent::Backspace;
            stage.key(back);
        }
        // The whole text arrives as one event, as from an input method, and not key by key.
        KeyEvent e;
        e.kind = KeyEvent::Kind::Text;
        e.text = text;
        stage.key(e);
        stage.setFocus(nullptr);
    }
    // Touches a point of the stage instead of a node, for places that have an area but no node at
    // hand, such as today's cell in the sign-in window.
    void tapAt(Point p) {
        stage.touch(TouchEvent::Phase::Began, 1, p);
        loop.step();
        stage.touch(TouchEvent::Phase::Ended, 1, p);
        loop.step();
    }
    void drag(Point from, Point to) {
        stage.touch(TouchEvent::Phase::Began, 1, from);
        // Five equal moves with no loop step between them, so the whole drag falls in one frame.
        // From x 500 to 260 the moves land on 452, 404, 356, 308 and 260.
        for (int i = 1; i <= 5; ++i)
            stage.touch(TouchEvent::Phase::Moved, 1,
                        {from.x + (to.x - from.x) * i / 5, from.y + (to.y - from.y) * i / 5});
        stage.touch(TouchEvent::Phase::Ended, 1, to);
        loop.step();
    }
    Node& named(const char* name) {
        Node* n = stage.root().findByName(name);
        EXPECT_NE(n, nullptr) << name;
        // A missing node is recorded as a failure, and the root is returned so that the caller
        // still has a valid reference and the test can go on.
        return n ? *n : stage.root();
    }
    // Another player, asking the server in the wire's own words.
    std::vector<std::string> otherPolls();
};

struct GrantsAllowed : ServicesJourney {
    GrantsAllowed() { allowGrants = true; }
};

std::vector<std::string> ServicesJourney::otherPolls() {
    if (!other.loggedIn()) {
        // A second account on the same server.
        world->db().run("INSERT INTO account(passport, secret_hash, created_ms) VALUES ('OTHER', '', 0)");
        // Must be read before the role is inserted, because that insert changes the last id. The
        // session stays in the fixture, so a second poll can reuse the account.
        other.account = world->db().lastId();
        world->db().run("INSERT INTO role(account_id, name, template, income_ms) VALUES (?, '旁观者', 101, 0)",
                        {other.account});
    }
    // The request is handed straight to the world, with no socket and no client code, which shows
    // the line as the server gives it to somebody else.
    auto reply = world->process(other, server::test::payload(9003, {{"Chattype", "1"}}, kKey));
    std::vector<std::string> contents;
    // No reply gives an empty list, which the caller's check on the size reports.
    if (!reply) return contents;
    server::test::Parsed lines = server::test::unpack(*reply);
    // The reply is read strictly in order: the number of lines, then two integers and two texts
    // for each. Skipped fields still have to be read, or the next ones come out shifted.
    const std::int32_t n = lines.i32();
    for (std::int32_t k = 0; k < n; ++k) {
        lines.i32(), lines.i32();  // the record's length and the type
        lines.text();              // the speaker
        contents.push_back(lines.text());
    }
    return contents;
}
}  // namespace

TEST_F(ServicesJourney, ChatLinesComeBackFlyByAndReachAnotherPlayer) {
    auto& panel = mainPanel();
    tap(named("qipao1"));
    auto* talking = dynamic_cast<TalkingWin*>(panel.talkingWin());
    ASSERT_NE(talking, nullptr);
    ASSERT_NE(panel.qipao(), nullptr);
    EXPECT_FALSE(panel.qipao()->visible);
    const std::string line = "远征路上，大家好！";
    type(talking->input(), line);
    tap(talking->sendButton());
    // An emptied field marks a line that was taken; the refused line below stays in the field and
    // is cleared by hand.
    EXPECT_TRUE(talking->input().text().empty());

    // A second line within five seconds (of game time: the waits below may run
    // longer under load) is refused on the spot.
    type(talking->input(), "再说一句");
    tap(talking->sendButton());
    ASSERT_FALSE(main->notices.empty());
    EXPECT_EQ(main->notices.back(), TalkingWin::kTooSoon);
    talking->input().setText("");

    ASSERT_TRUE(until([&] { return talking->lineCount() == 1; }));
    EXPECT_EQ(talking->line(0).contentText().text(), line);
    EXPECT_EQ(talking->line(0).nameText().text(), "远行者:");
    const auto heard = otherPolls();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], line);

    // The same line flies across the screen as a bullet comment.
    auto* danmu = dynamic_cast<DanmuWin*>(panel.danmuWin());
    ASSERT_NE(danmu, nullptr);
    ASSERT_TRUE(until([&] { return danmu->commentCount() == 1; }));
    EXPECT_EQ(danmu->comment(0).damustring(), line);
    const double x = danmu->comment(0).x;
    steps(10);
    EXPECT_LT(danmu->comment(0).x, x);

    EXPECT_EQ(world->db().one("SELECT COUNT(*) FROM chat_line")->i(0), 1);  // the refused line never left

    // The grant word sends a grant, which this server refuses.
    play(5000);
    const std::int64_t diamonds = col("diamonds");
    talking->input().setText("quipmarv");
    tap(talking->sendButton());
    ASSERT_TRUE(until([&] { return idle(); }));
    // The request is already answered here; the extra time lets a late credit or a late line show
    // itself before the checks that nothing changed.
    play(200);
    EXPECT_EQ(col("diamonds"), diamonds);
    EXPECT_EQ(talking->input().text(), "quipmarv");  // kept, and nothing posted
    EXPECT_EQ(world->db().one("SELECT COUNT(*) FROM chat_line")->i(0), 1);

    tap(talking->backButton());
    EXPECT_EQ(panel.talkingWin(), nullptr);
    EXPECT_TRUE(panel.qipao()->visible);
}

TEST_F(GrantsAllowed, TheGrantWordGrantsWhenTheServerAllowsIt) {
    auto& panel = mainPanel();
    tap(named("qipao1"));
    const std::int64_t diamonds = col("diamonds");
    auto* talking = dynamic_cast<TalkingWin*>(panel.talkingWin());
    ASSERT_NE(talking, nullptr);
    // The word is found inside a longer line too, not just when it is the whole text.
    talking->input().setText("看我的quipmarv");
    tap(talking->sendButton());
    // Looks at the server's table, so it passes when the grant is stored there, whatever the
    // client shows.
    ASSERT_TRUE(until([&] { return col("diamonds") == diamonds + 99999; }));
}

TEST_F(ServicesJourney, SignInMailAndAGiftCodeEachCreditOnceAndOutliveALogin) {
    auto& panel = mainPanel();
    EXPECT_TRUE(panel.signInGlow());
    tap(named("record"));
    QiandaoWin* signIn = find<QiandaoWin>("QiandaoWin");
    ASSERT_NE(signIn, nullptr);
    ASSERT_TRUE(until([&] { return signIn->built(); }));
    EXPECT_EQ(signIn->todayCell(), 0);
    EXPECT_TRUE(signIn->glowShown());
    // Kept for the second tap below, which must hit the same spot after the cell has been stamped.
    const Rect today = signIn->todayArea();
    tapAt({today.x + today.w / 2, today.y + today.h / 2});
    ASSERT_TRUE(until([&] { return signIn->isSigned(); }));
    EXPECT_EQ(signIn->stampCount(), 1);
    EXPECT_FALSE(signIn->glowShown());
    EXPECT_FALSE(panel.signInGlow());
    EXPECT_EQ(world->db().one("SELECT days FROM sign_in")->i(0), 1);
    tapAt({today.x + today.w / 2, today.y + today.h / 2});  // nothing more
    play(200);
    EXPECT_EQ(world->db().one("SELECT days FROM sign_in")->i(0), 1);
    tap(*signIn->findByName("closebtn"));

    // The welcome mail: opened, its goods claimed once.
    const std::int32_t diamonds = data->getPlayerZuanshi();
    tap(named("youxiang"));
    YouxiangMain* mailbox = find<YouxiangMain>("YouxiangMain");
    ASSERT_NE(mailbox, nullptr);
    ASSERT_TRUE(until([&] { return mailbox->built(); }));
    ASSERT_EQ(mailbox->rowCount(), 2);
    EXPECT_EQ(mailbox->row(0).attachmentText(), "附件：可领取");
    EXPECT_EQ(mailbox->row(1).attachmentText(), "附件：无");
    tap(mailbox->row(0));
    MessageShow* reader = find<MessageShow>("MessageShow");
    ASSERT_NE(reader, nullptr);
    ASSERT_TRUE(until([&] { return reader->built(); }));
    EXPECT_EQ(reader->tileCount(), 3);
    ASSERT_NE(reader->claimButton(), nullptr);
    tap(*reader->claimButton());
    // Both conditions are needed: the dialog being gone does not yet say that the facade has no
    // request left.
    ASSERT_TRUE(until([&] { return find<MessageShow>("MessageShow") == nullptr && idle(); }));
    EXPECT_EQ(data->getPlayerZuanshi(), diamonds + 100);
    ASSERT_TRUE(until([&] { return mailbox->row(0).attachmentText() == "附件：无"; }));
    tap(*mailbox->findByName("closebtn"));

    // A gift code, typed over the starting text.
    tap(named("shezhi"));
    ShezhiWin* settings = find<ShezhiWin>("ShezhiWin");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->codeInput().text(), ShezhiWin::kStartText);
    tap(settings->exchangeButton());
    EXPECT_EQ(main->notices.back(), ShezhiWin::kBadLength);
    // Five Backspaces remove the starting text, so the field holds the code alone.
    type(settings->codeInput(), "ORLEN888", 5);
    EXPECT_EQ(settings->codeInput().text(), "ORLEN888");
    tap(settings->exchangeButton());
    // Both gains are counted from the same start: with 1000 diamonds before the mail, 1100 follow
    // the mail and 1288 the code. The repeated code below must leave 1288.
    ASSERT_TRUE(until([&] { return idle() && data->getPlayerZuanshi() == diamonds + 100 + 188; }));
    tap(settings->exchangeButton());
    ASSERT_TRUE(until([&] { return main->notices.back() == "该兑换码已被使用"; }));
    EXPECT_EQ(data->getPlayerZuanshi(), diamonds + 100 + 188);
    tap(settings->noticeButton());
    EXPECT_NE(find<GonggaoPanel>("GonggaoPanel"), nullptr);

    // A new login finds all of it credited once.
    const std::int64_t serverDiamonds = col("diamonds");
    relogin();
    EXPECT_EQ(data->getPlayerZuanshi(), serverDiamonds);
    EXPECT_TRUE(data->getQiandao());
    auto& again = mainPanel();
    EXPECT_FALSE(again.signInGlow());
    tap(named("record"));
    auto* second = find<QiandaoWin>("QiandaoWin");
    ASSERT_TRUE(until([&] { return second && second->built(); }));
    EXPECT_TRUE(second->isSigned());
    EXPECT_EQ(second->tipText(), GetLanguageText::gettext("VANTREL_KVRP_CODE_88"));
    EXPECT_EQ(second->stampCount(), 1);
}

TEST_F(ServicesJourney, SoundOffOutlivesARelaunch) {
    const fs::path device = dir / "device";
    // Opens the store on the same path each time and points the game's shared handle at it. The
    // caller owns the store, and its lifetime stands for one run of the app.
    auto open = [&] {
        auto p = RoleDataer::openDevice(
            device, calendar, [] {}, true);
        GameConst::roledater = p->handle<RoleDataer>();
        return p;
    };
    {
        auto stored = open();
        // The stored value is copied into the running game by hand, as the settings window reads
        // the game's state.
        GameConst::isSoundOpen = stored->isSoundOpen();
        mainPanel();
        tap(named("shezhi"));
        auto* settings = find<ShezhiWin>("ShezhiWin");
        ASSERT_NE(settings, nullptr);
        EXPECT_TRUE(settings->musicTicked());
        tap(settings->musicBox());
        EXPECT_FALSE(settings->musicTicked());
        EXPECT_FALSE(GameConst::isSoundOpen);
        // Bullet comments switch off and on, and are not stored.
        tap(settings->danmuBox());
        EXPECT_FALSE(settings->danmuTicked());
        tap(settings->danmuBox());
        EXPECT_TRUE(settings->danmuTicked());
        // The window goes before the block ends, because the store it works with is closed there.
        // The reopening after the block then finds what was left on disk.
        settings->disPose();
    }
    auto relaunched = open();
    EXPECT_FALSE(relaunched->isSoundOpen());
    // Hands the shared handle back to the fixture's own store before relaunched goes out of scope.
    GameConst::roledater = prefs->handle<RoleDataer>();
}

TEST_F(ServicesJourney, EventsDragTipAndClaimATierThatStaysClaimed) {
    main->panel = 4;
    auto* screen = &stage.root().add<ActiveMain>();
    ASSERT_TRUE(until([&] { return screen->eventPage() != nullptr; }));
    EXPECT_EQ(screen->eventPage()->event(), 1);
    // Dragging the strip moves it and chooses nothing.
    const Rect strip = screen->strip().boundsIn(nullptr);
    drag({strip.x + 500, strip.y + 80}, {strip.x + 260, strip.y + 80});
    EXPECT_LT(screen->stripX(), 0);
    EXPECT_EQ(screen->page(), 0);
    // Events are numbered from 1 and pages from 0: three taps go from page 0 with event 1 to page
    // 3 with event 4.
    for (int i = 0; i < 3; ++i) tap(screen->nextArrow());
    ASSERT_EQ(screen->page(), 3);
    Activety* page = screen->eventPage();
    EXPECT_EQ(page->event(), 4);
    ASSERT_EQ(page->tierCount(), 7);
    EXPECT_EQ(page->tierState(0), EventTiers::kClaimable);  // logged in today
    EXPECT_EQ(page->tierState(1), EventTiers::kLocked);

    // Holding an icon shows its tip until the touch ends.
    GoodsShow& icon = page->row(0).icon(0);
    // press holds the touch down, which tap would end at once; the tip is looked at between press
    // and release.
    press(icon);
    loop.step();
    EXPECT_TRUE(icon.tipShown());
    release();
    EXPECT_FALSE(icon.tipShown());

    const std::int64_t gold = col("gold");
    tap(page->row(0).button());
    ASSERT_TRUE(until([&] { return page->row(0).tier().state == EventTiers::kClaimed; }));
    EXPECT_FALSE(page->row(0).button().touchable);
    // A lower bound, so gold from another source in the meantime does not fail the test.
    EXPECT_GE(col("gold"), gold + 20000);
    EXPECT_TRUE(world->db().one("SELECT 1 FROM event_claim WHERE code = 'D1'").has_value());
    ASSERT_FALSE(goodsShown.empty());
    // Of these two ids creditGoods adds just 1606 to the model's gold; 1608 is shown without
    // changing a balance.
    EXPECT_EQ(goodsShown.back(), (std::vector<std::string>{"1606", "1608"}));

    // Another event and back: the tier stays claimed; so it does on a new screen.
    tap(screen->previousArrow());
    tap(screen->nextArrow());
    EXPECT_EQ(page->row(0).tier().state, EventTiers::kClaimed);
    screen->disPose();
    // One step lets the disposed screen leave the stage before a new one is added and asks the
    // server afresh.
    loop.step();
    screen = &stage.root().add<ActiveMain>();
    ASSERT_TRUE(until([&] { return screen->eventPage() != nullptr; }));
    for (int i = 0; i < 3; ++i) tap(screen->nextArrow());
    EXPECT_EQ(screen->eventPage()->tierState(0), EventTiers::kClaimed);
}

TEST_F(ServicesJourney, ATierSendsItsClaimAgainOnlyOnceUntilOneOfItsClaimsIsCredited) {
    mainPanel();
    tap(named("shopdown"));
    auto* dialog = find<ChongzhiMain>("ChongzhiMain");
    ASSERT_TRUE(until([&] { return dialog && dialog->built(); }));
    // Waits for the total of refusals and for no claim under way. The second condition alone would
    // already hold before the claim is sent. A claim and its retry together raise the total by
    // one: two writes, one refusal.
    auto settled = [&](int refused) {
        return until([&] { return RechargeClaims::claimsRefused() == refused && RechargeClaims::claimsOut() == 0; });
    };
    // No payment step on this channel, and the server holds no payment to credit.
    ChongzhiPanel& six = dialog->tier(0);
    tap(six);
    ASSERT_TRUE(settled(1));
    EXPECT_EQ(net.claims, 2);  // the claim and its one retry
    EXPECT_EQ(six.retries(), 1);
    EXPECT_TRUE(prefs->getNeedResend());
    tap(six);
    ASSERT_TRUE(settled(2));
    EXPECT_EQ(net.claims, 3);  // this tier has used its retry
    tap(dialog->tier(1));
    ASSERT_TRUE(settled(3));
    EXPECT_EQ(net.claims, 5);  // another tier has a retry of its own

    const std::int32_t diamonds = data->getPlayerZuanshi();
    // Writes the notice as a row for the player's account, with the channel 0000 and the goods of
    // the first tier, so the next claim finds a payment to credit without any payment server
    // taking part.
    world->db().run(
        "INSERT INTO pay_notice(received_ms, source, body) "
        "SELECT 0, '127.0.0.1', 'A0001,' || account_id || ',0000,600,G60' FROM role LIMIT 1");
    tap(six);
    ASSERT_TRUE(until([&] { return data->getPlayerZuanshi() > diamonds && RechargeClaims::claimsOut() == 0; }));
    // The writes add up as 2 for the first tap, 1 for the second, 2 for the other tier and 1 for
    // the credited claim.
    EXPECT_EQ(net.claims, 6);
    EXPECT_EQ(six.retries(), 0);  // credited: the tier may send again
}

// Adds the channel adapter and its payment service to the fixture, so a tap on a tier pays first
// and claims afterwards.
struct RechargeJourney : ServicesJourney {
    std::unique_ptr<NomalSDK> adapter;
    void SetUp() override {
        // The base goes first: the payment listener must be running before its port can be passed
        // on below.
        ServicesJourney::SetUp();
        sdk::Services::configure(dir / "sdk");
        GameLaunch::current().settings["pay-port"] = std::to_string(pay->port());
        GameConst::nowQudao = GameConst::TOVO;  // an aggregator channel: the payment is real
        adapter = std::make_unique<NomalSDK>();
    }
    void TearDown() override {
        // Taken down in reverse: the adapter before the services it uses, and the base last, as it
        // stops the payment listener and sets the channel back.
        adapter.reset();
        GameConst::nomalSDK.reset();
        sdk::Services::reset();
        GameLaunch::current().settings.erase("pay-port");
        ServicesJourney::TearDown();
    }
    ChongzhiMain* openRecharge() {
        tap(named("shopdown"));
        auto* dialog = find<ChongzhiMain>("ChongzhiMain");
        // May return null after recording a failure, so callers check the pointer before using it.
        EXPECT_TRUE(until([&] { return dialog && dialog->built(); }));
        return dialog;
    }
    // Rows of payments the server has credited: one after the first purchase and two after the
    // second. It reads the database alone and so works while the game's loop stands still.
    std::int64_t payments() { return world->db().one("SELECT COUNT(*) FROM pay_use")->i(0); }
};

TEST_F(RechargeJourney, SixYuanBuysDiamondsAndVipOneWhosePackageAndBoxComeOnce) {
    mainPanel();
    const std::int32_t diamonds = data->getPlayerZuanshi();
    ChongzhiMain* dialog = openRecharge();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->tierCount(), 7);
    EXPECT_DOUBLE_EQ(dialog->barContentX(), -ChongzhiMain::kBarW);
    tap(dialog->tier(0));  // 6 yuan
    ASSERT_TRUE(until([&] { return data->getViplv() == 1 && idle(); }));
    EXPECT_EQ(main->notices.back(), std::string(RechargeClaims::kCredited) + "120");
    EXPECT_EQ(data->getPlayerZuanshi(), diamonds + 120);
    EXPECT_EQ(col("diamonds"), diamonds + 120);
    EXPECT_EQ(data->getVipExp(), 60);
    // The bar follows the credit a little later, so its movement is awaited before the exact place
    // is checked.
    ASSERT_TRUE(until([&] { return dialog->barContentX() > -ChongzhiMain::kBarW; }));
    // The content starts a full width to the left and moves right with the points: 60 of them fill
    // 0.6, so a bar 100 wide goes from -100 to -40.
    EXPECT_DOUBLE_EQ(dialog->barContentX(), -ChongzhiMain::kBarW + ChongzhiMain::kBarW * 0.6);
    EXPECT_FALSE(prefs->getNeedResend());
    tap(*dialog->findByName("closebtn"));

    dialog = openRecharge();
    tap(dialog->toggleButton());
    VipTequanWin& pages = dialog->pages();
    EXPECT_EQ(pages.page(), 1);
    // Read again after the purchase, so the 50 diamonds checked below come from the package alone.
    const std::int32_t before = data->getPlayerZuanshi();
    tap(pages.packageButton());
    ASSERT_TRUE(until([&] { return pages.packageClaimed() && idle(); }));
    EXPECT_EQ(data->getPlayerZuanshi(), before + 50);
    EXPECT_FALSE(pages.packageButton().touchable);
    tap(pages.boxButton());
    ASSERT_TRUE(until([&] { return !pages.boxOpen() && idle(); }));
    EXPECT_FALSE(pages.boxButton().touchable);
    // The package and the box each leave a record of their own.
    EXPECT_EQ(world->db().one("SELECT COUNT(*) FROM vip_claim")->i(0), 2);
}

TEST_F(RechargeJourney, APurchaseOutlivesItsDialogAndALostClaim) {
    mainPanel();
    ChongzhiMain* dialog = openRecharge();
    ASSERT_NE(dialog, nullptr);
    const std::int32_t diamonds = data->getPlayerZuanshi();
    tap(dialog->tier(0));
    // The claim must not depend on the dialog: the payment is still under way, and its credit has
    // to arrive with the window gone.
    dialog->disPose();  // closed while the payment service is open
    ASSERT_TRUE(until([&] { return data->getPlayerZuanshi() == diamonds + 120 && idle(); }));
    EXPECT_EQ(payments(), 1);

    // The next purchase is paid and credited by the server, but its reply never reaches
    // the game: the loop does not run until the app has gone down.
    dialog = openRecharge();
    tap(dialog->tier(1));  // 30 yuan
    // until stops stepping as soon as the claim is out. Another step here could let the reply in
    // and spoil the case.
    ASSERT_TRUE(until([&] { return RechargeClaims::claimsOut() == 1; }));
    EXPECT_TRUE(prefs->getNeedResend());  // written down before the claim left
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    // Sleeps without touching the loop: the server works on its own threads and can credit the
    // payment while the game stands still. Stepping here would deliver the reply.
    while (payments() < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(payments(), 2);
    EXPECT_EQ(col("diamonds"), diamonds + 120 + 600);  // credited, the reply lost
    // The count of claims is static and would survive relogin, whereas closing a real app would
    // lose it; the note in prefs is what carries the purchase over.
    RechargeClaims::reset();
    relogin();
    // The next main screen asks; the server owes nothing more and credits nothing twice.
    mainPanel();
    ASSERT_TRUE(until([&] { return idle(); }));
    summaryFromServer();
    // Starting from 1000 diamonds, 1120 follow the first purchase and 1720 the second, and the
    // balance must stay at 1720 through both logins.
    EXPECT_EQ(col("diamonds"), diamonds + 120 + 600);
    EXPECT_EQ(data->getPlayerZuanshi(), diamonds + 120 + 600);
    relogin();
    mainPanel();
    // Gives the new main screen time to send its question before idle is awaited, since idle could
    // hold before anything was sent.
    play(500);
    ASSERT_TRUE(until([&] { return idle(); }));
    EXPECT_EQ(col("diamonds"), diamonds + 120 + 600);
}

}  // namespace orl::game::test
