/*
 * Runs start-up as a chain of callbacks: the constructor fetches the announcement, its success
 * calls nextTable(0), each table's success calls the next step, and the last leads to startAssets.
 * onAssetLoaded counts the loads and sets initOver_. starGame is the separate entry from outside;
 * it may come before loading is done and then waits frame by frame. A single loader_ holds the
 * fetch in progress, so tables never load in parallel. Failures all end in fail, which takes no
 * further step.
 */
#include "foundation/tools/InitAssetsManager.h"

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/io/Xml.h"

namespace orl::game {

namespace {
using Make = std::unique_ptr<Xmlgeter> (*)(Xmlgeter::Done, Xmlgeter::Failed);

// Gives the different loader classes one function signature, so that a plain function pointer in
// the table can stand for each of them.
template <class L>
std::unique_ptr<Xmlgeter> make(Xmlgeter::Done d, Xmlgeter::Failed f) {
    return std::make_unique<L>("", std::move(d), std::move(f));
}

// slot is the address of a registry entry; it is written only when the document has arrived.
struct TableStep {
    Make make;
    XmlSlot* slot;
};

// Steps 2 to 12 of the chain; the announcement comes first. The map names and the
// name lists follow the tasks, before any asset load, so both are in before the
// first screen that shows them.
const TableStep kTables[] = {
    {make<ActivityXMLGeter>, &GameConst::activityXml},
    {make<Role100XMLGeter>, &GameConst::role100Xml},
    {make<Role200XMLGeter>, &GameConst::role200Xml},
    {make<Role300XMLGeter>, &GameConst::role300Xml},
    {make<Role400XMLGeter>, &GameConst::role400Xml},
    {make<Role500XMLGeter>, &GameConst::role500Xml},
    {make<XmlSkillGeter>, &GameConst::skillXml},
    {make<GoodsGeter>, &GameConst::goodsXml},
    {make<GuanqiaZhanliGeter>, &GameConst::guankazhanliXml},
    {make<JuqingGeter>, &GameConst::juqingXml},
    {make<TasksGeter>, &GameConst::tasksXml},
    {make<MapNamesLoader>, &GameConst::mapNamesXml},
    {make<RandomNamesLoader>, &GameConst::randomNameXml},
};
// Taken from the array, so a new row joins the chain by itself. With 13 rows, nextTable(13) is the
// call that moves on to the assets.
constexpr std::size_t kTableCount = sizeof(kTables) / sizeof(kTables[0]);
}  // namespace

InitAssetsManager::InitAssetsManager(bool, std::unique_ptr<AssetLoads> loads, AnnouncementLoader announcement)
    : loads_(std::move(loads)), announcement_(std::move(announcement)), started_(Loop::current().now()) {
    auto done = whileAlive([this](std::shared_ptr<XmlDocument> doc) {
        GameConst::gonggaoXml = std::move(doc);
        nextTable(0);
    });
    auto failed = whileAlive([this](const std::string& why) { fail("announcement: " + why); });
    // Both sources get the same two callbacks, so the chain goes on alike whichever one supplied
    // the announcement.
    loader_ = announcement_ ? announcement_(done, failed) : make<XmlGonggaoGet>(done, failed);
}

InitAssetsManager::~InitAssetsManager() {
    endLife();
}

// Stops the chain simply by not calling the next step. If one of the eight assets fails, the other
// seven can still report, but the count ends at 7 and initOver_ stays false.
void InitAssetsManager::fail(const std::string& what) {
    failed_ = true;
    log::error("start-up stops: {}", what);
    if (auto* root = GameConst::mainwin.get()) root->failload();
}

void InitAssetsManager::nextTable(std::size_t step) {
    if (step == kTableCount) {
        loader_.reset();
        startAssets();
        return;
    }
    // At step 0 loader_ still holds the announcement's loader, afterwards that of the table
    // before.
    const TableStep& t = kTables[step];
    // The finished loader goes on a later step; it may not be released inside its own call.
    Loop::current().post([gone = std::shared_ptr<Xmlgeter>(std::move(loader_))] {});
    loader_ = t.make(whileAlive([this, step](std::shared_ptr<XmlDocument> doc) {
                         *kTables[step].slot = std::move(doc);
                         // Runs after the slot is filled, so each table is in the registry before
                         // the next fetch begins.
                         nextTable(step + 1);
                     }),
                     whileAlive([this](const std::string& why) { fail(why); }));
}

void InitAssetsManager::startAssets() {
    // Packs can be built only once the library has its root: wait for it, so that
    // no pack completes before then and entry never waits for ever.
    if (!loads_->ready()) {
        waitReady_ = Loop::current().enterFrame().connect(whileAlive([this] {
            if (!loads_->ready()) return;
            waitReady_.reset();
            startAssets();
        }));
        return;
    }
    // Taken after the wait for the library, so the asset time in the log leaves that wait out
    // while the total includes it.
    assetsStarted_ = Loop::current().now();
    loads_->start(whileAlive([this] { onAssetLoaded(); }), whileAlive([this](const std::string& what) { fail(what); }));
}

void InitAssetsManager::onAssetLoaded() {
    // The first seven calls return here with the counter at 1 to 7. The eighth goes on and sets it
    // back to 0, so a loadCounter() of 0 means either nothing loaded yet or all loaded; initOver()
    // tells them apart.
    if (++counter_ < AssetLoads::kCount) return;
    counter_ = 0;
    initOver_ = true;
    const double now = Loop::current().now();
    log::info("start-up: tables and assets loaded in {:.0f} ms (the assets in {:.0f} ms)", now - started_,
              now - assetsStarted_);
}

// Enters at once when loading is done, otherwise on the first frame that finds initOver_ set.
// Repeated calls during the wait add no second entry.
void InitAssetsManager::starGame() {
    if (initOver_) {
        enter();
        return;
    }
    if (waitLoaded_.connected()) return;  // already waiting
    waitLoaded_ = Loop::current().enterFrame().connect(whileAlive([this] {
        if (!initOver_) return;
        // Ends the wait before entering, so later frames do not enter the game again.
        waitLoaded_.reset();
        enter();
    }));
}

// With isInites set, the player's state is requested first and entergame runs as its callback.
// Otherwise the root's startGame is called directly, and no map table is fetched here.
void InitAssetsManager::enter() {
    auto* model = GameConst::socketData.get();
    if (model && model->isInites) {
        if (auto* link = GameConst::socket.host()) link->send_Action1008(whileAlive([this] { entergame(); }));
        return;
    }
    if (auto* root = GameConst::mainwin.get()) root->startGame();
}

void InitAssetsManager::entergame() {
    auto* model = GameConst::socketData.get();
    auto* link = GameConst::socket.host();
    if (!model) return;
    // The state is complete only with a role name, a map other than 0 and no resend pending. A
    // named role on map 0, for instance, sends the request again with entergame as its callback,
    // until all three hold.
    if (model->getRoleName().empty() || model->getNowMap() == 0 || (link && link->needResend())) {
        if (link) link->send_Action1008(whileAlive([this] { entergame(); }));
        return;
    }
    // Same delayed release as in nextTable. loader_ is already null here after a finished table
    // chain, and then nothing is released.
    Loop::current().post([gone = std::shared_ptr<Xmlgeter>(std::move(loader_))] {});
    // The file name comes from the map's number: nowMap 3 loads "map3".
    loader_ = std::make_unique<MapXMLGeter>("map" + std::to_string(model->nowMap),
                                            whileAlive([](std::shared_ptr<XmlDocument> doc) {
                                                // Stored before startGame, so the map table is in
                                                // the registry when the game's first screen opens.
                                                GameConst::mapXml = std::move(doc);
                                                if (auto* root = GameConst::mainwin.get()) root->startGame();
                                            }),
                                            whileAlive([this](const std::string& why) { fail(why); }));
}

}  // namespace orl::game
