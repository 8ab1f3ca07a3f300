/*
 * Shows what a city sells and lets the player choose a count to buy or ask to go to the city.
 * initData stores the record, toInit loads the pictures, and the second load to answer runs build,
 * which copies what it needs from the record, lays the board out and lets showState pick the
 * visible controls. Taps on the two action buttons only close the board with a code;
 * hideOverHandler turns that code into the request. The widgets live in the CountryBuyShowing
 * base, which onDispose replaces whole, while the count and the shown city lie outside it.
 */
#include "game/camp_war/country_buy_tip.h"

#include <algorithm>
#include <cstdint>

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/config/game_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/g_bitmap_text_field.h"
#include "framework/widgets/util.h"
#include "game/camp_war/country_fight_handler.h"
#include "game/data/data_config.h"
#include "game/data/data_rows.h"
#include "game/heroes/value_name_config.h"
#include "game/home/home_view.h"
#include "game/items/descrip_control.h"
#include "game/shop/shop_parts.h"
#include "game/shop/web_shop_ui_view.h"
#include "platform/utf8_text.h"

namespace {
const std::string ATLAS = "ui/game/icons/buyTip" + std::string(AppConfig::FILE_ATLAS_PNG_JPG);
const std::string CLOSE = "ui/game/icons/icon458_buytip.png";
const std::string STEP = "ui/game/icons/step_buy.png";
const std::string PLATE = "ui/game/icons/field_buy.png";
const std::string DIAMOND = "ui/game/icons/icon460_buytip.png";
const std::string SERUM = "ui/game/icons/icon625_buytip.png";
const std::string BOSS = "ui/game/icons/icon623_buytip.png";
const std::string PURIFY = "ui/game/icons/icon624_buytip.png";
const std::string GO = "ui/game/icons/icon159.png";
const std::string GOLD = "ui/game/icons/icon602.png";
const std::string CITY_MONEY = "ui/game/icons/icon623.png";
constexpr int HERO_PREFIX = 1001;
// The values of the detail lines: a light orange, since the board is slate (its dark red read at 2:1 there).
constexpr const char* VALUE_FORMAT = "F630";
constexpr double LEFT = 30, ITEM_SIDE = 80 * 0.8, PRICE_PAD = 4, BUY_W = 150, BUY_H = 48;

// The value types whose numbers are hundredths of a percent; the others are shown as plain
// integers.
bool isPercent(int32_t valueType) {
    return valueType == ValueNameConfig::ATT_PHYSICS_ATTACK_A || valueType == 5 || valueType == 11 || valueType == 14 ||
           valueType == 29;
}
}  // namespace

countryBuyTip& countryBuyTip::getInstance() {
    static Ref<countryBuyTip> instance = makeRef<countryBuyTip>();
    return *instance;
}

// Decides which detail block buildDetails lays out. The result can differ from the record's own
// mainType, because an item may stand for a gift or a hero.
int countryBuyTip::objTypeOf(const TemplateData* record) {
    // An item the tables lack counts as the plain kind.
    if (!record) return 0;
    switch (record->mainType) {
        case GameConfig::TYPE_ITEM: {
            // The division drops the last four digits of the code: 10010023 gives 1001, the hero
            // prefix, so that item is shown with hero attributes.
            const int prefix = record->code / 10000;
            if (prefix == DataConfig::GIFT_PREFIX) return GameConfig::TYPE_GIFT;
            return prefix == HERO_PREFIX ? GameConfig::TYPE_PET : 0;
        }
        case GameConfig::TYPE_ANTIQUE:
            return GameConfig::TYPE_ANTIQUE;
        case GameConfig::TYPE_PET:
            return GameConfig::TYPE_PET;
        default:
            return 0;
    }
}

// Returns a reference to one of the constants above, so the caller may hold it. A type without a
// case of its own shows the diamond.
const std::string& countryBuyTip::currencyPicture(int32_t valuetype) {
    switch (valuetype) {
        case WebShopUIView::TYPE_MONEY:
            return GOLD;
        case WebShopUIView::TYPE_XUE_QING:
            return SERUM;
        case WebShopUIView::TYPE_BOSS_VCOIN:
            return BOSS;
        case WebShopUIView::TYPE_PURIFY_VCOIN:
            return PURIFY;
        case WebShopUIView::TYPE_CITY_VCOIN:
            return CITY_MONEY;
        default:
            return DIAMOND;
    }
}

// For a percent type 1250 gives "12.5%", 1205 gives "12.05%" and 1200 gives "12%".
std::string countryBuyTip::attributeValue(int32_t valueType, int32_t value) {
    if (!isPercent(valueType)) return std::to_string(value);
    // Hundredths exactly, so a large value keeps its digits; trailing zeros and a bare point go.
    const int64_t v = value, whole = v / 100, cents = (v < 0 ? -v : v) % 100;
    // Integer division turns -5 into a whole part of 0, which has lost the sign, so it is put back
    // by hand: "-0.05%". For -150 the whole part is -1 and carries the sign itself.
    std::string text = (v < 0 && whole == 0 ? "-" : "") + std::to_string(whole);
    if (cents != 0) {
        // Cents of 50 are cut to ".5", while cents of 5 need the leading zero of ".05".
        text += cents % 10 == 0 ? "." + std::to_string(cents / 10) : (cents < 10 ? ".0" : ".") + std::to_string(cents);
    }
    return text + "%";
}

std::string countryBuyTip::shortDescrip(const std::string& descrip) {
    // The limit counts characters and not bytes, so Chinese text is never cut inside a letter. At
    // 20 characters the text stays whole; at 21 it keeps the first 20 and gains the dots.
    if (charCount(descrip) <= DESCRIP_CHARS) return descrip;
    return charSubstr(descrip, 0, DESCRIP_CHARS) + "......";
}

void countryBuyTip::initData(const CityShop& record) {
    // The record is refilled also while the board is open; only a closed board opens.
    data = record;
    init();
}

void countryBuyTip::toInit() {
    id = COUNTRYBUYTIP_ID;
    // Each opening starts from one piece; the count is not part of the showing record that
    // onDispose resets.
    count = 1;
    addMaskBG(3);
    auto loaded = [this] {
        // Both loads must have answered, since build takes pictures from both sets; a board closed
        // while loading is not built.
        if (++answered_ == 2 && isOpen()) build();
    };
    answered_ = 0;
    // The atlas is the shop's as well: it stays cached.
    pictures_.load({CLOSE, STEP, PLATE, DIAMOND, SERUM, BOSS, PURIFY}, ATLAS, loaded, false);
    plain_.load({GO, GOLD, CITY_MONEY}, "", loaded);
}

Ref<GTextField> countryBuyTip::line(const std::string& format, const std::string& text, double x, double y, int wrap) {
    Ref<GTextField> field = kit::text(format, text, wrap);
    // A negative x asks for the line to be centred on the panel by its laid-out width. The field
    // is returned so that the caller can hide it or format part of it later.
    kit::place(*this, field, x < 0 ? (PANEL_W - field->textWidth()) / 2 : x, y);
    return field;
}

void countryBuyTip::build() {
    const CityShop shop = data.value_or(CityShop{});
    maxNum = shop.bugnum;
    // A later reply refills the record while the board stands: the requests name the city shown.
    shownCity_ = shop.cityid;
    // Points into the tables and may be null for an unknown code; objTypeOf then gives the plain
    // kind, and buildDetails tests the pointer before using it.
    shopData = DataConfig::findTypeShop(shop.Code);
    objType = objTypeOf(shopData);
    // The kit's slate panel: the board's texts are light letters.
    kit::panelBackground(*this, 0, 0, PANEL_W, PANEL_H, true);
    close_ = kit::closeButton(*this, PANEL_W - kit::CLOSE_SIZE - 6, 6, pictures_.get(CLOSE));
    // The kit's amber button, as on every other board: dark letters take the amber face.
    buyBtn_ = keep(kit::button("购买", "F135", BUY_W, BUY_H));
    kit::place(*this, buyBtn_, (PANEL_W - BUY_W) / 2, PANEL_H - 64);
    goBtn_ = keep(CorePool::getInstance().getInstanceFromPool<GSimpleButton>());
    // The verb first, then what going costs: the currency's picture over the blanks, and the figure.
    auto laidWidth = [](const std::string& text) {
        // A throwaway field measures the text in the label's own format, so the blanks can be
        // sized to the picture.
        Ref<GTextField> field = kit::text("F35", text);
        const double width = field->textWidth();
        field->dispose();
        return width;
    };
    const std::string verb = "前往 ";
    const double side = laidWidth(verb) * 0.5;  // as tall as the letters
    // Blanks are added until the gap holds the picture and 4 more, with eight as the limit. With a
    // side of 20 and blanks 6 wide, four of them give the 24 needed.
    std::string blanks = " ";
    while (laidWidth(verb + blanks) - laidWidth(verb) < side + 4 && blanks.size() < 8) blanks += " ";
    goBtn_->init2(plain_.get(GO), verb + blanks + std::to_string(shop.gotoP), FormatConfig::table().get("F35"));
    kit::place(*this, goBtn_, (PANEL_W - goBtn_->faceWidth()) / 2, PANEL_H - 64);
    // Without a label there is nothing to lay the picture over, so goCoin_ stays null and
    // showState has to test it.
    if (const Ref<GTextField>& label = goBtn_->getButtonTextComp()) {
        const std::string& coin = currencyPicture(WebShopUIView::TYPE_CITY_VCOIN);
        // Gold and city money were loaded with the plain set and the other four currencies with
        // the atlas, so the set that has the picture supplies it.
        goCoin_ = keep((plain_.get(coin) ? plain_ : pictures_).image(coin));
        const double from = laidWidth(verb), to = laidWidth(verb + blanks);
        // The label's place is taken in board coordinates because the picture is a child of the
        // board and not of the button; the button must already have been placed.
        const display::Rect at = label->boundsIn(this);
        goCoin_->setWidth(side);
        goCoin_->setHeight(side);
        // The picture lies on the button and must not take the tap meant for it.
        goCoin_->setTouchable(false);
        // The middle of the blanks lies halfway between from and to; half the picture's side is
        // taken off to centre it there.
        kit::place(*this, goCoin_, at.x + 2 + (from + to - side) / 2, at.y + (at.height - side) / 2);
    }
    countPlate_ = pictures_.image(PLATE);
    kit::place(*this, countPlate_, (PANEL_W - countPlate_->width()) / 2, PANEL_H - 116);

    // A city the table lacks shows an empty name and description.
    const CountryData* city = DataConfig::getCountryFDataById(shop.cityid);
    line("F683", city ? city->city_name : "", -1, 16);
    line("F35", shortDescrip(city ? city->city_dis : ""), LEFT, 48, 270);

    kit::place(*this, shop_parts::icon(shop.ImageId, ITEM_SIDE), LEFT, 112);
    line("F35", shop.Name, LEFT + ITEM_SIDE + 12, 114);
    const double x = kit::place(*this, kit::text("F35", "价格"), LEFT + ITEM_SIDE + 12, 148, 6);
    const std::string& currency = currencyPicture(shop.Valuetype);
    const double x2 = kit::place(*this, (plain_.get(currency) ? plain_ : pictures_).image(currency), x, 144, 6);
    // The red price reads on a light chip, not on the slate.
    Ref<GTextField> price = kit::text("F629", std::to_string(shop.Pay));
    kit::well(*this, x2 - PRICE_PAD, 148 - PRICE_PAD / 2, price->textWidth() + 2 * PRICE_PAD,
              price->textHeight() + PRICE_PAD);
    kit::place(*this, price, x2, 148);

    // These lines share the space of the buying controls: the refusal stands at 410 and the limit
    // line at 414, the unowned line at 440 and the count plate at 444. showState must therefore
    // never show both groups together.
    refusal_ = line("F218", "无法购买", -1, PANEL_H - 150);
    unowned_ = line("F35", "尚未占领此城池", -1, PANEL_H - 120);
    limit_ = line("F35", "今日可购买" + std::to_string(shop.curbugnum) + "/" + std::to_string(shop.bugnum) + "个", -1,
                  PANEL_H - 146);
    // Dark on the light count plate, where white would not read.
    countText_ = kit::text("F119", std::to_string(count));
    kit::place(*this, countText_, (PANEL_W - countText_->textWidth()) / 2,
               countPlate_->y() + (countPlate_->height() - countText_->textHeight()) / 2);
    // The details start 16 below the item picture, which reaches from 112 to 176.
    buildDetails(192);
    // One picture for both; the plus is mirrored.
    minus_ = shop_parts::leftFace(pictures_.get(STEP), true);
    plus_ = shop_parts::leftFace(pictures_.get(STEP), true);
    kit::place(*this, minus_, countPlate_->x() - minus_->width() - 10, countPlate_->y());
    plus_->setScaleX(-1);
    // The flip makes the picture extend to the left of its x, so its own width is added to leave
    // the same gap of 10 as on the minus side.
    kit::place(*this, plus_, countPlate_->x() + countPlate_->width() + 10 + plus_->width(), countPlate_->y());
    // Runs once all the controls exist, since apart from goCoin_ it uses them without a null test.
    showState(shop.flag);
    setPosition(AppConfig::AppHALFW - PANEL_W / 2, AppConfig::AppHALFH - PANEL_H / 2);
    addToLayer(5);
    show();
}

void countryBuyTip::buildDetails(double y) {
    // The texts are not part of the showing record, so the last showing's lines are dropped here;
    // details_ was already emptied by the close.
    detailLines.clear();
    auto add = [this, &y](const std::string& format, const std::string& text, int wrap = 0) {
        Ref<GTextField> field = line(format, text, LEFT, y, wrap);
        details_.push_back(keep(field));
        detailLines.push_back(text);
        // y is held by reference, so each added line moves the start of the next one down by its
        // real height, wrapped or not.
        y += field->textHeight() + 4;
    };
    // A value line: the space before the number and the number stand in the value format.
    auto valueLine = [&add, this](const std::string& label, const std::string& value) {
        add("F35", label + value);
        Ref<GTextField> field = std::static_pointer_cast<GTextField>(details_.back());
        // The index of the label's closing space. "最大生命值 " has six characters, so the value format
        // starts at 5; the clamp below keeps an empty label from giving -1.
        const int32_t from = static_cast<int32_t>(charCount(label)) - 1;
        field->setTextFormat(FormatConfig::table().get(VALUE_FORMAT), std::max(from, 0),
                             static_cast<int32_t>(charCount(label + value)));
    };
    if (objType == GameConfig::TYPE_GIFT) return;
    if (objType == GameConfig::TYPE_PET) {
        const PetData* hero = nullptr;
        // The record is either the hero itself or an item that stands for one. Only the first may
        // be cast; for the second the hero is looked up by the item's code.
        if (shopData && shopData->mainType == GameConfig::TYPE_PET) {
            hero = static_cast<const PetData*>(shopData);
        } else if (shopData) {
            hero = DataConfig::skillInfoHero(shopData->code);
        }
        add("F627", "英雄属性");
        const PetData none;
        // A hero that was not found shows zeros instead of leaving the lines out.
        const PetData& h = hero ? *hero : none;
        valueLine(kit::lanText("STR2009"), std::to_string(h.strength));
        valueLine(kit::lanText("STR2010"), std::to_string(h.intelligencete));
        valueLine(kit::lanText("STR2008"), std::to_string(h.physique));
        valueLine("最大生命值 ", std::to_string(h.hp));
        return;
    }
    if (objType == GameConfig::TYPE_ANTIQUE) {
        // objTypeOf gives this kind only for a record that exists and has the antique mainType,
        // which is what the cast relies on.
        const auto* equip = static_cast<const EquipData*>(shopData);
        add("F627", "物品属性");
        for (const EquipAttribute& a : equip->equip) {
            const std::string name = ValueNameConfig::getTypeName(a.valueType).value_or("");
            add("F35", name + " +" + attributeValue(a.valueType, a.value));
            Ref<GTextField> field = std::static_pointer_cast<GTextField>(details_.back());
            // The value format starts right after the name and so covers " +" and the figure.
            field->setTextFormat(FormatConfig::table().get(VALUE_FORMAT), static_cast<int32_t>(charCount(name)),
                                 static_cast<int32_t>(charCount(detailLines.back())));
        }
        // Light formats: the board stands on a dark panel.
        const TextFormat* plain = FormatConfig::table().get("F117");
        const TextFormat* highlight = FormatConfig::table().get("F211");
        add("F634", equip->skillName);
        auto skill = makeRef<DescripControl>();
        skill->init(equip->skillDescrip, LEFT, y, 20, LEFT + 270, 20, plain, highlight);
        addChild(skill);
        details_.push_back(keep(skill));
        detailLines.push_back(equip->skillDescrip);
        // The description starts below however many lines the skill's text wrapped into.
        double skillBottom = y + 20;
        for (const Ref<GBitmapTextField>& glyph : skill->skillS_T) skillBottom = std::max(skillBottom, glyph->y() + 20);
        // The step is at least 44. From y 300, a last glyph at 340 puts the next text at 364,
        // while a single line at 300 leaves it at 344.
        y = std::max(y + 44, skillBottom + 4);
        const std::string descrip =
            charCount(equip->descrip) > 25 ? charSubstr(equip->descrip, 0, 25) + "……" : equip->descrip;
        auto text = makeRef<DescripControl>();
        text->init(descrip, LEFT, y, 20, LEFT + 260, 20, plain, highlight);
        addChild(text);
        details_.push_back(keep(text));
        detailLines.push_back(descrip);
        return;
    }
    // The plain kind; an item the tables lack has no detail lines.
    if (!shopData) return;
    add("F627", "物品属性");
    add("F35", Util::parseStr(shopData->descrip), 234);
}

void countryBuyTip::showState(int32_t flag) {
    // A state the server did not name shows like "nothing possible".
    const bool buying = flag == 1;
    const bool going = flag == 2;
    // Only buying removes these two lines; while going is offered they stand above the go button.
    refusal_->setVisible(!buying);
    unowned_->setVisible(!buying);
    goBtn_->setVisible(going);
    // The picture is a child of the board, so hiding the button does not hide it.
    if (goCoin_) goCoin_->setVisible(going);
    for (display::Node* n :
         {static_cast<display::Node*>(buyBtn_.get()), static_cast<display::Node*>(minus_.get()),
          static_cast<display::Node*>(plus_.get()), static_cast<display::Node*>(countPlate_.get()),
          static_cast<display::Node*>(countText_.get()), static_cast<display::Node*>(limit_.get())}) {
        n->setVisible(buying);
    }
}

void countryBuyTip::minus() {
    // One piece is the least that can be asked for.
    if (count <= 1) return;
    --count;
    if (countText_) countText_->setText(std::to_string(count));
}

void countryBuyTip::plus() {
    // Capped by the day's limit, not by what is left of it.
    if (count >= maxNum) return;
    ++count;
    if (countText_) countText_->setText(std::to_string(count));
}

void countryBuyTip::buy() {
    // Nothing is sent here: the code travels through the close to hideOverHandler, which sends the
    // request.
    hide(CODE_BUY);
}

void countryBuyTip::go() {
    hide(CODE_GO);
}

void countryBuyTip::showOverHandler() {
    kit::onTap(*close_, [this] { hide(); });
    kit::onTap(*minus_, [this] { minus(); });
    kit::onTap(*plus_, [this] { plus(); });
    kit::onTap(*buyBtn_, [this] { buy(); });
    kit::onTap(*goBtn_, [this] { go(); });
    initLoadOver();
    // Cleared while the board is up; onDispose sets it again, even when the board closes before it
    // was ever shown.
    HomeView::getInstance().isMoving = false;
}

void countryBuyTip::hideOverHandler(int code) {
    const int32_t city = shownCity_;
    // The count and the city lie outside the showing record, so resetting that record cannot
    // change what is sent.
    if (code == CODE_BUY) CountryFightHandler::getInstance().sendBuy(city, count);
    if (code == CODE_GO) CountryFightHandler::getInstance().sendGoto(city);
}

void countryBuyTip::onDispose() {
    HomeView::getInstance().isMoving = true;
    pictures_.dispose();
    plain_.dispose();
    // Assigning an empty record drops every widget reference at once and sets answered_ back to 0.
    // A widget added to CountryBuyShowing is covered without a line of its own here.
    static_cast<CountryBuyShowing&>(*this) = {};
    // The row belongs to the tables, so the pointer is only forgotten and nothing is freed.
    shopData = nullptr;
    removeChildren();
    BasePopBoard::onDispose();
}
