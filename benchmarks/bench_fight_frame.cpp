// A whole frame of a busy fight on the real fight screen (4 heroes on auto against 6 zombies: the fight's step, the
// effects, the scene and its drawing) against replaying the same frame's vertex batches straight into the renderer,
// in the same run. The frame may take at most 1.25 times as long; its draw calls are printed.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <variant>
#include <vector>

#include "app/kavo_pro.h"
#include "display/stage.h"
#include "forwarding_renderer.h"
#include "framework/net/command_config.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/screen/fight_view.h"
#include "platform/clock.h"
#include "platform/loop.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/veteran_journey.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double LIMIT = 1.25;
constexpr int BLOCKS = 30;
constexpr int FRAMES_PER_BLOCK = 8;

// Forwards every call to the real renderer and, while recording, keeps a copy of the frame's batches.
class Recorder : public ForwardingRenderer {
  public:
    explicit Recorder(platform::Renderer& r) : ForwardingRenderer(r) {}
    void beginFrame(uint32_t c) override {
        if (record) {
            clear = c;
            used = 0;
        }
        r_.beginFrame(c);
    }
    void setClip(std::optional<platform::PixelRect> c) override {
        if (record) next().clip = c;
        r_.setClip(c);
    }
    void drawTriangles(platform::TextureId t, std::span<const platform::Vertex> v, std::span<const int> i,
                       platform::Blend b) override {
        if (record) {
            Op& op = next();
            op.draw = true;
            op.texture = t;
            op.blend = b;
            op.vertices.assign(v.begin(), v.end());
            op.indices.assign(i.begin(), i.end());
        }
        r_.drawTriangles(t, v, i, b);
    }

    // The recorded frame, straight to the real renderer.
    void replay() {
        r_.beginFrame(clear);
        for (size_t k = 0; k < used; ++k) {
            const Op& op = ops[k];
            if (op.draw) {
                r_.drawTriangles(op.texture, op.vertices, op.indices, op.blend);
            } else {
                r_.setClip(op.clip);
            }
        }
        r_.endFrame();
    }
    int recordedDraws() const {
        return static_cast<int>(
            std::count_if(ops.begin(), ops.begin() + static_cast<long>(used), [](const Op& op) { return op.draw; }));
    }

    bool record = false;

  private:
    struct Op {
        bool draw = false;
        std::optional<platform::PixelRect> clip;
        platform::TextureId texture = 0;
        platform::Blend blend = platform::Blend::Normal;
        std::vector<platform::Vertex> vertices;
        std::vector<int> indices;
    };
    // The ops keep their buffers from frame to frame, so that recording allocates nothing in a steady fight.
    Op& next() {
        if (used == ops.size()) ops.emplace_back();
        Op& op = ops[used++];
        op.draw = false;
        op.clip.reset();
        return op;
    }
    uint32_t clear = 0;
    std::vector<Op> ops;
    size_t used = 0;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool g_ok = false;

class FightFrame : public VeteranJourney {
  protected:
    // A one-wave stage of the veteran's line-up against six zombies that hold out for the whole measurement.
    void pushBusyFight() {
        sandbox::FieldWriter w;
        for (int talk = 0; talk < 2; ++talk) w.i32(0).i16(0).i8(0);
        w.i32(1).i32(101).i16(1).i32(600).i32(1).i32(0);
        w.i8(0);  // no badges
        sandbox::writeLineUpFighters(w, server(), server().account("veteran").player);
        w.i8(6);
        for (int place = 0; place < 6; ++place) {
            sandbox::Fighter z;
            z.code = place % 3 == 2 ? 202 : 201;
            z.name = "丧尸";
            z.level = 5;
            z.place = place;
            z.resID = z.code;
            z.monster = true;
            z.attack = 20;
            z.defence = 10;
            z.life = 4000000;
            z.speed = 45;
            z.skills.push_back({z.code == 202 ? 9102 : 9101, 1});
            sandbox::writeFighter(w, z);
        }
        w.i8(0);  // no drops
        server().pushToAll(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_ENTER_FIGHT, w);
    }
};

TEST_F(FightFrame, AWholeFrameAgainstItsOwnBatchesReplayed) {
    enterAsVeteran();
    pushBusyFight();
    FightView& view = FightView::getInstance();
    FightManager& fight = FightManager::getInstance();
    until([&] { return view.initLoadFinished; }, "the fight screen", 1200);
    until([&] { return fight.fightState == FightConfig::F_START_ONE && fight.monsters.size() == 6; },
          "the wave with six zombies", 40 * 60);
    tapAt(682 + 60, 14 + 30);  // auto: the heroes release their skills by themselves
    ASSERT_FALSE(view.getPveHandFightState());
    waitMs(3000);  // into the thick of it

    app().loop()->setCompletionBudgetMs(platform::Loop::COMPLETION_BUDGET_MS);  // the program's, not a journey's
    platform::Renderer* real = stage().renderer();
    ASSERT_NE(real, nullptr) << "no renderer";
    Recorder recorder(*real);
    stage().setRenderer(&recorder);
    const int frameMs = 1000 / 40;
    std::vector<double> whole, replayed, ratios;
    std::vector<int> draws;
    for (int block = 0; block < BLOCKS; ++block) {
        std::vector<double> w, r;
        for (int i = 0; i < FRAMES_PER_BLOCK; ++i) {
            recorder.record = true;
            auto a = Clock::now();
            app().frame(false, true);
            auto b = Clock::now();
            recorder.record = false;
            recorder.replay();
            auto c = Clock::now();
            w.push_back(std::chrono::duration<double, std::milli>(b - a).count());
            r.push_back(std::chrono::duration<double, std::milli>(c - b).count());
            draws.push_back(recorder.recordedDraws());
            platform::clock::advance(frameMs);
        }
        ratios.push_back(median(w) / median(r));
        whole.insert(whole.end(), w.begin(), w.end());
        replayed.insert(replayed.end(), r.begin(), r.end());
        frame();  // the sandbox and the loads catch up, untimed
    }
    stage().setRenderer(real);
    shot("bench_fight_frame");
    ASSERT_EQ(fight.fightState, FightConfig::F_START_ONE) << "the fight ran through the measurement";

    const double ratio = median(ratios);
    auto [fewest, most] = std::minmax_element(draws.begin(), draws.end());
    fmt::print("bench-fight-frame: {} fighters, {} to {} draw calls a frame (median {})\n", fight.allRoles.size(),
               *fewest, *most, median(std::vector<double>(draws.begin(), draws.end())));
    fmt::print("{:<44} {:>10.3f}\n", "whole fight frame, ms (median)", median(whole));
    fmt::print("{:<44} {:>10.3f}\n", "its batches replayed, ms (median)", median(replayed));
    const bool pass = ratio <= LIMIT;
    fmt::print("{:<44} {:>10.3f}   limit {:<8} {}\n", "whole frame / replayed batches", ratio, "1.25",
               pass ? "ok" : "MISSED");
    g_ok = pass;
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    return failed == 0 && g_ok ? 0 : 1;
}
