/*
 * Plays a story dialogue page by page and reports back when it closes. initData or the opener
 * supplies the record, toInit takes a copy and loads the pictures, and build lays out the board
 * and fills the first page. Each tap runs turnPage, which either refills the same fields through
 * setTalkPage or closes the board, and hideOverHandler then calls jumpBackCall. Portraits load
 * separately for each page, so their answers can come late and are matched by portraitUse_.
 */
#include "game/fight/screen/talk_ui.h"

#include <cmath>

#include "framework/config/game_config.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_file.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/g_texture.h"
#include "game/home/title_ui.h"

namespace {
constexpr double PANEL_LEFT = -418, PANEL_TOP = -83;
constexpr double NAME_PLATE_X = 70, NAME_PLATE_W = 198, NAME_TOP = 13;
constexpr double TEXT_X = 23, TEXT_Y = 77, TEXT_W = 730;
constexpr double ARROW_X = 772, ARROW_Y = 79;
constexpr double PORTRAIT_X = 167, PORTRAIT_Y = 40;
constexpr double BOB_STEP = 0.2, BOB_RANGE = 6;
}  // namespace

TalkUI& TalkUI::getInstance() {
    static Ref<TalkUI> instance = makeRef<TalkUI>();
    return *instance;
}

std::string TalkUI::portraitUrl(int32_t imageID) {
    // Loading and releasing both build the address here, so the two strings agree: image 12 is
    // "role/12.png".
    return "role/" + std::to_string(imageID) + ".png";
}

void TalkUI::initData(const TalkRecord& record) {
    // Tested before data is written, so a refused call leaves the record as it was; init tests
    // again for openers that call it directly.
    if (initState != NO_INIT) return;
    data = record;
    init();
}

void TalkUI::init() {
    // A dialogue without pages never opens: toInit reads the first entry and setTalkPage indexes
    // page 0 without a check.
    if (initState != NO_INIT || !data || data->talk.empty()) return;
    BasePopBoard::init();
}

void TalkUI::toInit() {
    pages_ = *data;
    pageIndex = 0;
    totalPage = static_cast<int>(pages_.talk.size());
    addMaskBG(3, true);
    group_ = keep(CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>());
    Handle<TalkUI> self(this);
    auto done = LoadFile::boundTo(self, [](TalkUI& board, const Ref<LoadFile>& result) {
        if (board.isOpen()) board.build(result);
        board.overLoadFile(result);
    });
    // build reads the panel as result 0 and the arrow as result 1, so this order must hold. The
    // first portrait comes last and is not read there; placePortrait asks for it in a group of its
    // own.
    group_->addOneLoadFile(PANEL_URL, done);
    group_->addOneLoadFile(ARROW_URL, done);
    group_->addOneLoadFile(portraitUrl(pages_.talk.front().imageID), done);
    group_->startLoad();
}

void TalkUI::build(const Ref<LoadFile>& result) {
    setPosition(480, ORIGIN_Y);
    holder_ = makeRef<display::Container>();
    holder_->setTouchable(false);
    // Added before the panel and the texts, so a portrait that arrives later still keeps this
    // earlier place among the children.
    addChild(holder_);
    panel_ = keep(kit::picture(result->result<GTexture>(0), true));
    kit::place(*this, panel_, PANEL_LEFT, PANEL_TOP);
    panel_->setWidth(PANEL_W);
    name_ = kit::textAt(*this, "F4", "", PANEL_LEFT + NAME_PLATE_X, PANEL_TOP + NAME_TOP);
    text_ = kit::textAt(*this, "F4", "", PANEL_LEFT + TEXT_X, PANEL_TOP + TEXT_Y, static_cast<int>(TEXT_W));
    arrow_ = keep(kit::picture(result->result<GTexture>(1), true));
    kit::place(*this, arrow_, PANEL_LEFT + ARROW_X, PANEL_TOP + ARROW_Y);
    setTalkPage();
    addToLayer(layer);
    show(true);
}

void TalkUI::setTalkPage() {
    const TalkEntry& line = pages_.talk[static_cast<size_t>(pageIndex)];
    text_->setText(line.desp);
    name_->setText(line.npcName);
    // Centred after the text is set, as the width depends on the name. The middle of the plate is
    // -418 + 70 + 99 = -249.
    kit::centreOn(*name_, PANEL_LEFT + NAME_PLATE_X + NAME_PLATE_W / 2);
    placePortrait(line.imageID);
}

void TalkUI::placePortrait(int32_t imageID) {
    // The old speaker goes at once, so a page shows no portrait until its own has loaded.
    if (portrait_) {
        portrait_->removeFromParent();
        portrait_->dispose();
        portrait_.reset();
    }
    // Each request takes a new number. If page two asked with 2 and page three with 3, an answer
    // carrying 2 no longer matches.
    const uint64_t use = ++portraitUse_;
    Handle<TalkUI> self(this);
    Ref<LoadFilesGroup> group = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
    group->addOneLoadFile(portraitUrl(imageID),
                          LoadFile::boundTo(self, [use, imageID, group](TalkUI& board, const Ref<LoadFile>& result) {
                              // An answer for a page that has been turned since is dropped.
                              if (board.isOpen() && use == board.portraitUse_ && board.holder_) {
                                  // A picture that failed to load leaves the page with its text
                                  // and no portrait.
                                  if (Ref<GTexture> t = result->result<GTexture>(0)) {
                                      const GameConfig::Offset& o = GameConfig::getOffsetByImgID(imageID);
                                      // The offset belongs to the image and is subtracted: with an
                                      // x offset of 10 the portrait stands at -418 + 167 - 10 =
                                      // -261.
                                      board.portrait_ = kit::pictureAt(*board.holder_, t, PANEL_LEFT + PORTRAIT_X - o.x,
                                                                       PANEL_TOP + PORTRAIT_Y - o.y);
                                  }
                              }
                              board.overLoadFile(result);
                              group->dispose();
                          }));
    group->startLoad();
}

void TalkUI::showOverHandler() {
    kit::onTap(*panel_, [this] { turnPage(); });
    kit::onTap(*arrow_, [this] { turnPage(); });
    initLoadOver();
}

void TalkUI::turnPage() {
    ++pageIndex;
    // With three pages the index runs 0, 1, 2, and the tap that makes it 3 closes the board
    // without touching the page list.
    if (pageIndex < totalPage) return setTalkPage();
    toEnd();
}

void TalkUI::toEnd() {
    hide(0);
}

void TalkUI::update() {
    BasePopBoard::update();
    // Updates can come before build has made the arrow.
    if (!arrow_) return;
    // The scale is held at 1 or more, so the bob never runs slower than 0.2 an update, about 31
    // updates for a full swing of 6 up and 6 down.
    arrowAngle_ += BOB_STEP * std::max(1.0, Scene::passTimeScale);
    arrow_->setY(PANEL_TOP + ARROW_Y + BOB_RANGE * std::sin(arrowAngle_));
}

void TalkUI::hideOverHandler(int code) {
    // The last page and a tap outside the board both close with 0, so skipping the rest of the
    // dialogue still calls the opener back.
    if (code != 0) return;
    // Called while the board still counts as open: a dialogue opened from the callback is ignored.
    std::function<void(int32_t)> back = jumpBackCall;
    // The local copy stays valid even if the callee assigns jumpBackCall while it runs.
    if (back) back(pages_.NPC_ID);
}

void TalkUI::onDispose() {
    if (panel_) panel_->removeTouchListeners();
    if (arrow_) arrow_->removeTouchListeners();
    removeChildren();
    // The portrait is made again with each page, so it is ended by hand.
    if (portrait_) portrait_->dispose();
    // Ended before their pictures are let go.
    buildScope.dispose();
    static_cast<TalkShowing&>(*this) = {};
    // The counter stands outside TalkShowing so that the reset above does not restart it;
    // otherwise a new showing would reuse old numbers.
    ++portraitUse_;
    jumpBackCall = nullptr;
    pageIndex = 0;
    totalPage = 1;
    layer = 3;
    // Runs after the board's references are dropped, and needs pages_ to know which portraits were
    // used.
    if (isRealseBoardRes) releasePictures();
    DataBoard<TalkRecord>::onDispose();
}

void TalkUI::releasePictures() {
    LoadManager& loader = LoadManager::getInstance();
    const std::string& own = TitleUI::getInstance().topID;
    for (const TalkEntry& line : pages_.talk) {
        const std::string url = portraitUrl(line.imageID);
        if (url != own) loader.disposeByUrl(url);
    }
    loader.disposeByUrl(PANEL_URL);
    loader.disposeByUrl(ARROW_URL);
}
