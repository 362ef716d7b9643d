#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/io/Files.h"
#include "platform/io/Module.h"

using namespace orl;

namespace {

std::vector<std::uint8_t> testModuleBytes() {
    const char* build = std::getenv("ORL_BUILD_DIR");
    if (!build) return {};
    auto text = files::read(std::filesystem::path(build) / "lib/test-module.so");
    if (!text) return {};
    return {text->begin(), text->end()};
}

}  // namespace

TEST(Module, LoadsFromBytesAndFindsSymbols) {
    const auto bytes = testModuleBytes();
    ASSERT_FALSE(bytes.empty()) << "the test module was not built";
    std::string error;
    auto module = LoadedModule::fromBytes(bytes, "game", error);
    ASSERT_TRUE(module) << error;
    using Answer = int (*)(int);
    auto answer = reinterpret_cast<Answer>(module->symbol("orl_test_answer"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer(20), 41);
    EXPECT_STREQ(static_cast<const char*>(module->symbol("orl_test_name")), "test module");
    EXPECT_EQ(module->symbol("no_such_symbol"), nullptr);

    // A second copy loads beside the first.
    auto again = LoadedModule::fromBytes(bytes, "game-2", error);
    ASSERT_TRUE(again) << error;
    EXPECT_TRUE(again->symbol("orl_test_answer"));
}

TEST(Module, BytesThatAreNoModuleGiveANamedError) {
    std::string error;
    const std::vector<std::uint8_t> junk = {0x7F, 'E', 'L', 'F', 1, 2, 3};
    EXPECT_FALSE(LoadedModule::fromBytes(junk, "junk-module", error));
    EXPECT_NE(error.find("junk-module"), std::string::npos) << error;

    auto bytes = testModuleBytes();
    ASSERT_FALSE(bytes.empty());
    bytes.resize(bytes.size() / 3);  // cut short, as a broken download would be
    error.clear();
    EXPECT_FALSE(LoadedModule::fromBytes(bytes, "cut-module", error));
    EXPECT_NE(error.find("cut-module"), std::string::npos) << error;
    EXPECT_FALSE(LoadedModule::fromBytes({}, "empty-module", error));
}
