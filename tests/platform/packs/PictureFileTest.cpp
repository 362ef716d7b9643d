// Background decodes hold few pictures that no draw has taken yet: a screen that
// asks for many before its first draw does not have them all decoded at once,
// and a picture a draw waits for is never held back.

#include <gtest/gtest.h>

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
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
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
