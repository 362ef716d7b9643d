/*
 * Runs the launcher's screen from the first logo to the hand-over to the game module. Each stage
 * starts the next: start settles the stored record and shows the logos, their fade leads to
 * showTitle, which either copies the installed assets to app storage or goes straight to the
 * version check, and a good check leads to startModule. The record's copied flag picks both the
 * folder for the first pictures and that branch, so readRecord has to run before either. Stages
 * that wait go on in loop, timer or copy callbacks.
 */
#include "shell/OutMain.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Timer.h"
#include "platform/display/Fonts.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/host/Host.h"
#include "platform/host/ModuleStart.h"
#include "platform/io/Digest.h"
#include "platform/io/Files.h"
#include "platform/io/Module.h"
#include "platform/io/Store.h"
#include "platform/packs/Pictures.h"
#include "shell/ModuleGate.h"
#include "shell/Updater.h"

namespace orl::shell {

namespace fs = std::filesystem;

namespace {

constexpr double kLogoMs = 1000;
// From full opacity this takes about 50 frames, so the fade's length in time follows the frame
// rate.
constexpr double kFadePerFrame = 0.02;
constexpr double kTitleCentreX = Stage::kWidth / 2;
// Where the game root's title lays its logo, so the hand-over shows no jump.
constexpr double kTitleTop = 650;
constexpr double kUpperLogoCentreY = Stage::kHeight / 4;
constexpr double kLowerLogoCentreY = Stage::kHeight * 3 / 4;
// Tall enough for the two-line copy text: two lines at size 36 need little more than 72 of the 160
// units.
constexpr Rect kStatusBox{0, 1000, Stage::kWidth, 160};
constexpr double kStatusSize = 36;
constexpr int kStatusShadow = 0x2A160A;
constexpr double kStatusShadowBlur = 3;
constexpr double kStatusShadowDrop = 2;
constexpr double kStatusShadowStrength = 3;
// 100 is left to the copy's own callback, since the polled count can be complete while the last
// folder is still being filled.
constexpr int kProgressShownAtMost = 99;
constexpr double kCopyPollMs = 100;
constexpr std::size_t kMaxPictureBytes = 32u << 20;

constexpr const char* kStampStore = "launcher";
constexpr const char* kStampKey = "installedStamp";

constexpr const char* kChecking = "检查更新中......";
constexpr const char* kCopying = "首次登陆请耐心等待";
constexpr const char* kCopyFailed = "首次登陆复制资源失败，请重新启动游戏";
constexpr const char* kModuleFailed = "游戏模块校验失败，无法进入游戏";
constexpr const char* kModuleNoStart = "游戏启动失败，请重新启动游戏";

// The launcher's own pictures, read in this order.
constexpr const char* kTitle = "assets/title.png";
constexpr const char* kTitleBackdrop = "assets/initbg1.jpg";
constexpr const char* kMakerLogo = "assets/vtllogo.png";
constexpr const char* kPublisherLogo = "assets/brovalogo.png";
constexpr const char* kLogoBackdrop = "assets/mengban1.png";

// Gives an empty pointer when the file cannot be read or decoded, and why then holds the reason
// from whichever step failed. Callers leave such a picture out, so a missing file costs a logo but
// not the start.
std::unique_ptr<Image> picture(const fs::path& file) {
    std::string why;
    const auto bytes = files::read(file, kMaxPictureBytes, &why);
    std::optional<DecodedPicture> decoded;
    if (bytes) decoded = decodePicture(*bytes, &why);
    if (!decoded) {
        log::problemOnce("launcher:" + file.filename().string(), fmt::format("launcher picture: {}", why));
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(decoded->width, decoded->height, std::move(decoded->pixels),
                                             file.filename().string());
    auto image = std::make_unique<Image>(TextureRegion::whole(std::move(texture)));
    image->name = file.stem().string();
    return image;
}

// Uses the node's size at the time of the call, so any resizing has to come first.
void centreAt(Node& node, double cx, double cy) {
    node.moveTo(cx - node.width() / 2, cy - node.height() / 2);
}

}  // namespace

ModuleHolder::~ModuleHolder() = default;

// The work is posted to the loop, not done here, so the constructor returns before the disk is
// read or a child is added.
OutMain::OutMain(Host& host, LaunchConfig config, ModuleHolder& holder)
    : host_(host), config_(std::move(config)), holder_(holder) {
    name = "OutMain";
    Loop::current().post(whileAlive([this] { start(); }));
}

OutMain::~OutMain() = default;

// The shared empty string stands in while there is no status field, as before showLogos has built
// it, so the returned reference is valid either way.
const std::string& OutMain::status() const {
    static const std::string none;
    return status_ ? status_->text() : none;
}

// Fingerprints a folder by the relative path, size and modification time of its regular files,
// without reading their contents. A file rewritten with the same bytes but a new time therefore
// changes the stamp.
std::string OutMain::installedStamp(const fs::path& assets) {
    std::vector<std::string> lines;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(assets, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const auto time = it->last_write_time(ec).time_since_epoch().count();
        lines.push_back(
            fmt::format("{}\t{}\t{}", fs::relative(it->path(), assets, ec).string(), it->file_size(ec), time));
    }
    // Directory iteration has no fixed order; without the sort the same files could give different
    // stamps.
    std::sort(lines.begin(), lines.end());
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return digest::sha256Hex(all);
}

void OutMain::start() {
    host_.keepAwake(true);
    readRecord();
    // Read only after readRecord, which may have cleared the flag for a new build. Until the copy
    // is complete, fonts and pictures come from the installed folder, as storage may hold none or
    // only some of them.
    const bool copied = record_->getOr(kCopiedKey, kNotCopied) == kCopied;
    const fs::path base = copied ? config_.storage : config_.installed;
    std::error_code ec;
    if (fs::is_directory(base / "assets" / "fonts", ec)) fonts::registerFolder(base / "assets" / "fonts");
    showLogos(base);
}

void OutMain::readRecord() {
    files::ensureDir(config_.storage);
    record_ = KeyValueStore::open(config_.storage, kRecordStore);
    const auto version = record_->get(kVersionKey);
    // The text "undefined" counts as no version. Version and copied flag are reset together, so
    // the check after the copy starts from the version the assets came with.
    if (!version || *version == "undefined") {
        record_->set(kVersionKey, kFirstVersion);
        record_->set(kCopiedKey, kNotCopied);
    }
    std::string why;
    if (!Updater::finishPending(config_.storage, *record_, why))
        log::warn("launcher: the last update cannot be finished yet: {}", why);

    // A newly installed build brings its own assets: copy them again, from its own version on.
    stamp_ = installedStamp(config_.installed / "assets");
    auto stamps = KeyValueStore::open(config_.storage, kStampStore);
    // A record marked as copied but without a stored stamp differs as well and leads to a new
    // copy. The new stamp is not saved here but after the copy has succeeded, so an interrupted
    // copy is started again next time.
    if (record_->getOr(kCopiedKey, kNotCopied) == kCopied && stamps->getOr(kStampKey, "") != stamp_) {
        log::info("launcher: a new build is installed; its assets are copied again");
        record_->set(kVersionKey, kFirstVersion);
        record_->set(kCopiedKey, kNotCopied);
    }
}

void OutMain::showLogos(const fs::path& base) {
    // The title is added before the logos and kept hidden, so it is ready underneath when they
    // have gone. Within it the backdrop goes in first, then the title picture, then the status
    // line, which keeps the text on top.
    auto title = std::make_unique<Node>();
    title->name = "launcherTitle";
    title->visible = false;
    auto titleImage = picture(base / kTitle);
    if (auto backdrop = picture(base / kTitleBackdrop)) {
        backdrop->setSize(Stage::kWidth, Stage::kHeight);
        title->addChild(std::move(backdrop));
    }
    auto maker = picture(base / kMakerLogo);
    auto publisher = picture(base / kPublisherLogo);
    auto logoBackdrop = picture(base / kLogoBackdrop);
    if (titleImage) {
        titleImage->moveTo(kTitleCentreX - titleImage->width() / 2, kTitleTop);
        title->addChild(std::move(titleImage));
    }
    auto& status = title->add<TextField>(kStatusBox.w, kStatusBox.h, std::string(),
                                         TextFormat{.size = kStatusSize,
                                                    .color = Color::rgb(0xFFF4D6),
                                                    .align = TextFormat::Align::Center,
                                                    .valign = TextFormat::VAlign::Top});
    // A dark rim keeps the light line readable over the light parts of the backdrop.
    status.filters = {Filter::dropShadow(Color::rgb(kStatusShadow), kStatusShadowBlur, kStatusShadowBlur, 0,
                                         kStatusShadowDrop, kStatusShadowStrength)};
    status.name = "launcherStatus";
    status.moveTo(kStatusBox.x, kStatusBox.y);
    status_ = status.handle<TextField>();
    title_ = addChild(std::move(title)).handle<Node>();

    auto logos = std::make_unique<Node>();
    logos->name = "launcherLogos";
    if (logoBackdrop) {
        logoBackdrop->setSize(Stage::kWidth, Stage::kHeight);
        logoBackdrop->smooth = false;
        logos->addChild(std::move(logoBackdrop));
    } else {
        // Black fills the stage when the backdrop picture is missing.
        logos->add<ColorRect>(Stage::kWidth, Stage::kHeight, Color::rgb(0));
    }
    if (publisher) centreAt(logos->addChild(std::move(publisher)), Stage::kWidth / 2, kUpperLogoCentreY);
    if (maker) centreAt(logos->addChild(std::move(maker)), Stage::kWidth / 2, kLowerLogoCentreY);
    logos_ = &addChild(std::move(logos));

    // The logos stand at full strength for one second, then fade. The frame step returns early
    // while any opacity is left, so the title is shown once, after the logos are disposed of and
    // the pointer to them is cleared.
    after(kLogoMs, [this] {
        logos_->everyFrame([this] {
            logos_->alpha = std::max(0.0, logos_->alpha - kFadePerFrame);
            if (logos_->alpha > 0) return;
            logos_->disPose();
            logos_ = nullptr;
            showTitle();
        });
    });
}

void OutMain::showTitle() {
    if (title_) title_->visible = true;
    setStatus(kChecking);
    if (record_->getOr(kCopiedKey, kNotCopied) != kCopied)
        firstRunCopy();
    else
        checkVersion();
}

// Counts direct entries only, not those of subfolders. A folder that cannot be listed gives -1,
// which keeps it apart from an empty one with 0.
int OutMain::entriesIn(const fs::path& folder) {
    std::error_code ec;
    int n = 0;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) ++n;
    return ec ? -1 : n;
}

void OutMain::firstRunCopy() {
    phase_ = Phase::Copying;
    setStatus(kCopying);
    const fs::path source = config_.installed / "assets";
    const fs::path target = config_.storage / "assets";
    if (!files::ensureDir(target, 0755)) return stop(kCopyFailed);
    // The share of the installed folder's own entries that stand in the target, polled.
    const int total = std::max(1, entriesIn(source));
    Timer& poll = makeTimer(kCopyPollMs, 0, [this, target, total] {
        const int now = entriesIn(target);
        if (now < 0) return;  // a failed listing skips this line
        // With 8 entries in the source and 3 in the target this is 100 * 3 / 8 = 37. At 8 of 8 it
        // would be 100 and is held at 99.
        const int percent = std::min(kProgressShownAtMost, 100 * now / total);
        setStatus(fmt::format("{}\n加载进度:{}%", kCopying, percent));
    });
    poll.start();
    // The timer stops first in either case, so no late poll can write over the final text. On
    // failure the copied flag stays unset and the next start copies again.
    copy_ = files::copyFolder(source, target, {}, whileAlive([this, &poll](bool ok) {
                                  poll.stop();
                                  if (!ok) return stop(kCopyFailed);
                                  setStatus(fmt::format("{}\n加载进度:100%。开始校验版本", kCopying));
                                  record_->set(kCopiedKey, kCopied);
                                  // The stamp was taken in readRecord, before the copy began. If
                                  // the installed assets change in the meantime, the next start
                                  // sees a different stamp and copies again.
                                  KeyValueStore::open(config_.storage, kStampStore)->set(kStampKey, stamp_);
                                  checkVersion();
                              }));
}

void OutMain::checkVersion() {
    phase_ = Phase::Checking;
    // The updater works on the same record object as the launcher, so both see one version and one
    // copied flag.
    updater_ = std::make_unique<Updater>(
        Updater::Config{config_.storage, config_.updateHost, config_.publicKey, config_.stopAfterMoves}, record_,
        whileAlive([this](const std::string& text) { setStatus(text); }), whileAlive([this](bool ok) {
            // The updater has told the player what went wrong.
            if (ok) {
                // Posted so that the updater's callback returns before the module is loaded and
                // started.
                Loop::current().post(whileAlive([this] { startModule(); }));
            } else {
                phase_ = Phase::Stopped;
                log::info("launcher: stopped before the game");
            }
        }));
    updater_->run();
}

void OutMain::startModule() {
    std::string why;
    auto module = loadSignedModule(config_.storage, config_.publicKey, why);
    if (!module) {
        log::warn("launcher: {}", why);
        return stop(kModuleFailed);
    }
    // The symbol comes back as a bare address, so launcher and module must agree on the
    // ModuleEntry signature; nothing checks it at run time.
    auto* entry = reinterpret_cast<ModuleEntry*>(module->symbol(kModuleEntry));
    if (!entry) {
        log::warn("launcher: the game module has no entry point");
        return stop(kModuleFailed);
    }
    // The module's code must stay loaded for as long as anything it made may run.
    holder_.module = std::move(module);
    ModuleStart handOver{.host = &host_,
                         .parent = this,
                         .classic = &host_.stage().classic(),
                         .stageW = Stage::kWidth,
                         .stageH = Stage::kHeight,
                         .channel = config_.channel,
                         .storage = config_.storage,
                         .installed = config_.installed,
                         .settings = config_.settings};
    // Set before the call, so code run by the entry point already finds the phase changed; a false
    // result takes it back to Stopped through stop.
    phase_ = Phase::Started;
    if (!entry(handOver, why)) {
        log::warn("launcher: the game module did not start: {}", why);
        return stop(kModuleNoStart);
    }
    log::info("launcher: the game module has started");
}

// Ends the run with a text for the player. Nothing here tries again: the copy and start messages
// ask for a restart, which goes through readRecord anew.
void OutMain::stop(const std::string& status) {
    phase_ = Phase::Stopped;
    setStatus(status);
}

void OutMain::setStatus(const std::string& text) {
    // Without a status field the text still reaches the log.
    if (status_) status_->setText(text);
    log::info("launcher: {}", text);
}

}  // namespace orl::shell
