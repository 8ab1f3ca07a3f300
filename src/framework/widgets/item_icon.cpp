/*
 * Fills a sprite with an icon picture, a count badge and status marks, and disposes them on
 * release. init() creates what is absent and may run again on a live icon: a picture or mark
 * already there is kept, and a positive count rewrites the text.
 */
#include "framework/widgets/item_icon.h"

#include <algorithm>

#include "framework/config/app_config.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/util.h"

void ItemIcon::init(int32_t iconId, double x, double y, int32_t count, bool inTeam, bool equipped, bool partner) {
    resIndex = iconId;
    counts = count;
    isT = inTeam;
    isEqu = equipped;
    isPartner = partner;
    setPosition(x, y);
    if (iconId != -1 && !image) {
        image = GBitmap::getGBitmap(getIconGTexture ? getIconGTexture(iconId) : nullptr);
        image->setTouchable(true);
        // Copied only when the picture is made, so isGray has to be set before init().
        image->isGray = isGray;
        addChild(image);
    }
    if (count > 0) {
        if (!countImgBG) {
            countImgBG = GBitmap::getGBitmap(Util::getItemCountBG());
            countImgBG->isGray = isGray;
            countImgBG->setPosition(BADGE_X, BADGE_Y);
            addChild(countImgBG);
        }
        if (!countText) {
            countText = Util::getGTextField(0, BADGE_Y, 40, 20, AppConfig::getAppLanFormat().get("F3"), this);
        }
        countText->setText(std::to_string(count));
        // Measured after the text is set: a count 30 wide stands at 94 - 15 = 79.
        countText->setX(BADGE_CENTRE_X - countText->textWidth() / 2);
        // The badge is a strip lower than the count's line: it grows downwards to stand behind all of it.
        countImgBG->setHeight(std::max(countImgBG->height(), countText->textHeight()));
    }
    Frames& lib = Frames::getInstance();
    // init() only adds marks; a false flag leaves a mark from an earlier call in place, and the
    // label setters take it off.
    if (inTeam) setMark(isInTeam, true, lib.getInTeamImg(), LOW_MARK_Y);
    if (equipped) setMark(isInEqu, true, lib.getInEquImg(), LOW_MARK_Y);
    if (partner) setMark(isInP, true, lib.getInLieutenantImg(), TOP_MARK_Y);
}

void ItemIcon::setMark(Ref<GBitmap>& mark, bool on, const Ref<GTexture>& texture, int y) {
    if (!on) {
        if (mark) mark->dispose();
        mark = nullptr;
        return;
    }
    // Switching on twice must not add a second picture.
    if (mark) return;
    mark = GBitmap::getGBitmap(texture);
    mark->setPosition(MARK_X, y);
    addChild(mark);
}

void ItemIcon::setEquLable(bool on) {
    isEqu = on;
    setMark(isInEqu, on, Frames::getInstance().getInEquImg(), LOW_MARK_Y);
}

void ItemIcon::setInTeamLable(bool on) {
    isT = on;
    setMark(isInTeam, on, Frames::getInstance().getInTeamImg(), LOW_MARK_Y);
}

void ItemIcon::setPartnerLable(bool on) {
    isPartner = on;
    setMark(isInP, on, Frames::getInstance().getInLieutenantImg(), TOP_MARK_Y);
}

void ItemIcon::onDispose() {
    // Pointers to the members, so that the loop can clear them as well as dispose the pictures.
    for (Ref<GBitmap>* picture : {&image, &isInTeam, &isInEqu, &isInP, &countImgBG}) {
        if (*picture) (*picture)->dispose();
        *picture = nullptr;
    }
    if (countText) countText->dispose();
    countText = nullptr;
    counts = 0;
    resIndex = -1;
    isT = isEqu = isPartner = false;
    isGray = false;
    isCache = true;
    GSprite::onDispose();
}
