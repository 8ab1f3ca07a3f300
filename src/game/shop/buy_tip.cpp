/*
 * Builds and runs the purchase board for the goods in curInfo. A caller sets curInfo and Type,
 * then passes openWith a BuyDetail made by one of the from... functions; the pictures load, and
 * build lays out the head, the count selector and the detail block that objType picks. Touches on
 * plus and minus go through step, which keeps the count between 1 and maxNum, and a long press is
 * repeated from update. The buy button sends the request and closes the board. One shared instance
 * serves every opening, so onDispose must reset the count and the hold.
 */
#include "game/shop/buy_tip.h"

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/config/game_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/util.h"
#include "game/data/data_config.h"
#include "game/heroes/value_name_config.h"
#include "game/items/descrip_control.h"
#include "game/items/item_detail_boards.h"
#include "game/shop/web_shop_handler.h"
#include "game/shop/web_shop_ui_view.h"
#include "platform/utf8_text.h"

namespace {
const std::string BG = "ui/game/icons/bg_buy.png";
const std::string CLOSE = "ui/game/icons/close_buy.png";
const std::string BUY = "ui/game/icons/button_buy.png";
const std::string FIELD = "ui/game/icons/field_buy.png";
const std::string STEP = "ui/game/icons/step_buy.png";
const std::string PRICES[] = {"ui/game/icons/diamond_buy.png", "ui/game/icons/gold_buy.png",
                              "ui/game/icons/serum_buy.png",   "ui/game/icons/boss_buy.png",
                              "ui/game/icons/purify_buy.png",  "ui/game/icons/city_buy.png"};

constexpr double LEFT = 26, NAME_X = 118, HEAD_Y = 26, ICON_SCALE = 0.9;
constexpr double COUNT_LINE_Y = 124, SELECTOR_Y = 156, BUY_Y = 214, DETAIL_Y = 272, LINE_STEP = 26;
constexpr double WRAP = 234, GIFT_ACROSS = 85, GIFT_DOWN = 79, GIFT_SCALE = 0.8;
// These place the board itself when it shows a hero; the values above are measured inside the
// board.
constexpr double HERO_X = 209, HERO_Y = 90, HERO_SLIDE = 249;
// The description blocks break their lines once the pen passes these points from the board's left edge.
constexpr double SKILL_LINE = 20, SKILL_RIGHT = 270 - LEFT, DESCRIP_RIGHT = 260 - LEFT;

std::vector<GiftPackContent> contentsOf(const std::vector<GiftContent>& list) {
    std::vector<GiftPackContent> out;
    for (const GiftContent& c : list) {
        out.push_back({.imageID = c.imageID, .name = c.name, .quality = c.quality, .code = c.code, .counts = c.counts});
    }
    return out;
}
}  // namespace

// The row has to be of the kind objType names. When the cast yields null, the figures of that kind
// stay zero or empty and just the description is filled.
BuyDetail BuyDetail::fromRow(TemplateData& row, int objType) {
    BuyDetail d;
    d.descrip = row.descrip;
    if (objType == GameConfig::TYPE_PET) {
        if (PetData* hero = asPetData(&row)) {
            d.strength = hero->strength;
            d.intelligencete = hero->intelligencete;
            d.physique = hero->physique;
            d.hp = hero->hp;
        }
    } else if (objType == GameConfig::TYPE_GIFT) {
        if (ItemData* gift = asItemData(&row)) d.LiBao = contentsOf(gift->LiBao);
    } else if (objType == GameConfig::TYPE_ANTIQUE) {
        if (EquipData* equip = asEquipData(&row)) {
            d.equip = equip->equip;
            d.skillName = equip->skillName;
            d.skillDescrip = equip->skillDescrip;
        }
    }
    return d;
}

// Fills the four figures buildHero reads; the rest keeps its empty defaults, so the board must be
// opened with TYPE_PET.
BuyDetail BuyDetail::fromHero(const HeroDetail& hero) {
    BuyDetail d;
    d.strength = hero.strength;
    d.intelligencete = hero.intelligencete;
    d.physique = hero.physique;
    d.hp = hero.hp;
    return d;
}

BuyDetail BuyDetail::fromItem(const ItemRecord& item) {
    BuyDetail d;
    for (const ItemAttribute& a : item.equip) d.equip.push_back({.valueType = a.valueType, .value = a.value});
    d.skillName = item.skillName;
    d.skillDescrip = item.skillDescrip;
    d.descrip = item.descrip;
    return d;
}

BuyDetail BuyDetail::fromGift(const GiftContents& gift) {
    BuyDetail d;
    d.LiBao = gift.LiBao;
    return d;
}

BuyTip& BuyTip::getInstance() {
    static Ref<BuyTip> instance = makeRef<BuyTip>();
    return *instance;
}

// A type in range picks PRICES[type - 1], so the order of that table must follow the currency
// numbers: type 2 gives its second picture. A type out of range shows the diamond.
std::string BuyTip::priceImage(int32_t type) {
    return type >= WebShopUIView::TYPE_VCOIN && type <= WebShopUIView::TYPE_CITY_VCOIN ? PRICES[type - 1] : PRICES[0];
}

// Counts characters, not bytes, so a multi-byte character is never split. A text of 25 characters
// comes back whole; one of 26 keeps its first 25 and gains the dots.
std::string BuyTip::cutDescrip(const std::string& text) {
    return charCount(text) > DESCRIP_CHARS ? charSubstr(text, 0, DESCRIP_CHARS) + "……" : text;
}

// A total of 0 or less means there is no daily limit to show. With num 3 and total_num 10 the line
// reads 今日可购买3/10个.
std::string BuyTip::countLine() const {
    if (!curInfo || curInfo->total_num <= 0) return "购买数量";
    return "今日可购买" + std::to_string(curInfo->num) + "/" + std::to_string(curInfo->total_num) + "个";
}

// Detail and kind must be stored before init, because build chooses and fills the detail block
// from them. curInfo is not a parameter and has to be set beforehand; without it build closes the
// board again.
void BuyTip::openWith(BuyDetail detail, int kind) {
    if (initState != NO_INIT) return;
    data = std::move(detail);
    objType = kind;
    init();
}

void BuyTip::toInit() {
    id = SHOP_ID;
    addMaskBG(3);
    std::vector<std::string> files = {BG, CLOSE, BUY, FIELD, STEP};
    files.insert(files.end(), std::begin(PRICES), std::end(PRICES));
    // The board may be closed before the pictures arrive, and building it then would put a closed
    // board on the layer.
    pictures_.load(files, ATLAS, [this] {
        if (isOpen()) build();
    });
}

void BuyTip::build() {
    // No goods was chosen: nothing to show a price or a count for.
    if (!curInfo) return dispose();
    // A num of -1 stands for no limit and gives 999; any other value is the limit itself, so 3
    // left today stops the plus at 3.
    maxNum = curInfo->num == -1 ? MAX_NUM : curInfo->num;
    background_ = pictures_.image(BG, true);
    background_->setScale(SCALE);
    addChild(background_);
    closeBtn_ = pictures_.image(CLOSE, true);
    kit::place(*this, closeBtn_, background_->width() - closeBtn_->width() - 8, 8);
    buildHead();
    buildSelector();
    if (objType == GameConfig::TYPE_PET) {
        buildHero(DETAIL_Y);
    } else if (objType == GameConfig::TYPE_GIFT) {
        buildGift(DETAIL_Y);
    } else if (objType == GameConfig::TYPE_ANTIQUE) {
        buildEquipment(DETAIL_Y);
    } else {
        buildProp(DETAIL_Y);
    }
    addToLayer(3);
    // The hero card goes to a fixed spot and is shown with a slide distance of 249; the other
    // kinds are centred and given a distance of 0.
    if (objType == GameConfig::TYPE_PET) {
        setPosition(HERO_X, HERO_Y);
        show(true, R, static_cast<int>(HERO_SLIDE));
    } else {
        setPosition(AppConfig::AppHALFW - background_->width() / 2, AppConfig::AppHALFH - background_->height() / 2);
        show(true, L, 0);
    }
    DataConfig::getSkillInfoByCode(curInfo->code);
}

void BuyTip::buildHead() {
    Ref<GBitmap> icon = shop_parts::icon(curInfo->icon, 87 * ICON_SCALE);
    kit::place(*this, icon, LEFT, HEAD_Y);
    const char* nameFormat = objType == GameConfig::TYPE_ANTIQUE ? "F204" : "F119";
    kit::place(*this, kit::text(nameFormat, curInfo->name), NAME_X, HEAD_Y + 6);
    double x = kit::place(*this, kit::text("F119", "价格:"), NAME_X, HEAD_Y + 44, 6);
    x = kit::place(*this, pictures_.image(priceImage(curInfo->type)), x, HEAD_Y + 40, 6);
    kit::place(*this, kit::text("F119", std::to_string(curInfo->dis)), x, HEAD_Y + 44);
}

void BuyTip::buildSelector() {
    const double w = background_->width();
    Ref<GTextField> line = kit::text(curInfo->total_num > 0 ? "F129" : "F119", countLine());
    kit::place(*this, line, (w - line->textWidth()) / 2, COUNT_LINE_Y);
    Ref<GBitmap> field = pictures_.image(FIELD);
    kit::place(*this, field, (w - field->width()) / 2, SELECTOR_Y);
    countText_ = kit::text("F119", "1");
    minusBtn_ = keep(CorePool::getInstance().getInstanceFromPool<GSimpleButton>());
    minusBtn_->init2(pictures_.get(STEP));
    kit::place(*this, minusBtn_, field->x() - minusBtn_->faceWidth() - 14, SELECTOR_Y);
    plusBtn_ = keep(CorePool::getInstance().getInstanceFromPool<GSimpleButton>());
    plusBtn_->isReversex = 0;
    plusBtn_->init2(pictures_.get(STEP));
    kit::place(*this, plusBtn_, field->x() + field->width() + 14, SELECTOR_Y);
    addChild(countText_);
    // Has to wait until both step buttons are placed, since the number is centred between their
    // edges.
    showCount();
    // At 1 the minus is grey; with a maximum of 1 so is the plus.
    minusBtn_->setGray();
    if (maxNum <= 1) plusBtn_->setGray();
    buyBtn_ = keep(CorePool::getInstance().getInstanceFromPool<GSimpleButton>());
    buyBtn_->init2(pictures_.get(BUY), kit::lanText("STR10"), FormatConfig::table().get("F121"));
    kit::place(*this, buyBtn_, (w - buyBtn_->faceWidth()) / 2, BUY_Y);
}

// Returns the y below the last line, as the other detail builders do. From y = 272 the rows start
// at 302 and, with four rows of 26, it returns 406.
double BuyTip::buildHero(double y) {
    kit::place(*this, kit::text("F204", "英雄属性"), LEFT, y);
    y += LINE_STEP + 4;
    const std::pair<std::string, int32_t> lines[] = {{kit::lanText("STR2009"), data.strength},
                                                     {kit::lanText("STR2010"), data.intelligencete},
                                                     {kit::lanText("STR2008"), data.physique},
                                                     {"最大生命值 ", data.hp}};
    for (const auto& [label, value] : lines) {
        const double x = kit::place(*this, kit::text("F207", label), LEFT, y);
        kit::place(*this, kit::text("F127", std::to_string(value)), x, y);
        y += LINE_STEP;
    }
    return y;
}

// Three icons to a row. The fifth content (i = 4) lands in column 1 of row 1: x = 26 + 85 = 111,
// one step of 79 below the first row. An empty pack shows the heading alone.
double BuyTip::buildGift(double y) {
    kit::place(*this, kit::text("F204", "礼包内含"), LEFT, y);
    y += LINE_STEP + 4;
    for (size_t i = 0; i < data.LiBao.size(); ++i) {
        const GiftPackContent& c = data.LiBao[i];
        const double x = LEFT + GIFT_ACROSS * static_cast<double>(i % 3);
        const double top = y + GIFT_DOWN * static_cast<double>(i / 3);
        Ref<GBitmap> icon = shop_parts::icon(c.imageID, 87 * GIFT_SCALE);
        kit::place(*this, icon, x, top);
        Ref<GTextField> counts = kit::text("F141", "x" + std::to_string(c.counts));
        kit::place(*this, counts, x + icon->width() - counts->textWidth(), top + icon->height() - 18);
    }
    // Adding 2 before dividing rounds the rows up: 4 contents take 2 rows, or 158.
    return y + GIFT_DOWN * static_cast<double>((data.LiBao.size() + 2) / 3);
}

double BuyTip::buildEquipment(double y) {
    kit::place(*this, kit::text("F204", "物品属性"), LEFT, y);
    y += LINE_STEP + 4;
    for (const EquipAttribute& a : data.equip) {
        const ValueNameConfig::Line line = ValueNameConfig::attributeLine(a.valueType, a.value);
        Ref<GTextField> text = kit::text("F207", line.text(), static_cast<int>(WRAP));
        // Recolours the value and leaves the name in F207. The range is in characters: a name of 3
        // followed by a value of 2 gives 3 to 5, where byte lengths would miss the mark for
        // Chinese names.
        text->setTextFormat(FormatConfig::table().get("F208"), static_cast<int32_t>(charCount(line.name)),
                            static_cast<int32_t>(charCount(line.text())));
        kit::place(*this, text, LEFT, y);
        // A long attribute wraps at WRAP, so the next line starts from the measured height instead
        // of a fixed step.
        y += text->textHeight() + 4;
    }
    kit::place(*this, kit::text("F204", data.skillName), LEFT, y);
    y += LINE_STEP;
    FormatTable& formats = FormatConfig::table();
    Ref<DescripControl> skill = keep(CorePool::getInstance().getInstanceFromPool<DescripControl>());
    skill->init(data.skillDescrip, 0, 0, SKILL_LINE, SKILL_RIGHT, SKILL_LINE, formats.get("F118"), formats.get("F208"));
    kit::place(*this, skill, LEFT, y);
    y += skill->height() + 6;
    Ref<DescripControl> descrip = keep(CorePool::getInstance().getInstanceFromPool<DescripControl>());
    descrip->init(cutDescrip(data.descrip), 0, 0, SKILL_LINE, DESCRIP_RIGHT, SKILL_LINE, formats.get("F127"),
                  formats.get("F127"));
    kit::place(*this, descrip, LEFT, y);
    blocks_ = {skill, descrip};
    return y + descrip->height();
}

double BuyTip::buildProp(double y) {
    kit::place(*this, kit::text("F204", "物品属性"), LEFT, y);
    y += LINE_STEP + 4;
    // Unlike an equipment description, this one is not cut to 25 characters; it wraps and grows
    // downwards.
    Ref<GTextField> text = kit::text("F118", Util::parseStr(data.descrip), static_cast<int>(WRAP));
    kit::place(*this, text, LEFT, y);
    return y + text->textHeight();
}

void BuyTip::showOverHandler() {
    initLoadOver();
    kit::onTap(*closeBtn_, [this] { hide(); });
    kit::onTap(*buyBtn_, [this] { buy(); });
    // Acts when the finger goes down, not on a finished tap, because a hold has to be timed from
    // that moment. A short touch thus moves the count by one, and lifting the finger ends any
    // hold.
    auto hold = [this](GSimpleButton& button, std::function<void()> press) {
        button.addTouchListener([this, press = std::move(press)](display::TouchEvent& touch) {
            if (touch.phase == display::TouchPhase::Began) press();
            if (touch.phase == display::TouchPhase::Ended) release();
        });
    };
    hold(*plusBtn_, [this] { pressPlus(); });
    hold(*minusBtn_, [this] { pressMinus(); });
}

void BuyTip::pressPlus() {
    holdDirection_ = 1;
    step(1);
}

void BuyTip::pressMinus() {
    holdDirection_ = -1;
    step(-1);
}

// Only the sign of by matters; the count moves by one. Calls at either end return before touching
// anything, which keeps 1 <= count_ <= maxNum while a hold goes on calling.
void BuyTip::step(int by) {
    if (by > 0) {
        if (count_ >= maxNum) return;
        if (count_ == 1) minusBtn_->backToColor();
        ++count_;
        showCount();
        // At the limit the pending hold timer is dropped as well. A hold already running keeps
        // holding_ set until release, but its further steps end at the check above.
        if (count_ >= maxNum) {
            plusBtn_->setGray();
            cancelTimer();
            return;
        }
        plusBtn_->backToColor();
    } else {
        if (count_ <= 1) return;
        if (count_ == maxNum) plusBtn_->backToColor();
        --count_;
        showCount();
        if (count_ <= 1) {
            minusBtn_->setGray();
            cancelTimer();
            return;
        }
        minusBtn_->backToColor();
    }
    // A press that lasts becomes a hold: every frame then moves the count.
    if (!holding_) {
        // Starting afresh makes the 500 ms run from the latest press. Steps made by a running hold
        // skip this block and set no new timer.
        cancelTimer();
        holdTimer_ = platform::timers::after(HOLD_MS, guarded(Handle<BuyTip>(this), [](BuyTip& board) {
                                                 // The timer has fired, so its id is forgotten before
                                                 // cancelTimer could try to cancel it.
                                                 board.holdTimer_ = 0;
                                                 board.holding_ = true;
                                             }));
    }
}

// Both parts are needed: a finger lifted before 500 ms leaves a timer that would otherwise start a
// hold with nothing pressed.
void BuyTip::release() {
    holding_ = false;
    cancelTimer();
}

void BuyTip::cancelTimer() {
    if (holdTimer_) platform::timers::cancel(holdTimer_);
    holdTimer_ = 0;
}

// Runs after each change because the width of the number changes. With the minus ending at 100 and
// the plus starting at 200 the middle is 150, so a text 30 wide starts at 135.
void BuyTip::showCount() {
    if (!countText_) return;
    countText_->setText(std::to_string(count_));
    if (minusBtn_) {
        const double fieldMid = (minusBtn_->x() + minusBtn_->faceWidth() + plusBtn_->x()) / 2;
        countText_->setPosition(fieldMid - countText_->textWidth() / 2, SELECTOR_Y + 8);
    }
}

void BuyTip::update() {
    MoveBoard::update();
    // One step per frame, in the direction of the last press.
    if (holding_ && isOpen()) step(holdDirection_);
}

// The chosen count goes out only when Type is 0; a gift-pack purchase sends just the id. The board
// closes at once, without waiting for an answer.
void BuyTip::buy() {
    if (!curInfo) return;
    if (Type == 0) {
        WebShopHandler::getInstance().sendBuy(curInfo->id, count_);
    } else {
        WebShopHandler::getInstance().sendBuyLiBao(curInfo->id);
    }
    dispose();
}

// Readies the shared instance for its next opening. curInfo and Type are left as they are, so the
// next caller must set them or the old goods and purchase kind apply again.
void BuyTip::onDispose() {
    ItemDetailBoards::getInstance().closeSkillInfo();
    // Ends the hold before the buttons are dropped, since step uses them without a null check.
    release();
    pictures_.dispose();
    buyBtn_ = minusBtn_ = plusBtn_ = nullptr;
    blocks_.clear();
    background_ = closeBtn_ = nullptr;
    countText_ = nullptr;
    removeChildren();
    count_ = 1;
    maxNum = MAX_NUM;
    holdDirection_ = 0;
    MoveBoard::onDispose();
}
