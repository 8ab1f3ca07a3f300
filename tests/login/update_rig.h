#pragma once
// The update server of a sandbox, private storage in a fresh folder, the display layers, and a pump that runs the
// client's HTTP, completions and timers with a clock moved by hand.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <unistd.h>

#include "display/container.h"
#include "framework/config/app_config.h"
#include "framework/config/g_config.h"
#include "framework/net/platform_core.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "platform/clock.h"
#include "platform/completions.h"
#include "platform/files.h"
#include "platform/http_client.h"
#include "platform/native/native_services.h"
#include "platform/timers.h"
#include "sandbox/sandbox.h"

namespace logintest {

inline platform::CipherSettings testCipher() {
    return {.name = "aes-128-cbc", .key = std::vector<uint8_t>(16, 0x11), .iv = std::vector<uint8_t>(16, 0x22)};
}

class UpdateRig : public ::testing::Test {
  protected:
    UpdateRig() : server(sandbox::Options{.packageDir = "", .cipher = testCipher(), .seed = 3, .booksFile = {}}) {}

    void SetUp() override {
        // The process number too: the same test may run at the same time from another checkout on this machine.
        storage = std::filesystem::temp_directory_path() /
                  ("lastlane-login-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                   "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(storage);
        std::filesystem::create_directories(storage);
        platform::Files::setStorageRoot(storage);
        platform::clock::setManual(1785549600000);
        platform::setLocalOffsetSeconds(8 * 3600);
        for (auto& layer : Scene::getInstance().layer) layer = makeRef<display::Container>();
        server.onProblem = [this](const std::string& what) {
            if (!expectProblems) ADD_FAILURE() << "sandbox: " << what;
        };
        server.start();
        platform::native::resetAll();
        PlatformCore::getInstance().init();
        AppConfig::PLATFORM_OS = "ad";
        AppConfig::PlatformChannel = "halvora";
        root = "http://127.0.0.1:" + std::to_string(server.updatePort()) + "/res/";
        GConfig::ClientVerUrl = "http://127.0.0.1:" + std::to_string(server.updatePort()) + "/halvoraclient/";
    }
    void TearDown() override {
        NavigateManager::getInstance().unLockView();
        NavigateManager::getInstance().disposeCurView();
        server.stop();
        platform::timers::cancelAll();
        std::filesystem::remove_all(storage);
    }

    // Frames of 25 ms until done holds or the wall clock has waited timeoutMs.
    bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 4000) {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            platform::pollHttp();
            server.poll();
            pumpCompletions(5);
            platform::timers::tick();
            if (done()) return true;
            platform::clock::advance(25);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Real time without moving the clock: whatever is on its way arrives, and no timer comes due.
    void pumpFor(int ms) {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            platform::pollHttp();
            server.poll();
            pumpCompletions(5);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    template <class F>
    void withHttp(F edit) {
        std::lock_guard guard(server.lock());
        edit(server.http());
    }

    std::string stored(const std::string& path) {
        auto bytes = platform::Files::readStored(path);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
    }
    bool storedExists(const std::string& path) { return platform::Files::storedExists(path); }
    void store(const std::string& path, const std::string& text) {
        ASSERT_TRUE(platform::Files::writeStored(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}));
    }
    const platform::native::Board* board() {
        auto& boards = platform::native::device().boards;
        return boards.empty() ? nullptr : &boards.back();
    }

    sandbox::Sandbox server;
    std::filesystem::path storage;
    std::string root;
    bool expectProblems = false;
};

}  // namespace logintest
