// orlendia: the launcher executable. Reads the settings, opens the window and puts
// the launcher's root on the stage; the game module takes over from there.

#include <cstdio>

#include "platform/host/Host.h"
#include "platform/io/Module.h"
#include "shell/LauncherSettings.h"
#include "shell/ModuleGate.h"
#include "shell/OutMain.h"

int main(int argc, char** argv) {
    orl::shell::LauncherSettings settings;
    std::string message;
    if (const auto code = orl::shell::parseSettings(argc, argv, settings, message)) {
        std::fprintf(*code == 0 ? stdout : stderr, "%s\n", message.c_str());
        return *code;
    }
    // Declared before the host, so the module's code outlives every node it made.
    orl::shell::ModuleHolder module;
    std::string error;
    auto host = orl::makeWindowHost("Orlendia", error);
    if (!host) {
        std::fprintf(stderr, "orlendia: cannot open a window: %s\n", error.c_str());
        return 1;
    }
    host->stage().root().add<orl::shell::OutMain>(*host,
                                                  orl::shell::LaunchConfig{.installed = settings.installed,
                                                                           .storage = settings.storage,
                                                                           .updateHost = settings.updateHost,
                                                                           .channel = settings.channel,
                                                                           .settings = settings.all,
                                                                           .publicKey = orl::shell::builtInPublicKey()},
                                                  module);
    const int code = orl::runWindow(*host);
    host.reset();
    return code;
}
