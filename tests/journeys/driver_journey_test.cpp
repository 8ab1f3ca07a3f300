// The journey driver itself: taps refuse what a player could not tap, errors fail the test unless allowed, and
// requests are waited for over the real connection.
#include <gtest/gtest-spi.h>

#include "display/image.h"
#include "display/text_field.h"
#include "framework/net/command_config.h"
#include "framework/net/message_hanlder.h"
#include "framework/net/socket_manager.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_files_group.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_bitmap_text_field.h"
#include "framework/widgets/g_texture.h"
#include "game/login/login_messages.h"
#include "platform/error.h"
#include "platform/http_client.h"
#include "platform/tcp_socket.h"
#include "sandbox/sandbox.h"
#include "support/journey.h"

namespace {

// The failures that a step records, joined; the step's JourneyStop is caught.
std::string failuresOf(const std::function<void()>& step) {
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        // The catch sits inside the reporter's scope, so failures land in results instead of
        // failing the running test. An exception of another type still leaves the function.
        try {
            step();
        } catch (const JourneyStop&) {
        }
    }
    // By now the reporter is gone and new failures count against the real test again. A step that
    // recorded nothing gives an empty string, which the test of allowed errors compares with.
    std::string all;
    for (int i = 0; i < results.size(); ++i) all += results.GetTestPartResult(i).message() + std::string("\n");
    return all;
}

// One count for every plate, so a tap that reached the wrong plate would show in it too.
int plateTaps = 0;

// The label takes no touches itself, so a tap on the words is left to the quad behind them and the
// container's listener. Counting only the Ended phase makes one press and release one tap.
Ref<display::Container> plate(const std::string& text, double x, double y) {
    auto p = makeRef<display::Container>();
    p->setPosition(x, y);
    p->addChild(makeRef<display::Quad>(200, 60, 0xE8A33C));
    auto label = makeRef<display::TextField>(200, 40, text, "", 24, 0x2A1A08);
    label->setTouchable(false);
    label->setPosition(0, 12);
    p->addChild(label);
    p->addTouchListener([](display::TouchEvent& touch) {
        if (touch.phase == display::TouchPhase::Ended) ++plateTaps;
    });
    return p;
}

// One plate for each outcome of tapText: the first can be tapped, the others are hidden, covered
// and off screen. All of them are in the tree, so being found there is not enough for a tap.
void showPlates() {
    auto& screen = Scene::getInstance().layer[2];
    screen->addChild(plate("看得见", 100, 100));
    auto hidden = plate("藏起来", 100, 200);
    hidden->setVisible(false);
    screen->addChild(hidden);
    screen->addChild(plate("被盖住", 100, 300));
    screen->addChild(plate("在外面", 1400, 100));
    // A board's mask over the third plate.
    auto mask = makeRef<display::Quad>(300, 120, 0x000000);
    // Half transparent, the mask leaves the plate readable, which is why shows() still finds it
    // while a tap is refused. It spans x 50 to 350 and y 270 to 390, around a plate at 100 to 300
    // and 300 to 360, so no corner stays free.
    mask->setAlpha(0.5);
    mask->setPosition(50, 270);
    Scene::getInstance().layer[3]->addChild(mask);
}

int pictureTaps = 0;
// Null until the load callback has built it; the test waits on that before it looks for the
// picture or the text.
Ref<GBitmapTextField> power;

// A packaged picture that takes touches, and a bitmap-font text, once their files are in.
void showPictureAndBitmapText() {
    Ref<LoadFilesGroup> group = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
    // The callback holds its own reference to the group, because it runs after this function's
    // local one may be gone. Results are read by the order in which the files were added: 0 is the
    // picture, 1 the font.
    auto done = [group](const Ref<LoadFile>& result) {
        // The config is set on the class, not on one field, and comes before the field below is
        // made.
        GBitmapTextField::setConfig(result->result<GBitmapTextfieldConfig>(1));
        Ref<GBitmap> picture = GBitmap::getGBitmap(result->result<GTexture>(0));
        picture->setWidth(240);
        picture->setHeight(160);
        picture->setPosition(600, 300);
        picture->setTouchable(true);
        picture->addTouchListener([](display::TouchEvent& touch) {
            if (touch.phase == display::TouchPhase::Ended) ++pictureTaps;
        });
        Scene::getInstance().layer[2]->addChild(picture);
        power = makeRef<GBitmapTextField>();
        power->setSize(28);
        power->setColor(0xFFCC00);
        power->setParent(Scene::getInstance().layer[2]);
        power->setText("战斗力 12345");
        power->setX(100);
        power->setY(500);
        // Released last, once the picture and the font have been taken out of the result.
        result->dispose();
        group->dispose();
    };
    // Changing the order of these two calls means changing the indexes in the callback.
    group->addOneLoadFile("test/backdrop.jpg", done);
    group->addOneLoadFile("embeds/GBlankFont.tbm", done);
    group->startLoad();
}

class Driver : public Journey {};

TEST_F(Driver, TapsOnlyWhatAPlayerCouldTap) {
    start({.firstScreen = showPlates});
    tapText("看得见");
    EXPECT_EQ(plateTaps, 1);

    // Each reason is a part of the failure message that tapText must give; the last text is on no
    // plate at all.
    const struct {
        const char* text;
        const char* why;
    } refused[] = {
        {"藏起来", "is hidden"},
        {"被盖住", "is covered"},
        {"在外面", "is off screen"},
        {"没有这个", "no text"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.text);
        EXPECT_THAT(failuresOf([&] { tapText(r.text); }), ::testing::HasSubstr(r.why));
    }
    // Still the 1 from the first tap, after four refusals.
    EXPECT_EQ(plateTaps, 1) << "a refused tap touches nothing";
    EXPECT_THAT(failuresOf([&] { tapPicture("icon0.jpg"); }), ::testing::HasSubstr("no picture"));
    EXPECT_TRUE(shows("被盖住")) << "covered is still shown";
    EXPECT_FALSE(shows("在外面")) << "beyond the screen's edge is not shown";
    EXPECT_FALSE(shows("藏起来"));
}

TEST_F(Driver, FindsPicturesByFileAndReadsBitmapText) {
    start({.firstScreen = showPictureAndBitmapText});
    until([] { return power != nullptr; }, "the picture and the text are built");
    tapPicture("test/backdrop.jpg");
    EXPECT_EQ(pictureTaps, 1);
    EXPECT_TRUE(shows("战斗力 12345"));
    // A part of a text is enough for a match.
    EXPECT_TRUE(shows("12345"));
    EXPECT_FALSE(shows("战斗力 54321"));
    shot("driver_picture_and_bitmap_text");
    // The field stays on its layer, so the next check rests on visibility alone.
    power->setVisible(false);
    EXPECT_FALSE(shows("12345"));
}

TEST_F(Driver, ErrorsFailTheJourneyUnlessAllowed) {
    start();
    EXPECT_THAT(failuresOf([] { reportError("IO错误：   ui/nothing.png"); }), ::testing::HasSubstr("ui/nothing.png"));
    // A part of the message is enough to allow it: the reported text has more in front of the file
    // name.
    allowError("ui/nothing.png");
    EXPECT_EQ(failuresOf([] { reportError("IO错误：   ui/nothing.png"); }), "");
    // A GError that a frame's step raises is reported by the loop.
    Scene::getInstance().slots.updateOnlineTime = [] { throw GError("IO错误：   ui/nothing.png"); };
    EXPECT_EQ(failuresOf([this] { frame(); }), "");
    // Cleared so that later frames do not throw again and add to the count below.
    Scene::getInstance().slots.updateOnlineTime = nullptr;
    // The refused error, the allowed one and the one thrown in the frame: allowing an error does
    // not keep it out of the list.
    EXPECT_EQ(errors().size(), 3u);
}

TEST_F(Driver, WaitsForRequestsAndRepliesOverTheConnection) {
    start({.firstScreen = [this] { SocketManager::getInstance().initSocket("127.0.0.1", server().gamePort()); }});
    until([] { return SocketManager::getInstance().isNetConnected(); }, "connected to the sandbox");
    EXPECT_EQ(server().sessionCount(), 1u);

    // Two equal requests are queued before any frame runs, so the waits below must tell them apart
    // by taking one each.
    for (int i = 0; i < 2; ++i) {
        Ref<GBytesArray> body = CorePool::getInstance().getInstanceFromPool<GBytesArray>();
        writeRandomNameRequest(*body);
        MessageHanlder::sendMessage(CommandConfig::TYPE_REGISTER, body, false);
    }
    // One request leaves per frame; each is taken once.
    const sandbox::Request& first = untilSent(CommandConfig::TYPE_REGISTER, CommandConfig::ROLE_RANDOM_NAME);
    EXPECT_TRUE(first.fields.empty());
    untilSent(CommandConfig::TYPE_REGISTER, CommandConfig::ROLE_RANDOM_NAME);
    // The count still includes requests that a wait has taken, while the third wait below finds
    // none left and fails at its short limit.
    EXPECT_EQ(sent(CommandConfig::TYPE_REGISTER, CommandConfig::ROLE_RANDOM_NAME), 2);
    EXPECT_THAT(failuresOf([this] { untilSent(CommandConfig::TYPE_REGISTER, CommandConfig::ROLE_RANDOM_NAME, 5); }),
                ::testing::HasSubstr("no request 1/2"));
    // After a frame every reply the sandbox wrote has been read by the client.
    EXPECT_EQ(platform::tcpTraffic().received, server().bytesSent());
    // Without this, the equality above would also hold with 0 bytes on both sides.
    EXPECT_GT(server().bytesSent(), 0u);
}

TEST_F(Driver, AFrameWaitsForHttpAnswers) {
    start();
    // Filled by the callback, which refers to this local, so the answer has to arrive before the
    // test returns.
    std::optional<platform::HttpResponse> answer;
    platform::HttpRequest get;
    get.url = "http://127.0.0.1:" + std::to_string(server().updatePort()) + "/halvoraclient/IOSAppVersion.xml";
    platform::httpSend(get, [&](const platform::HttpResponse& r) { answer = r; });
    frame();
    // An assertion rather than an expectation, since the lines below read through the optional.
    ASSERT_TRUE(answer.has_value()) << "the frame settles only once the answer is in";
    EXPECT_TRUE(answer->ok()) << answer->error;
    EXPECT_NE(answer->body.find("1.0.0"), std::string::npos) << answer->body;
}

}  // namespace
