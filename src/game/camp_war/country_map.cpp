/*
 * Shows the war map with its cities, the two camp bases, the player's figures and two countdowns.
 * The handler fills countryPojos and data first; toInit then starts two picture loads, and the
 * second answer runs build, which lays everything out. showOverHandler attaches the taps, and
 * these mostly send requests whose replies change the screen later. update runs the countdowns on
 * members copied from data. The view is one lasting instance, so onDispose has to bring it back to
 * its starting state for the next showing.
 */
#include "game/camp_war/country_map.h"

#include <algorithm>

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/config/string_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/top_ui.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/util.h"
#include "game/camp_war/country_fight_handler.h"
#include "game/camp_war/country_pojo.h"
#include "game/data/data_config.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/shop/shop_parts.h"

namespace {
// A picture added to these names must also go into one of the two load lists in toInit, since
// image looks it up among the loaded sets.
const std::string ATLAS = "ui/game/icons/CountryMap_p" + std::string(AppConfig::FILE_ATLAS_PNG_JPG);
const std::string MAP = "ui/game/icons/icon0_CountryMap.png";
const std::string PLATE = "ui/game/icons/icon1_CountryMap.png";
const std::string CITY1 = "ui/game/icons/icon2_CountryMap.png";
const std::string SLOT0_CITY1 = "ui/game/icons/icon3_CountryMap.png";
const std::string BASE1 = "ui/game/icons/icon4_CountryMap.png";
const std::string CITY2 = "ui/game/icons/icon5_CountryMap.png";
const std::string SLOT11_CITY2 = "ui/game/icons/icon6_CountryMap.png";
const std::string BASE2 = "ui/game/icons/icon7_CountryMap.png";
const std::string NEUTRAL = "ui/game/icons/icon8_CountryMap.png";
const std::string GO = "ui/game/icons/icon457.png";
const std::string HELP = "ui/game/icons/icon41.png";
const std::string CLOSE = "ui/game/icons/icon30.png";
const std::string MONEY_ICON = "ui/game/icons/icon623.png";
const std::string MONEY_BACK = "ui/game/icons/icon123.png";
const std::string CAMP1_NAME = "幸存兄弟会";
const std::string CAMP2_NAME = "变异者联盟";
// The map picture's place and scale; the camp's name stands inside its top-left corner, clear of the cities, and the
// figures on a strip of their own under it, so that no card lies across the map's edge.
constexpr double MAP_X = 125, MAP_Y = 70, MAP_SCALE = 1.28;
constexpr double TITLE_DX = 16, TITLE_DY = 10, STRIP_GAP = 6, STRIP_PAD = 8, ROW_GAP = 28, COLUMN_W = 350;
// The camp money keeps to the screen's left edge.
constexpr double MONEY_X = 20;
// A function and not a constant, so that App_LEFT is read when the screen is laid out.
double moneyX() {
    return AppConfig::App_LEFT + MONEY_X;
}
constexpr int32_t STEP_MS = 1500;

// Any owner other than the two camps gets the neutral format, as cityPicture gives it the neutral
// picture.
const char* ownerFormat(int32_t owner) {
    if (owner == CountryFightHandler::TYPE_CAMP1) return "F683";
    if (owner == CountryFightHandler::TYPE_CAMP2) return "F218";
    return "F629";
}

// A name keeps this much of its plate at each end: the camps' five-character names would otherwise touch its ends.
constexpr double PLATE_MARGIN = 8;
// Only ever widens. A name 150 wide needs 150 + 2 * 8 = 166: a plate of 140 is set to 166, one of
// 180 stays as it is.
void widenFor(GBitmap& plate, GTextField& name) {
    const double room = name.textWidth() + 2 * PLATE_MARGIN;
    if (plate.width() < room) plate.setWidth(room);
}

// A name plate with the text centred on it, under a picture whose bottom centre is (cx, top).
const Ref<GBitmap>& namePlate(display::Container& parent, const Ref<GBitmap>& plate, const Ref<GTextField>& name,
                              double cx, double top) {
    // Widening comes first because both positions below depend on the final width. With cx 300, a
    // plate 120 wide starts at 240 and a text 80 wide at 260.
    widenFor(*plate, *name);
    kit::place(parent, plate, cx - plate->width() / 2, top);
    kit::place(parent, name, cx - name->textWidth() / 2, top + (plate->height() - name->textHeight()) / 2);
    return plate;
}
}  // namespace

CountryMap& CountryMap::getInstance() {
    // The static reference holds the view for the whole run, so members keep their values from one
    // showing to the next unless onDispose resets them.
    static Ref<CountryMap> instance = makeRef<CountryMap>();
    return *instance;
}

void CountryMap::clearData() {
    // The records come from CorePool, so each is disposed before the list drops its reference.
    for (const Ref<CountryPojo>& city : countryPojos) city->dispose();
    countryPojos.clear();
}

void CountryMap::pushcountryPojo(const Ref<CountryPojo>& city) {
    // Null records are left out here, so buildCities and tapCity can dereference the entries
    // without a check.
    if (city) countryPojos.push_back(city);
}

void CountryMap::updateM(int32_t cityMoney) {
    // money_ is null until buildInfo has run and again after onDispose. Only the text changes;
    // data.countryMenoy keeps the value of the last map message.
    if (money_) money_->setText(std::to_string(cityMoney));
}

// The special picture needs both the end slot and the matching camp: slot 11 held by camp 2 gives
// SLOT11_CITY2, but held by camp 1 it gives plain CITY1. The returned reference points to a
// constant of this file and stays valid.
const std::string& CountryMap::cityPicture(size_t slot, int32_t owner) {
    if (owner == CountryFightHandler::TYPE_CAMP1) return slot == 0 ? SLOT0_CITY1 : CITY1;
    if (owner == CountryFightHandler::TYPE_CAMP2) return slot == SLOTS - 1 ? SLOT11_CITY2 : CITY2;
    return NEUTRAL;
}

void CountryMap::toInit() {
    TitleUI::getInstance().showType(TitleUI::SHOW_TYPE4);
    LoadingUI::getInstance().show();
    // The first nine are frames of the screen's atlas, the rest files of their own; building waits for both.
    auto loaded = [this] {
        // Both loads share this callback, and they may finish in either order: the first answer
        // makes the count 1 and does nothing, the second makes it 2 and builds.
        if (++answered_ == 2 && stillBuilding()) build();
    };
    // Reset before the loads start. If a load answered at once and the reset came after it, that
    // answer would be lost and the count would never reach 2.
    answered_ = 0;
    pictures_.load({MAP, PLATE, CITY1, SLOT0_CITY1, BASE1, CITY2, SLOT11_CITY2, BASE2, NEUTRAL}, ATLAS, loaded);
    plain_.load({GO, HELP, CLOSE, MONEY_ICON, MONEY_BACK}, "", loaded);
}

const shop_parts::Pictures& CountryMap::picturesOf(const std::string& url) const {
    // The separate files are asked first; a name not found there is left to the atlas set, even if
    // that lacks it too.
    return plain_.get(url) ? plain_ : pictures_;
}

Ref<GBitmap> CountryMap::image(const std::string& url, bool tappable) const {
    return picturesOf(url).image(url, tappable);
}

void CountryMap::build() {
    container = makeRef<display::Container>();
    // -1 means the player is in no city. The null pointer then picks the button's label, its
    // action on a tap and the text of the city line.
    countryPojo = data.curcity == -1 ? nullptr : DataConfig::getCountryFDataById(data.curcity);
    // The countdowns run on these copies, so data keeps the values as received.
    timeRect = data.RestTime;
    timeS = data.TickTime;
    allFTimeIndex = allFTimeIndexS = 0;
    map_ = image(MAP);
    // The scale has to be set before buildCities and buildInfo measure the map to place the right
    // base's plate and the strip.
    map_->setScaleX(MAP_SCALE);
    map_->setScaleY(MAP_SCALE);
    kit::place(*container, map_, MAP_X, MAP_Y);
    goBtn_ = keep(CorePool::getInstance().getInstanceFromPool<GSimpleButton>());
    goBtn_->init2(plain_.get(GO), countryPojo ? "返回城市" : "随机前往", FormatConfig::table().get("F35"));
    kit::place(*container, goBtn_, AppConfig::AppHALFW - goBtn_->faceWidth() / 2, AppConfig::AppH - 70);
    help_ = image(HELP, true);
    // Between the top bar's energy plate and the close.
    kit::place(*container, help_, AppConfig::App_RIGHT - 116, 16);
    // The close picture is a two-face strip: its left face alone.
    close_ = shop_parts::leftFace(plain_.get(CLOSE), true);
    // Placed by its right edge: a face 60 wide starts at App_RIGHT - 70 and leaves a margin of 10.
    kit::place(*container, close_, AppConfig::App_RIGHT - close_->width() - 10, 10);
    // Both calls need map_ in place: they measure it, and children added later are drawn above it.
    buildCities();
    buildInfo();
    Scene::getInstance().layer[2]->addChild(container);
    LoadingUI::getInstance().loadingComplete();
    toShow(AppConfig::AppW + AppConfig::App_RIGHT, 0, 0, 0);
}

Ref<GBitmap> CountryMap::namePlateFor(int32_t owner) const {
    Ref<GBitmap> plate = image(PLATE);
    if (owner != CountryFightHandler::TYPE_CAMP0) return plate;
    // A neutral city's dark red name reads on a light plate of the same size (3.5:1 on the black one).
    Ref<GBitmap> light = GBitmap::getGBitmap(
        Util::getActionWhiteTopBG(static_cast<int>(plate->width()), static_cast<int>(plate->height())));
    // The atlas plate served only to give the size, so it is released once the light one has been
    // made.
    plate->dispose();
    light->setTouchable(false);
    return light;
}

void CountryMap::buildCities() {
    // SLOT_POS has 12 places: of 14 records the first 12 are drawn, and with 5 records the other
    // slots stay empty.
    const size_t count = std::min(countryPojos.size(), SLOTS);
    for (size_t i = 0; i < count; ++i) {
        const CountryPojo& city = *countryPojos[i];
        Ref<GBitmap> picture = image(cityPicture(i, city.cur_country), true);
        kit::place(*container, picture, SLOT_POS[i][0], SLOT_POS[i][1]);
        // Index i means the same city in countryPojos, cityImages_, plates_ and SLOT_POS. tapCity
        // relies on this, so no picture may be skipped or reordered.
        cityImages_.push_back(picture);
        // The plate hangs under the middle of the picture: in slot 1 at (325, 130), a picture 90
        // wide and 70 high gives the centre 370 and the top 200.
        plates_.push_back(namePlate(*container, namePlateFor(city.cur_country),
                                    kit::text(ownerFormat(city.cur_country), city.city_name),
                                    SLOT_POS[i][0] + picture->width() / 2, SLOT_POS[i][1] + picture->height()));
    }
    for (int camp = 1; camp <= 2; ++camp) {
        // The bases are not tappable and are not added to cityImages_, so they don't shift the
        // slot numbers.
        Ref<GBitmap> base = image(camp == 1 ? BASE1 : BASE2);
        const double x = camp == 1 ? 145 : 735;
        const double y = camp == 1 ? 335 : 80;
        kit::place(*container, base, x, y);
        // The right base stands by the map's right edge: its plate moves in so that it stays on the map.
        Ref<GBitmap> plate = image(PLATE);
        Ref<GTextField> name = kit::text("F653", camp == 1 ? CAMP1_NAME : CAMP2_NAME);
        // Widened here already because the limit below needs the final width; the same call inside
        // namePlate then changes nothing.
        widenFor(*plate, *name);
        const double mapRight = MAP_X + map_->width() - STRIP_PAD;
        // For a map 700 wide, mapRight is 125 + 700 - 8 = 817, so a plate 120 wide may be centred
        // at 757 at most. A right base 100 wide has its middle at 785 and its plate moves in to
        // 757; the left one, at 195, is not affected.
        const double cx = std::min(x + base->width() / 2, mapRight - plate->width() / 2);
        namePlate(*container, plate, name, cx, y + base->height());
    }
}

void CountryMap::buildInfo() {
    const std::string& campName = data.country == 1 ? CAMP1_NAME : CAMP2_NAME;
    kit::place(*container, kit::text("F684", "阵营: " + campName), MAP_X + TITLE_DX, MAP_Y + TITLE_DY);
    // Two columns of two lines on a strip as wide as the map, between its lower edge and the go button.
    const double stripY = MAP_Y + map_->height() + STRIP_GAP;
    const double left = MAP_X + STRIP_PAD * 2, top = stripY + STRIP_PAD;
    // The height follows from the two rows: 28 * 2 + 8 * 2 = 72.
    kit::panelBackground(*container, MAP_X, stripY, map_->width(), ROW_GAP * 2 + STRIP_PAD * 2, false);
    auto line = [this, left, top](int column, int row, const std::string& label, const std::string& value) {
        const double y = top + ROW_GAP * row;
        // place returns where the next item starts, so the value follows its label however long
        // that is.
        const double x = kit::place(*container, kit::text("F642", label), left + COLUMN_W * column, y, 8);
        Ref<GTextField> text = kit::text("F35", value);
        kit::place(*container, text, x, y + 1);
        return text;
    };
    line(0, 0, "所在城池", countryPojo ? countryPojo->city_name : campName);
    // Of the four lines only this field and regain_ are kept, because update rewrites them.
    rest_ = line(1, 0, "休整时间", Util::formatDate3(timeRect));
    line(0, 1, "挑战值", std::to_string(data.Warpoint) + "/" + std::to_string(data.MaxWarpoint));
    regain_ = kit::text("F35", Util::formatDate3(timeS) + "后恢复1点");
    kit::place(*container, regain_, left + COLUMN_W, top + ROW_GAP + 1);
    // The field is made even when there is nothing to count, since update may have to show it
    // later.
    regain_->setVisible(timeS > 0);
    Ref<GBitmap> back = image(MONEY_BACK);
    back->setScaleX(0.6);
    const double y = AppConfig::AppH - 60;
    kit::place(*container, back, moneyX(), y);
    Ref<GBitmap> icon = image(MONEY_ICON);
    // Centred on the plate's height: an icon 30 high on a plate 40 high sits 5 lower than the
    // plate.
    kit::place(*container, icon, moneyX() + 4, y + (back->height() - icon->height()) / 2);
    money_ = kit::text("F35", std::to_string(data.countryMenoy));
    kit::place(*container, money_, moneyX() + icon->width() + 10, y + (back->height() - money_->textHeight()) / 2);
}

void CountryMap::showOverHandler() {
    BaseView::showOverHandler();
    kit::onTap(*goBtn_, [this] { tapGoButton(); });
    // The slot number is captured by value, so each picture keeps its own after the loop has moved
    // on.
    for (size_t i = 0; i < cityImages_.size(); ++i) kit::onTap(*cityImages_[i], [this, i] { tapCity(i); });
    kit::onTap(*help_, [this] { showRules(); });
    kit::onTap(*close_, [this] { tapClose(); });
    initLoadOver();
}

void CountryMap::tapGoButton() {
    if (countryPojo) {
        CountryFightHandler::getInstance().sendSelCountry(data.country);
    } else {
        CountryFightHandler::getInstance().sendMapRandGo();
    }
}

void CountryMap::tapCity(size_t slot) {
    // Map replies refill countryPojos separately from the pictures, so the slot is checked against
    // the list's present length.
    if (slot >= countryPojos.size()) return;
    // The city's own id, not the slot.
    CountryFightHandler::getInstance().sendChickCountry(countryPojos[slot]->city_id);
}

void CountryMap::showRules() {
    // The lookup gives a pointer, null when the key is missing; the fixed label then takes its
    // place.
    const std::string* close = AppConfig::getAppLanString().get("STR1041");
    Util::showCommonPopBoard0({.text = "进入城池后，可与同城敌人交战。\n将一个城池中敌人都击退可以占领城池。\n"
                                       "占领全部城池，则阵营战获胜。\n主动挑战，会消耗1点挑战值。\n"
                                       "被敌人挑战失败，会损耗1点挑战值。",
                               .leftLabel = close ? *close : "关闭"});
}

void CountryMap::tapClose() {
    NavigateManager::getInstance().setCurrentView(&HomeView::getInstance());
}

void CountryMap::showRegain() {
    regain_->setText(Util::formatDate3(timeS) + "后恢复1点");
    regain_->setVisible(true);
}

void CountryMap::update() {
    BaseView::update();
    // rest_ is null before buildInfo and after onDispose. buildInfo sets regain_ in the same run,
    // so this check covers both fields.
    if (!initLoadFinished || !rest_) return;
    if (timeRect > 0) {
        allFTimeIndex += AppConfig::curMillTime;
        if (allFTimeIndex > STEP_MS) {
            allFTimeIndex = 0;
            --timeRect;
            rest_->setText(Util::formatDate3(timeRect));
        }
    }
    if (timeS > 0) {
        // Each countdown has its own time sum, so a step of one does not delay the other.
        allFTimeIndexS += AppConfig::curMillTime;
        if (allFTimeIndexS > STEP_MS) {
            allFTimeIndexS = 0;
            --timeS;
            showRegain();
        }
    } else if (data.Warpoint < data.MaxWarpoint) {
        // Starts the next round once the last has run out: with 3 of 10 points and timeS at 0 it
        // becomes 1200, and the text follows at the next step with 1199. The points themselves are
        // not raised here; they come with a map message.
        timeS = TIMEVALUE;
    } else {
        regain_->setVisible(false);
    }
}

void CountryMap::onDispose() {
    pictures_.dispose();
    plain_.dispose();
    // Assigning a fresh base part drops the references and sets answered_ to 0. A field added to
    // CountryMapShowing is thus reset by itself, while one added to CountryMap needs its own line
    // here. countryPojos is not touched: the handler fills it before the screen opens.
    static_cast<CountryMapShowing&>(*this) = {};
    // Points into the configuration data and is not owned, so it is cleared and not released.
    countryPojo = nullptr;
    timeRect = timeS = allFTimeIndex = allFTimeIndexS = 0;
    DataView<WarMap>::onDispose();
}
