// The gallery of the wrapped display classes, drawn from the packed sample content on a screen of the real client:
// sliced panels and frames, system-font and bitmap-font text, the shared icons and colour blocks, badges, frame clips
// and skeleton clips. Written to $LASTLANE_SHOTS/widgets_gallery.png for a person to look at.
#include <gtest/gtest.h>

#include "display/skeleton/armature.h"
#include "display/stage.h"
#include "framework/config/app_config.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/g_bone_part_atlas_manager.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/base_view.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap_text_field.h"
#include "framework/widgets/g_bone_clip.h"
#include "framework/widgets/g_frame_clip.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/tools.h"
#include "support/journey.h"

namespace {

// A full screen that loads the preload group as start-up does, with the gallery's own files, builds every widget
// once they arrive and ticks the clips each frame.
class GalleryView : public BaseView {
  public:
    // The instance is made on the first call and is not deleted, so no destructor of the view runs
    // at program exit, when other singletons may already be gone.
    static GalleryView& getInstance() {
        static GalleryView* view = new GalleryView();
        return *view;
    }

    // Counts the calls of build; the test expects exactly one, although the same callback is
    // registered with every file of the group.
    int builds = 0;
    Ref<GBitmap> picture, grayPicture;
    Ref<GBitmapLineTextField> story;
    std::vector<Ref<GFrameClip>> clips;
    std::vector<Ref<display::Container>> figures;  // the roles' armatures

    void toInit() override {
        // The callback captures the group by reference count, so the group stays alive until the
        // load has answered.
        Ref<LoadFilesGroup> group = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
        auto done = [this, group](const Ref<LoadFile>& result) {
            // A view closed while its files were loading builds nothing, but the result is still
            // handed on and the group still given back.
            if (isOpen()) build(result);
            overLoadFile(result);
            group->dispose();
        };
        // build reads the results by entry number, both through the Frames constants and as a
        // plain 30, so adding, dropping or reordering files here shifts what it finds.
        for (const char* piece : Frames::LIB_FILES) group->addOneLoadFile(piece, done, true, Frames::EMBED_LIB);
        for (const std::string& url :
             {Frames::LOADING_CLIP_URL, Frames::LOGIN_BG_URL, Frames::ROLE_SHADOW_URL, Frames::BITMAP_FONT_URL,
              std::string("role/c101.fca"), std::string("role/c201.fca"), std::string("effect/mag900.cconfig")}) {
            group->addOneLoadFile(url, done);
        }
        group->startLoad();
    }
    void showOverHandler() override {
        BaseView::showOverHandler();
        initLoadOver();
    }
    void update() override {
        BaseView::update();
        // Only frame clips are ticked here. The skeleton figures are not in this list, so a new
        // frame clip has to be pushed to clips to move.
        for (const Ref<GFrameClip>& clip : clips) clip->update();
    }

  protected:
    void onDispose() override {
        // Disposing a sprite detaches its children without disposing them, so each widget must be
        // in this list itself. The root was entered first and so goes first; the remaining ones
        // are then disposed one by one.
        for (const Ref<BaseObject>& owned : scope) owned->dispose();
        scope.clear();
        clips.clear();
        figures.clear();
        // The root has been disposed through scope by now, so this mainly makes sure that the
        // layer no longer holds it before the reference is dropped.
        if (container) container->removeFromParent();
        container = nullptr;
        BaseView::onDispose();
    }

  private:
    template <class T>
    Ref<T> own(Ref<T> object) {
        // Registers the object for onDispose and returns the same reference, so that a creation
        // can be wrapped in place. A widget made without it would not be disposed with the view.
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
        // Unlike image, which shows a shared library texture, this hands over freshly computed
        // pixels.
        Ref<GBitmap> shown = own(GBitmap::getGBitmapByBitmapData(bitmap));
        shown->setPosition(x, y);
        parent.addChild(shown);
        return shown;
    }
    // A width of 0 means one that grows with its text from the nominal 10 x 10; a positive width
    // fixes the box and wraps the text inside it. The mode is set before the words.
    Ref<GTextField> text(const std::string& words, const char* format, display::Container& parent, double x, double y,
                         int width = 0) {
        // The name must exist in the format table, because the entry is dereferenced on the next
        // line without a check.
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

    // The order of the first steps matters: the library is filled before its getters are used, the
    // bitmap font is set before a field using it is made, and the role atlases are requested
    // before the skeleton clips are initialised.
    void build(const Ref<LoadFile>& lib) {
        ++builds;
        Frames& frames = Frames::getInstance();
        frames.initLib(lib);
        GBitmapTextField::setConfig(lib->result<GBitmapTextfieldConfig>(Frames::ENTRY_BITMAP_FONT));
        Ref<GTexture> dot = lib->result<GTexture>(30);
        // The slot is a function, not a texture. The lambda holds its own reference to the dot,
        // and it must be in place before setTipNumber below, as a badge made without it keeps the
        // placeholder.
        frames.slots.redBall = [dot] { return dot; };
        // The numbers match the role files c101 and c201 shown at the end of this method.
        GBonePartAtlasManager::getInstance().generateTextureAtlas(std::vector<int32_t>{101, 201});
        LoadManager& loader = LoadManager::getInstance();
        Ref<GSprite> root = own(CorePool::getInstance().getInstanceFromPool<GSprite>());
        container = root;
        Ref<GBitmap> backdrop = image(lib->result<GTexture>(Frames::ENTRY_LOGIN_BG), *root, 0, 0);
        // The picture is stretched to the 960 x 640 screen that the test starts with, whatever its
        // own size.
        backdrop->setWidth(960);
        backdrop->setHeight(640);
        Tools& tools = Tools::getInstance();

        // The panel with the texts.
        Ref<GSprite> textPanel = sprite(*root, 20, 20);
        // Cuts at 30 and 40 on both axes leave a middle band of 10 pixels that repeats, while the
        // borders keep their size.
        stretched(tools.getCurBitmapData_XY(*frames.getPanelBG(), 450, 300, 30, 40, 30, 40), *textPanel, 0, 0);
        Ref<GBitmap> ribbon = image(frames.getTopTitleBG(), *textPanel, 125, -6);
        Ref<GTextField> title = text("控件一览", "F121", *textPanel, 0, 0);
        // The title is placed in a second step because its size is known only once the words are
        // set. 225 is half the panel's 450. With a ribbon 40 high and a title 20 high, y becomes
        // -6 + 10 = 4.
        title->setPosition(225 - title->textWidth() / 2, ribbon->y() + (ribbon->height() - title->textHeight()) / 2);
        Ref<GTextField> wrapped = text("僵尸从三条道路涌来，英雄们守住防线。长句会在框宽处折行，不会越出面板。", "F35",
                                       *textPanel, 24, 44, 400);
        // Taken from the measured height of the wrapped text, so the rows below move down if the
        // font or the words produce another line.
        const double below = wrapped->y() + wrapped->textHeight() + 6;
        Ref<GTextField> html = text("", "F35", *textPanel, 24, below);
        html->setHtmlText("<font color='#FFCC00'>骑士</font><font color='#7CFC00'> Lv.12</font>");
        Ref<GTextField> runs = text("金币 +500  钻石 +20", "F35", *textPanel, 200, below);
        // The recoloured part is 金币 +500, seven characters at indexes 0 to 6, although it takes
        // eleven bytes in UTF-8.
        runs->setTextFormat(AppConfig::getAppLanFormat().get("F50"), 0, 7);

        Ref<GBitmapTextField> power = own(makeRef<GBitmapTextField>());
        power->setSize(28);
        power->setColor(0xFFCC00);
        // Bitmap-font fields are attached with setParent, not with addChild as the other widgets
        // are, and take their coordinates through setX and setY.
        power->setParent(textPanel);
        power->setText("战斗力 12345");
        power->setX(24);
        power->setY(below + 42);
        story = own(makeRef<GBitmapLineTextField>());
        // The type and the width of 400 together make this field wrap; the test checks that it
        // ends up with more than one line.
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
        // The cuts leave a middle of only 4 pixels on each axis, so nearly all of the ornament
        // belongs to the corners.
        stretched(tools.getCurBitmapData_XY(*frames.getTopFrame0(), 450, 284, 58, 62, 100, 104), *iconPanel, 0, 0);
        double x = 24;
        // The five stars stand at 24, 52, 80, 108 and 136, which leaves the space from 180 for the
        // icons of the next loop.
        for (int i = 0; i < 5; ++i) image(frames.getStar(), *iconPanel, x + 28 * i, 24);
        x = 180;
        for (const Ref<GTexture>& t :
             {frames.getGoldImg(), frames.getDiamondImg(), frames.getLock(), frames.getSward(), frames.getHandImg()}) {
            Ref<GBitmap> icon = image(t, *iconPanel, x, 18);
            // These icons may differ in width, so each one pushes the next by its own size plus a
            // gap of 6; the career icons below use a fixed step of 36.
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
        // The image is created empty and joins the item before its file is fetched, so its place
        // in the drawing order is fixed now: above the frame and below the marks added next.
        picture = own(GBitmap::getGBitmap());
        item->addChild(picture);
        picture->load("ui/game/icons/icon9409.png");
        image(frames.getCountImg(), *item, 8, 62);
        image(frames.getInTeamImg(), *item, 4, 4);
        // Set after the other children, because a child added later would cover the badge.
        item->setTipNumber("", 76, -6);
        Ref<GSprite> grayItem = sprite(*iconPanel, 130, 150);
        image(frames.getItemFrame0(), *grayItem, 0, 0);
        grayPicture = own(GBitmap::getGBitmap());
        grayItem->addChild(grayPicture);
        // Gray is switched on before the picture is requested, so the test also shows that the
        // setting outlives the arrival of the texture.
        grayPicture->setGray();
        grayPicture->load("ui/game/icons/icon9409.png");
        image(frames.getInEquImg(), *grayItem, 4, 4);
        image(frames.getInLieutenantImg(), *iconPanel, 236, 154);

        // The colour blocks, doubled.
        int block = 0;
        for (const Ref<GTexture>& t :
             {frames.getGreen0(), frames.getYellow0(), frames.getMaskData(), frames.getGreen1(), frames.getRed0(),
              frames.getBrown(), frames.getBlue(), frames.getWhite(), frames.getRed_A_50()}) {
            // With nine textures the index runs from 0 to 8, so the modulo does not yet wrap. The
            // last block stands at 236 + 176 = 412.
            Ref<GBitmap> b = image(t, *iconPanel, 236 + 22 * (block % 9), 200);
            // A 16-pixel block becomes 20 wide, which leaves a gap of 2 in the step of 22.
            b->setScale(1.25);
            ++block;
        }

        // The right column: a toast, a chat bubble, bars, a scroll track, clips and roles.
        Ref<GSprite> right = sprite(*root, 490, 20);
        stretched(tools.getCurBitmapData_X(*frames.getSystemPromptBG(), 440, 40, 30, 60), *right, 0, 0);
        Ref<GTextField> toast = text("体力不足，请稍后再来", "F35", *right, 0, 0);
        // Half of the 440 x 40 toast is 220 and 20, so the text is centred on both axes once its
        // size is known.
        toast->setPosition(220 - toast->textWidth() / 2, 20 - toast->textHeight() / 2);

        const platform::Bitmap& chatSource = *frames.getChatImg();
        // The source's own height is asked for, since the horizontal slice stretches only columns
        // and would leave extra rows transparent.
        stretched(tools.getCurBitmapData_X(chatSource, 250, chatSource.height, 34, 40), *right, 0, 60);
        text("集合！守住中路！", "F4", *right, 16, 72);

        const platform::Bitmap& barSource = *frames.getProgressBarBG();
        stretched(tools.getCurBitmapData_X(barSource, 300, 24, 24, 30), *right, 0, 140);
        Ref<GBitmap> blue = image(frames.getBlueBarImg(), *right, 6, 146);
        // The bars are scaled as whole images, not sliced, so their ends stretch along with the
        // middle.
        blue->setWidth(200);
        Ref<GBitmap> yellow = image(frames.getYellowBarImg(), *right, 0, 174);
        yellow->setWidth(300);
        Ref<GBitmap> redBar = image(frames.getRedBarImg(), *right, 0, 192);
        redBar->setWidth(150);

        // A tall frame made by the vertical three-slice alone.
        const platform::Bitmap& guide = *frames.getGuideFrame();
        // The full source width is kept from column 0, and the six rows from 15 to 20 repeat until
        // the frame is 180 tall.
        stretched(tools.getCurBitmapData_Y(guide, guide.width, 180, 15, 21, 0), *right, 390, 60);

        Ref<GFrameClip> spinner = own(CorePool::getInstance().getGFrameClip<GFrameClip>());
        spinner->init(Frames::LOADING_CLIP_URL);
        spinner->setPosition(0, 230);
        spinner->setScale(0.75);
        right->addChild(spinner);
        clips.push_back(spinner);
        // The burst held at three points of its pass.

        for (int i = 0; i < 3; ++i) {
            Ref<GFrameClip> burst = own(CorePool::getInstance().getGFrameClip<GFrameClip>());
            burst->init("effect/mag900.cconfig");
            // The three copies are held at frames 4, 8 and 12. They are also in clips and so still
            // receive update, which must not move them on.
            burst->stopAtFrame(4 + 4 * i);
            burst->setPosition(230 + 90 * i, 300);
            right->addChild(burst);
            clips.push_back(burst);
        }

        const char* roles[] = {"role/c101.fca", "role/c201.fca"};
        for (int i = 0; i < 2; ++i) {
            // The actors' origins lie at (110, 560) and (300, 560) in a column placed at (490,
            // 20), so on screen at (600, 580) and (790, 580). The regions measured by the test
            // depend on these numbers.
            Ref<GSprite> actor = sprite(*right, 110 + 190 * i, 560);
            Ref<GBitmap> shadow = image(frames.getRoleShadow(), *actor, 0, 0);
            // Centres the shadow on the actor's origin; a shadow of 80 x 24 would be placed at
            // (-40, -12).
            shadow->setPosition(-shadow->width() / 2, -shadow->height() / 2);
            Ref<GBoneClip> figure = own(CorePool::getInstance().getGBoneClip<GBoneClip>());
            figure->init(loader.factory, roles[i]);
            // A clip without a display is left out, and its actor then shows only a shadow. The
            // test would notice, because its region would not change.
            if (figure->getDisplay()) {
                actor->addChild(figure->getDisplay());
                figures.push_back(figure->getDisplay());
            }
            // The mirroring is about the actor's origin, so the figure turns round without leaving
            // its place and the centred shadow stays under it.
            if (i == 1) actor->setScaleX(-1);  // facing the hero
        }

        // The tree joins the screen only when it is complete, and the opening movement starts
        // after that.
        Scene::getInstance().layer[2]->addChild(container);
        toShow(AppConfig::App_RIGHT, 0, 0, 0);
    }

    std::vector<Ref<BaseObject>> scope;
};

class Gallery : public Journey {};

TEST_F(Gallery, EveryWrappedDisplayClassOnOneScreen) {
    // The regions checked below are pixels of a 960 x 640 screen.
    start({.width = 960, .height = 640, .firstScreen = [] {
               NavigateManager::getInstance().setCurrentView(&GalleryView::getInstance());
           }});
    GalleryView& view = GalleryView::getInstance();
    // Loading and sliding in take an unknown number of frames, so the test waits for the view's
    // flag before it counts any.
    until([&view] { return view.initLoadFinished; }, "the gallery is built and has slid in");
    frames(18);  // the clips step; the roles stand in their first action
    EXPECT_EQ(view.builds, 1);
    EXPECT_TRUE(shows("控件一览"));
    EXPECT_TRUE(shows("体力不足"));
    ASSERT_TRUE(view.picture->getGTextrue());
    EXPECT_FALSE(view.picture->showsPlaceholder());
    EXPECT_TRUE(view.grayPicture->isGray);
    EXPECT_GT(view.story->lines, 1);
    // Saved before anything is hidden, so the picture for people shows the whole gallery.
    shot("widgets_gallery");

    // What the figures (without their shadows) and the fetched picture add to the picture, region by region.
    platform::Bitmap with = stage().shot();
    // No frames are run between the two shots, so the clips stand still and a differing pixel
    // comes from what is hidden here. The figures are hidden, not their actors, which keeps the
    // shadows in both pictures.
    for (const Ref<display::Container>& figure : view.figures) figure->setVisible(false);
    view.picture->setVisible(false);
    platform::Bitmap without = stage().shot();
    // Counts differing pixels in a rectangle whose right and bottom edges are excluded. The
    // rectangle must lie inside both pictures, which is why the width is asserted before the first
    // call.
    auto changed = [&](int x0, int y0, int w, int h) {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) n += with.at(x, y) != without.at(x, y) ? 1 : 0;
        return n;
    };
    ASSERT_EQ(with.width, 960);
    // The region spans x 540 to 679 and y 470 to 569, around and above the knight's origin at
    // (600, 580). 1500 of its 14000 pixels is about a tenth: enough to prove that a figure is
    // drawn, without fixing its pose.
    EXPECT_GT(changed(540, 470, 140, 100), 1500) << "the knight";
    EXPECT_GT(changed(730, 470, 140, 100), 1500) << "the zombie";
    // The item stands at (44, 486) on screen and its count badge starts 62 lower, at 548. The
    // region ends at 540, so it stays clear of that badge.
    EXPECT_GT(changed(50, 480, 75, 60), 1000) << "the item picture";
}

}  // namespace
