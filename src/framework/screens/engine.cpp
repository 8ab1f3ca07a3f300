#include "framework/screens/engine.h"

#include "framework/config/app_config.h"
#include "framework/config/string_config.h"
#include "framework/net/message_hanlder.h"
#include "framework/net/socket_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/shock_screen.h"
#include "framework/screens/top_ui.h"
#include "framework/widgets/util.h"
#include "platform/log.h"
#include "platform/loop.h"
#include "platform/tcp_socket.h"

namespace {
// The queue lets one message out per frame, and the application ends within this handler: while connected, every
// queued message goes now, in order. Nothing waits for an answer or for a connection.
void writeOutSendQueue() {
    SocketManager& sockets = SocketManager::getInstance();
    auto& queue = MessageHanlder::bytesQueue();
    while (sockets.isNetConnected() && sockets.getSocket() && !queue.empty()) {
        size_t before = queue.size();
        MessageHanlder::update();
        if (queue.size() == before) break;
    }
    // Hand the flushed bytes to the network before the process goes.
    platform::pollSockets();
}

void run(const std::function<void()>& slot) {
    if (slot) slot();
}
}  // namespace

Engine& Engine::getInstance() {
    static Engine instance;
    return instance;
}

void Engine::init(const AppRuntime& runtime, std::function<Ref<display::Container>()> makeRoot) {
    runtime_ = runtime;
    // The stage's coordinates are screen pixels, fixed when it is made, so the layout comes first.
    configureDevice();
    layOut();
    initDisplayEngine(makeRoot);
    root_->setScale(AppConfig::AppScaleRate);
    root_->setPosition(AppConfig::AppPosX, AppConfig::AppPosY);
    stage_->addChild(root_);
    ShockScreen::getInstance().setRoot(Handle<display::Node>(root_), AppConfig::AppPosX, AppConfig::AppPosY);
    // The native layer carries the root's transform, so that what stands on it lines up in design coordinates.
    stage_->overlay().setScale(AppConfig::AppScaleRate);
    stage_->overlay().setPosition(AppConfig::AppPosX, AppConfig::AppPosY);
    root_->addTouchListener([this](display::TouchEvent& touch) { kavoCHandler(touch); });
    initialize();
}

void Engine::initDisplayEngine(const std::function<Ref<display::Container>()>& makeRoot) {
    platform::Renderer* renderer = runtime_.window ? &runtime_.window->renderer() : nullptr;
    stage_ = std::make_unique<display::Stage>(renderer, AppConfig::AppREALW, AppConfig::AppREALH);
    if (runtime_.window) {
        stage_->setWindowSize(runtime_.window->width(), runtime_.window->height());
        // The window starts with text input off; without the hook a focused field would never receive typing.
        stage_->useWindowTextInput(*runtime_.window);
    }
    stage_->setColor(0x000000);
    root_ = makeRoot();
}

void Engine::kavoCHandler(display::TouchEvent& touch) {
    if (touch.phase == display::TouchPhase::Ended && slots.rootTouchEnded) slots.rootTouchEnded(touch);
}

void Engine::configureDevice() {
    if (runtime_.window) runtime_.window->setKeepAwake(true);
    isDebug = runtime_.applicationId.find("debug") != std::string::npos;
}

void Engine::layOut() {
    AppConfig::AppVersion = runtime_.version;
    AppConfig::setUpDevice(runtime_.osString, runtime_.screenWidth, runtime_.screenHeight, isDebug);
}

void Engine::initialize() {
    setFrameRate(60);
    Scene& scene = Scene::getInstance();
    for (int i = 0; i < Scene::LAYER_COUNTS; ++i) {
        scene.layer[i] = makeRef<display::Container>();
        root_->addChild(scene.layer[i]);
    }
    scene.init(stage_.get());
    run(slots.initOther);
}

void Engine::setFrameRate(int rate) {
    frameRate_ = rate;
    if (runtime_.loop) runtime_.loop->setFrameRate(rate);
    Scene::getInstance().resetTimeScale(rate);
}

void Engine::setEnabledMouse(bool on) {
    if (stage_) stage_->setTouchEnabled(on);
}

void Engine::initBG(const Ref<display::Node>& background) {
    if (bg_) {
        bg_->removeFromParent();
        bg_->dispose();
    }
    bg_ = background;
    if (bg_) {
        bg_->setScaleX(AppConfig::AppMAXW / 256.0);
        bg_->setScaleY((AppConfig::AppREALH / AppConfig::AppScaleRate) / 256.0);
        // As tall as the screen, so it starts at the visible top edge; at y = 0 a taller screen showed a black band
        // above it.
        bg_->setPosition(AppConfig::AppOFFSETX, AppConfig::App_TOP);
        bg_->setBlend(platform::Blend::Opaque);
    }
    setBGStyle(GRID_STYLE);
}

void Engine::setBGStyle(int style) {
    bgStyle_ = style;
    if (!stage_) return;
    switch (style) {
        case BLANK_STYLE:
            if (bg_) bg_->removeFromParent();
            stage_->setColor(0x000000);
            break;
        case GRID_STYLE:
            if (bg_ && root_) root_->addChildAt(bg_, 0);
            break;
        case WHITE_STYLE:
            if (bg_) bg_->removeFromParent();
            stage_->setColor(0xFFFFFF);
            break;
    }
}

void Engine::onInput(const platform::InputEvent& event) {
    using Kind = platform::InputEvent::Kind;
    switch (event.kind) {
        case Kind::Back:
            onBackKey();
            break;
        case Kind::Activate:
            onActivate();
            break;
        case Kind::Deactivate:
            onDeactivate();
            break;
        case Kind::Quit:
            exitApp();
            break;
        default:
            if (stage_) stage_->handleInput(event);
            break;
    }
}

void Engine::onBackKey() {
    if (slots.hasExitView && slots.hasExitView()) {
        run(slots.openExitView);
        return;
    }
    openExitDialog();
}

void Engine::openExitDialog() {
    // The dialog itself refuses a second one with the same id.
    auto text = [](std::string_view key) {
        const std::string* value = StringConfig::table().get(key);
        return value ? *value : std::string();
    };
    Util::showCommonPopBoard0({.text = text("STR1130"),
                               .leftLabel = text("STR1014"),
                               .rightLabel = text("STR1019"),
                               .rightHandler = [] { Engine::getInstance().exitApp(); },
                               .layer = 7,
                               .id = EXIT_DIALOG_ID});
}

void Engine::onActivate() {
    run(slots.reshowReconnect);
    if (slots.soundActive) slots.soundActive(true);
    Scene::getInstance().activeGame();
    run(slots.coreActive);
}

void Engine::onDeactivate() {
    if (slots.soundActive) slots.soundActive(false);
    Scene::getInstance().deactiveGame();
    run(slots.coreDeactive);
}

void Engine::exitApp() {
    if (exited_) return;
    exited_ = true;
    Scene::getInstance().exitApp();
    // The tutorial records were just queued: while connected, they and everything before them leave first.
    writeOutSendQueue();
    run(slots.coreExit);
    run(runtime_.exit);
}
