// Sprites (touch switches, badge, disposal), points, and the shared UI library.
#include <gtest/gtest.h>

#include <algorithm>

#include "display/stage.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_file.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_point.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/g_text_field.h"
#include "platform/numbers.h"

namespace {

Ref<GTexture> textureOf(int w, int h) {
    return GTexture::fromGTextrueByBitmapData(platform::Bitmap(w, h, platform::rgba(255, 255, 255)));
}

// The position is in the parent's coordinates. The parent holds the image as well, so a caller may
// ignore the returned reference.
Ref<GBitmap> child(GSprite& parent, int w, int h, double x = 0, double y = 0) {
    Ref<GBitmap> image = makeRef<GBitmap>(textureOf(w, h));
    image->setPosition(x, y);
    parent.addChild(image);
    return image;
}

struct Sprites : ::testing::Test {
    void TearDown() override {
        // Frames is one instance shared by all tests. Without this reset a red dot installed by
        // one test would still be there for the badge test that needs it missing.
        Frames::getInstance().slots = {};
        releaseFrameKeeps();
    }
};

TEST_F(Sprites, TouchSwitchesDecideWhoIsTouched) {
    display::Stage stage(nullptr, 960, 640);
    Ref<GSprite> sprite = makeRef<GSprite>();
    stage.addChild(sprite);
    Ref<GBitmap> inner = child(*sprite, 100, 100);
    inner->setTouchable(true);

    EXPECT_EQ(stage.hitAt({50, 50}), inner.get());
    sprite->setMouseChildren(false);
    EXPECT_EQ(stage.hitAt({50, 50}), sprite.get()) << "the sprite is one touch target";
    // mouseChildren is still false here, so neither the image nor the sprite can answer and the
    // hit falls through to nothing.
    sprite->setMouseEnabled(false);
    EXPECT_EQ(stage.hitAt({50, 50}), nullptr);
    // setMouseEnable differs by one letter from setMouseEnabled: it sets both switches at once, so
    // the image is hit again without a separate setMouseChildren(true).
    sprite->setMouseEnable(true);
    EXPECT_TRUE(sprite->mouseEnabled());
    EXPECT_TRUE(sprite->mouseChildren());
    EXPECT_EQ(stage.hitAt({50, 50}), inner.get());
}

TEST_F(Sprites, IsContainMeCenterCountsHiddenAndUntouchableDescendants) {
    Ref<GSprite> board = makeRef<GSprite>();
    Ref<GSprite> inner = makeRef<GSprite>();
    inner->setPosition(100, 100);
    board->addChild(inner);
    // On the board the image covers 110 to 160 on both axes: 100 from the inner sprite plus its
    // own 10, and 50 in size.
    Ref<GBitmap> hidden = child(*inner, 50, 50, 10, 10);
    hidden->setVisible(false);
    inner->setMouseEnabled(false);
    EXPECT_TRUE(board->isContainMeCenter({120, 120}));
    // This point lies past the inner sprite's origin but before its image, so an empty part of a
    // container does not count as content.
    EXPECT_FALSE(board->isContainMeCenter({105, 105}));
    EXPECT_FALSE(board->isContainMeCenter({400, 400}));
}

TEST_F(Sprites, RotationIsInDegrees) {
    Ref<GSprite> s = makeRef<GSprite>();
    s->setRotation(90);
    EXPECT_NEAR(s->getRotation(), 90, 1e-9);
    // Reading, adding and writing back must stay in one unit, or a turn made in small steps would
    // drift away from the expected 92.
    s->setRotation(s->getRotation() + 2);
    EXPECT_NEAR(s->getRotation(), 92, 1e-9);
}

TEST_F(Sprites, TheFirstBadgeKeepsItsTextureAndScaleAndLaterCallsOnlyMoveIt) {
    Ref<GTexture> dot = textureOf(16, 16);
    Frames::getInstance().slots.redBall = [dot] { return dot; };
    Ref<GSprite> button = makeRef<GSprite>();
    child(*button, 100, 40);
    // The arguments are the text, the position, an optional texture and a scale. With nullptr the
    // texture comes from the redBall slot set above.
    button->setTipNumber("", 80, -4, nullptr, 0.5);
    ASSERT_TRUE(button->tipImage());
    EXPECT_EQ(button->tipImage()->getGTextrue(), dot);
    EXPECT_DOUBLE_EQ(button->tipImage()->scaleX(), 0.5);
    EXPECT_EQ(button->tipText(), nullptr) << "an empty text makes no field";

    Ref<GTexture> other = textureOf(30, 30);
    // Another texture and a scale of 2 are passed on purpose: both must be ignored, and only the
    // position may change.
    button->setTipNumber("", 60, 2, other, 2);
    EXPECT_EQ(button->tipImage()->getGTextrue(), dot);
    EXPECT_DOUBLE_EQ(button->tipImage()->scaleX(), 0.5);
    EXPECT_EQ(button->tipImage()->x(), 60);
    EXPECT_EQ(button->tipImage()->y(), 2);

    // Children added later cover it until the sprite puts it back on top.
    child(*button, 20, 20);
    // The last child is drawn on top, so the badge is visible in full only when it holds the last
    // index.
    EXPECT_NE(button->childAt(button->numChildren() - 1), button->tipImage().get());
    button->checkTipNumberIndex();
    EXPECT_EQ(button->childAt(button->numChildren() - 1), button->tipImage().get());
}

TEST_F(Sprites, ABadgeBeforeTheRedDotExistsShowsThePlaceholderAndATextComesLater) {
    Ref<GSprite> tab = makeRef<GSprite>();
    // No slot is set in this test, so the badge has to appear without a red dot texture.
    tab->setTipNumber("", 10, 5);
    ASSERT_TRUE(tab->tipImage());
    EXPECT_TRUE(tab->tipImage()->showsPlaceholder());

    tab->setTipNumber("3", 10, 5);
    ASSERT_TRUE(tab->tipText());
    EXPECT_EQ(tab->tipText()->text(), "3");
    EXPECT_EQ(tab->childAt(tab->numChildren() - 1), tab->tipText().get()) << "the number lies above the dot";
    const double width = tab->tipText()->textWidth();
    // The number is centred 17 to the right of the badge's x and brought to a whole pixel: with a
    // text 10 wide, 10 + 17 - 5 = 22.
    EXPECT_EQ(tab->tipText()->x(), toInt32(10 + 17 - width / 2));
    EXPECT_EQ(tab->tipText()->y(), 5);
    EXPECT_TRUE(tab->tipImage()->showsPlaceholder()) << "the placeholder stays until the badge is removed";

    // A reference is kept because the sprite drops its own on removal, and the state of the image
    // is still to be checked.
    Ref<GBitmap> image = tab->tipImage();
    tab->removeTipNumber();
    EXPECT_FALSE(tab->tipShown());
    EXPECT_EQ(tab->tipImage(), nullptr);
    // active reads the other way round from what one might expect: it is false on an object in use
    // and true once that object has been disposed.
    EXPECT_TRUE(image->active);
    EXPECT_EQ(tab->numChildren(), 0);

    Ref<GSprite> plain = makeRef<GSprite>();
    child(*plain, 4, 4);
    // Removing a badge that was never set must leave the ordinary children alone.
    plain->removeTipNumber();
    EXPECT_EQ(plain->numChildren(), 1);
}

TEST_F(Sprites, DisposeLeavesChildrenIntactAndParentlessAndResetsEverything) {
    Ref<GSprite> parent = makeRef<GSprite>();
    // Taken from the pool, since a sprite that returns there must carry nothing over to its next
    // user.
    Ref<GSprite> sprite = CorePool::getInstance().getInstanceFromPool<GSprite>();
    EXPECT_FALSE(sprite->active);
    parent->addChild(sprite);
    Ref<GBitmap> a = child(*sprite, 10, 10);
    Ref<GBitmap> b = child(*sprite, 10, 10);
    sprite->setTipNumber("", 0, 0);
    // Held here so that the badge can still be examined after the sprite has let go of it.
    Ref<GBitmap> badge = sprite->tipImage();
    // From here to the listener each property is moved off its default, so that a reset forgotten
    // in dispose shows up in the checks below.
    sprite->id = 7;
    sprite->offsetx = 3;
    sprite->setPosition(4, 5);
    sprite->setAlpha(0.5);
    sprite->setRotation(30);
    sprite->setMouseEnable(false);
    sprite->setClipRect(display::Rect{0, 0, 5, 5});
    sprite->flatten();
    bool heard = false;
    sprite->addTouchListener([&heard](display::TouchEvent&) { heard = true; });

    sprite->dispose();
    EXPECT_TRUE(sprite->active);
    EXPECT_EQ(sprite->parent(), nullptr);
    EXPECT_EQ(sprite->numChildren(), 0);
    EXPECT_EQ(a->parent(), nullptr);
    // The two images stay usable after the sprite is gone. Whoever made them has to dispose them,
    // while the badge, which the sprite made itself, goes with it.
    EXPECT_FALSE(a->active) << "children are their owners' to dispose";
    EXPECT_FALSE(b->active);
    EXPECT_TRUE(badge->active) << "the badge is the sprite's own";
    EXPECT_FALSE(sprite->tipShown());
    EXPECT_EQ(sprite->id, -1);
    EXPECT_EQ(sprite->offsetx, 0);
    EXPECT_EQ(sprite->x(), 0);
    EXPECT_EQ(sprite->alpha(), 1);
    EXPECT_EQ(sprite->rotation(), 0);
    EXPECT_TRUE(sprite->mouseEnabled());
    EXPECT_TRUE(sprite->mouseChildren());
    EXPECT_TRUE(sprite->touchable());
    EXPECT_FALSE(sprite->touchGroup());
    EXPECT_FALSE(sprite->clipRect());
    EXPECT_FALSE(sprite->isFlattened());
    EXPECT_FALSE(sprite->hasTouchListeners());
    // Views may dispose an object through more than one path, so a second call has to leave the
    // state as it is.
    sprite->dispose();  // twice is fine
    EXPECT_TRUE(sprite->active);
}

TEST_F(Sprites, PooledPointsAreZeroedWhenGivenBack) {
    // A point built directly takes its coordinates from the constructor; the pooled one below is
    // filled through its fields and must come back as (0, 0).
    GPoint constant(3, 4);
    EXPECT_EQ(constant.x, 3);
    Ref<GPoint> p = CorePool::getInstance().getInstanceFromPool<GPoint>();
    EXPECT_FALSE(p->active);
    p->x = 5;
    p->y = 6;
    p->dispose();
    EXPECT_TRUE(p->active);
    EXPECT_EQ(p->x, 0);
    EXPECT_EQ(p->y, 0);
}

// The preload group's result, built by hand: the atlas pieces stand side by side in one picture, each piece a
// colour of its own, and the loader's keep-pixels answer (the frame on each piece, the picture on the first).
struct Library : Sprites {
    // The blocks start at 17 i + 1 and are 16 wide, so the thirteenth ends at 205 + 16 = 221,
    // inside the 230.
    static constexpr int PIECE_W = 230;  // wide enough for the block row of entry 29
    static constexpr int PIECE_H = 20;
    // Replaced by each call of preloadResult. The pieces of a result are cut from the atlas that
    // was current when it was built.
    Ref<GTexture> atlas;

    // entry * 5 fits a byte up to entry 51, so the pieces get distinct colours without wrapping.
    static uint32_t colourOf(int entry) { return platform::rgba(uint8_t(entry * 5), uint8_t(255 - entry), 9); }

    // An entry listed in missing still takes its place in the result, but as an empty value, so
    // the entries after it keep their numbers.
    Ref<LoadFile> preloadResult(const std::vector<int>& missing = {}) {
        platform::Bitmap picture(PIECE_W, PIECE_H * Frames::LIB_PIECES, 0);
        for (int e = 0; e < Frames::LIB_PIECES; ++e) {
            // The column is added to the packed colour as a whole, so it may carry into the next
            // channel. The checks use the same sum and need no unpacking.
            for (int y = 0; y < PIECE_H; ++y)
                for (int x = 0; x < PIECE_W; ++x) picture.at(x, e * PIECE_H + y) = colourOf(e) + uint32_t(x);
        }
        atlas = GTexture::fromGTextrueByBitmapData(picture);
        Ref<LoadFile> result = CorePool::getInstance().getInstanceFromPool<LoadFile>();
        for (int e = 0; e < Frames::ENTRY_COUNT; ++e) {
            if (std::find(missing.begin(), missing.end(), e) != missing.end()) {
                result->data.emplace_back(std::monostate{});
                continue;
            }
            if (e >= Frames::LIB_PIECES) {
                // Entries past the pieces hold a string, apart from the role shadow, so a getter
                // reading the wrong number would not find a texture by luck.
                result->data.emplace_back(e == Frames::ENTRY_ROLE_SHADOW ? LoadResult(textureOf(80, 24))
                                                                         : LoadResult(std::string("other")));
                continue;
            }
            // The pieces are stacked downwards: entry 7 takes rows 140 to 159 of the picture.
            display::Rect frame{0, double(e * PIECE_H), PIECE_W, PIECE_H};
            Ref<GTexture> piece = GTexture::fromGTextrueByGTexture(atlas, frame);
            piece->name = Frames::LIB_FILES[size_t(e)];
            piece->frame = frame;
            // Only the first piece carries pixels, and they are those of the whole picture. The
            // bitmap copies of the other entries have to be cut from it by their frames.
            if (e == 0) piece->setBitmapData(makeRef<platform::Bitmap>(picture));
            result->data.emplace_back(piece);
        }
        return result;
    }
};

TEST_F(Library, TexturesBitmapCopiesAndColourBlocksComeFromTheirEntries) {
    Frames& lib = Frames::getInstance();
    Ref<LoadFile> result = preloadResult();
    lib.initLib(result);

    EXPECT_EQ(std::string(Frames::LIB_FILES[0]), "icon0.jpg");
    EXPECT_EQ(lib.getStar(), result->result<GTexture>(8));
    EXPECT_EQ(lib.getItemFrame0(), result->result<GTexture>(23));
    EXPECT_EQ(lib.getCareerImg3(), result->result<GTexture>(28));
    EXPECT_EQ(lib.getBarTextImg(), result->result<GTexture>(34));
    EXPECT_EQ(lib.getRoleShadow(), result->result<GTexture>(43));
    // These two getters give nothing even with a filled library.
    EXPECT_EQ(lib.getModelBG(), nullptr);
    EXPECT_EQ(lib.getMilitarys(3), nullptr);

    // Copies hold the pixels of their piece's rectangle, at (0, 0).
    struct Copy {
        Ref<platform::Bitmap> bitmap;
        int entry;
    };
    // The sample mixes early and late entries, including the first, whose copy must be its own
    // rectangle and not the whole picture attached to it.
    for (const Copy& c : {Copy{lib.getPanelBG(), 7}, Copy{lib.getSystemPromptBG(), 1}, Copy{lib.getScrollData(), 29},
                          Copy{lib.getYellowWBGImg2(), 40}, Copy{lib.getOtherLifeBarImg(), 0}}) {
        ASSERT_TRUE(c.bitmap) << c.entry;
        EXPECT_EQ(c.bitmap->width, PIECE_W);
        EXPECT_EQ(c.bitmap->height, PIECE_H);
        EXPECT_EQ(c.bitmap->at(0, 0), colourOf(c.entry)) << c.entry;
        // Column 7 of the last row: a copy with a wrong offset or a missing row would differ here.
        EXPECT_EQ(c.bitmap->at(7, 19), colourOf(c.entry) + 7) << c.entry;
    }

    // Thirteen 16 x 16 blocks in a row at x = 17 i + 1, y = 1 of entry 29; block 12 at x 205.
    EXPECT_EQ(lib.getAlpha(), lib.getGuideMask());
    Ref<GTexture> last = lib.getRed_A_50();
    ASSERT_TRUE(lib.getGreen0() && last);
    // Entry 29 starts at 29 * 20 = 580, which puts its blocks at y 581. getMaskData is block 2, at
    // 17 * 2 + 1 = 35, and getRed_A_50 is block 11, at 188.
    const double top = 29 * PIECE_H;
    EXPECT_DOUBLE_EQ(lib.getGreen0()->texture->region().x, 1);
    EXPECT_DOUBLE_EQ(lib.getGreen0()->texture->region().y, top + 1);
    EXPECT_DOUBLE_EQ(lib.getMaskData()->texture->region().x, 35);
    EXPECT_DOUBLE_EQ(last->texture->region().x, 188);
    EXPECT_EQ(lib.getGreen0()->texture->width(), 16);
    EXPECT_EQ(lib.getGreen0()->texture->height(), 16);
    result->dispose();
}

TEST_F(Library, AMissingEntryIsNeverTakenForAnotherAndARestoreGivesNewObjects) {
    Frames& lib = Frames::getInstance();
    Ref<LoadFile> first = preloadResult();
    lib.initLib(first);
    Ref<GTexture> star = lib.getStar();
    Ref<platform::Bitmap> panel = lib.getPanelBG();
    // Made from the first library so that the refill below can be seen to leave existing images
    // alone.
    Ref<GBitmap> shown = GBitmap::getGBitmap(star);

    // Star and panel, entries 8 and 7, are left out of the second fill. They must become empty,
    // with neither the old objects nor their neighbours in their place.
    Ref<LoadFile> second = preloadResult({8, 7});
    lib.initLib(second);
    EXPECT_EQ(lib.getStar(), nullptr);
    EXPECT_EQ(lib.getPanelBG(), nullptr);
    // Entry 9 follows the two gaps directly, so its colour shows that nothing has moved up.
    EXPECT_EQ(lib.getChatImg()->at(0, 0), colourOf(9));
    EXPECT_EQ(lib.getGoldImg(), second->result<GTexture>(6));
    // A value kept from the first fill would pass a plain check for non-null, so the new object is
    // also compared with the old one.
    EXPECT_NE(lib.getGoldImg(), first->result<GTexture>(6));
    EXPECT_EQ(shown->getGTextrue(), star) << "images made earlier keep their textures";
    first->dispose();
    second->dispose();
}

TEST_F(Library, EveryGetterIsEmptyBeforeTheLibraryIsFilledAndTheRedDotComesFromTheTopBar) {
    Frames& lib = Frames::getInstance();
    // Frames may still hold the library of an earlier test, and filling it from nullptr empties
    // it.
    lib.initLib(nullptr);
    EXPECT_EQ(lib.getStar(), nullptr);
    EXPECT_EQ(lib.getMaskData(), nullptr);
    EXPECT_EQ(lib.getPanelBG(), nullptr);
    EXPECT_EQ(lib.getRedBall(), nullptr);
    Ref<GTexture> dot = textureOf(16, 16);
    // The red dot is read through the slot and not from the library, so it becomes available while
    // the other getters are still empty.
    lib.slots.redBall = [dot] { return dot; };
    EXPECT_EQ(lib.getRedBall(), dot);
}

}  // namespace
