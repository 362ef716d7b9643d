#pragma once
// The loaders of the data tables: each fetches one XML file (from the installed
// files, the writable storage during a hot update, or a URL) and hands the parsed
// document to its completion, once, on a later step. A file that cannot be read
// or parsed is logged by name and reported to the error function.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Lifetime.h"

namespace orl {
class XmlDocument;
class HttpCall;
}  // namespace orl

namespace orl::game {

class Xmlgeter : public Owner {
public:
    using Done = std::function<void(std::shared_ptr<XmlDocument>)>;
    using Failed = std::function<void(const std::string&)>;

    Xmlgeter(std::string name, Done done, Failed failed = {});
    ~Xmlgeter() override;

    // The path or URL last fetched.
    const std::string& path() const { return path_; }
    // Where a relative path is read from at this moment.
    static std::string resolve(const std::string& path);

protected:
    void startLoad(const std::string& path);
    const std::string& name() const { return name_; }

private:
    void xmlLoaded(const std::string& text);
    void laodFailed(const std::string& why);

    std::string name_;
    Done done_;
    Failed failed_;
    std::string path_;
    bool finished_ = false;
    std::shared_ptr<HttpCall> call_;
};

// One loader per file; creating it starts the fetch.
struct XmlLanguageGeter : Xmlgeter {
    XmlLanguageGeter(const std::string& name, Done done, Failed failed = {});
};
struct XmlGonggaoGet : Xmlgeter {
    XmlGonggaoGet(const std::string& name, Done done, Failed failed);
};
struct ActivityXMLGeter : Xmlgeter {
    ActivityXMLGeter(const std::string& name, Done done, Failed failed = {});
};
struct Role100XMLGeter : Xmlgeter {
    Role100XMLGeter(const std::string& name, Done done, Failed failed = {});
};
struct Role200XMLGeter : Xmlgeter {
    Role200XMLGeter(const std::string& name, Done done, Failed failed = {});
};
struct Role300XMLGeter : Xmlgeter {
    Role300XMLGeter(const std::string& name, Done done, Failed failed = {});
};
struct Role400XMLGeter : Xmlgeter {
    Role400XMLGeter(const std::string& name, Done done, Failed failed = {});
};
struct Role500XMLGeter : Xmlgeter {
    Role500XMLGeter(const std::string& name, Done done, Failed failed = {});
};
struct XmlSkillGeter : Xmlgeter {
    XmlSkillGeter(const std::string& name, Done done, Failed failed = {});
};
struct GoodsGeter : Xmlgeter {
    GoodsGeter(const std::string& name, Done done, Failed failed = {});
};
struct GuanqiaZhanliGeter : Xmlgeter {
    GuanqiaZhanliGeter(const std::string& name, Done done, Failed failed = {});
};
struct JuqingGeter : Xmlgeter {
    JuqingGeter(const std::string& name, Done done, Failed failed = {});
};
struct TasksGeter : Xmlgeter {
    TasksGeter(const std::string& name, Done done, Failed failed = {});
};
// The map names and the word lists of random team names, read after the tasks.
struct MapNamesLoader : Xmlgeter {
    MapNamesLoader(const std::string& name, Done done, Failed failed = {});
};
struct RandomNamesLoader : Xmlgeter {
    RandomNamesLoader(const std::string& name, Done done, Failed failed = {});
};
// name is "map" followed by the map number.
struct MapXMLGeter : Xmlgeter {
    MapXMLGeter(const std::string& name, Done done, Failed failed = {});
};
// The workshop tables and the event file: nothing starts these.
struct BaoshizuofangGeter : Xmlgeter {
    BaoshizuofangGeter(const std::string& name, Done done, Failed failed = {});
};
struct HeilongguGeter : Xmlgeter {
    HeilongguGeter(const std::string& name, Done done, Failed failed = {});
};
struct FacaishuGeter : Xmlgeter {
    FacaishuGeter(const std::string& name, Done done, Failed failed = {});
};
struct MinyingGeter : Xmlgeter {
    MinyingGeter(const std::string& name, Done done, Failed failed = {});
};
struct XmlHuogongGeter : Xmlgeter {
    XmlHuogongGeter(const std::string& name, Done done, Failed failed);
};

}  // namespace orl::game
