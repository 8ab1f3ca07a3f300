// lastlane: the game client. Settings from flags or --config FILE; --help lists them.
#include <cstdio>
#include <exception>

#include "app/kavo_pro.h"
#include "platform/error.h"

int main(int argc, char** argv) {
    StartOptions options;
    options.settings = platform::settingsOrExit(argc, argv);
    try {
        KAVOPro& app = KAVOPro::getInstance();
        app.init(options);
        const int code = app.run();
        app.shutdown();
        return code;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lastlane: %s\n", e.what());
        return 1;
    }
}
