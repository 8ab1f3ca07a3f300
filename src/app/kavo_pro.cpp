/*
 * Brings the client up and turns its frames through one shared object. init opens the window if
 * one is wanted, applies the settings, wires the slots, connects the loop to the engine and the
 * scene, and starts the engine last. After that, run turns the loop until it is stopped, or a
 * caller steps it with frame; both end in the same frame callback.
 */
#include "app/kavo_pro.h"

#include "app/game_root.h"
#include "app/wiring.h"
#include "framework/config/g_config.h"
#include "framework/net/frame_cipher.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/engine.h"
#include "framework/screens/scene.h"
#include "framework/sound/platform_sound_backend.h"
#include "framework/sound/sound_manager.h"
#include "platform/audio.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/native/native_services.h"

KAVOPro& KAVOPro::getInstance() {
    static KAVOPro instance;
    return instance;
}

KAVOPro::KAVOPro() = default;
KAVOPro::~KAVOPro() = default;

void KAVOPro::useSettings(const platform::Settings& settings) {
    const std::string package = settings.packageDir.string();
    const std::string storage = settings.storageDir.string();
    platform::Files::setPackageRoot(settings.packageDir);
    platform::Files::setStorageRoot(settings.storageDir);
    LoadManager::getInstance().setFiles(makeDiskResourceFiles(package, storage));
    platform::setFontFolder((settings.packageDir / "fonts").string());
    platform::native::configure(settings);
    // The login, update and bulletin addresses; the device and the layout follow in the start-up.
    GConfig::apply(settings);
    std::string why;
    // A cipher that cannot be configured ends the start-up here, before the loop is made, so no
    // frame has run yet.
    if (!FrameCipher::configure({.name = settings.cipher, .key = settings.cipherKey, .iv = settings.cipherIv}, &why))
        throw GError("the message cipher is unusable: " + why);
    // Without a sound device the game runs silent.
    platform::audio::open();
    sound_ = std::make_unique<PlatformSoundBackend>();
    // The sound manager gets a plain pointer. sound_ owns the backend and has to keep it for as
    // long as sounds may be played.
    SoundManager::setBackend(sound_.get());
}

void KAVOPro::init(const StartOptions& options) {
    options_ = options;
    const platform::Settings& settings = options.settings;
    if (options.window) {
        platform::WindowConfig config;
        config.width = settings.width;
        config.height = settings.height;
        config.hidden = options.hidden;
        window_ = platform::Window::open(config);
    }
    useSettings(settings);
    loop_ = std::make_unique<platform::Loop>(window_.get(), 60);
    wireProgram();
    // Must follow wireProgram, which fills the same slot with the normal start-up step and would
    // overwrite this one.
    if (options.firstScreen) Engine::getInstance().slots.initOther = options.firstScreen;

    AppRuntime runtime;
    runtime.window = window_.get();
    runtime.loop = loop_.get();
    runtime.osString = settings.os;
    runtime.screenWidth = settings.width;
    runtime.screenHeight = settings.height;
    runtime.applicationId = options.applicationId;
    runtime.exit = [this] { loop_->stop(); };

    loop_->onInput([](const platform::InputEvent& event) { Engine::getInstance().onInput(event); });
    // The scene moves on first and the stage is drawn after it, so the picture shows this frame's
    // state. With drawing off the scene still advances.
    loop_->onFrame([this](int64_t) {
        Scene::getInstance().enterFrameHandler();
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
    // An earlier frame call may have left the flag false, so it is set again before the loop takes
    // over.
    drawThisFrame_ = window_ != nullptr;
    loop_->run();
    return 0;
}

void KAVOPro::shutdown() {
    // The mixer reads the decoded sounds on its own thread: it stops before the statics that hold them go.
    platform::audio::close();
}
