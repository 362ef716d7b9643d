/*
 * Checks what is done with a path listed in an update: updateTarget() turns it into a place in
 * storage or refuses it with a reason, and urlPath() spells it for a request. The first runs on a
 * real folder tree, because links can be judged only on disk; the second works on text alone.
 */
#include <gtest/gtest.h>

#include "platform/io/IoSupport.h"
#include "shell/UpdatePaths.h"

using namespace orl;
using namespace orl::shell;
namespace fs = std::filesystem;

TEST(UpdatePathsTest, OnlyPathsThatStayInsideStorageAreTaken) {
    test::TempDir dir;
    const fs::path storage = dir / "storage";
    fs::create_directories(storage / "assets" / "xml");
    fs::create_directories(dir / "outside");
    fs::create_symlink(dir / "outside", storage / "assets" / "link");
    // Nothing creates outside/file, so this link dangles. It must still be refused: writing
    // through it would create the file outside storage.
    fs::create_symlink(dir / "outside" / "file", storage / "assets" / "filelink");

    // assets/./xml/a.xml would resolve to a place inside storage and is refused all the same, for
    // its form. assets/xml is refused because it is an existing folder, not a file.
    struct Case {
        std::string path;
        bool taken;
    } cases[] = {
        {"assets/xml/languagepack.xml", true},
        {"assets/new/folder/file.png", true},
        {"assets/名字 with space.png", true},
        {"", false},
        {"/etc/passwd", false},
        {"../outside/file", false},
        {"assets/../../outside/file", false},
        {"assets/./xml/a.xml", false},
        {"assets/xml/..", false},
        {"assets\\..\\x", false},
        {"assets/x\n", false},
        {"assets/link/file", false},
        {"assets/filelink", false},
        {"assets/xml", false},
        {"assets/xml/", false},
        {".update/0", false},
    };
    for (const auto& c : cases) {
        std::string why;
        const auto target = updateTarget(storage, c.path, why);
        EXPECT_EQ(target.has_value(), c.taken) << "'" << c.path << "': " << why;
        if (target) {
            // weakly_canonical, since an accepted target such as assets/new/folder/file.png need
            // not exist yet.
            EXPECT_EQ(*target, fs::weakly_canonical(storage / c.path));
        } else {
            EXPECT_FALSE(why.empty());
        }
    }
}

TEST(UpdatePathsTest, UrlPathsEscapeAllButPlainCharacters) {
    EXPECT_EQ(urlPath("assets/xml/a-b_c.~1.xml"), "assets/xml/a-b_c.~1.xml");
    EXPECT_EQ(urlPath("assets/a b?c#d%"), "assets/a%20b%3Fc%23d%25");
    // Escaping works byte by byte: this one character is three bytes in UTF-8 and becomes three
    // escapes.
    EXPECT_EQ(urlPath("assets/名"), "assets/%E5%90%8D");
}
