/*
 * Builds a small skeletal figure through the factory, moves it by stepping time by hand, and
 * checks image positions, event order and lifetimes against numbers worked out from its keyframes.
 * The fixture registers one role, builds one armature from it and appends that armature's loop and
 * complete events to a shared list of strings. Tests step the armature directly, or through the
 * world clock when the clock itself or disposal is at stake. That clock is shared by the whole
 * process, so a test that adds an armature has to see it gone again before it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/skeleton/armature.h"
#include "display/skeleton/factory.h"
#include "display/stage.h"
#include "recording_renderer.h"

using namespace skeleton;

namespace {

// A root, a torso with a part, and an arm on the torso; "idle" loops over 1 s, "attack" plays once over 0.5 s.
SkeletonData makeRole(const std::string& name) {
    SkeletonData d;
    d.name = name;
    // Parents are indices into this list, and rest poses add up along the chain: the torso rests
    // at (100 + 0, 200 - 50) = (100, 150) and the arm 20 further right at (120, 150). The root
    // names no part, so it gets no image and the figure has two children.
    d.bones = {
        {.name = "root", .parent = -1, .rest = {100, 200, 0, 1, 1}, .part = "", .drawOrder = 0},
        {.name = "torso",
         .parent = 0,
         .rest = {0, -50, 0, 1, 1},
         .part = "torso",
         .partPivotX = 10,
         .partPivotY = 20,
         .drawOrder = 1},
        {.name = "arm",
         .parent = 1,
         .rest = {20, 0, 90, 1, 1},
         .part = "arm",
         .partPivotX = 0,
         .partPivotY = 0,
         .drawOrder = 0},
    };
    Animation idle{.name = "idle", .frames = 10, .frameRate = 10, .loop = true, .tracks = {}};
    // Key poses are offsets on top of the rest pose. Here x runs from 0 to 10 over ten frames at
    // ten a second, so 0.3 s into the loop the torso stands 3 to the right.
    idle.tracks.push_back(
        {.bone = 1, .keys = {{.frame = 0, .pose = {0, 0, 0, 1, 1}}, {.frame = 10, .pose = {10, 0, 0, 1, 1}}}});
    Animation attack{.name = "attack", .frames = 5, .frameRate = 10, .loop = false, .tracks = {}};
    // Both keys leave the torso at its rest position, which gives the fade test a target offset of
    // 0; only the alpha of the last key tells the end pose apart.
    attack.tracks.push_back(
        {.bone = 1,
         .keys = {{.frame = 0, .pose = {0, 0, 0, 1, 1}}, {.frame = 5, .pose = {0, 0, 0, 1, 1}, .alpha = 0.5f}}});
    d.animations = {idle, attack};
    // The two parts lie side by side in the 32 by 40 image: the torso takes columns 0 to 19, the
    // arm 20 to 27.
    d.atlas = {.name = name, .subTextures = {{"torso", 0, 0, 20, 40}, {"arm", 20, 0, 8, 30}}};
    d.atlasImage = platform::Bitmap(32, 40, platform::rgba(200, 100, 50));
    return d;
}

class Skeleton : public ::testing::Test {
  protected:
    void SetUp() override {
        factory.parseSkeleton(makeRole("c101"));
        armature = factory.buildArmature("c101");
        ASSERT_TRUE(armature);
        // Both listeners are in place before a test adds its own, so an event is already in the
        // list when a test's later handler replays or disposes.
        armature->addEventListener(ArmatureEvent::LoopComplete,
                                   [this](Armature&, const std::string& a) { events.push_back("loop " + a); });
        armature->addEventListener(ArmatureEvent::Complete,
                                   [this](Armature&, const std::string& a) { events.push_back("complete " + a); });
    }
    void TearDown() override {
        // The vector's copy holds a reference of its own while dispose runs. The null check is for
        // a test whose handler has already reset the member.
        for (auto& a : std::vector<Ref<Armature>>{armature}) {
            if (a) a->dispose();
        }
        // Disposed objects are held until the frame ends, and most tests end no frame, so the held
        // references are dropped by hand.
        releaseFrameKeeps();
    }
    // The cast is unchecked and relies on the figure's children being images. They stand in draw
    // order, so 0 is the arm and 1 the torso.
    display::Image& image(int index) { return static_cast<display::Image&>(*armature->display()->childAt(index)); }

    // Declared ahead of the stage, which takes its address, so it is built first and destroyed
    // last.
    RecordingRenderer renderer;
    display::Stage stage{&renderer, 960, 640};
    Factory factory;
    Ref<Armature> armature;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(Skeleton, TheFigureIsAContainerOfImagesPosedByTheBones) {
    ASSERT_EQ(armature->display()->numChildren(), 2);
    display::Image& arm = image(0);  // lower draw order first
    display::Image& torso = image(1);
    EXPECT_DOUBLE_EQ(torso.quadWidth(), 20);
    EXPECT_DOUBLE_EQ(arm.quadHeight(), 30);
    EXPECT_EQ(torso.texture()->gpuTexture(), arm.texture()->gpuTexture());  // one texture for the role

    armature->animation().play("idle");
    armature->advanceTime(0.5);  // the torso has moved 5 to the right
    // The point (10, 20) is the torso's part pivot, so it has to land on the bone: 100 + 5 across
    // and 200 - 50 down.
    display::Point torsoPivot = torso.localToGlobal({10, 20});
    EXPECT_NEAR(torsoPivot.x, 105, 1e-6);
    EXPECT_NEAR(torsoPivot.y, 150, 1e-6);
    // The arm's own track is empty; it moves only because its parent does: 100 + 20 + 5 = 125.
    display::Point armOrigin = arm.localToGlobal({0, 0});
    EXPECT_NEAR(armOrigin.x, 125, 1e-6);
    EXPECT_NEAR(armOrigin.y, 150, 1e-6);
    display::Point armTip = arm.localToGlobal({0, 10});  // turned 90 degrees clockwise: down becomes left
    EXPECT_NEAR(armTip.x, 115, 1e-6);
    EXPECT_NEAR(armTip.y, 150, 1e-6);
}

TEST_F(Skeleton, PlayCountsAndTheirEvents) {
    struct Case {
        const char* name;
        int count;
        double step;
        int steps;
        std::vector<std::string> expected;
        bool playing;
    };
    // Time stepped over length gives the passes: idle for 10 x 0.25 = 2.5 s wraps twice, attack
    // for 1.5 s wraps three times. With a finite count the last pass reports complete instead of
    // loop, so idle x3 gives two loops and one complete, and the 2 s left over add nothing.
    const Case cases[] = {
        {"idle", -1, 0.25, 10, {"loop idle", "loop idle"}, true},  // the data's default: loops
        {"attack", -1, 0.1, 10, {"complete attack"}, false},       // once
        {"idle", 3, 0.5, 10, {"loop idle", "loop idle", "complete idle"}, false},
        {"attack", 0, 0.25, 6, {"loop attack", "loop attack", "loop attack"}, true},  // 0: forever
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " x" + std::to_string(c.count));
        events.clear();
        ASSERT_TRUE(armature->animation().play(c.name, c.count));
        for (int i = 0; i < c.steps; ++i) armature->advanceTime(c.step);
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(armature->animation().isPlaying(), c.playing);
        EXPECT_EQ(armature->animation().isComplete(), !c.playing);
    }
    // A failed play leaves the animation of the last case current.
    EXPECT_FALSE(armature->animation().play("no such animation"));
    EXPECT_EQ(armature->animation().current(), "attack");
}

TEST_F(Skeleton, AFinishedAnimationHoldsItsLastPose) {
    armature->animation().play("attack");
    // A single step far past the 0.5 s length must still land on the last key, where alpha is 0.5.
    armature->advanceTime(2);
    EXPECT_FLOAT_EQ(static_cast<float>(image(1).alpha()), 0.5f);
}

TEST_F(Skeleton, StopHoldsAndResumeGoesOn) {
    armature->animation().play("idle");
    armature->advanceTime(0.3);
    armature->animation().stop();
    double x = image(1).x();
    // Were it still playing, these 5 s would log five loops; the empty list shows that no time was
    // counted.
    armature->advanceTime(5);
    EXPECT_DOUBLE_EQ(image(1).x(), x);
    EXPECT_TRUE(events.empty());
    armature->animation().resume();
    armature->advanceTime(0.2);
    EXPECT_NEAR(image(1).x(), x + 2, 1e-6);
}

TEST_F(Skeleton, FadeInBlendsFromThePreviousPose) {
    armature->animation().play("idle");
    armature->advanceTime(0.8);  // torso offset 8
    // The third argument is the fade time. The pose on show at this call is the starting point:
    // after 0.2 of 0.4 s half of the offset 8 is left, after 0.4 s none.
    armature->animation().play("attack", 1, 0.4);
    armature->advanceTime(0.2);  // halfway from 8 to the attack's 0
    EXPECT_NEAR(image(1).x(), 100 + 4, 1e-6);
    armature->advanceTime(0.2);
    EXPECT_NEAR(image(1).x(), 100, 1e-6);
}

TEST_F(Skeleton, HandlersMayReplayOrDispose) {
    // Replaying in the complete handler starts the new animation; nothing more of the old one is reported.
    int replays = 0;
    armature->addEventListener(ArmatureEvent::Complete, [&](Armature& a, const std::string&) {
        ++replays;
        a.animation().play("idle");
    });
    armature->animation().play("attack");
    armature->advanceTime(0.6);
    EXPECT_EQ(replays, 1);
    EXPECT_EQ(events, std::vector<std::string>{"complete attack"});
    EXPECT_EQ(armature->animation().current(), "idle");
    EXPECT_TRUE(armature->animation().isPlaying());

    // Disposing in a handler: later listeners and events are skipped, the figure leaves its parent, the clock
    // forgets it, and the armature lives until the frame ends.
    auto parent = makeRef<display::Container>();
    parent->addChild(armature->display());
    WorldClock::clock().add(armature);
    std::weak_ptr<Armature> weak = armature;
    int after = 0;
    // Takes away the fixture's complete listener as well as the replaying one.
    armature->removeEventListeners(ArmatureEvent::Complete);
    armature->addEventListener(ArmatureEvent::LoopComplete, [&](Armature& a, const std::string&) {
        a.dispose();
        // Drops the fixture's own reference while the armature is still inside its advance; once
        // the clock has let go too, only the frame's hold keeps it alive.
        armature.reset();
    });
    armature->addEventListener(ArmatureEvent::LoopComplete, [&](Armature&, const std::string&) { ++after; });
    WorldClock::clock().advanceTime(2.5);  // two loops in one step: the first one ends it
    EXPECT_EQ(after, 0);
    EXPECT_EQ(parent->numChildren(), 0);
    EXPECT_EQ(WorldClock::clock().size(), 0u);
    EXPECT_FALSE(weak.expired());
    releaseFrameKeeps();
    EXPECT_TRUE(weak.expired());
    WorldClock::clock().advanceTime(1);
}

TEST_F(Skeleton, LiveArmaturesSurviveARepackAndAnUnload) {
    armature->animation().play("idle");
    auto oldTexture = image(1).texture();
    // A repack: the role's parts now lie at another place of a shared texture.
    auto pack = display::Texture::fromBitmap(platform::Bitmap(128, 128));
    AtlasData moved{.name = "c101", .subTextures = {{"torso", 64, 64, 20, 40}, {"arm", 100, 0, 8, 30}}};
    // The old atlas goes first, then one of the same name is added; the live armature has to find
    // its parts there by its next step.
    factory.releaseAtlas("c101");
    EXPECT_FALSE(oldTexture->drawable());  // released: draws nothing until replaced
    factory.addAtlas(moved, pack);
    armature->advanceTime(0.1);
    ASSERT_TRUE(image(1).texture());
    EXPECT_EQ(image(1).texture()->gpuTexture(), pack->gpuTexture());
    EXPECT_DOUBLE_EQ(image(1).texture()->region().x, 64);
    EXPECT_TRUE(image(1).texture()->drawable());

    // An unload: the data and atlas go; the live armature keeps posing and draws nothing.
    factory.removeAtlas("c101");
    factory.removeSkeletonData("c101");
    EXPECT_EQ(factory.buildArmature("c101"), nullptr);
    armature->advanceTime(0.1);
    EXPECT_EQ(image(1).texture(), nullptr);
    stage.addChild(armature->display());
    stage.renderFrame();
    EXPECT_EQ(renderer.draws.size(), 0u);
    // The armature can still start and finish animations after the factory has dropped the role's
    // data.
    armature->animation().play("attack");
    armature->advanceTime(1);
    EXPECT_EQ(events.back(), "complete attack");
}

TEST_F(Skeleton, TheWorldClockWalksACopy) {
    factory.parseSkeleton(makeRole("c102"));
    auto second = factory.buildArmature("c102");
    Ref<Armature> third;
    second->animation().play("idle");
    armature->animation().play("idle");
    armature->addEventListener(ArmatureEvent::LoopComplete, [&](Armature&, const std::string&) {
        if (!third) {
            third = factory.buildArmature("c102");
            third->animation().play("idle");
            WorldClock::clock().add(third);  // waits for the next pass
        }
        WorldClock::clock().remove(second.get());  // not run later in this pass
    });
    WorldClock::clock().add(armature);
    WorldClock::clock().add(second);
    // A second entry would leave three in the clock at the end, not two.
    WorldClock::clock().add(armature);  // once only
    WorldClock::clock().advanceTime(1.0);
    EXPECT_DOUBLE_EQ(second->animation().time(), 0);
    EXPECT_DOUBLE_EQ(third->animation().time(), 0);
    // Scaled time reaches the armatures: 0.25 x 2 = 0.5. The scale is put back below because later
    // tests share the clock.
    WorldClock::clock().timeScale = 2;
    WorldClock::clock().advanceTime(0.25);
    EXPECT_DOUBLE_EQ(third->animation().time(), 0.5);
    WorldClock::clock().timeScale = 1;
    EXPECT_EQ(WorldClock::clock().size(), 2u);
    // The listener refers to this test's local variables, so its armature must leave the shared
    // clock before they go out of scope.
    WorldClock::clock().remove(armature.get());
    WorldClock::clock().remove(third.get());
    second->dispose();
    third->dispose();
}
