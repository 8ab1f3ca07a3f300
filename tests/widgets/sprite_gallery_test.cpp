// The gallery of the wrapped display classes, drawn from the packed sample content: sliced panels and frames,
// system-font and bitmap-font text, the shared icons and colour blocks, badges, frame clips and skeleton clips.
// Written to $LASTLANE_SHOTS/widgets_gallery.png for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "display/skeleton/armature.h"
#include "display/stage.h"
#include "framework/config/app_config.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/g_bone_part_atlas_manager.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/scene.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap_text_field.h"
#include "framework/widgets/g_bone_clip.h"
#include "framework/widgets/g_frame_clip.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/tools.h"
#include "platform/completions.h"
#include "platform/error.h"
#include "platform/renderer.h"

namespace {

constexpr uint32_t kBackdrop = 0x1C232D;

class Gallery : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* package = std::getenv("LASTLANE_PACKAGE");
        if (!package) GTEST_SKIP() << "LASTLANE_PACKAGE is not set: run through ./test";
        storage = std::filesystem::temp_directory_path() / ("lastlane-gallery-" + std::to_string(::getpid()));
        std::filesystem::create_directories(storage);
        loader.setFiles(makeDiskResourceFiles(package, storage.string()));
        previous = setErrorHandler([this](const std::string& message) { errors.push_back(message); });
        renderer = platform::makeHeadlessRenderer(960, 640);
        stage = std::make_unique<display::Stage>(renderer.get(), 960, 640);
        stage->setColor(kBackdrop);
        root = makeRef<GSprite>();
        stage->addChild(root);
    }
    void TearDown() override {
        if (!stage) return;
        for (const Ref<BaseObject>& owned : scope) owned->dispose();
        scope.clear();
        root->dispose();
        root = nullptr;
        stage.reset();
        releaseFrameKeeps();
        setErrorHandler(previous);
        std::filesystem::remove_all(storage);
    }

    void pump() {
        for (int guard = 0; guard < 10000 && (pendingCompletions() > 0 || loader.isloading); ++guard) {
            pumpCompletions(1000);
        }
    }

    // The preload group as start-up asks for it, then the gallery's own files.
    Ref<LoadFile> preload() {
        Ref<LoadFile> result;
        Ref<LoadFilesGroup> group = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
        LoadHandler done = [&result](const Ref<LoadFile>& r) { result = r; };
        for (const char* piece : Frames::LIB_FILES) group->addOneLoadFile(piece, done, true, Frames::EMBED_LIB);
        for (const std::string* url :
             {&Frames::LOADING_CLIP_URL, &Frames::LOGIN_BG_URL, &Frames::ROLE_SHADOW_URL, &Frames::BITMAP_FONT_URL}) {
            group->addOneLoadFile(*url, done);
        }
        group->startLoad();
        pump();
        group->dispose();
        return result;
    }
    void loadFile(const std::string& url) {
        Ref<LoadFile> r = CorePool::getInstance().getInstanceFromPool<LoadFile>();
        r->url = url;
        r->loadCompHandler = [](const Ref<LoadFile>& done) { done->dispose(); };
        loader.addLoadFile(r);
        pump();
    }

    template <class T>
    Ref<T> own(Ref<T> object) {
        scope.push_back(object);
        return object;
    }
    Ref<GBitmap> image(const Ref<GTexture>& texture, display::Container& parent, double x, double y) {
        Ref<GBitmap> shown = own(GBitmap::getGBitmap(texture));
        shown->setPosition(x, y);
        parent.addChild(shown);
        return shown;
    }
    // A stretched bitmap as an image of a texture of its own, as the panel presets make them.
    Ref<GBitmap> stretched(const platform::Bitmap& bitmap, display::Container& parent, double x, double y) {
        Ref<GBitmap> shown = own(GBitmap::getGBitmapByBitmapData(bitmap));
        shown->setPosition(x, y);
        parent.addChild(shown);
        return shown;
    }
    Ref<GTextField> text(const std::string& words, const char* format, display::Container& parent, double x, double y,
                         int width = 0) {
        TextFormat* f = AppConfig::getAppLanFormat().get(format);
        Ref<GTextField> field = own(makeRef<GTextField>(width > 0 ? width : 10, 10, "", f->font, f->size, f->color));
        field->setTouchable(false);
        if (width > 0) {
            field->setWordWrap(true);
        } else {
            field->setAutoSize(display::AutoSize::Both);
        }
        field->setText(words);
        field->setPosition(x, y);
        parent.addChild(field);
        return field;
    }
    Ref<GSprite> sprite(display::Container& parent, double x, double y) {
        Ref<GSprite> s = own(CorePool::getInstance().getInstanceFromPool<GSprite>());
        s->setPosition(x, y);
        parent.addChild(s);
        return s;
    }

    static void save(const platform::Bitmap& shot, const std::string& name) {
        const char* dir = std::getenv("LASTLANE_SHOTS");
        if (!dir) return;
        auto png = platform::encodePng(shot);
        std::ofstream(std::string(dir) + "/" + name + ".png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    // Pixels of a region that differ clearly from the backdrop.
    static int inked(const platform::Bitmap& shot, int x0, int y0, int w, int h) {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                uint32_t p = shot.at(x, y);
                int d = std::abs(int(platform::red(p)) - 0x1C) + std::abs(int(platform::green(p)) - 0x23) +
                        std::abs(int(platform::blue(p)) - 0x2D);
                n += d > 40 ? 1 : 0;
            }
        }
        return n;
    }

    LoadManager& loader = LoadManager::getInstance();
    std::filesystem::path storage;
    std::vector<std::string> errors;
    ErrorHandler previous;
    std::unique_ptr<platform::Renderer> renderer;
    std::unique_ptr<display::Stage> stage;
    Ref<GSprite> root;
    std::vector<Ref<BaseObject>> scope;
};

TEST_F(Gallery, EveryWrappedDisplayClassOnOneScreen) {
    Ref<LoadFile> lib = preload();
    ASSERT_TRUE(lib);
    ASSERT_EQ(lib->data.size(), size_t(Frames::ENTRY_COUNT));
    Frames& frames = Frames::getInstance();
    frames.initLib(lib);
    GBitmapTextField::setConfig(lib->result<GBitmapTextfieldConfig>(Frames::ENTRY_BITMAP_FONT));
    Ref<GTexture> dot = lib->result<GTexture>(30);
    frames.slots.redBall = [dot] { return dot; };
    for (const char* url : {"role/c101.fca", "role/c201.fca", "effect/mag900.cconfig"}) loadFile(url);
    GBonePartAtlasManager::getInstance().generateTextureAtlas(std::vector<int32_t>{101, 201});
    Tools& tools = Tools::getInstance();

    // The panel with the texts.
    Ref<GSprite> textPanel = sprite(*root, 20, 20);
    stretched(tools.getCurBitmapData_XY(*frames.getPanelBG(), 450, 300, 30, 40, 30, 40), *textPanel, 0, 0);
    Ref<GBitmap> ribbon = image(frames.getTopTitleBG(), *textPanel, 125, -6);
    Ref<GTextField> title = text("控件一览", "F35", *textPanel, 0, 0);
    title->setPosition(225 - title->textWidth() / 2, ribbon->y() + (ribbon->height() - title->textHeight()) / 2);
    Ref<GTextField> wrapped =
        text("僵尸从三条道路涌来，英雄们守住防线。长句会在框宽处折行，不会越出面板。", "F35", *textPanel, 24, 44, 400);
    const double below = wrapped->y() + wrapped->textHeight() + 6;
    Ref<GTextField> html = text("", "F35", *textPanel, 24, below);
    html->setHtmlText("<font color='#FFCC00'>骑士</font><font color='#7CFC00'> Lv.12</font>");
    Ref<GTextField> runs = text("金币 +500  钻石 +20", "F35", *textPanel, 200, below);
    runs->setTextFormat(AppConfig::getAppLanFormat().get("F50"), 0, 7);

    Ref<GBitmapTextField> power = own(makeRef<GBitmapTextField>());
    power->setSize(28);
    power->setColor(0xFFCC00);
    power->setParent(textPanel);
    power->setText("战斗力 12345");
    power->setX(24);
    power->setY(below + 42);
    Ref<GBitmapLineTextField> story = own(makeRef<GBitmapLineTextField>());
    story->type = GBitmapTextField::MORE_LINE;
    story->setWidth(400);
    story->setSize(22);
    story->setColor(0xE8E8E8);
    story->setParent(textPanel);
    story->setText("点阵字也能折行：第一波僵尸将在三十秒后抵达，请准备。");
    story->setX(24);
    story->setY(below + 84);
    TextFormat red{.font = "GblankFont", .size = 22, .color = 0xFF5050, .leading = std::nullopt};
    story->setTextFormat(red, 12, 16);

    // The frame with the shared icons.
    Ref<GSprite> iconPanel = sprite(*root, 20, 336);
    stretched(tools.getCurBitmapData_XY(*frames.getTopFrame0(), 450, 284, 58, 62, 100, 104), *iconPanel, 0, 0);
    double x = 24;
    for (int i = 0; i < 5; ++i) image(frames.getStar(), *iconPanel, x + 28 * i, 24);
    x = 180;
    for (const Ref<GTexture>& t :
         {frames.getGoldImg(), frames.getDiamondImg(), frames.getLock(), frames.getSward(), frames.getHandImg()}) {
        Ref<GBitmap> icon = image(t, *iconPanel, x, 18);
        x += icon->width() + 6;
    }
    x = 24;
    for (const Ref<GTexture>& t :
         {frames.getCareerImg0(), frames.getCareerImg1(), frames.getCareerImg2(), frames.getCareerImg3()}) {
        image(t, *iconPanel, x, 72);
        x += 36;
    }
    image(frames.getIconLV(), *iconPanel, 180, 78);
    image(frames.getIconLVNum(), *iconPanel, 212, 78);
    image(frames.getIconScore(), *iconPanel, 24, 118);
    Ref<GBitmapTextField> score = own(makeRef<GBitmapTextField>());
    score->setSize(18);
    score->setColor(0xFFE080);
    score->setParent(iconPanel);
    score->setText("8848");
    score->setX(70);
    score->setY(118);

    // An item: its frame, the picture fetched by url, the count badge, the marks and a notification badge.
    Ref<GSprite> item = sprite(*iconPanel, 24, 150);
    image(frames.getItemFrame0(), *item, 0, 0);
    Ref<GBitmap> picture = own(GBitmap::getGBitmap());
    item->addChild(picture);
    picture->load("ui/game/icons/icon409.png");
    image(frames.getCountImg(), *item, 8, 62);
    image(frames.getInTeamImg(), *item, 4, 4);
    item->setTipNumber("", 76, -6);
    Ref<GSprite> grayItem = sprite(*iconPanel, 130, 150);
    image(frames.getItemFrame0(), *grayItem, 0, 0);
    Ref<GBitmap> grayPicture = own(GBitmap::getGBitmap());
    grayItem->addChild(grayPicture);
    grayPicture->setGray();
    grayPicture->load("ui/game/icons/icon409.png");
    image(frames.getInEquImg(), *grayItem, 4, 4);
    image(frames.getInLieutenantImg(), *iconPanel, 236, 154);

    // The colour blocks, doubled.
    int block = 0;
    for (const Ref<GTexture>& t :
         {frames.getGreen0(), frames.getYellow0(), frames.getMaskData(), frames.getGreen1(), frames.getRed0(),
          frames.getBrown(), frames.getBlue(), frames.getWhite(), frames.getRed_A_50()}) {
        Ref<GBitmap> b = image(t, *iconPanel, 236 + 22 * (block % 9), 200);
        b->setScale(1.25);
        ++block;
    }

    // The right column: a toast, a chat bubble, bars, a scroll track, clips and roles.
    Ref<GSprite> right = sprite(*root, 490, 20);
    stretched(tools.getCurBitmapData_X(*frames.getSystemPromptBG(), 440, 40, 30, 60), *right, 0, 0);
    Ref<GTextField> toast = text("体力不足，请稍后再来", "F35", *right, 0, 0);
    toast->setPosition(220 - toast->textWidth() / 2, 20 - toast->textHeight() / 2);

    const platform::Bitmap& chatSource = *frames.getChatImg();
    stretched(tools.getCurBitmapData_X(chatSource, 250, chatSource.height, 34, 40), *right, 0, 60);
    text("集合！守住中路！", "F35", *right, 16, 72);

    const platform::Bitmap& barSource = *frames.getProgressBarBG();
    stretched(tools.getCurBitmapData_X(barSource, 300, 24, 24, 30), *right, 0, 140);
    Ref<GBitmap> blue = image(frames.getBlueBarImg(), *right, 6, 146);
    blue->setWidth(200);
    Ref<GBitmap> yellow = image(frames.getYellowBarImg(), *right, 0, 174);
    yellow->setWidth(300);
    Ref<GBitmap> redBar = image(frames.getRedBarImg(), *right, 0, 192);
    redBar->setWidth(150);

    // A tall frame made by the vertical three-slice alone.
    const platform::Bitmap& guide = *frames.getGuideFrame();
    stretched(tools.getCurBitmapData_Y(guide, guide.width, 180, 15, 21, 0), *right, 390, 60);

    Ref<GFrameClip> spinner = own(CorePool::getInstance().getGFrameClip<GFrameClip>());
    spinner->init(Frames::LOADING_CLIP_URL);
    spinner->setPosition(0, 230);
    spinner->setScale(0.75);
    right->addChild(spinner);
    // The burst held at three points of its pass.
    std::vector<Ref<GFrameClip>> bursts;
    for (int i = 0; i < 3; ++i) {
        Ref<GFrameClip> burst = own(CorePool::getInstance().getGFrameClip<GFrameClip>());
        burst->init("effect/mag900.cconfig");
        burst->stopAtFrame(4 + 4 * i);
        burst->setPosition(230 + 90 * i, 300);
        right->addChild(burst);
        bursts.push_back(burst);
    }

    const char* roles[] = {"role/c101.fca", "role/c201.fca"};
    for (int i = 0; i < 2; ++i) {
        Ref<GSprite> actor = sprite(*right, 110 + 190 * i, 560);
        Ref<GBitmap> shadow = image(frames.getRoleShadow(), *actor, 0, 0);
        shadow->setPosition(-shadow->width() / 2, -shadow->height() / 2);
        Ref<GBoneClip> figure = own(CorePool::getInstance().getGBoneClip<GBoneClip>());
        figure->init(loader.factory, roles[i]);
        ASSERT_TRUE(figure->getDisplay()) << roles[i];
        actor->addChild(figure->getDisplay());
        if (i == 1) actor->setScaleX(-1);  // facing the hero
    }

    pump();  // the item pictures
    for (int f = 0; f < 9; ++f) {
        spinner->update();
        for (const Ref<GFrameClip>& burst : bursts) burst->update();
    }
    skeleton::WorldClock::clock().advanceTime(0.3);

    platform::Bitmap shot = stage->shot();
    ASSERT_FALSE(shot.empty());
    save(shot, "widgets_gallery");
    EXPECT_TRUE(errors.empty()) << errors.front();

    ASSERT_TRUE(picture->getGTextrue());
    EXPECT_FALSE(picture->showsPlaceholder());
    EXPECT_TRUE(grayPicture->isGray);
    EXPECT_GT(story->lines, 1);
    EXPECT_GT(inked(shot, 40, 60, 400, 40), 800) << "the wrapped text";
    EXPECT_GT(inked(shot, 44, 186, 300, 30), 400) << "the bitmap-font line";
    EXPECT_GT(inked(shot, 44, 480, 80, 80), 2000) << "the item picture";
    EXPECT_GT(inked(shot, 560, 480, 120, 120), 800) << "the knight";
    EXPECT_GT(inked(shot, 750, 480, 120, 120), 800) << "the zombie";
    lib->dispose();
}

}  // namespace
