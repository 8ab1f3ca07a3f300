/*
 * Shows one exchange entry on a board and sends the purchase. curInfo must be set before the board
 * builds, and the current view decides whether it is the merit kind, which adds a count picker.
 * Opening loads the pictures, build lays everything out from curInfo, and showOverHandler connects
 * the taps. Buying goes to the arena handler with id and count, or to ExchangeView, and the board
 * then closes without waiting for a reply. As one instance serves every showing, onDispose puts
 * the count, its limit and the kind back to their starting values.
 */
#include "game/recruit/exchange_tips.h"

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/config/game_config.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/widgets/util.h"
#include "game/arena/arena_messages.h"
#include "game/arena/high_ladder_handler.h"
#include "game/arena/hight_ladder_exchange_ui_view.h"
#include "game/data/data_config.h"
#include "game/items/descrip_control.h"
#include "game/items/skill_info_tips.h"
#include "game/recruit/exchange_view.h"
#include "platform/utf8_text.h"

namespace {
constexpr const char* ATLAS = "ui/game/icons/buyTip";
constexpr const char* SMALL_ATLAS = "ui/game/icons/buyTip_p";
constexpr const char* CLOSE = "ui/game/icons/icon458_buytip.png";
constexpr const char* BUY = "ui/game/icons/icon630_buytip.png";
constexpr const char* BACKGROUND = "ui/game/icons/icon264_buytip.png";
constexpr const char* PRICE_ICON = "ui/game/icons/icon625_buytip.png";
constexpr const char* UNSHOWN[] = {"ui/game/icons/icon460_buytip.png", "ui/game/icons/icon631_buytip.png",
                                   "ui/game/icons/icon632_buytip.png", "ui/game/icons/icon623_buytip.png",
                                   "ui/game/icons/icon624_buytip.png"};
constexpr const char* ARROW = "ui/game/icons/icon2_buyTip.png";
constexpr const char* COUNT_BG = "ui/game/icons/icon3_buyTip.png";
constexpr double PAD = 24, LINE_H = 20;
// Counted in characters, not bytes, so Chinese text is not cut inside a character.
constexpr size_t DESCRIPTION_CUT = 25;
}  // namespace

// The fields not named keep their defaults; MaxNum stays -1, which means no daily limit.
ExchangeEntry ExchangeEntry::ofSerum(const SerumGoods& goods) {
    return {.imageID = goods.imageID, .name = goods.name, .code = goods.code, .price = goods.price};
}

ExchangeEntry ExchangeEntry::ofMerit(const MeritGoods& goods) {
    return {.imageID = goods.imageID,
            .name = goods.name,
            .code = goods.code,
            .price = std::nullopt,
            .exchangeID = goods.exchangeID,
            .consumeIntegrate = goods.consumeIntegrate,
            .MaxNum = goods.MaxNum,
            .CurNum = goods.CurNum};
}

ExchangeTips& ExchangeTips::getInstance() {
    static Ref<ExchangeTips> instance = makeRef<ExchangeTips>();
    return *instance;
}

std::string ExchangeTips::dailyLine(const ExchangeEntry& entry) {
    // An entry without a daily limit has no daily line.
    if (entry.MaxNum == -1) return "";
    // The first number is what is left, not what is used: MaxNum 10 and CurNum 3 give "7/10".
    return "每日可兑换" + std::to_string(entry.MaxNum - entry.CurNum) + "/" + std::to_string(entry.MaxNum) +
           kit::lanText("STR2002");
}

std::string ExchangeTips::priceText(const ExchangeEntry& entry) {
    // The test is whether a price is present, not its value, so a price of 0 still shows "0".
    // Without one, a consumeIntegrate of 50 shows "战功50".
    return entry.price ? std::to_string(*entry.price) : "战功" + std::to_string(entry.consumeIntegrate);
}

void ExchangeTips::toInit() {
    id = SHOP_ID;
    addMaskBG(3);
    // BUY stands for the whole group: when it is there, the pictures are not added a second time.
    // When it is missing, the group is cleared and filled anew.
    if (!pictures_.get(BUY)) {
        pictures_.clear();
        for (const char* url : {CLOSE, BUY, BACKGROUND, PRICE_ICON}) pictures_.add(url, ATLAS);
        for (const char* url : UNSHOWN) pictures_.add(url, ATLAS);
        pictures_.add(ARROW, SMALL_ATLAS);
        pictures_.add(COUNT_BG, SMALL_ATLAS);
    }
    pictures_.start([this] {
        // The board may be closed while its pictures load, so it is built only if still open.
        if (isOpen()) build();
    });
}

void ExchangeTips::build() {
    // The kind comes from the view the board was opened over, not from the entry, so curInfo must
    // be of the kind that view sells. tapBuy relies on this value later.
    meritKind = NavigateManager::getInstance().getCurrentView() == &HightLadderExchangeUIView::getInstance();
    Ref<GBitmap> bg = kit::pictureAt(*this, pictures_.get(BACKGROUND), 0, 0);
    bg->setWidth(BOARD_W);
    bg->setHeight(BOARD_H);
    Ref<GBitmap> close = kit::pictureAt(*this, pictures_.get(CLOSE), 0, 6);
    close->setX(BOARD_W - close->width() - 6);
    closeBtn_ = close;
    item_parts::icon(curInfo.imageID, PAD, PAD, *this);
    kit::textAt(*this, "F200", curInfo.name, 120, PAD + 10);
    Ref<GTextField> label = kit::textAt(*this, "F118", "价格:", 120, PAD + 50);
    Ref<GBitmap> priceIcon = kit::pictureAt(*this, pictures_.get(PRICE_ICON), label->x() + label->width(), PAD + 44);
    // The icon is hidden for merit, but a hidden icon still has a width, hence the separate start
    // for the price. With a label 40 wide at 120 and an icon 30 wide, a serum price starts at 194
    // and a merit price at 160.
    priceIcon->setVisible(!meritKind);
    const double priceX = curInfo.price ? priceIcon->x() + priceIcon->width() + 4 : label->x() + label->width();
    kit::textAt(*this, "F127", priceText(curInfo), priceX, PAD + 52);
    double y = 130;
    if (meritKind) {
        // The picker stops at what is left today: MaxNum 5 and CurNum 2 allow 3. Without a daily
        // limit maxNum keeps COUNT_MAX, 99.
        if (curInfo.MaxNum != -1) maxNum = curInfo.MaxNum - curInfo.CurNum;
        Ref<GBitmap> countBg = kit::pictureAt(*this, pictures_.get(COUNT_BG), 0, y);
        countBg->setX((BOARD_W - countBg->width()) / 2);
        Ref<GBitmap> minus = kit::pictureAt(*this, pictures_.get(ARROW), countBg->x() - 50, y);
        Ref<GBitmap> plus = kit::pictureAt(*this, pictures_.get(ARROW), 0, y);
        // Mirrored about its left edge, so that edge goes on its far side.
        Util::mirror(plus.get(), true);
        // With a background 120 wide at x 132 and an arrow 40 wide, x is 132 + 120 + 10 + 40 =
        // 302, and the mirrored arrow covers 262 to 302.
        plus->setX(countBg->x() + countBg->width() + 10 + minus->width());
        minus->setTouchable(true);
        plus->setTouchable(true);
        minusBtn_ = minus;
        plusBtn_ = plus;
        // The text "1" matches the value onDispose gives num; later changes go through tapCount.
        countText_ = kit::centredAt(*this, "F119", "1", BOARD_W / 2, y + 6);
        kit::textAt(*this, "F118", kit::lanText("STR2362") + ": " + std::to_string(curInfo.consumeIntegrate), PAD,
                    y + 50);
        const std::string daily = dailyLine(curInfo);
        if (!daily.empty()) kit::textAt(*this, "F118", daily, PAD + 170, y + 50);
        // Moves the details below the picker, from 130 to 220.
        y += 90;
    }
    const bool heroCard = DataConfig::getPrefixByCode(curInfo.code) == DataConfig::PET_CARD_PREFIX;
    addToLayer(3);
    if (heroCard) {
        // Left of centre, sliding into the right half beside the hero's skill board.
        setPosition(AppConfig::AppHALFW - BOARD_W / 2 - 40, AppConfig::AppHALFH - BOARD_H / 2);
        MoveBoard::show(true, R, static_cast<int>(HERO_SLIDE));
    } else {
        setPosition(AppConfig::AppHALFW - BOARD_W / 2, AppConfig::AppHALFH - BOARD_H / 2);
        MoveBoard::show(true, L, 0);
    }
    buildDetails(y);
    Ref<GSprite> buy = kit::labelButton(pictures_.get(BUY), "兑换", "F121");
    // Placed from the bottom edge, whatever the length of the details: a button 50 high sits at y
    // 450. Being added after them, it lies on top where they reach that far.
    buy->setPosition((BOARD_W - buy->width()) / 2, BOARD_H - buy->height() - 20);
    addChild(buy);
    buyBtn_ = buy;
    if (heroCard) DataConfig::getSkillInfoByCode(curInfo.code);
}

// The first matching kind wins: hero, gift, equipment, then the plain description. Without an item
// row the details stay empty, but the board still shows price and buttons. y is a running
// position, moved down after each block.
void ExchangeTips::buildDetails(double y) {
    FormatTable& formats = FormatConfig::table();
    TemplateData* row = DataConfig::getItemData(curInfo.code);
    if (!row) return;
    if (row->mainType == GameConfig::TYPE_PET) {
        const PetData* hero = asPetData(row);
        kit::centredAt(*this, "F204", "英雄属性", BOARD_W / 2, y);
        y += 34;
        const std::pair<std::string, int32_t> lines[] = {{kit::lanText("STR2009"), hero->strength},
                                                         {kit::lanText("STR2010"), hero->intelligencete},
                                                         {kit::lanText("STR2008"), hero->physique},
                                                         {"最大生命值 ", hero->hp}};
        for (size_t i = 0; i < 4; ++i) {
            const std::string text = lines[i].first + std::to_string(lines[i].second);
            Ref<GTextField> line = kit::textAt(*this, "F207", text, PAD, y);
            // The number's format starts after the label: 5 characters for the last line, 2 for
            // the others. "最大生命值 320" has 9 characters, so its range is 5 to 9. Labels of another
            // length need these numbers changed.
            const int32_t label = i == 3 ? 5 : 2;
            line->setTextFormat(formats.get("F127"), label, static_cast<int32_t>(charCount(text)));
            y += 26;
        }
        return;
    }
    if (DataConfig::getPrefixByCode(curInfo.code) == DataConfig::GIFT_PREFIX) {
        kit::centredAt(*this, "F204", "礼包内含", BOARD_W / 2, y);
        y += 34;
        const ItemData* gift = asItemData(row);
        // Without gift data the loop ends at once and the heading stands alone.
        for (size_t i = 0; gift && i < gift->LiBao.size(); ++i) {
            // Three icons a row: i = 4 is column 1 of row 1, at x 24 + 110 = 134 and 100 below the
            // first row.
            const double x = PAD + (i % 3) * 110, top = y + (i / 3) * 100;
            item_parts::icon(gift->LiBao[i].imageID, x, top, *this);
            kit::textAt(*this, "F117", "x" + std::to_string(gift->LiBao[i].counts), x + 60, top + 66);
        }
        return;
    }
    kit::centredAt(*this, "F204", "物品属性", BOARD_W / 2, y);
    y += 34;
    if (const EquipData* equip = asEquipData(row)) {
        for (const EquipAttribute& a : equip->equip) {
            const item_parts::AttributeLine line = item_parts::attributeLine(a.valueType, a.value);
            Ref<GTextField> field =
                kit::textAt(*this, "F118", line.name + line.rest, PAD, y, static_cast<int>(BOARD_W - 2 * PAD));
            // The range is in characters, so it starts right after the name whatever the byte
            // length of its text.
            field->setTextFormat(formats.get("F208"), static_cast<int32_t>(charCount(line.name)),
                                 static_cast<int32_t>(charCount(line.name + line.rest)));
            // A long attribute may wrap within the 336 wide field, so the next one starts below
            // its real height.
            y += field->height();
        }
        y += kit::textAt(*this, "F118", equip->skillName, PAD, y)->height();
        Ref<DescripControl> skill = CorePool::getInstance().getInstanceFromPool<DescripControl>();
        skill->init(equip->skillDescrip, PAD, y, LINE_H, 270, LINE_H, formats.get("F118"), formats.get("F208"));
        addChild(skill);
        // runs_ remembers the pooled controls so that onDispose can release them.
        runs_.push_back(skill);
        // Room for three lines is set aside, whatever length the skill text has.
        y += 3 * LINE_H;
        std::string descrip = equip->descrip;
        // 25 characters stay whole; 26 become the first 25 and "……".
        if (charCount(descrip) > DESCRIPTION_CUT) descrip = charSubstr(descrip, 0, DESCRIPTION_CUT) + "……";
        Ref<DescripControl> text = CorePool::getInstance().getInstanceFromPool<DescripControl>();
        text->init(descrip, PAD, y, LINE_H, 260, LINE_H, formats.get("F127"));
        addChild(text);
        runs_.push_back(text);
        return;
    }
    kit::textAt(*this, "F118", item_parts::parseStr(row->descrip), PAD, y, static_cast<int>(BOARD_W - 2 * PAD));
}

void ExchangeTips::showOverHandler() {
    kit::onTap(*closeBtn_, [this] { tapClose(); });
    kit::onTap(*buyBtn_, [this] { tapBuy(); });
    // The two arrows exist for the merit kind alone, so they are tested; the close and buy buttons
    // are made by every build.
    if (minusBtn_) kit::onTap(*minusBtn_, [this] { tapCount(false); });
    if (plusBtn_) kit::onTap(*plusBtn_, [this] { tapCount(true); });
    initLoadOver();
}

void ExchangeTips::tapCount(bool add) {
    // Keeps num between 1 and maxNum; a tap at either end leaves it as it is.
    if (add && num < maxNum) ++num;
    if (!add && num > 1) --num;
    if (countText_) {
        countText_->setText(std::to_string(num));
        // A new number can change the width, so the text is centred again: 20 wide gives x 192 -
        // 10 = 182.
        countText_->setX(BOARD_W / 2 - countText_->width() / 2);
    }
}

void ExchangeTips::tapBuy() {
    // The values are copied first because disposing resets num and meritKind.
    const bool merit = meritKind;
    const int32_t exchangeID = curInfo.exchangeID, count = num;
    if (merit) {
        HighLadderHandler::getInstance().sendExchange(exchangeID, count);
    } else {
        // No entry or count is passed here, so ExchangeView works from its own state.
        ExchangeView::getInstance().exchange();
    }
    // Must stay after the calls above, since it clears the board's state.
    dispose();
}

void ExchangeTips::tapClose() {
    dispose();
}

void ExchangeTips::onDispose() {
    SkillInfoTips& skills = SkillInfoTips::getInstance();
    // The skill tips are closed only if they were opened, as for a hero card.
    if (skills.initState != NO_INIT) skills.close();
    pictures_.dispose();
    // The text controls are released while still listed, before the board drops its children.
    Util::disposeVec(runs_);
    closeBtn_ = buyBtn_ = minusBtn_ = plusBtn_ = nullptr;
    countText_ = nullptr;
    removeChildren();
    LoadManager::getInstance().disposeByUrl(std::string(SMALL_ATLAS) + std::string(AppConfig::FILE_ATLAS_PNG_JPG));
    // A count left over from this showing would otherwise start the next one, whose text begins at
    // "1". curInfo is not reset and stays until the next entry replaces it.
    num = 1;
    maxNum = COUNT_MAX;
    meritKind = false;
    MoveBoard::onDispose();
}
