#include "app/kavo_pro.h"

#include "app/game_root.h"
#include "app/wiring.h"
#include "framework/screens/engine.h"
#include "framework/screens/scene.h"

KAVOPro& KAVOPro::getInstance() {
    static KAVOPro instance;
    return instance;
}

void KAVOPro::init(const StartOptions& options) {
    if (options.window) {
        platform::WindowConfig config;
        config.width = options.width;
        config.height = options.height;
        config.hidden = options.hidden;
        window_ = platform::Window::open(config);
    }
    loop_ = std::make_unique<platform::Loop>(window_.get(), 60);
    wireProgram();

    AppRuntime runtime;
    runtime.window = window_.get();
    runtime.loop = loop_.get();
    runtime.osString = options.osString;
    runtime.screenWidth = options.width;
    runtime.screenHeight = options.height;
    runtime.applicationId = options.applicationId;
    runtime.exit = [this] { loop_->stop(); };

    loop_->onInput([](const platform::InputEvent& event) { Engine::getInstance().onInput(event); });
    loop_->onFrame([this](int64_t) {
        Scene::getInstance().onFrame();
        if (drawThisFrame_) {
            if (display::Stage* stage = Engine::getInstance().displayCore()) stage->renderFrame();
        }
    });
    Engine::getInstance().init(runtime, [] { return makeRef<GameRoot>(); });
}

void KAVOPro::frame(bool pace, bool draw) {
    drawThisFrame_ = draw && window_;
    loop_->runFrame(pace);
}

int KAVOPro::run() {
    drawThisFrame_ = window_ != nullptr;
    loop_->run();
    return 0;
}
