/*
 * Shows the recent fights as a scrolling list on a pop-up board. initData stores the records and
 * asks the board to open, toInit loads the pictures, and build turns the stored records into rows.
 * The rows are built once per opening. After that update drives the scrolling each frame, until
 * onDispose drops the list and the close button.
 */
#include "game/camp_war/fight_record_tip.h"

#include "framework/config/app_config.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/home/home_view.h"
#include "game/shop/shop_parts.h"

namespace {
const std::string ATLAS = "ui/game/icons/CountryRecordTip_p" + std::string(AppConfig::FILE_ATLAS_PNG_JPG);
const std::string LOST = "ui/game/icons/icon0_CountryRecordTip.png";
const std::string WON = "ui/game/icons/icon1_CountryRecordTip.png";
const std::string RISE = "ui/game/icons/icon2_CountryRecordTip.png";
const std::string SPARE = "ui/game/icons/icon3_CountryRecordTip.png";
constexpr double ROW_W = 370, ROW_H = 104;
}  // namespace

FightRecordTip& FightRecordTip::getInstance() {
    static Ref<FightRecordTip> instance = makeRef<FightRecordTip>();
    return *instance;
}

std::string FightRecordTip::resultLine(const WarRecord& record) {
    // A won fight with Winnum 3 ends its line in 3; for a lost fight Winnum is ignored.
    return record.isSuccessflag ? "连胜次数     " + std::to_string(record.Winnum) : record.Warpointstr;
}

void FightRecordTip::initData(std::vector<WarRecord> record) {
    // The reply refills the record even while the board is open; only a closed board opens, and its rows copy what
    // they show, so an open board keeps its rows.
    data = std::move(record);
    init();
}

void FightRecordTip::toInit() {
    id = COUNTRYFINGHTRECORD_ID;
    addMaskBG(3);
    pictures_.load({LOST, WON, RISE, SPARE}, ATLAS, [this] {
        // A picture answer that comes after the board has closed must not build it again.
        if (isOpen()) build();
    });
}

void FightRecordTip::build() {
    // The kit's frame and close, as the arena's record board has.
    closeBtn_ = kit::boardFrame(*this, PANEL_W, PANEL_H, "").closeBtn;
    Ref<GSprite> content = makeRef<GSprite>();
    // Backgrounds, then avatars and marks, then texts.
    std::array<Ref<display::Container>, 3> layers{makeRef<display::Container>(), makeRef<display::Container>(),
                                                  makeRef<display::Container>()};
    // The layers go in before any row, and their order here is the drawing order: a text added for
    // the first row still lies above the background of the last.
    for (const Ref<display::Container>& layer : layers) content->addChild(layer);
    // Without data the list is simply empty, and the board still opens with its frame and close
    // button.
    const std::vector<WarRecord> records = data.value_or(std::vector<WarRecord>{});
    for (size_t i = 0; i < records.size(); ++i) {
        const WarRecord& r = records[i];
        // The pitch of 112 leaves 8 between rows 104 high; the third row starts at 224.
        const double y = ROW_PITCH * static_cast<double>(i);
        Ref<GBitmap> shade =
            GBitmap::getGBitmap(Util::getActionWhiteTopBG(static_cast<int>(ROW_W), static_cast<int>(ROW_H)));
        shade->setTouchable(false);
        kit::place(*layers[0], shade, 0, y);
        kit::place(*layers[1], shop_parts::icon(r.Headimage, 80), 10, y + 12);
        // The name starts at the x returned here, so it follows the mark whatever that picture's
        // width. The rise picture is set behind the result line in the same way.
        const double x = kit::place(*layers[1], pictures_.image(r.isSuccessflag ? WON : LOST), 100, y + 10, 6);
        kit::place(*layers[2], kit::text("F10", r.name), x, y + 14);
        const double end = kit::place(*layers[2], kit::text("F209", resultLine(r)), 100, y + 46, 6);
        if (r.isSuccessflag) {
            kit::place(*layers[1], pictures_.image(RISE), end, y + 42);
        }
        kit::place(*layers[2], kit::text("F209", "挑战时间 " + r.timer), 100, y + 76);
    }
    scroll_ = makeRef<ScrollController>();
    scroll_->isShowBar = false;
    scroll_->init(content, LIST_W, LIST_H, Scene::getInstance().displayStage);
    scroll_->updateScroll();
    // The scroll length follows the row count: four rows make 448 and fit the 450 high view, five
    // make 560 and need scrolling.
    scroll_->setScrollContainerH(static_cast<int32_t>(ROW_PITCH * static_cast<double>(records.size())));
    kit::place(*this, scroll_, (PANEL_W - LIST_W) / 2, 56);
    setPosition(AppConfig::AppHALFW - PANEL_W / 2, AppConfig::AppHALFH - PANEL_H / 2);
    addToLayer(5);
    show();
}

void FightRecordTip::showOverHandler() {
    kit::onTap(*closeBtn_, [this] { hide(); });
    initLoadOver();
    HomeView::getInstance().isMoving = false;
}

void FightRecordTip::update() {
    BasePopBoard::update();
    // The list exists only between build and release, while the board can be updated outside that
    // span.
    if (scroll_) scroll_->update();
}

void FightRecordTip::onDispose() {
    HomeView::getInstance().isMoving = true;
    pictures_.dispose();
    // The member is emptied before the list is disposed, so an update that comes later finds null
    // and not a disposed list.
    if (scroll_) std::exchange(scroll_, nullptr)->dispose();
    closeBtn_ = nullptr;
    removeChildren();
    BasePopBoard::onDispose();
}
