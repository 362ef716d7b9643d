// Chat (9001, 9003): one shared history of lines, a read cursor for each player
// and line type, a few computer-run voices that keep the world talking, and the
// system lines that announce rare draws.

#include <fmt/format.h>

#include <array>

#include "server/core/Actions.h"
#include "server/features/Services.h"

namespace orl::server {

namespace {
constexpr int kWorldLine = 1, kSystemLine = 4;
constexpr std::int64_t kSendGapMs = 5000;
constexpr std::size_t kMaxContentBytes = 240;
// A player's first poll of a type starts this many lines back.
constexpr std::int64_t kFirstPollBacklog = 8;
constexpr std::int64_t kMaxLinesAReply = 30;
// A voice speaks when the world has been quiet this long.
constexpr std::int64_t kVoiceQuietMs = 20'000;
// Every third voice line is a rare draw announced by the system.
constexpr std::int64_t kDrawEvery = 3;
constexpr std::int32_t kRefusedTooSoon = 9001;

constexpr std::array kVoiceLines = {
    "有人一起打龙谷吗？",       "今天的签到奖励是钻石，开心！", "天梯第一名好强啊",
    "新手求带，推图卡在第五章", "农场的果子又被偷了……",         "试练塔三十层怎么过？",
    "公会招人，活跃就行",       "刚充了首充，礼包很划算",       "竞技场谁在第十名？来战",
};
constexpr std::array kRareDraws = {520, 540, 575, 560, 530};

std::string userField(std::int64_t account, const std::string& name, std::int64_t vip) {
    return fmt::format("{},{},{}", account, name, vip);
}

void addLine(Db& db, int type, std::int64_t account, const std::string& name, std::int64_t vip,
             const std::string& content, std::int64_t nowMs) {
    db.run("INSERT INTO chat_line(type, account_id, name, vip, content, sent_ms) VALUES (?, ?, ?, ?, ?, ?)",
           {std::int64_t{type}, account, name, vip, content, nowMs});
}

// A computer-run voice (one of the seeded players) speaks when the world is quiet.
void voicesSpeak(Db& db, std::int64_t nowMs) {
    auto last = db.one("SELECT MAX(sent_ms) FROM chat_line WHERE type = ?", {std::int64_t{kWorldLine}});
    if (last && last->i(0) > nowMs - kVoiceQuietMs) return;
    const auto voices = db.query("SELECT account_id, name, vip FROM role WHERE seeded = 1 ORDER BY account_id");
    if (voices.empty()) return;
    auto count = db.one(
        "SELECT COUNT(*) FROM chat_line WHERE type = ? AND account_id IN (SELECT account_id FROM role WHERE seeded = "
        "1)",
        {std::int64_t{kWorldLine}});
    const std::int64_t n = count ? count->i(0) : 0;
    const Row& voice = voices[static_cast<std::size_t>(n) % voices.size()];
    addLine(db, kWorldLine, voice.i(0), voice.s(1), voice.i(2),
            kVoiceLines[static_cast<std::size_t>(n) % kVoiceLines.size()], nowMs);
    if (n % kDrawEvery == kDrawEvery - 1)
        services::announceRareDraw(db, voice.i(0),
                                   kRareDraws[static_cast<std::size_t>(n / kDrawEvery) % kRareDraws.size()], nowMs);
}

std::string cut(const std::string& s, std::size_t bytes) {
    if (s.size() <= bytes) return s;
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;  // whole characters only
    return s.substr(0, end);
}

void send(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    auto me = c.db.one("SELECT name, vip FROM role WHERE account_id = ?", {acc});
    if (!me) {
        c.result = code::kFailed;
        return;
    }
    const std::int64_t now = c.clock.nowMs();
    auto mine = c.db.one("SELECT MAX(sent_ms) FROM chat_line WHERE account_id = ? AND type = ?",
                         {acc, std::int64_t{kWorldLine}});
    if (mine && mine->i(0) > 0 && now - mine->i(0) < kSendGapMs) {
        c.result = kRefusedTooSoon;
        return;
    }
    // Every message is world chat, whatever type it names.
    addLine(c.db, kWorldLine, acc, me->s(0), me->i(1), cut(c.request.get("content"), kMaxContentBytes), now);
}

void poll(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    // A poll that names no type reads nothing and moves no cursor.
    if (!c.request.has("Chattype")) {
        c.out.i32(0);
        return;
    }
    const std::int64_t type = std::atoi(c.request.get("Chattype").c_str()) == kSystemLine ? kSystemLine : kWorldLine;
    if (type == kWorldLine) voicesSpeak(c.db, c.clock.nowMs());
    auto cursor = c.db.one("SELECT last_id FROM chat_cursor WHERE account_id = ? AND type = ?", {acc, type});
    std::int64_t from = 0;
    if (cursor) {
        from = cursor->i(0);
    } else {
        auto top = c.db.one("SELECT COALESCE(MAX(id), 0) FROM chat_line WHERE type = ?", {type});
        from = std::max<std::int64_t>(0, (top ? top->i(0) : 0) - kFirstPollBacklog);
    }
    const auto lines = c.db.query(
        "SELECT id, account_id, name, vip, content FROM chat_line WHERE type = ? AND id > ? ORDER BY id LIMIT ?",
        {type, from, kMaxLinesAReply});
    c.out.i32(static_cast<std::int32_t>(lines.size()));
    std::int64_t last = from;
    for (const Row& l : lines) {
        c.out.begin().i32(static_cast<std::int32_t>(type)).text(userField(l.i(1), l.s(2), l.i(3))).text(l.s(4)).end();
        last = l.i(0);
    }
    c.db.run(
        "INSERT INTO chat_cursor(account_id, type, last_id) VALUES (?, ?, ?) "
        "ON CONFLICT(account_id, type) DO UPDATE SET last_id = excluded.last_id",
        {acc, type, last});
}
}  // namespace

void services::announceRareDraw(Db& db, std::int64_t account, int templateId, std::int64_t nowMs) {
    auto who = db.one("SELECT name FROM role WHERE account_id = ?", {account});
    if (!who) return;
    // The client names the partner from the template id that ends the line.
    addLine(db, kSystemLine, account, who->s(0), 0, fmt::format("{}在酒馆中招募到了稀有伙伴{}", who->s(0), templateId),
            nowMs);
}

void registerChat(ActionRegistry& r) {
    r.addSchema(R"(CREATE TABLE IF NOT EXISTS chat_line (
  id INTEGER PRIMARY KEY,
  type INTEGER NOT NULL,
  account_id INTEGER NOT NULL,
  name TEXT NOT NULL,
  vip INTEGER NOT NULL,
  content TEXT NOT NULL,
  sent_ms INTEGER NOT NULL))");
    r.addSchema(R"(CREATE TABLE IF NOT EXISTS chat_cursor (
  account_id INTEGER NOT NULL,
  type INTEGER NOT NULL,
  last_id INTEGER NOT NULL,
  PRIMARY KEY (account_id, type)))");
    r.add(9001, send);
    r.add(9003, poll);
}

}  // namespace orl::server
