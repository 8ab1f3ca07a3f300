/*
 * Shows one city with its players and turns taps into requests to the server. toInit starts two
 * picture loads, and when both have answered build makes the city texts, the player list, the
 * cooldown row and the buttons in one container and slides it in. showOverHandler then brings in
 * the side strip and wires the taps. From the build on, update drives the list and the cooldown.
 * What belongs to one showing sits in the OneCountryPKShowing base, which onDispose replaces as a
 * whole; its null members tell the other methods that nothing is built.
 */
#include "game/camp_war/one_country_pk.h"

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/tween/move_controller.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/camp_war/country_fight_handler.h"
#include "game/data/data_config.h"
#include "game/data/data_rows.h"
#include "game/fight/screen/fight_view.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/shop/shop_parts.h"
#include "platform/utf8_text.h"

namespace {
const std::string ATLAS = "ui/game/icons/OneCountryPK_p" + std::string(AppConfig::FILE_ATLAS_PNG_JPG);
const std::string MARK_OWN = "ui/game/icons/icon0_OneCountryPK.png";
const std::string MARK_OTHER = "ui/game/icons/icon1_OneCountryPK.png";
const std::string NAME_PLATE = "ui/game/icons/icon2_OneCountryPK.png";
const std::string MAP = "ui/game/icons/icon3_OneCountryPK.png";
const std::string ROW_OWN = "ui/game/icons/icon4_OneCountryPK.png";
const std::string ROW_OTHER = "ui/game/icons/icon5_OneCountryPK.png";
const std::string FIGHT_OWN = "ui/game/icons/icon6_OneCountryPK.png";
const std::string FIGHT_OTHER = "ui/game/icons/icon7_OneCountryPK.png";
const std::string REFRESH = "ui/game/icons/icon8_OneCountryPK.png";
const std::string RECORD = "ui/game/icons/icon9_OneCountryPK.png";
const std::string CLEAR = "ui/game/icons/icon10_OneCountryPK.png";
const std::string CD_PLATE = "ui/game/icons/icon11_OneCountryPK.png";
const std::string CLOSE = "ui/game/icons/icon30.png";
const std::string VALUES_PLATE = "ui/game/icons/icon203.png";

constexpr double CITY_X = 128, CITY_Y = 90, CITY_W = 190;
constexpr double LIST_X = 318, LIST_Y = 130, ROW_W = 620, ROW_H = 84, AVATAR = 80 * 0.8;
constexpr double CD_X = 128, CD_Y = 470, SIDE_SLIDE_MS = 200;
constexpr double PANEL_X = 116, PANEL_Y = 70, PANEL_W = 834, PANEL_H = 550;
}  // namespace

OneCountryPK& OneCountryPK::getInstance() {
    static Ref<OneCountryPK> instance = makeRef<OneCountryPK>();
    return *instance;
}

std::string OneCountryPK::shortDescrip(const std::string& descrip) {
    // Counts characters, not bytes, so a multibyte character is not cut in half. A text of 38
    // characters stays whole; one of 39 keeps its first 38 and gets the dots.
    if (charCount(descrip) <= DESCRIP_CHARS) return descrip;
    return charSubstr(descrip, 0, DESCRIP_CHARS) + "......";
}

std::string OneCountryPK::cdText(int32_t seconds) {
    return "CD " + Util::formatDate3(seconds);
}

void OneCountryPK::setRed(bool on) {
    // Stored before the button check, so a call made while the screen is not built is not lost:
    // build passes the stored value in again. It lies outside the per-showing record and so
    // outlasts a release.
    red_ = on;
    if (!recordBtn_) return;
    if (on) {
        recordBtn_->setTipNumber("", recordBtn_->faceWidth() - 12, -4, TitleUI::getInstance().tipRedBallTexture);
    } else {
        recordBtn_->removeTipNumber();
    }
}

void OneCountryPK::setTimeState(bool show) {
    // A reply for a screen not built changes nothing.
    if (!cdPlate_) return;
    // The count must go to 0 along with hiding the row: with a positive count the next update
    // would show the row again.
    cdValue = 0;
    showCooldownRow(show);
}

void OneCountryPK::showCooldownRow(bool show) {
    // All four parts must exist. The callers see to that by testing cdPlate_ first or, in
    // buildCooldown, by calling this last.
    cdPlate_->setVisible(show);
    cdText_->setVisible(show);
    clearBtn_->setVisible(show);
    cdLabel_->setVisible(show);
}

void OneCountryPK::toInit() {
    TitleUI::getInstance().showType(TitleUI::SHOW_TYPE4);
    LoadingUI::getInstance().show();
    // The atlas frames and the two shared files answer apart; building waits for both.
    auto loaded = [this] {
        // The count passes 2 once per showing, so whichever load answers last starts the build. If
        // the screen has been left meanwhile, nothing is built.
        if (++answered_ == 2 && stillBuilding()) build();
    };
    // Reset before either load is asked for, so that an answer arriving at once is counted and not
    // wiped.
    answered_ = 0;
    pictures_.load({MARK_OWN, MARK_OTHER, NAME_PLATE, MAP, ROW_OWN, ROW_OTHER, FIGHT_OWN, FIGHT_OTHER, REFRESH, RECORD,
                    CLEAR, CD_PLATE},
                   ATLAS, loaded);
    plain_.load({CLOSE, VALUES_PLATE}, "", loaded, false);
}

Ref<GSimpleButton> OneCountryPK::button(const std::string& picture, const std::string& label) {
    // keep ties the pooled button to this showing, which is why onDispose only drops its
    // references to the buttons and does not dispose them one by one.
    Ref<GSimpleButton> b = keep(CorePool::getInstance().getInstanceFromPool<GSimpleButton>());
    b->init2(pictures_.get(picture), label, FormatConfig::table().get("F35"));
    return b;
}

void OneCountryPK::build() {
    // The container comes first because all the parts below are placed in it, and the panel goes
    // in before them so that it lies behind.
    container = makeRef<display::Container>();
    // A slate panel behind the city, the list and the buttons.
    kit::panelBackground(*container, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, true);
    buildCity();
    buildList();
    buildCooldown();
    refreshBtn_ = button(REFRESH);
    recordBtn_ = button(RECORD);
    kit::place(*container, refreshBtn_, LIST_X + 40, LIST_Y + LIST_H + 20);
    kit::place(*container, recordBtn_, LIST_X + LIST_W - recordBtn_->faceWidth() - 40, LIST_Y + LIST_H + 20);
    close_ = shop_parts::leftFace(plain_.get(CLOSE), true);
    // At the visible right edge, as the war map has it: on a wide screen the top bar's counters reach past AppW.
    kit::place(*container, close_, AppConfig::App_RIGHT - close_->width() - 10, 10);
    side_ = makeRef<GSprite>();
    auto shade = makeRef<display::Quad>(SIDE_W, AppConfig::AppH, 0x000000);
    shade->setAlpha(0.6);
    side_->addChild(shade);
    mapBtn_ = button(MAP);
    kit::place(*side_, mapBtn_, (SIDE_W - mapBtn_->faceWidth()) / 2, 180);
    // The strip is parked one width, 124, left of the screen edge. It stays hidden while the
    // container slides in from the right, as it would otherwise travel across the view with it.
    side_->setVisible(false);
    kit::place(*container, side_, AppConfig::App_LEFT - SIDE_W, 0);
    // Needs recordBtn_, so it must come after the buttons are made; it puts on a dot that was set
    // before the build.
    setRed(red_);
    Scene::getInstance().layer[2]->addChild(container);
    LoadingUI::getInstance().loadingComplete();
    toShow(AppConfig::AppW + AppConfig::App_RIGHT, 0, 0, 0);
}

void OneCountryPK::buildCity() {
    // A city the table lacks shows an empty name and description.
    const CountryData* row = DataConfig::getCountryFDataById(data.cityid);
    countryNameStr = row ? row->city_name : "";
    countryDespStr = shortDescrip(row ? row->city_dis : "");
    Ref<GBitmap> plate = pictures_.image(NAME_PLATE);
    kit::place(*container, plate, CITY_X + (CITY_W - plate->width()) / 2, CITY_Y);
    Ref<GTextField> name = kit::text("F683", countryNameStr);
    kit::place(*container, name, CITY_X + (CITY_W - name->textWidth()) / 2,
               CITY_Y + (plate->height() - name->textHeight()) / 2);
    kit::place(*container, kit::text("F35", countryDespStr, 190), CITY_X + 10, CITY_Y + plate->height() + 12);
    Ref<GBitmap> values = plain_.image(VALUES_PLATE);
    values->setWidth(ROW_W);
    kit::place(*container, values, LIST_X, LIST_Y - 50);
    double x = LIST_X + 14;
    const double y = LIST_Y - 50 + (values->height() - 20) / 2;
    // Each place call returns the x for the next text, 30 past the end of this one, so longer
    // numbers push the following values to the right and do not overlap them.
    x = kit::place(*container, kit::text("F35", "我的战斗力 " + std::to_string(data.MeFightvalue)), x, y, 30);
    x = kit::place(*container, kit::text("F35", "当前连胜 " + std::to_string(data.MeWinnum)), x, y, 30);
    kit::place(*container,
               kit::text("F35", "挑战值 " + std::to_string(data.Warpoint) + "/" + std::to_string(data.MaxWarpoint)), x,
               y);
}

void OneCountryPK::buildList() {
    // Row order matters: the index of a row here is the one its fight button later hands to
    // tapFight.
    rows_.clear();
    Ref<GSprite> content = makeRef<GSprite>();
    // Backgrounds and buttons, then markers and avatars, then texts, which take no touches.
    auto backs = makeRef<GSprite>(), faces = makeRef<GSprite>(), texts = makeRef<GSprite>();
    texts->setTouchable(false);
    // The faces lie above the backgrounds and buttons, so they too must let touches through to
    // what is under them.
    faces->setTouchable(false);
    const std::string power = kit::lanText("STR2028");
    for (size_t i = 0; i < data.players.size(); ++i) {
        const CityPlayer& p = data.players[i];
        // Rows are 84 high at a pitch of 90, which leaves a gap of 6.
        const double y = ROW_PITCH * static_cast<double>(i);
        Ref<GBitmap> bg = pictures_.image(p.playerType ? ROW_OWN : ROW_OTHER);
        bg->setWidth(ROW_W);
        bg->setHeight(ROW_H);
        kit::place(*backs, bg, 0, y);
        // The row keeps its own copy of the player id, so its button goes on naming the player it
        // was drawn for even if data changes later.
        Row row{.playerid = p.playerid, .fight = button(p.playerType ? FIGHT_OWN : FIGHT_OTHER)};
        kit::place(*backs, row.fight, ROW_W - row.fight->faceWidth() - 16, y + 16);
        kit::place(*faces, pictures_.image(p.playerType ? MARK_OWN : MARK_OTHER), 8, y + 22);
        // The avatar side is 64, so it stands 10 below the top of the row.
        kit::place(*faces, shop_parts::icon(p.Headimage, AVATAR), 56, y + (ROW_H - AVATAR) / 2);
        kit::place(*texts, kit::text("F119", p.Name), 140, y + 12);
        kit::place(*texts, kit::text("F118", "LV" + std::to_string(p.Rank)), 140, y + 48);
        kit::place(*texts, kit::text("F118", power + "：" + std::to_string(p.Fightvalue)), 220, y + 48);
        kit::place(*texts, kit::text("F118", "连胜: " + std::to_string(p.Winnum)), 360, y + 12);
        rows_.push_back(std::move(row));
    }
    content->addChild(backs);
    content->addChild(faces);
    content->addChild(texts);
    scroll_ = keep(makeRef<ScrollController>());
    scroll_->isShowBar = false;
    scroll_->init(content, LIST_W, LIST_H, Scene::getInstance().displayStage);
    scroll_->updateScroll();
    // An empty list still gets the length of one row, 90, and not 0. Five rows make 450, more than
    // the view's 400, and scroll.
    scrollLength_ = rows_.empty() ? ROW_PITCH : ROW_PITCH * static_cast<double>(rows_.size());
    scroll_->setScrollContainerH(static_cast<int32_t>(scrollLength_));
    kit::place(*container, scroll_, LIST_X, LIST_Y);
}

void OneCountryPK::buildCooldown() {
    cdPlate_ = pictures_.image(CD_PLATE);
    kit::place(*container, cdPlate_, CD_X, CD_Y);
    // The count is a working copy that update lowers; data.cd keeps the value the server sent.
    cdValue = data.cd;
    allFTimeIndex = 0;
    cdText_ = kit::text("F629", cdText(cdValue));
    kit::place(*container, cdText_, CD_X + 12, CD_Y + (cdPlate_->height() - cdText_->textHeight()) / 2);
    clearBtn_ = button(CLEAR);
    const double x = kit::place(*container, clearBtn_, CD_X, CD_Y + cdPlate_->height() + 8, 8);
    // The label is fixed: the price is the server's.
    cdLabel_ = kit::text("F35", "10 清除");
    kit::place(*container, cdLabel_, x, CD_Y + cdPlate_->height() + 8 + (clearBtn_->height() - 20) / 2);
    // Sets the row's first state once its four parts exist; a city without a cooldown starts with
    // the row hidden.
    showCooldownRow(cdValue > 0);
}

void OneCountryPK::showOverHandler() {
    BaseView::showOverHandler();
    side_->setVisible(true);
    sideSlide_ = CorePool::getInstance().getInstanceFromPool<MoveScaleController>();
    sideSlide_->isBuff = false;
    // When the slide ends, the callback empties the member before disposing the controller, so
    // neither update nor onDispose reaches the finished one.
    sideSlide_->addMoveChangeController(side_, AppConfig::App_LEFT, 0, static_cast<int>(SIDE_SLIDE_MS), 1, 1,
                                        [this] { std::exchange(sideSlide_, nullptr)->dispose(); });
    kit::onTap(*close_, [this] { tapClose(); });
    kit::onTap(*mapBtn_, [this] { tapMap(); });
    kit::onTap(*refreshBtn_, [this] { tapRefresh(); });
    kit::onTap(*recordBtn_, [this] { tapRecord(); });
    kit::onTap(*clearBtn_, [this] { tapClear(); });
    // The button hands over its row index, captured by value, and tapFight checks it against the
    // rows present at the time of the tap.
    for (size_t i = 0; i < rows_.size(); ++i) onListTap(*rows_[i].fight, [this, i] { tapFight(i); });
    initLoadOver();
    HomeView::getInstance().isMoving = false;
}

void OneCountryPK::tapFight(size_t row) {
    // A drag or a glide of the list is no tap.
    if (row >= rows_.size() || (scroll_ && scroll_->isMoving())) return;
    // Set before the request goes out, so the fight view already has the opponent when the answer
    // comes.
    FightView::getInstance().enemyID = rows_[row].playerid;
    CountryFightHandler::getInstance().sendGotoFight(rows_[row].playerid);
}

void OneCountryPK::tapClose() {
    // Leaves directly for the home view, without asking the server as the other buttons do.
    NavigateManager::getInstance().setCurrentView(&HomeView::getInstance());
}

void OneCountryPK::tapMap() {
    CountryFightHandler::getInstance().sendGotoMap();
}

void OneCountryPK::tapRefresh() {
    CountryFightHandler::getInstance().sendRepush();
}

void OneCountryPK::tapRecord() {
    CountryFightHandler::getInstance().sendFightRecord();
}

void OneCountryPK::tapClear() {
    CountryFightHandler::getInstance().sendClearCD();
}

void OneCountryPK::update() {
    BaseView::update();
    // The strip's slide and the list move only through these calls; both are null outside their
    // own time.
    if (sideSlide_) sideSlide_->update();
    if (scroll_) scroll_->update();
    // The cooldown counts from the build on, the slide-in included.
    if (!cdPlate_) return;
    if (cdValue > 0) {
        showCooldownRow(true);
        allFTimeIndex += AppConfig::curMillTime;
        // A step needs more than 1500 of added frame time, and the excess is dropped. With frames
        // of 16 the 94th brings 1504, lowers the count by one and starts again from 0.
        if (allFTimeIndex > STEP_MS) {
            allFTimeIndex = 0;
            --cdValue;
            cdText_->setText(cdText(cdValue));
        }
    } else {
        // Reached on the update after the count hits 0, and on every one for a city without a
        // cooldown.
        showCooldownRow(false);
    }
}

void OneCountryPK::onDispose() {
    HomeView::getInstance().isMoving = true;
    // The slide ends itself when it is done, so it is not kept in the scope.
    if (sideSlide_) std::exchange(sideSlide_, nullptr)->dispose();
    pictures_.dispose();
    plain_.dispose();
    // Assigning a fresh record drops the rows, buttons and texts together and sets answered_ back
    // to 0. From here on setRed, setTimeState and update find null members and leave the screen's
    // parts alone.
    static_cast<OneCountryPKShowing&>(*this) = {};
    // These fields lie outside the record, so they need clearing by hand. A new per-showing field
    // belongs in the record, or must be reset here as well.
    cdValue = allFTimeIndex = 0;
    countryNameStr.clear();
    countryDespStr.clear();
    DataView<CityInfo>::onDispose();
}
