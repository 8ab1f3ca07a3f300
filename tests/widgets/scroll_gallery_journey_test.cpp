// The widget gallery in the running client: sliced frames, wrapped and bitmap text, buttons, toggles, tabs, bars,
// item icons, frame and skeleton clips on one screen, shot for a person to look at; then a list that is dragged
// coasts and springs back without any row firing, and a tap fires the row.
#include "display/skeleton/armature.h"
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
#include "framework/widgets/g_progress_bar.h"
#include "framework/widgets/g_select_button.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_tab_button.h"
#include "framework/widgets/item_icon.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "support/journey.h"

namespace {

// Twelve rows of 60 make 720 points of content in a view 420 high, which leaves 300 points of
// travel. The drags in the test need that travel: rows that fit the view would leave nothing to
// coast over.
constexpr int ROWS = 12;
constexpr int ROW_PITCH = 60;
constexpr double LIST_X = 640, LIST_Y = 150, LIST_W = 300, LIST_H = 420;
const char* const ITEMS[] = {"ui/game/icons/icongallery_item0.png", "ui/game/icons/icongallery_item1.png",
                             "ui/game/icons/icongallery_item2.png"};

TextFormat* format(const char* key) {
    return AppConfig::getAppLanFormat().get(key);
}

// Queues its files in toInit(), fills the screen in build() once they have come, and steps the
// moving widgets in update(). Whatever goes through own() or take() is kept in scope_ and disposed
// in onDispose(), so a new widget must be created through one of them. The public members are
// there for the test: widgets it acts on and lists that the handlers write to.
class GalleryView : public BaseView {
  public:
    std::vector<int> rowTaps;
    // Raised near the end of build() and cleared in onDispose(). Outside that span scroll and
    // filling may be null, so update() asks this flag before it touches them.
    bool built = false;
    Ref<ScrollController> scroll;
    Ref<GSprite> rows;
    Ref<GProgressBar> filling;
    Ref<GSimpleButton> pulsing;
    Ref<GBitmapSimpleButton> locked;
    std::vector<int32_t> tabTold;
    std::vector<bool> toggleTold;

    bool isUpdate() override { return true; }

    void toInit() override {
        Ref<LoadFilesGroup> group = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
        group_ = group;
        // A view closed while its files were loading builds nothing, yet overLoadFile() still gets
        // the result. The captured pointer stays valid because gallery() never deletes the view.
        auto done = [this](const Ref<LoadFile>& result) {
            if (isOpen()) build(result);
            overLoadFile(result);
        };
        // The preload group as start-up asks for it, then the gallery's own files.
        for (const char* piece : Frames::LIB_FILES) group->addOneLoadFile(piece, done, true, Frames::EMBED_LIB);
        for (const std::string* url :
             {&Frames::LOADING_CLIP_URL, &Frames::LOGIN_BG_URL, &Frames::ROLE_SHADOW_URL, &Frames::BITMAP_FONT_URL}) {
            group->addOneLoadFile(*url, done);
        }
        // build() fetches these textures from LoadManager by the same URLs, so a picture it takes
        // through getObjectByUrlAs() has to be queued here first.
        for (const char* url : ITEMS) group->addOneLoadFile(url, done);
        for (const char* url : {"ui/game/icons/icongallery_row.png", "ui/game/icons/icongallery_vtab0.png",
                                "ui/game/icons/icongallery_vtab1.png", "ui/game/icons/icongallery_toggle.png",
                                "ui/game/icons/icongallery_image.png", "role/c101.fca"}) {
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
        if (!built) return;
        scroll->update();
        filling->update();
        for (const Ref<GSimpleButton>& b : buttons_) b->update();
        for (const Ref<GFrameClip>& c : clips_) c->update();
    }

  protected:
    void onDispose() override {
        // Newest first: the row pictures go before their rows, the scroll area before the sprite
        // it scrolls, and container, which build() takes first, goes last.
        for (auto it = scope_.rbegin(); it != scope_.rend(); ++it) (*it)->dispose();
        scope_.clear();
        buttons_.clear();
        clips_.clear();
        scroll = nullptr;
        rows = nullptr;
        filling = nullptr;
        pulsing = nullptr;
        locked = nullptr;
        if (group_) group_->dispose();
        group_ = nullptr;
        built = false;
        BaseView::onDispose();
    }

  private:
    // Registers the object for disposal and hands the same reference back, so that a creation call
    // can be wrapped in place. An object passed twice would be disposed twice, once for each
    // entry.
    template <class T>
    Ref<T> own(Ref<T> object) {
        scope_.push_back(object);
        return object;
    }
    template <class T>
    Ref<T> take() {
        return own(CorePool::getInstance().getInstanceFromPool<T>());
    }
    Ref<GBitmap> picture(const Ref<GTexture>& texture, display::Container& parent, double x, double y) {
        Ref<GBitmap> shown = own(GBitmap::getGBitmap(texture));
        shown->setPosition(x, y);
        parent.addChild(shown);
        return shown;
    }
    // Coordinates lose their fraction in the int casts. The field is asked for at 10 by 10
    // whatever the words, so a caller that needs the real extent reads textWidth() and
    // textHeight() afterwards, as buildTexts() does for the title.
    Ref<GTextField> label(const std::string& words, const char* key, display::Container& parent, double x, double y) {
        Ref<GTextField> field = own(Util::getGTextField(int(x), int(y), 10, 10, format(key), &parent));
        field->setText(words);
        return field;
    }
    // Differs from picture() in two ways: it keeps a reference to the texture in textures_, and it
    // adds to container, which must therefore exist before the first call.
    Ref<GBitmap> panel(const Ref<GTexture>& texture, double x, double y) {
        Ref<GBitmap> shown = own(GBitmap::getGBitmap(texture));
        textures_.push_back(texture);
        shown->setPosition(x, y);
        container->addChild(shown);
        return shown;
    }

    // The order matters: the frame library and the bitmap font's config are set before the widgets
    // that draw from them, the icon source before the first ItemIcon, and container before the
    // steps that add to it. container joins the scene only once it is filled.
    void build(const Ref<LoadFile>& result) {
        Frames& lib = Frames::getInstance();
        lib.initLib(result);
        GBitmapTextField::setConfig(result->result<GBitmapTextfieldConfig>(Frames::ENTRY_BITMAP_FONT));
        std::vector<Ref<GTexture>> items;
        for (const char* url : ITEMS) items.push_back(LoadManager::getInstance().getObjectByUrlAs<GTexture>(url));
        // The lambda holds its own copy of the texture references, so they outlive this function.
        // An id outside 0 to 2, such as -1 or 3, gets a null reference instead of reading past the
        // vector.
        ItemIcon::getIconGTexture = [items](int32_t id) {
            return id >= 0 && id < int32_t(items.size()) ? items[size_t(id)] : Ref<GTexture>();
        };
        GBonePartAtlasManager::getInstance().generateTextureAtlas(std::vector<int32_t>{101});

        container = take<GSprite>();
        buildTexts();
        buildButtons();
        buildBarsAndIcons();
        buildClips();
        buildList();
        Scene::getInstance().layer[2]->addChild(container);
        built = true;
        toShow(0, 0, 0, 0, "", false);
    }

    // Sliced frames, wrapped and bitmap-font text.
    void buildTexts() {
        panel(Util::getGPanlBG(300, 250), 16, 16);
        Ref<GBitmap> ribbon = picture(Frames::getInstance().getTopTitleBG(), *container, 66, 8);
        Ref<GTextField> title = label("控件一览", "F121", *container, 0, 0);
        // The panel runs from x 16 to 316, so 166 is its middle. Centring has to wait until
        // label() has set the words, because the width is measured from them.
        title->setPosition(166 - title->textWidth() / 2, 8 + (ribbon->height() - title->textHeight()) / 2);
        Ref<GTextField> wrapped = own(makeRef<GTextField>(264, 20, "", format("F35")->font, 20, 0xE8E8E8));
        wrapped->setWordWrap(true);
        wrapped->setTouchable(false);
        wrapped->setText("僵尸从三条道路涌来，英雄们守住防线。长句在框宽处自动折行");
        wrapped->setPosition(34, 56);
        container->addChild(wrapped);
        Ref<GBitmapTextField> power = own(Util::getGBitmapTextField(34, 140, format("F35"), container));
        power->setSize(26);
        power->setColor(0xFFCC00);
        power->setText("战力 12345");
        Ref<GBitmapTextField> story =
            own(Util::getGBitmapTextField(34, 180, format("F35"), container, Util::MORE_LINE, 264, 2));
        story->setSize(20);
        story->setColor(0xDDDDDD);
        story->setText("点阵字也能折行：第一波僵尸三十秒后抵达。");
        panel(Util::getTopBG1(300, 40), 16, 280);
        label("提示框", "F35", *container, 40, 288);
    }

    // Strip and image buttons, a toggle, a tab strip and vertical tabs.
    void buildButtons() {
        panel(Util::getTopBG(300, 312), 330, 16);
        pulsing = take<GSimpleButton>();
        pulsing->setOrigitalScale(1, 1);
        pulsing->setAbleClickScale(true);
        pulsing->init("gallery_strip.png", "确定", format("F121"));
        pulsing->setPosition(420, 68);  // by its centre
        container->addChild(pulsing);
        // update() steps only the buttons in this list. The test taps this one and watches its
        // scale grow; the other buttons are not stepped here.
        buttons_.push_back(pulsing);

        Ref<GSimpleButton> chosen = take<GSimpleButton>();
        chosen->init("gallery_strip.png", "已选", format("F121"));
        chosen->setSelectBtn(true);
        chosen->setPosition(492, 42);
        container->addChild(chosen);
        Ref<GSimpleButton> gray = take<GSimpleButton>();
        gray->init("gallery_strip.png", "灰色", format("F35"));
        gray->setGray();
        gray->setPosition(355, 104);
        container->addChild(gray);

        Ref<GBitmapSimpleButton> image = take<GBitmapSimpleButton>();
        image->init("gallery_image.png");
        image->setPosition(500, 106);
        container->addChild(image);
        locked = take<GBitmapSimpleButton>();
        // Not open yet: darkened, and the owner answers its taps (here nothing does).
        locked->init2(LoadManager::getInstance().getObjectByUrlAs<GTexture>("ui/game/icons/icongallery_image.png"));
        locked->forbiddenClick = true;
        locked->setBlank();
        locked->setPosition(545, 190);
        container->addChild(locked);

        for (int i = 0; i < 2; ++i) {
            Ref<GSelectButton> toggle = take<GSelectButton>();
            toggle->selectHandler = [this](bool on, int32_t) { toggleTold.push_back(on); };
            toggle->initByGTexture(
                LoadManager::getInstance().getObjectByUrlAs<GTexture>("ui/game/icons/icongallery_toggle.png"));
            toggle->setCurSelected(i == 1);
            toggle->setPosition(350 + 66 * i, 196);
            container->addChild(toggle);
        }
        label("开关", "F121", *container, 484, 204);

        Ref<GTabButton> tabs = take<GTabButton>();
        tabs->init("ui/game/icons/icongallery_tabs.png", format("F35"), "英雄,背包,任务",
                   [this](int32_t i) { tabTold.push_back(i); });
        tabs->setSelect(1);
        tabs->setPosition(350, 278);
        container->addChild(tabs);

        Ref<GBitmapTabButton> side = take<GBitmapTabButton>();
        LoadManager& loader = LoadManager::getInstance();
        side->init([](int32_t) {},
                   {loader.getObjectByUrlAs<GTexture>("ui/game/icons/icongallery_vtab0.png"),
                    loader.getObjectByUrlAs<GTexture>("ui/game/icons/icongallery_vtab1.png")},
                   6);
        side->setPosition(16, 336);
        container->addChild(side);
    }

    // Bars with their trough, and item icons with a count.
    void buildBarsAndIcons() {
        panel(Util::getGPanlBG(470, 150), 160, 330);
        panel(Util::getProgressBarBG(260), 180, 352);
        Ref<GProgressBar> blue = take<GProgressBar>();
        blue->init(GProgressBar::TYPE1, 248);
        blue->setBar(30, 120);
        blue->setPosition(186, 358);
        container->addChild(blue);
        Ref<GProgressBar> red = take<GProgressBar>();
        red->init(GProgressBar::TYPE2, 248, nullptr, true, true);
        red->setBar(2, 3);
        red->setPosition(186, 396);
        container->addChild(red);
        filling = take<GProgressBar>();
        filling->init(GProgressBar::TYPE3, 300);
        // Starts at one fifth and heads for four fifths, moved on by update(). 5'000'000'000 does
        // not fit in 32 bits, so the amounts must not be narrowed to int on the way.
        filling->setBar(1'000'000'000, 5'000'000'000);
        filling->startToValue(4'000'000'000, 5'000'000'000);
        filling->setPosition(186, 440);
        container->addChild(filling);

        // Zero, one digit and three digits. The loop index doubles as the item id, so it has to
        // stay within the ids that the icon source set in build() knows.
        const int counts[] = {0, 7, 120};
        for (int i = 0; i < 3; ++i) {
            Ref<ItemIcon> icon = take<ItemIcon>();
            icon->init(i, 160 + 100 * i, 490, counts[i]);
            container->addChild(icon);
        }
    }

    void buildClips() {
        Ref<GFrameClip> spinner = own(CorePool::getInstance().getGFrameClip<GFrameClip>());
        spinner->init(Frames::LOADING_CLIP_URL);
        spinner->setScale(0.5);
        spinner->setPosition(-33, 455);  // its frames stand right of and below their origin
        container->addChild(spinner);
        clips_.push_back(spinner);
        Ref<GSprite> actor = take<GSprite>();
        actor->setPosition(540, 620);
        // Added before the figure, so the shadow is drawn beneath it. Both hang on actor, whose
        // position is where the figure stands.
        picture(Frames::getInstance().getRoleShadow(), *actor, -40, -12);
        Ref<GBoneClip> figure = own(CorePool::getInstance().getGBoneClip<GBoneClip>());
        figure->init(LoadManager::getInstance().factory, "role/c101.fca");
        if (figure->getDisplay()) actor->addChild(figure->getDisplay());
        container->addChild(actor);
        skeleton::WorldClock::clock().advanceTime(0.3);
    }

    // A list of rows: each acts on a release only while the list is still.
    void buildList() {
        panel(Util::getTopBG3(LIST_W + 16, LIST_H + 16), LIST_X - 8, LIST_Y - 8);
        rows = take<GSprite>();
        scroll = take<ScrollController>();
        scroll->init(rows, LIST_W, LIST_H, &stage_());
        scroll->setPosition(LIST_X, LIST_Y);
        Ref<GTexture> rowTexture =
            LoadManager::getInstance().getObjectByUrlAs<GTexture>("ui/game/icons/icongallery_row.png");
        for (int i = 0; i < ROWS; ++i) {
            Ref<GSprite> row = take<GSprite>();
            row->setPosition(0, i * ROW_PITCH);
            Ref<GBitmap> plate = picture(rowTexture, *row, 0, 0);
            plate->setTouchable(true);
            label("第 " + std::to_string(i + 1) + " 行", "F35", *row, 24, 16);
            // The index is captured by value, since the loop variable is gone by the time a finger
            // comes. isMoving() holds after a drag and during a coast, so a release then records
            // nothing.
            row->addTouchListener([this, i](display::TouchEvent& e) {
                if (e.phase == display::TouchPhase::Ended && !scroll->isMoving()) rowTaps.push_back(i + 1);
            });
            rows->addChild(row);
        }
        // The height is given outright because updateScroll() would measure the rows through the
        // view's clip window and stop at 420.
        scroll->setScrollContainerH(ROWS * ROW_PITCH);
        container->addChild(scroll);
        label("拖动列表", "F35", *container, LIST_X, LIST_Y - 44);
    }

    static display::Stage& stage_() { return *display::currentStage(); }

    Ref<LoadFilesGroup> group_;
    std::vector<Ref<BaseObject>> scope_;
    std::vector<Ref<GTexture>> textures_;
    std::vector<Ref<GSimpleButton>> buttons_;
    std::vector<Ref<GFrameClip>> clips_;
};

// One view for the whole process, made on the first call and never deleted. The start-up lambda
// and the test body therefore reach the same object.
GalleryView& gallery() {
    static GalleryView* view = new GalleryView();
    return *view;
}

class ControlsGallery : public Journey {
  protected:
    // Runs a frame after each event, so the list is updated between moves. The last move already
    // lands on y1 and the release adds no distance. The speed at release comes from the size of
    // one step: from +300 to +60 in 6 steps is 40 points a frame, upwards.
    void drag(double x, double y0, double y1, int steps) {
        stage().touch(display::TouchPhase::Began, toStage(x, y0));
        frame();
        for (int i = 1; i <= steps; ++i) {
            stage().touch(display::TouchPhase::Moved, toStage(x, y0 + (y1 - y0) * i / steps));
            frame();
        }
        stage().touch(display::TouchPhase::Ended, toStage(x, y1));
        frame();
    }
};

TEST_F(ControlsGallery, EveryWidgetOnOneScreenAndAListThatTellsATapFromADrag) {
    start({.firstScreen = [] { NavigateManager::getInstance().setCurrentView(&gallery()); }});
    GalleryView& view = gallery();
    // build() raises built before it calls toShow(), so built alone does not say that the view has
    // finished opening.
    until([&] { return view.built && view.initLoadFinished; }, "the gallery is built");
    // gallery_strip.png is not among the files queued in toInit(), so the button's picture may
    // come later than the rest of the screen.
    until([&] { return view.pulsing->upState != nullptr; }, "the buttons' pictures have come");
    frames(10);
    EXPECT_TRUE(shows("控件一览"));
    EXPECT_TRUE(shows("确定"));
    EXPECT_TRUE(shows("第 1 行"));
    shot("widgets_gallery_journey");

    // A press on the strip button starts its pulse.
    tapText("确定");
    EXPECT_GT(view.pulsing->scaleX(), 1);
    // A feature not open yet stays dark through a tap.
    tapNode(*view.locked, "the locked button");
    EXPECT_EQ(view.locked->upState->color(), 0x333333u);
    EXPECT_EQ(view.locked->pulse(), nullptr);
    // The tab strip answers.
    tapAt(350 + 90 * 2 + 45, 298);  // the third tab: its label is bitmap-font text
    // Exactly one entry: neither setSelect(1) while building nor the earlier taps reached the
    // handler.
    EXPECT_EQ(view.tabTold, (std::vector<int32_t>{2}));

    // A flick up the list: it coasts on after the release, and no row fires.
    drag(LIST_X + 150, LIST_Y + 300, LIST_Y + 60, 6);
    EXPECT_TRUE(view.scroll->isMoving());
    const double released = view.scroll->offset();
    frames(3);
    EXPECT_GT(view.scroll->offset(), released) << "it coasts on";
    until([&] { return !view.scroll->isMoving(); }, "the list comes to rest");
    EXPECT_TRUE(view.rowTaps.empty());
    shot("widgets_gallery_scrolled");

    // Pulled down past the top, it springs back to its start.
    view.scroll->setContentY(0);
    drag(LIST_X + 150, LIST_Y + 40, LIST_Y + 240, 4);
    EXPECT_LT(view.scroll->offset(), 0);
    until([&] { return view.scroll->offset() == 0; }, "the list springs back", 120);
    EXPECT_TRUE(view.rowTaps.empty());

    // A tap fires the row under the finger.
    frames(5);
    tapText("第 3 行");
    EXPECT_EQ(view.rowTaps, (std::vector<int>{3}));
}

}  // namespace
