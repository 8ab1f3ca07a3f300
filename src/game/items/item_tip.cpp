/*
 * Makes records from table rows and shows one in a centred board whose layout depends on its kind:
 * antiques get attribute lines, a skill and sometimes a score, other items their description
 * pieces. toInit asks for the close picture, and the callback runs build, which places content
 * downwards along a running y and fits the frame last. showOverHandler uses the close button that
 * build stored, so build has to come first.
 */
#include "game/items/item_tip.h"

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/config/game_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/util.h"
#include "game/data/data_config.h"
#include "game/items/descrip_control.h"
#include "game/items/pack_handler.h"
#include "platform/utf8_text.h"

namespace {
constexpr double ICON_X = 20, ICON_Y = 20, NAME_X = 120, NAME_Y = 40, HEADING_Y = 120, AREA_X = 30, AREA_Y = 160;
constexpr double TEXT_W = 260, SKILL_START_X = 35, SKILL_LIMIT = 260, LINE_H = 20, GAP_AFTER_FIRST = 5;
constexpr double DIGIT_CELL = 13;
}  // namespace

ItemRecord itemRecordOf(const TemplateData& row) {
    ItemRecord record;
    PackHandler::getItemData(record, {.gameID = 0, .code = row.code, .counts = 0});
    // getItemData returns before it sets mainType when the item lookup finds no row for the code,
    // so a mainType still at 0 sends the record to the passed row's own fields.
    if (record.mainType == 0) {
        // A hero row (a hero card's hero) is read as what the tables call it.
        record.mainType = row.mainType;
        record.name = row.name;
        record.quality = row.quality;
        record.imageID = row.imageID;
        record.descrip = row.descrip;
    }
    return record;
}

ItemTip& ItemTip::getInstance() {
    static Ref<ItemTip> instance = makeRef<ItemTip>();
    return *instance;
}

bool ItemTip::showsScore(const ItemRecord& record) {
    return record.stuffType != DataConfig::BADGE_STUFF_TYPE &&
           DataConfig::getPrefixByCode(record.code) != DataConfig::CRYSTAL_PREFIX;
}

std::vector<item_parts::AttributeLine> ItemTip::attributeLines(const ItemRecord& record) {
    std::vector<item_parts::AttributeLine> lines;
    for (const ItemAttribute& a : record.equip) lines.push_back(item_parts::attributeLine(a.valueType, a.value));
    return lines;
}

void ItemTip::toInit() {
    addMaskBG(3);
    pictures_.clear();
    pictures_.add(kit::CLOSE_URL);
    pictures_.start([this] {
        if (isOpen()) build();
    });
}

void ItemTip::build() {
    const ItemRecord record = data.value_or(ItemRecord{});
    item_parts::icon(record.imageID, ICON_X, ICON_Y, *this);
    kit::textAt(*this, "F200", record.name, NAME_X, NAME_Y);
    kit::centredAt(*this, "F204", "物品属性", BOARD_W / 2, HEADING_Y);
    double y = AREA_Y;
    if (record.mainType == GameConfig::TYPE_ANTIQUE) {
        for (const item_parts::AttributeLine& line : attributeLines(record)) {
            Ref<GTextField> field = kit::textAt(*this, "F118", line.name + line.rest, AREA_X, y, TEXT_W);
            // The second format covers only the amount. The range is counted in characters, not
            // bytes: a two-character Chinese name takes six bytes in UTF-8, yet the range must
            // start at 2.
            field->setTextFormat(FormatConfig::table().get("F120"), static_cast<int32_t>(charCount(line.name)),
                                 static_cast<int32_t>(charCount(line.name + line.rest)));
            y += field->height();
        }
        Ref<GTextField> skill = kit::textAt(*this, "F118", record.skillName, AREA_X, y, TEXT_W);
        // The skill text starts at least LINE_H below the name, even when the name's field is
        // lower than that.
        y += std::max(skill->height(), LINE_H);
        skillText_ = CorePool::getInstance().getInstanceFromPool<DescripControl>();
        skillText_->init(record.skillDescrip, SKILL_START_X, y, LINE_H, SKILL_LIMIT, LINE_H,
                         FormatConfig::table().get("F118"), FormatConfig::table().get("F208"));
        addChild(skillText_);
        if (showsScore(record)) {
            kit::pictureAt(*this, Frames::getInstance().getIconScore(), ICON_X, ICON_Y);
            auto digits = CorePool::getInstance().getInstanceFromPool<GSprite>();
            std::vector<Ref<GBitmap>> cells;
            Util::getImgNumbers(Frames::getInstance().getIconLVNum(), DIGIT_CELL, std::to_string(record.grade), digits,
                                cells);
            digits->setPosition(ICON_X + 42, ICON_Y + 2);
            addChild(digits);
        }
    } else {
        const std::vector<std::string> pieces = item_parts::splitDollar(record.descrip);
        // With three pieces of height 20, the first is at 160, the second at 160 + 2 * 20 + 5 =
        // 205 and the third at 225.
        for (size_t i = 0; i < pieces.size(); ++i) {
            Ref<GTextField> field = kit::textAt(*this, "F118", pieces[i], AREA_X, y, TEXT_W);
            // A blank line after the first piece.
            y += i == 0 ? 2 * field->height() + GAP_AFTER_FIRST : field->height();
        }
    }
    // The page is as high as what it shows: a piece with two lines has no empty half below them.
    const kit::Frame frame = kit::fittedFrame(*this, BOARD_W, MIN_H, "", true, pictures_.get(kit::CLOSE_URL));
    closeBtn_ = frame.closeBtn;
    // The board's height is known only after the frame is fitted, so the vertical centring has to
    // follow it; the cast keeps y on a whole pixel.
    setPosition(AppConfig::AppHALFW - BOARD_W / 2, static_cast<int>(AppConfig::AppHALFH - frame.page->height() / 2));
    addToLayer(3);
    show();
}

void ItemTip::showOverHandler() {
    kit::onTap(*closeBtn_, [this] { hide(); });
    initLoadOver();
}

void ItemTip::onDispose() {
    pictures_.dispose();
    // Only the antique branch of build sets skillText_, so it is empty here after any other item.
    Util::disposeObject(skillText_);
    skillText_ = nullptr;
    closeBtn_ = nullptr;
    removeChildren();
    DataBoard<ItemRecord>::onDispose();
}
