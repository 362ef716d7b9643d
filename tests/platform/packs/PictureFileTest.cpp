// Background decodes hold few pictures that no draw has taken yet: a screen that
// asks for many before its first draw does not have them all decoded at once,
// and a picture a draw waits for is never held back. A few decode side by side.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/io/IoSupport.h"
#include "platform/packs/PackSupport.h"
#include "platform/packs/PictureFile.h"

using namespace orl;
using namespace orl::test;

namespace {
// Each a little over half of what decodes may hold: two never wait side by side.
constexpr int kSide = 1100;
constexpr std::int64_t kBytes = std::int64_t{kSide} * kSide * 4;
static_assert(2 * kBytes > PictureFile::kWaitingBytes && kBytes < PictureFile::kWaitingBytes);

bool within(std::chrono::milliseconds limit, const std::function<bool()>& pred) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
}  // namespace

TEST(PictureFile, DecodesWaitWhileOthersAreHeldUnlessTheirPictureIsWanted) {
    TempDir dir;
    std::vector<std::shared_ptr<PictureFile>> files;
    for (int i = 0; i < 3; ++i) {
        const auto path = dir / ("p" + std::to_string(i) + ".png");
        writePng(path, kSide, kSide, 0xFF00FF00u + static_cast<std::uint32_t>(i));
        files.push_back(std::make_shared<PictureFile>(path, kSide, kSide));
    }
    ASSERT_EQ(PictureFile::waitingBytes(), 0);
    // The first takes the one turn that is always free; only then do the others
    // ask, so which thread starts first cannot decide the order.
    files[0]->prefetch();
    ASSERT_TRUE(within(std::chrono::seconds(20), [] { return PictureFile::waitingBytes() == kBytes; }));
    files[1]->prefetch();
    files[2]->prefetch();
    // The first decodes; the others wait while its pixels are held.
    ASSERT_TRUE(within(std::chrono::seconds(20), [&] { return files[0]->ready(); }));
    ASSERT_TRUE(within(std::chrono::seconds(20), [] { return PictureFile::queued() == 2; }));
    EXPECT_EQ(PictureFile::waitingBytes(), kBytes);

    // A draw that waits for the third lets it go ahead of the second.
    ASSERT_TRUE(within(std::chrono::seconds(20), [&] { return files[2]->ready(); }));
    EXPECT_EQ(PictureFile::waitingBytes(), 2 * kBytes);
    auto third = files[2]->takeBands();
    ASSERT_TRUE(third && third->fits(kSide, kSide));
    EXPECT_EQ(third->bands.front()[1], 0xFF) << "green";
    EXPECT_EQ(third->bands.front()[2], 2) << "its own picture";
    EXPECT_EQ(PictureFile::waitingBytes(), kBytes);

    // Taking the first frees the second's turn; a texture that goes lets its own go.
    EXPECT_TRUE(files[0]->takeBands());
    ASSERT_TRUE(within(std::chrono::seconds(20), [&] { return PictureFile::waitingBytes() == kBytes; }));
    files[1].reset();
    EXPECT_EQ(PictureFile::waitingBytes(), 0);
}

namespace {
// A picture file that is a pipe: its decode starts when it opens the pipe and
// stays there until the test writes the picture into it.
struct PipedPicture {
    std::filesystem::path path;
    std::shared_ptr<PictureFile> file;
    int writer = -1;
    bool asked = false;
    bool fed = false;

    PipedPicture(const std::filesystem::path& p, int side) : path(p) {
        EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0);
        file = std::make_shared<PictureFile>(p, side, side);
    }
    void ask() {
        asked = true;
        file->prefetch();
    }
    // Whether its decode has begun: a writer can open the pipe only while it is read.
    bool started() {
        if (writer < 0) writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        return writer >= 0;
    }
    void feed(const std::string& png) {
        ASSERT_TRUE(started());
        ASSERT_EQ(::write(writer, png.data(), png.size()), static_cast<ssize_t>(png.size()));
        ::close(std::exchange(writer, -1));
        fed = true;
    }
};
}  // namespace

// Several pictures decode at once, a few at a time; a picture that a draw waits for
// takes the next free turn ahead of those asked for earlier.
TEST(PictureFile, AFewDecodeAtOnceAndAWantedPictureTakesTheNextTurn) {
    TempDir dir;
    writePng(dir / "source.png", 16, 16, 0xFF0000FFu);
    const std::string png = readFile(dir / "source.png");
    std::vector<std::unique_ptr<PipedPicture>> pics;
    for (int i = 0; i < 6; ++i)
        pics.push_back(std::make_unique<PipedPicture>(dir / ("p" + std::to_string(i) + ".png"), 16));
    // Whatever else happens, every decode begun is given its picture before the files go.
    struct FeedAll {
        std::vector<std::unique_ptr<PipedPicture>>& pics;
        const std::string& png;
        ~FeedAll() {
            within(std::chrono::seconds(20), [&] {
                bool all = true;
                for (auto& p : pics) {
                    if (p->asked && !p->fed && p->started()) p->feed(png);
                    all = all && (p->fed || !p->asked);
                }
                return all;
            });
            for (auto& p : pics) p->file.reset();
        }
    } feedAll{pics, png};

    for (int i = 0; i < 5; ++i) pics[i]->ask();
    auto startedCount = [&] {
        int n = 0;
        for (auto& p : pics) n += p->started();
        return n;
    };
    ASSERT_TRUE(within(std::chrono::seconds(20), [&] { return startedCount() == 3; }));
    // The other two have found no free turn: they wait until one ends.
    ASSERT_TRUE(within(std::chrono::seconds(20), [] { return PictureFile::queued() == 2; }));
    EXPECT_EQ(startedCount(), 3) << "three at a time";

    // The last one asked for is wanted by a draw: it goes next, before the others.
    std::vector<PipedPicture*> waiting;
    for (int i = 0; i < 5; ++i)
        if (!pics[i]->started()) waiting.push_back(pics[i].get());
    ASSERT_EQ(waiting.size(), 2u);
    pics[5]->ask();
    EXPECT_FALSE(pics[5]->file->ready());
    for (int i = 0; i < 5; ++i)
        if (pics[i]->started()) {
            pics[i]->feed(png);
            break;
        }
    ASSERT_TRUE(within(std::chrono::seconds(20), [&] { return pics[5]->started(); }));
    EXPECT_EQ(PictureFile::queued(), 2);
    EXPECT_FALSE(waiting[0]->started() || waiting[1]->started()) << "the wanted one took the free turn";

    // It decodes as any other.
    pics[5]->feed(png);
    auto bands = pics[5]->file->takeBands();
    ASSERT_TRUE(bands && bands->fits(16, 16));
    EXPECT_EQ(bands->bands.front()[2], 0xFF) << "blue";
}
