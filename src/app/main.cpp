#include <exception>

#include "app/kavo_pro.h"
#include "platform/log.h"

int main(int argc, char** argv) {
    try {
        KAVOPro& app = KAVOPro::getInstance();
        app.init(StartOptions{});
        return app.run();
    } catch (const std::exception& e) {
        logf("lastlane: {}", e.what());
        return 1;
    }
}
