// Player services' actions: chat lines and the chat poll, mail, the daily
// sign-in, event rewards and gift codes.

#include <memory>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/Reach.h"
#include "platform/core/Text.h"
#include "platform/core/Timer.h"
#include "protocol/socket/GameSocket.h"

namespace orl::game {

using reach::model;

namespace {
// The poll asks for these two types one after the other, player lines first.
constexpr int kPlayerLines = 1, kSystemLines = 4;
constexpr std::int32_t kMailBagFull = 10001;
constexpr const char* kBagFullText = "背包已满，请清理后再领取";
constexpr const char* kRewardBagFullText = "背包已满，请先清理背包再领取奖励";
constexpr const char* kSystemName = "系统";

struct GiftCodeRefusal {
    std::int32_t result;
    const char* text;
};
// A result that is not listed here ends without a notice.
constexpr GiftCodeRefusal kGiftCodeRefusals[] = {
    {9101, "兑换码已过期"},           {9102, "背包空间不足，请整理背包后重试"},
    {9103, "已使用过相同类型兑换码"}, {9104, "该兑换码已被使用"},
    {9105, "输入兑换码错误"},
};

AnalyticsLink* analytics() {
    return GameConst::analyticsSend.host();
}

// The user text packs id, name and VIP level: "12,Ann,3" gives FromUserID 12, FromUserName "Ann"
// and FromUserVip 3.
TalkingInfoData chatLine(std::int32_t type, const std::string& user, const std::string& content) {
    TalkingInfoData line;
    line.ChatType = type;
    line.user = user;
    line.Content = content;
    const auto parts = text::split(user, ",");
    line.FromUserID = text::toInt64(text::at(parts, 0));
    // A system line gets the fixed name whatever its user text says.
    line.FromUserName = type == TalkingInfoData::kSystemLine ? kSystemName : text::at(parts, 1);
    line.FromUserVip = text::intAt(parts, 2);
    return line;
}

// The form decides how the reply is read: Take holds two texts, List a count and records, Open the
// same records with three more texts in each.
enum class MailForm { List, Open, Take };
}  // namespace

// A poll may go out only when the main window exists, is not loading and has panel 0 up, and when
// the engine neither waits for a reply nor wants a resend.
bool GameSocket::chatPollAllowed() const {
    auto* main = engine_->main().get();
    return main && !main->isLoading() && main->nowPanel() == 0 && engine_->sendOver() && !engine_->needResend();
}

void GameSocket::addLiaotian(std::function<void(std::vector<TalkingInfoData>&)> feed) {
    // The first feed stays for good; a later call changes nothing and starts no second timer.
    if (isAdded_) return;
    isAdded_ = true;
    // Stored before the first poll, so that its reply finds a receiver.
    liaotianBack_ = std::move(feed);
    if (chatPollAllowed()) send_Action9003(kPlayerLines);
    makeTimer(kChatPollMs, 0, [this] {
        // Asked anew at each tick, since a panel may have opened or a request gone out since the
        // last one. A tick that is not allowed is skipped, not made up for.
        if (chatPollAllowed()) send_Action9003(kPlayerLines);
    }).start();
}

// One poll for one chat type. While another request is unanswered the call is dropped, not queued.
void GameSocket::send_Action9003(int chatType) {
    if (!engine_->sendOver()) return;
    ask(9003, {{"Chattype", std::to_string(chatType)}}, [this, chatType](Reply& r) {
        if (r.result() == 0) {
            std::vector<TalkingInfoData> lines;
            const std::int32_t n = r.in().getInt();
            try {
                for (std::int32_t k = 0; k < n; ++k) {
                    // Each line is a record of its own; type, user and content must be read
                    // between the begin and end marks in this order.
                    r.in().recordBegin();
                    const std::int32_t type = r.in().getInt();
                    const std::string user = r.in().readString();
                    const std::string content = r.in().readString();
                    r.in().recordEnd();
                    // Stops at the first unreadable line, so a count larger than the body does not
                    // keep the loop running.
                    if (r.failed()) throw ReaderFault("a chat line that cannot be read");
                    lines.push_back(chatLine(type, user, content));
                }
            } catch (const ReaderFault&) {
                // All or nothing: lines already read are dropped with the broken one.
                lines.clear();
            }
            // A count of 0 does not call the feed, but a poll whose reading failed does, with an
            // empty list.
            if (n != 0 && liaotianBack_) liaotianBack_(lines);
        }
        // The reply to the player lines starts the poll for the system lines. That one carries the
        // other type, so the chain ends after two. The engine marks the reply as received before
        // it runs the handler, which is why the test can pass here.
        if (chatType == kPlayerLines && chatPollAllowed()) send_Action9003(kSystemLines);
    });
}

void GameSocket::reSend9003() {
    if (!engine_->sendOver()) return;
    // With an empty handler the engine settles the request and stops there, without making a
    // Reply.
    ask(9003, {}, {});  // nobody reads this reply
}

void GameSocket::send_Action9001(int chatType, const std::string& content) {
    if (auto* a = analytics()) a->talkingsend();
    // The answer itself is ignored. It only triggers a poll at once, so that the chat need not
    // wait for the next tick.
    ask(9001, {{"chatType", std::to_string(chatType)}, {"content", content}},
        [this](Reply&) { send_Action9003(kPlayerLines); });
}

namespace {
// Shared by the three mail requests. A full bag shows a notice, another refusal shows nothing, and
// neither runs the completion.
void onMail(Reply& r, MailForm form, GrantedGoods* taken = nullptr) {
    if (r.result() == kMailBagFull) {
        if (auto* main = r.engine().main().get()) main->showTishi(kBagFullText);
        return;
    }
    if (r.result() != 0) return;
    auto& in = r.in();
    std::vector<YouxiangData> mails;
    if (form == MailForm::Take) {
        GrantedGoods goods;
        goods.ids = in.readString();
        goods.nums = in.readString();
        // Filled before complete() below, because the completion hands on this same object.
        if (taken) *taken = std::move(goods);
    } else {
        OpenedMail opened;
        bool anyOpened = false;
        const std::int32_t n = in.getInt();
        for (std::int32_t k = 0; k < n; ++k) {
            in.recordBegin();
            YouxiangData m;
            m.ID = in.getInt();
            m.Name = in.readString();
            m.ItemP = in.getInt();
            m.MailTime = in.readString();
            // Only an opened mail carries these three texts. They must be read inside the record
            // and in this order, and several records would be joined.
            if (form == MailForm::Open) {
                // The mail text stays apart from the goods and counts.
                opened.Content += in.readString();
                opened.Item += in.readString();
                opened.Num += in.readString();
                anyOpened = true;
            }
            in.recordEnd();
            mails.push_back(std::move(m));
        }
        // The opened mail reaches the model only if the whole reply could be read.
        if (form == MailForm::Open && !r.failed())
            if (auto* d = model()) d->nowyouxiangString(anyOpened ? opened : OpenedMail{});
    }
    // Stored before the completion, so that done already finds the new list in the model.
    if (auto* d = model()) d->youxianarr(std::move(mails));
    r.complete();
}

// A completion that hands on the goods its handler filled in.
Completion goodsCompletion(const std::shared_ptr<GrantedGoods>& goods, std::function<void(const GrantedGoods&)> done) {
    // Holds a share of the goods, so they live as long as the completion, even when the handler is
    // gone first.
    return {[goods, done = std::move(done)] {
        if (done) done(*goods);
    }};
}

// Turns a receiver of text into a receiver of goods; an empty done is accepted and not called.
std::function<void(const GrantedGoods&)> goodsAsText(std::function<void(const std::string&)> done) {
    return [done = std::move(done)](const GrantedGoods& g) {
        if (done) done(g.text());
    };
}
}  // namespace

void GameSocket::send_Action9005(Done done) {
    ask(
        9005, {}, [](Reply& r) { onMail(r, MailForm::List); }, {std::move(done)}, true);
}

void GameSocket::send_Action9005_open(Done done, int mailId) {
    ask(
        9005, {{"mailid", std::to_string(mailId)}}, [](Reply& r) { onMail(r, MailForm::Open); }, {std::move(done)},
        true);
}

// The handler captures the shared pointer, which keeps the raw pointer it gives to onMail valid.
// Unlike the list and the opening, taking goods does not pass the trailing true.
void GameSocket::takeMailGoods(std::function<void(const GrantedGoods&)> done, int mailId) {
    auto goods = std::make_shared<GrantedGoods>();
    ask(
        9005, {{"Receive", std::to_string(mailId)}}, [goods](Reply& r) { onMail(r, MailForm::Take, goods.get()); },
        goodsCompletion(goods, std::move(done)));
}

void GameSocket::send_Action9005_get(DoneText done, int mailId) {
    takeMailGoods(goodsAsText(std::move(done)), mailId);
}

namespace {
// Both sign-in requests get the same two numbers back. Only the real sign-in is reported to
// analytics; entering the screen is not.
Handler signInHandler(bool enter) {
    return [enter](Reply& r) {
        const std::int32_t signedToday = r.in().getInt();
        const std::int32_t days = r.in().getInt();
        if (auto* d = model()) d->getQiandaoDateBack(signedToday, days);
        if (!enter)
            if (auto* a = analytics()) a->qiandao(days);
        r.complete();
    };
}
}  // namespace

void GameSocket::send_Action2016_enter(Done done) {
    ask(2016, {}, signInHandler(true), {std::move(done)}, true);
}

void GameSocket::send_Action2016_qiandao(Done done) {
    // The SignI key is what sets signing in apart from looking, as the action number is the same.
    ask(2016, {{"SignI", "1"}}, signInHandler(false), {std::move(done)});
}

// Passes both texts to the model as they came, then completes.
void GameSocket::send_Action2998(Done done) {
    ask(
        2998, {},
        [](Reply& r) {
            const std::string award = r.in().readString();
            const std::string over = r.in().readString();
            if (auto* d = model()) d->activyData(award, over);
            r.complete();
        },
        {std::move(done)}, true);
}

// Done receives the reward text on success only. A result other than 0 shows the notice and
// returns without completing.
void GameSocket::send_Action2999(DoneText done, const std::string& tierCode) {
    Completion c;
    c.text = std::move(done);
    ask(
        2999, {{"RewID", tierCode}},
        [](Reply& r) {
            if (r.result() != 0) {
                if (auto* main = r.engine().main().get()) main->showTishi(kRewardBagFullText);
                return;
            }
            const std::string reward = r.in().readString();
            r.in().getInt();  // RoleID
            r.complete(reward);
        },
        std::move(c));
}

// Handler and completion share the goods: the handler fills them, then complete() hands them to
// done. A refused code only shows a notice, and done stays uncalled.
void GameSocket::exchangeGiftCode(std::function<void(const GrantedGoods&)> done, const std::string& code) {
    auto goods = std::make_shared<GrantedGoods>();
    ask(
        9101, {{"Gift", code}},
        [goods](Reply& r) {
            if (r.result() == 0) {
                goods->ids = r.in().readString();
                goods->nums = r.in().readString();
                r.complete();
                return;
            }
            // The listed results differ from one another, so at most one notice appears. A result
            // of 9103, for example, passes two rows and shows the text of the third.
            for (const auto& refusal : kGiftCodeRefusals)
                if (refusal.result == r.result())
                    if (auto* main = r.engine().main().get()) main->showTishi(refusal.text);
        },
        goodsCompletion(goods, std::move(done)));
}

void GameSocket::send_Action9101(DoneText done, const std::string& code) {
    exchangeGiftCode(goodsAsText(std::move(done)), code);
}

}  // namespace orl::game
