#pragma once
// The language-pack check: fetches a newer language pack from the language
// pack's own web host and writes it over the installed one. The launcher does
// not start it; a release that wants fresh texts before the next update can.

#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/Lifetime.h"

namespace orl::shell {

class CheckUpdate : public Owner {
public:
    static constexpr const char* kRemotePath = "/qdr/newlanguagepack.xml";
    static constexpr const char* kPackPath = "assets/xml/languagepack.xml";

    // host is "address:port" of the language pack's web host; installed the
    // installed app folder. done runs once on a later step, whatever came of it.
    CheckUpdate(std::string host, std::filesystem::path installed, std::function<void()> done);

private:
    void arrived(int status, const std::string& body, const std::string& error);

    std::filesystem::path installed_;
    std::function<void()> done_;
};

}  // namespace orl::shell
