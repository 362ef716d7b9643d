#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/io/Digest.h"
#include "platform/io/Files.h"
#include "platform/io/IoSupport.h"
#include "platform/io/Store.h"

using namespace orl;
namespace fs = std::filesystem;

namespace {

constexpr const char* kPassword = "hunter2-登录";

mode_t modeOf(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
}

// Sets environment variables for one test and puts the old values back.
class EnvOverride {
public:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvOverride() {
        // Last set first, so a name set twice gets its first old value back.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace

TEST(Secrets, FileRoundTripIsSealedAndPrivate) {
    test::TempDir dir;
    {
        auto store = SecretStore::open(dir.path(), "login", SecretBackend::File);
        EXPECT_STREQ(store->kind(), "file");
        EXPECT_FALSE(store->get("password"));
        EXPECT_TRUE(store->set("password", kPassword));
        EXPECT_TRUE(store->set("token", "t0k"));
        EXPECT_TRUE(store->erase("token"));
    }
    const auto sealed = dir / "secrets-login.sealed";
    auto bytes = files::read(sealed);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->find("hunter2"), std::string::npos);
    EXPECT_EQ(bytes->find("password"), std::string::npos);
    EXPECT_EQ(modeOf(sealed), 0600u);
    EXPECT_EQ(modeOf(dir / "secret.key"), 0600u);

    auto again = SecretStore::open(dir.path(), "login", SecretBackend::File);
    EXPECT_EQ(again->get("password"), kPassword);
    EXPECT_FALSE(again->get("token"));
    // Another service keeps its own secrets under the same key.
    auto other = SecretStore::open(dir.path(), "pay", SecretBackend::File);
    EXPECT_FALSE(other->get("password"));
}

TEST(Secrets, AWrongOrDamagedKeyOpensNothingAndKeepsTheOldFile) {
    test::TempDir dir;
    SecretStore::open(dir.path(), "login", SecretBackend::File)->set("password", kPassword);
    const auto original = files::read(dir / "secrets-login.sealed");
    ASSERT_TRUE(original);

    const auto other = digest::randomBytes(32);
    ASSERT_TRUE(files::writeAtomic(dir / "secret.key", std::string(other.begin(), other.end())));
    auto store = SecretStore::open(dir.path(), "login", SecretBackend::File);
    EXPECT_FALSE(store->get("password"));
    EXPECT_EQ(files::read(dir / "secrets-login.sealed.damaged-1"), original);
    EXPECT_TRUE(store->set("password", "new"));
    EXPECT_EQ(SecretStore::open(dir.path(), "login", SecretBackend::File)->get("password"), "new");

    // A key file of the wrong size is set aside and a new key made.
    ASSERT_TRUE(files::writeAtomic(dir / "secret.key", "short"));
    auto fresh = SecretStore::open(dir.path(), "login", SecretBackend::File);
    EXPECT_FALSE(fresh->get("password"));
    EXPECT_EQ(files::read(dir / "secret.key.damaged-1"), "short");
    EXPECT_EQ(files::read(dir / "secret.key")->size(), 32u);
    EXPECT_TRUE(fresh->set("password", "again"));
    EXPECT_EQ(SecretStore::open(dir.path(), "login", SecretBackend::File)->get("password"), "again");
}

TEST(Secrets, AutomaticChoiceFollowsTheSettingAndNeverWaitsOnAMissingBus) {
    test::TempDir dir;
    EnvOverride env;
    env.set("ORLENDIA_SECRET_STORE", "file");
    EXPECT_STREQ(SecretStore::open(dir.path(), "login")->kind(), "file");

    // No setting, and a session bus that is not there: the file, at once.
    env.set("ORLENDIA_SECRET_STORE", nullptr);
    env.set("XDG_RUNTIME_DIR", dir.path().c_str());
    env.set("DBUS_SESSION_BUS_ADDRESS", nullptr);
    EXPECT_STREQ(SecretStore::open(dir.path(), "login")->kind(), "file");
    const std::string nowhere = "unix:path=" + (dir / "no-bus").string();
    env.set("DBUS_SESSION_BUS_ADDRESS", nowhere.c_str());
    EXPECT_STREQ(SecretStore::open(dir.path(), "login")->kind(), "file");

    EXPECT_THROW(SecretStore::open(dir.path(), "../up", SecretBackend::File), std::invalid_argument);
}
