/*
 * Fetches one XML file per object, by HTTP or from disk, and turns it into a parsed document or an
 * error text. The small classes at the end pick the path and start the load in their constructors.
 * startLoad() leads to xmlLoaded() or laodFailed(), and finished_, which both check, lets one
 * outcome through. The object has to stay alive until then, since destroying it cancels the load
 * and silences its callbacks.
 */
#include "foundation/tools/Xmlgeter.h"

#include "foundation/tools/GameConst.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/Text.h"
#include "platform/io/Files.h"
#include "platform/io/Net.h"
#include "platform/io/Xml.h"

namespace orl::game {

Xmlgeter::Xmlgeter(std::string name, Done done, Failed failed)
    : name_(std::move(name)), done_(std::move(done)), failed_(std::move(failed)) {}

// Ends the lifetime here, while the members still exist, so a wrapped callback that arrives later
// does not reach a destroyed object. call_ is null for a local load, or before any load.
Xmlgeter::~Xmlgeter() {
    if (call_) cancel(call_);
    endLife();
}

// Any path with "http" anywhere in it counts as a URL and comes back unchanged. Other paths are
// joined to the storage or installed folder by the value of isHotUpdate at this call, so switching
// the flag later does not move a load already started.
std::string Xmlgeter::resolve(const std::string& path) {
    if (text::contains(path, "http")) return path;
    const auto& base = GameConst::isHotUpdate ? GameConst::storageDir : GameConst::installedDir;
    return (base / path).string();
}

// Meant to run once per object: finished_ is never cleared, so a second load after an outcome
// would report nothing.
void Xmlgeter::startLoad(const std::string& path) {
    // Set before either branch, because the local read, the parser and the error log all use path_
    // later.
    path_ = resolve(path);
    if (text::contains(path, "http")) {
        HttpRequest request;
        request.url = path_;
        // The handle is kept so that the destructor can cancel a request still under way.
        call_ = httpRequest(std::move(request), whileAlive([this](const HttpResponse& r) {
                                // A failure without an error text is reported by its status code,
                                // so a 404 gives "status 404".
                                if (r.ok())
                                    xmlLoaded(r.body);
                                else
                                    laodFailed(r.error.empty() ? "status " + std::to_string(r.status) : r.error);
                            }));
        return;
    }
    // Local reads complete on a later step too, never inside the call.
    Loop::current().post(whileAlive([this] {
        auto bytes = files::read(path_);
        if (!bytes)
            laodFailed("cannot be read");
        else
            xmlLoaded(*bytes);
    }));
}

// Also takes an empty body or file: the parser decides whether it is a document.
void Xmlgeter::xmlLoaded(const std::string& text) {
    if (finished_) return;
    std::string error;
    auto doc = XmlDocument::parse(text, path_, &error);
    // finished_ must still be false here, or laodFailed() would return at once and the parse error
    // would be neither logged nor reported.
    if (!doc) {
        laodFailed(error.empty() ? "is not well-formed" : error);
        return;
    }
    // Set before done_ runs, so a further result arriving during the completion is ignored.
    finished_ = true;
    if (done_) done_(std::move(doc));
}

// Logs even when the caller gave no error function, which most loaders allow, so the log may be
// the one trace of a missing table.
void Xmlgeter::laodFailed(const std::string& why) {
    if (finished_) return;
    finished_ = true;
    log::error("table {}: {}", path_, why);
    if (failed_) failed_(why);
}

namespace {
// Adds no slash between the two, so path must begin with one. The "http" in the result is what
// sends startLoad() down the request branch.
std::string remote(const std::string& host, const char* path) {
    return "http://" + host + path;
}
}  // namespace

// The name argument is ignored here and the base gets "". The load starts in the body, once the
// base has stored both callbacks.
XmlLanguageGeter::XmlLanguageGeter(const std::string&, Done d, Failed f) : Xmlgeter("", std::move(d), std::move(f)) {
    startLoad("assets/xml/languagepack.xml");
}
// The host is read as the object is created, so updateHost must be set by then.
XmlGonggaoGet::XmlGonggaoGet(const std::string&, Done d, Failed f) : Xmlgeter("", std::move(d), std::move(f)) {
    startLoad(remote(GameConst::updateHost, "/vantrel/gonggao.xml"));
}
ActivityXMLGeter::ActivityXMLGeter(const std::string&, Done d, Failed f) : Xmlgeter("", std::move(d), std::move(f)) {
    startLoad("assets/xml/activity.xml");
}
// Each of the five role loaders reads its own file and reports by itself, so one failing does not
// stop the others.
Role100XMLGeter::Role100XMLGeter(const std::string&, Done d, Failed f) : Xmlgeter("", std::move(d), std::move(f)) {
    startLoad("assets/xml/role/role_bai.xml");
}
Role200XMLGeter::Role200XMLGeter(const std::string&, Done d, Failed f) : Xmlgeter("", std::move(d), std::move(f)) {
    startLoad("assets/xml/role/role_lv.xml");
}
Role300XMLGeter::Role300XMLGeter(const std::string&, Done d, Failed f) : Xmlgeter("", std::move(d), std::move(f)) {
    startLoad("assets/xml/role/role_lan.xml");
}
Role400XMLGeter::Role400XMLGeter(const std::string&, Done d, Failed f) : Xmlgeter("", std::move(d), std::move(f)) {
    startLoad("assets/xml/role/role_zi.xml");
}
Role500XMLGeter::Role500XMLGeter(const std::string&, Done d, Failed f) : Xmlgeter("", std::move(d), std::move(f)) {
    startLoad("assets/xml/role/role_jin.xml");
}
XmlSkillGeter::XmlSkillGeter(const std::string&, Done d, Failed f) : Xmlgeter("", std::move(d), std::move(f)) {
    startLoad("assets/xml/skill/skill.xml");
}
GoodsGeter::GoodsGeter(const std::string&, Done d, Failed f) : Xmlgeter("", std::move(d), std::move(f)) {
    startLoad("assets/xml/goods/allgoods.xml");
}
GuanqiaZhanliGeter::GuanqiaZhanliGeter(const std::string&, Done d, Failed f)
    : Xmlgeter("", std::move(d), std::move(f)) {
    startLoad("assets/xml/guanzhanli/zhanlixianzhi.xml");
}
JuqingGeter::JuqingGeter(const std::string&, Done d, Failed f) : Xmlgeter("", std::move(d), std::move(f)) {
    startLoad("assets/xml/juqing/juqing.xml");
}
TasksGeter::TasksGeter(const std::string&, Done d, Failed f) : Xmlgeter("", std::move(d), std::move(f)) {
    startLoad("assets/xml/task/tasks.xml");
}
MapNamesLoader::MapNamesLoader(const std::string&, Done d, Failed f) : Xmlgeter("", std::move(d), std::move(f)) {
    startLoad("assets/xml/map/mapnames.xml");
}
RandomNamesLoader::RandomNamesLoader(const std::string&, Done d, Failed f) : Xmlgeter("", std::move(d), std::move(f)) {
    startLoad("assets/xml/name/randomname.xml");
}
// Here the name does choose the file: "map3" loads assets/xml/map/map3.xml. The base takes its own
// copy, so name() returns it later.
MapXMLGeter::MapXMLGeter(const std::string& name, Done d, Failed f) : Xmlgeter(name, std::move(d), std::move(f)) {
    startLoad("assets/xml/map/" + name + ".xml");
}
BaoshizuofangGeter::BaoshizuofangGeter(const std::string&, Done d, Failed f)
    : Xmlgeter("", std::move(d), std::move(f)) {
    startLoad("assets/xml/yaosai/baoshizuofangdb.xml");
}
HeilongguGeter::HeilongguGeter(const std::string&, Done d, Failed f) : Xmlgeter("", std::move(d), std::move(f)) {
    startLoad("assets/xml/yaosai/heilonggudb.xml");
}
FacaishuGeter::FacaishuGeter(const std::string&, Done d, Failed f) : Xmlgeter("", std::move(d), std::move(f)) {
    startLoad("assets/xml/yaosai/facaishudb.xml");
}
MinyingGeter::MinyingGeter(const std::string&, Done d, Failed f) : Xmlgeter("", std::move(d), std::move(f)) {
    startLoad("assets/xml/yaosai/minyingdb.xml");
}
XmlHuogongGeter::XmlHuogongGeter(const std::string&, Done d, Failed f) : Xmlgeter("", std::move(d), std::move(f)) {
    startLoad(remote(GameConst::eventHost, "/qdr/huodong.xml"));
}

}  // namespace orl::game
