/*
 * Checks where an XML loader reads from, when it reports, and that it reports at most once. Each
 * test writes small files into a temporary installed or storage folder, builds a loader with
 * counting callbacks, then calls advance() to let the read finish. The hot update flag is global
 * and chooses the folder, so the fixture clears it before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ModelFixture.h"
#include "foundation/tools/Xmlgeter.h"
#include "platform/io/Xml.h"

using namespace orl::game;
using namespace orl::game::testing;
namespace fs = std::filesystem;

namespace {

// Installed files and writable storage in two folders of their own, so a path shows
// which one a loader read.
struct Loaders : ModelFixture {
    // The process id keeps parallel test runs apart. Declared before installed and storage, which
    // are built from it.
    fs::path root = fs::temp_directory_path() / ("orl-xmlgeter-" + std::to_string(::getpid()));
    fs::path installed = root / "installed";
    fs::path storage = root / "storage";
    int done = 0, failed = 0;
    std::string rowText;

    Loaders() {
        GameConst::installedDir = installed;
        GameConst::storageDir = storage;
        GameConst::isHotUpdate = false;
    }
    ~Loaders() override {
        GameConst::isHotUpdate = false;
        fs::remove_all(root);
    }
    static void write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a loader looks for it.
        std::ofstream(file) << text;
    }
    Xmlgeter::Done onDone() {
        // Counts completions instead of setting a flag, so a second one would show. The callback
        // captures the fixture, which outlives the loaders made in the test bodies.
        return [this](std::shared_ptr<orl::XmlDocument> doc) {
            ++done;
            rowText = doc->root().child("row").text().as_string();
        };
    }
    Xmlgeter::Failed onFailed() {
        return [this](const std::string&) { ++failed; };
    }
};

}  // namespace

TEST_F(Loaders, AMapFileIsReadFromTheInstalledFilesOrDuringAHotUpdateFromStorage) {
    write(installed / "assets/xml/map/map7.xml", "<map><row>installed</row></map>");
    write(storage / "assets/xml/map/map7.xml", "<map><row>stored</row></map>");
    struct Case {
        bool hot;
        fs::path want;
        const char* text;
    };
    for (const Case& c : {Case{false, installed, "installed"}, Case{true, storage, "stored"}}) {
        GameConst::isHotUpdate = c.hot;
        done = 0;
        MapXMLGeter loader("map7", onDone(), onFailed());
        EXPECT_EQ(loader.path(), (c.want / "assets/xml/map/map7.xml").string());
        // The read completes on a later step, never inside the constructor.
        EXPECT_EQ(done, 0);
        advance(1);
        EXPECT_EQ(done, 1) << c.hot;
        EXPECT_EQ(rowText, c.text);
    }
    EXPECT_EQ(failed, 0);
}

TEST_F(Loaders, APathNamingHttpIsAUrlEvenDuringAHotUpdate) {
    // The flag moves a relative path between the two folders but leaves a full URL untouched.
    for (bool hot : {false, true}) {
        GameConst::isHotUpdate = hot;
        EXPECT_EQ(Xmlgeter::resolve("http://127.0.0.1:9/vantrel/gonggao.xml"),
                  "http://127.0.0.1:9/vantrel/gonggao.xml");
        EXPECT_EQ(Xmlgeter::resolve("assets/xml/skill/skill.xml"),
                  ((hot ? storage : installed) / "assets/xml/skill/skill.xml").string());
    }
}

TEST_F(Loaders, AFileThatCannotBeReadOrParsedNeverCompletesAndReportsOnce) {
    write(installed / "assets/xml/map/map2.xml", "<map><row>cut short");
    // map2 exists but its tags are never closed; map99 was never written. Both must end in the
    // same single failure.
    for (const char* name : {"map2", "map99"}) {
        done = failed = 0;
        MapXMLGeter loader(name, onDone(), onFailed());
        advance(1);
        // A second step would expose a retry or a repeated report.
        advance(1);
        EXPECT_EQ(done, 0) << name;
        EXPECT_EQ(failed, 1) << name;
    }
}

TEST_F(Loaders, ALoaderReleasedBeforeItsReadNeverCompletes) {
    write(installed / "assets/xml/map/map3.xml", "<map><row>3</row></map>");
    { MapXMLGeter loader("map3", onDone(), onFailed()); }
    advance(1);
    EXPECT_EQ(done + failed, 0);
}
