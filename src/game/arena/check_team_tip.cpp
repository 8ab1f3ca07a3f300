/*
 * Shows another player's line-up from the look-up stored in data, which must be set before the
 * board is initialised. Two picture loads share one counter, and the second answer builds the
 * board if it is still open. Building lays out the portraits and empty detail fields, then selects
 * the first hero through the same handler that later taps use. Selecting moves the frame and
 * refills the detail rows; closing releases the pictures and resets the per-showing record.
 */
#include "game/arena/check_team_tip.h"

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/config/game_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/util.h"
#include "game/friends/friend_handler.h"
#include "game/home/title_ui.h"

namespace {
const std::string ATLAS = "ui/game/icons/checkTeam_p.apj";
const std::string INVITE = "ui/game/icons/icon1_checkTeam.png";
const std::string SECOND = "ui/game/icons/icon2_checkTeam.png";
const std::string CLOSE = "ui/game/icons/icon458checkTeam.png";
const std::string FRAME = "ui/game/icons/icon456_checkTeam.png";
const std::string RAISED = "ui/game/icons/icon4_checkTeam.png";
const std::string STAR_BG = "ui/game/icons/icon3_checkTeam.png";
const std::string PLAIN = "ui/game/icons/icon5_checkTeam.png";
constexpr double PICTURES_X = 40, PICTURES_Y = 70, PICTURE_SIDE = 95, DETAIL_X = 60, DETAIL_Y = 200;
constexpr double STAR_PITCH = 39, FRAME_SCALE = 95.0 / 114;

// Loading and fetching both take the name from here, so the two stay the same; imageID 12 gives
// icon/12.png.
std::string heroPicture(int32_t imageID) {
    return "icon/" + std::to_string(imageID) + ".png";
}
}  // namespace

CheckTeamTip& CheckTeamTip::getInstance() {
    static Ref<CheckTeamTip> instance = makeRef<CheckTeamTip>();
    return *instance;
}

// An imageID of 0 marks an empty place. With imageIDs 0, 0, 31 the result is 2, an index into
// teams, not into the portraits shown.
int CheckTeamTip::firstHero(const TeamLookUp& team) {
    for (size_t i = 0; i < team.teams.size(); ++i) {
        if (team.teams[i].imageID != 0) return static_cast<int>(i);
    }
    return -1;
}

void CheckTeamTip::toInit() {
    addMaskBG(3);
    answered_ = 0;
    // Both loads call this, in whichever order they finish. The isOpen test keeps a late answer
    // from building a board that has been closed.
    auto done = [this] {
        if (++answered_ == 2 && isOpen()) build();
    };
    pictures_.load({INVITE, SECOND, CLOSE, FRAME, RAISED, STAR_BG, PLAIN}, ATLAS, done);
    // Empty places load nothing.
    std::vector<std::string> files;
    for (const TeamHero& h : data.value_or(TeamLookUp{}).teams) {
        if (h.imageID != 0) files.push_back(heroPicture(h.imageID));
    }
    heroes_.load(files, "", done);
}

void CheckTeamTip::build() {
    const TeamLookUp team = data.value_or(TeamLookUp{});
    closeBtn_ = kit::boardFrame(*this, PANEL_W, PANEL_H, "阵容", true, pictures_.get(CLOSE)).closeBtn;
    // x moves on only for a hero that is drawn, so empty places leave no gap. With places 0 and 2
    // filled, the portraits stand at 40 and 149, and pictureIndex_ holds 0 and 2.
    double x = PICTURES_X;
    for (size_t i = 0; i < team.teams.size(); ++i) {
        const TeamHero& h = team.teams[i];
        if (h.imageID == 0) continue;
        Ref<GBitmap> picture = heroes_.image(heroPicture(h.imageID), true);
        picture->setWidth(PICTURE_SIDE);
        picture->setHeight(PICTURE_SIDE);
        kit::place(*this, picture, x, PICTURES_Y);
        // These two vectors grow together: entry n of pictureIndex_ is the place in teams of
        // portrait n. clickPetHandler and the tap handlers rely on it.
        pictureNodes_.push_back(picture);
        pictureIndex_.push_back(static_cast<int>(i));
        x += PICTURE_PITCH;
    }
    starRow_ = makeRef<display::Container>();
    careerRow_ = makeRef<display::Container>();
    kit::place(*this, pictures_.image(STAR_BG), DETAIL_X, DETAIL_Y);
    kit::place(*this, starRow_, DETAIL_X + 8, DETAIL_Y + 4);
    kit::place(*this, careerRow_, DETAIL_X, DETAIL_Y + 50);
    name_ = kit::text("F4", "");
    level_ = kit::text("F129", "");
    power_ = kit::text("F129", "");
    kit::place(*this, name_, DETAIL_X + 50, DETAIL_Y + 54);
    double lx = kit::place(*this, kit::text("F4", kit::lanText("STR2024")), DETAIL_X + 250, DETAIL_Y + 54);
    kit::place(*this, level_, lx, DETAIL_Y + 54);
    lx = kit::place(*this, kit::text("F4", kit::lanText("STR2028")), DETAIL_X + 250, DETAIL_Y + 90);
    kit::place(*this, power_, lx, DETAIL_Y + 90);
    double px = kit::place(*this, kit::text("F4", "对方战力 "), DETAIL_X, DETAIL_Y + 136);
    kit::place(*this, kit::text("F129", std::to_string(team.teamsFightPower)), px, DETAIL_Y + 136);
    px = kit::place(*this, kit::text("F4", "我方战力 "), DETAIL_X + 250, DETAIL_Y + 136);
    kit::place(*this, kit::text("F129", std::to_string(team.selfPower)), px, DETAIL_Y + 136);
    inviteBtn_ = keep(CorePool::getInstance().getInstanceFromPool<GSimpleButton>());
    inviteBtn_->init2(pictures_.get(INVITE), "加为好友", FormatConfig::table().get("F121"));
    kit::place(*this, inviteBtn_, (PANEL_W - inviteBtn_->faceWidth()) / 2, PANEL_H - 64);
    // With no hero standing there is no selection to frame.
    const int first = firstHero(team);
    if (first >= 0) {
        frame_ = pictures_.image(FRAME);
        frame_->setScale(FRAME_SCALE);
        addChild(frame_);
        // The labels, rows and frame must exist by now, since the selection writes to them.
        clickPetHandler(first);
    }
    setPosition(AppConfig::AppHALFW - PANEL_W / 2, AppConfig::AppHALFH - PANEL_H / 2);
    addToLayer(3);
    show();
}

// Ignores places that are out of range or have no portrait. Selecting hero 2 while 0 is current
// leaves lastSelectIndex at 0 and curSelectIndex at 2, so the old index has to be saved first.
void CheckTeamTip::clickPetHandler(int index) {
    if (!data || index < 0 || index >= static_cast<int>(data->teams.size())) return;
    auto at = std::find(pictureIndex_.begin(), pictureIndex_.end(), index);
    if (at == pictureIndex_.end()) return;
    const Ref<GBitmap>& picture = pictureNodes_[static_cast<size_t>(at - pictureIndex_.begin())];
    if (frame_) frame_->setPosition(picture->x() - 5, picture->y() - 4);
    lastSelectIndex = curSelectIndex;
    curSelectIndex = index;
    showDetails(index);
}

// The caller checks data and the index beforehand; neither is tested here.
void CheckTeamTip::showDetails(int index) {
    const TeamHero& h = data->teams[static_cast<size_t>(index)];
    // The row is cleared at every selection, so a hero without stars shows none. The star pictures are the board's
    // own and stay: releasing them with the stars left every later hero's stars blank.
    Util::disposeVec(stars_);
    starRow_->removeChildren();
    if (h.starUP > 0) {
        Util::getLineStarGTexture(h.starUP, stars_, 0, 0, starRow_.get(), pictures_.get(RAISED), pictures_.get(PLAIN));
        // The stars are spaced at STAR_PITCH: three of them stand at 0, 39 and 78.
        for (size_t i = 0; i < stars_.size(); ++i) stars_[i]->setX(STAR_PITCH * static_cast<double>(i));
    }
    careerRow_->removeChildren();
    career_.clear();
    GameConfig::setCareerLogo(careerRow_, career_, 0, 0, h.career);
    name_->setText(h.name);
    level_->setText(std::to_string(h.level));
    power_->setText(std::to_string(h.fightPower));
}

void CheckTeamTip::invite() {
    if (!data) return;
    FriendHandler::getInstance().SendInvite(data->checkPlayerID, data->name);
}

void CheckTeamTip::showOverHandler() {
    initLoadOver();
    kit::onTap(*closeBtn_, [this] { hide(); });
    kit::onTap(*inviteBtn_, [this] { invite(); });
    for (size_t i = 0; i < pictureNodes_.size(); ++i) {
        // The place is captured by value, because the portrait's position i differs from it once
        // an empty place precedes the hero.
        const int index = pictureIndex_[i];
        kit::onTap(*pictureNodes_[i], [this, index] { clickPetHandler(index); });
    }
}

void CheckTeamTip::onDispose() {
    pictures_.dispose();
    heroes_.dispose();
    // The stars are disposed while the record still holds them; the assignment that follows drops
    // the remaining nodes and the index list at once. data is left in place.
    Util::disposeGBitmapVector(&stars_);
    static_cast<CheckTeamShowing&>(*this) = {};
    curSelectIndex = 0;
    lastSelectIndex = -1;
    removeChildren();
    BasePopBoard::onDispose();
}
