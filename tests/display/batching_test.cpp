/*
 * Checks what the stage sends to the renderer for small display trees: how quads are joined into
 * draw calls, how clips, tints and texture coordinates arrive there, and how textures behave when
 * freed or when the graphics context is lost. Each test builds a tree, renders a frame and reads
 * the calls that the recording renderer kept of that frame. Sub-textures share the GPU texture of
 * their root, which is why quads from different parts of an atlas can go out together.
 */
#include <gtest/gtest.h>

#include "display/container.h"
#include "display/image.h"
#include "display/stage.h"
#include "recording_renderer.h"

using namespace display;

namespace {

class Batching : public ::testing::Test {
  protected:
    // The order of these members matters. They are built from top to bottom, so the renderer
    // exists before the stage takes its address and before the textures are made, and they are
    // destroyed in reverse, so the renderer goes last.
    RecordingRenderer renderer;
    Stage stage{&renderer, 960, 640};
    Ref<Texture> atlas = Texture::fromBitmap(platform::Bitmap(64, 64, platform::rgba(255, 0, 0)));
    Ref<Texture> other = Texture::fromBitmap(platform::Bitmap(8, 8, platform::rgba(0, 255, 0)));

    Ref<Image> image(const Ref<Texture>& t, Container& parent, double x = 0, double y = 0) {
        auto img = makeRef<Image>(t);
        img->setPosition(x, y);
        parent.addChild(img);
        return img;
    }
};

}  // namespace

// Ten nested images and one on the stage make 11 quads of 4 vertices and 6 indices, hence 44 and
// 66. The rotated container does not split the batch, nor does the switch between two parts of the
// same atlas.
TEST_F(Batching, ConsecutiveQuadsOfOneRootMakeOneDrawCall) {
    auto a = Texture::sub(atlas, {0, 0, 32, 32});
    auto b = Texture::sub(atlas, {32, 32, 32, 32});
    auto nested = makeRef<Container>();
    nested->setRotation(0.3);
    stage.addChild(nested);
    for (int i = 0; i < 10; ++i) image(i % 2 ? a : b, *nested, i * 3, i * 2);
    image(atlas, stage);
    stage.renderFrame();
    ASSERT_EQ(renderer.draws.size(), 1u);
    EXPECT_EQ(renderer.draws[0].vertices.size(), 44u);
    EXPECT_EQ(renderer.draws[0].indices, 66u);
    EXPECT_EQ(stage.drawCallsLastFrame(), 1);
}

TEST_F(Batching, ATextureBlendOrClipChangeBreaksTheBatch) {
    image(atlas, stage);
    image(other, stage);
    // This image cannot join the first one although the texture is the same, because the other
    // texture is drawn between them and the drawing order must hold.
    image(atlas, stage);
    auto opaque = image(atlas, stage);
    opaque->setBlend(platform::Blend::Opaque);
    auto clipped = makeRef<Container>();
    clipped->setClipRect(Rect{0, 0, 10, 10});
    stage.addChild(clipped);
    image(atlas, *clipped);
    // The five draws are atlas, other, atlas, the opaque image and the clipped image, so indices 3
    // and 4 below are the last two.
    stage.renderFrame();
    ASSERT_EQ(renderer.draws.size(), 5u);
    EXPECT_EQ(renderer.draws[3].blend, platform::Blend::Opaque);
    ASSERT_TRUE(renderer.draws[4].clip.has_value());
    EXPECT_EQ(renderer.draws[4].clip->w, 10);
    EXPECT_FALSE(renderer.draws[0].clip.has_value());
}

// The inner clip covers 50 to 150 by 60 to 160 on the stage, and the outer one cuts it to 50 by 40
// at (50, 60). The window is twice the stage size, so the renderer gets 100 by 80 at (100, 120).
TEST_F(Batching, NestedClipsIntersectAndAnEmptyOneDrawsNothing) {
    stage.setWindowSize(1920, 1280);  // clip rectangles are in window pixels
    auto outer = makeRef<Container>();
    outer->setClipRect(Rect{0, 0, 100, 100});
    auto inner = makeRef<Container>();
    inner->setPosition(50, 60);
    inner->setClipRect(Rect{0, 0, 100, 100});
    stage.addChild(outer);
    outer->addChild(inner);
    image(atlas, *inner);
    auto away = makeRef<Container>();
    away->setClipRect(Rect{0, 0, 0, 0});
    stage.addChild(away);
    image(atlas, *away);
    stage.renderFrame();
    ASSERT_EQ(renderer.draws.size(), 1u);
    ASSERT_TRUE(renderer.draws[0].clip);
    EXPECT_EQ(renderer.draws[0].clip->x, 100);
    EXPECT_EQ(renderer.draws[0].clip->y, 120);
    EXPECT_EQ(renderer.draws[0].clip->w, 100);
    EXPECT_EQ(renderer.draws[0].clip->h, 80);
}

// The part starts at (16, 32) in a 64 by 64 atlas and is 16 wide and high, so u runs from 0.25 to
// 0.5 and v from 0.5 to 0.75. Half way along u is 0.375. An alpha of 0.5 gives 127.5, which is
// rounded to 128.
TEST_F(Batching, CornersCarryTexCoordsOfTheSubTextureAndTints) {
    auto part = Texture::sub(atlas, {16, 32, 16, 16});
    auto img = image(part, stage, 10, 20);
    EXPECT_DOUBLE_EQ(img->width(), 16);
    img->setTexCoords(1, 0.5, 0);  // the top-right corner shows the middle of the part
    img->setVertexColor(2, 0x666666);
    img->setAlpha(0.5);
    stage.renderFrame();
    ASSERT_EQ(renderer.draws.size(), 1u);
    const auto& v = renderer.draws[0].vertices;
    EXPECT_FLOAT_EQ(v[0].x, 10);
    EXPECT_FLOAT_EQ(v[0].u, 0.25f);
    EXPECT_FLOAT_EQ(v[0].v, 0.5f);
    EXPECT_FLOAT_EQ(v[1].u, 0.375f);
    EXPECT_FLOAT_EQ(v[3].u, 0.5f);
    EXPECT_FLOAT_EQ(v[3].v, 0.75f);
    EXPECT_EQ(v[0].color, platform::rgba(255, 255, 255, 128));
    EXPECT_EQ(v[2].color, platform::rgba(0x66, 0x66, 0x66, 128));
}

TEST_F(Batching, FreedInvisibleAndTransparentNodesDrawNothing) {
    auto part = Texture::sub(atlas, {0, 0, 8, 8});
    auto shown = image(part, stage);
    auto hidden = image(atlas, stage);
    hidden->setVisible(false);
    auto clear = image(atlas, stage);
    clear->setAlpha(0);
    auto gone = image(other, stage);
    // The image stays in the tree with its freed texture, and the stage has to pass over it.
    other->free();
    stage.renderFrame();
    ASSERT_EQ(renderer.draws.size(), 1u);

    // The atlas stays usable, but the one visible image used this part, so the next frame has no
    // draws. Freeing the root works the other way: a part cut from it afterwards cannot be drawn.
    part->free();  // a sub-texture frees only itself
    EXPECT_FALSE(part->drawable());
    EXPECT_TRUE(atlas->drawable());
    stage.renderFrame();
    EXPECT_EQ(renderer.draws.size(), 0u);
    atlas->free();
    EXPECT_FALSE(Texture::sub(atlas, {0, 0, 2, 2})->drawable());
}

// A part has no smoothing of its own: setting it on the part changes the root and the one GPU
// texture they share.
TEST_F(Batching, SmoothingIsTheRootsSetting) {
    auto part = Texture::sub(atlas, {0, 0, 8, 8});
    part->setSmoothing(false);
    EXPECT_FALSE(atlas->smoothing());
    EXPECT_FALSE(renderer.smoothing(atlas->gpuTexture()));
    EXPECT_EQ(part->gpuTexture(), atlas->gpuTexture());
}

TEST_F(Batching, ALostContextBlanksEveryRootAndRunsItsOneHook) {
    platform::Bitmap kept(64, 64, platform::rgba(1, 2, 3));
    int atlasHook = 0, otherHook = 0, replaced = 0;
    atlas->setRestoreHook([&] { ++replaced; });
    auto part = Texture::sub(atlas, {0, 0, 8, 8});
    // The part passes its hook to the root, where it replaces the one set on the atlas just above;
    // that is why replaced stays 0. The hook uploads from kept, which must outlive the context
    // loss.
    part->setRestoreHook([&] {  // one hook per root: the latest wins
        ++atlasHook;
        atlas->upload(kept);
    });
    other->setRestoreHook([&] { ++otherHook; });
    auto freed = Texture::fromBitmap(platform::Bitmap(4, 4));
    int freedHook = 0;
    freed->setRestoreHook([&] { ++freedHook; });
    freed->free();
    image(part, stage);

    platform::TextureId before = atlas->gpuTexture();
    // Each live root gets a new GPU texture and then its hook runs. The atlas hook fills it again,
    // the other hook only counts and so leaves blank pixels, and the freed texture is left out.
    stage.forceContextLoss();
    EXPECT_EQ(atlasHook, 1);
    EXPECT_EQ(otherHook, 1);
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(freedHook, 0);
    EXPECT_NE(atlas->gpuTexture(), before);
    EXPECT_TRUE(atlas->drawable());
    EXPECT_EQ(renderer.pixels(atlas->gpuTexture()).at(5, 5), platform::rgba(1, 2, 3));
    EXPECT_EQ(renderer.pixels(other->gpuTexture()).at(0, 0), 0u);  // blank until its owner refills it
    stage.renderFrame();
    EXPECT_EQ(renderer.draws.size(), 1u);
}

TEST_F(Batching, TexturesWithoutARendererHaveTheirSizeButDrawNothing) {
    setCurrentRenderer(nullptr);
    auto t = Texture::fromBitmap(platform::Bitmap(30, 20));
    EXPECT_EQ(t->width(), 30);
    EXPECT_FALSE(t->drawable());
    // The parent is 30 by 20, so from (20, 10) only 10 by 10 of the requested 50 by 50 remain.
    auto cut = Texture::sub(t, {20, 10, 50, 50});  // cut to the parent's area
    EXPECT_EQ(cut->width(), 10);
    EXPECT_EQ(cut->height(), 10);
    // The current renderer is set through a free function and is shared state, so it is put back
    // before the test ends. The checks above are EXPECTs, so a failing one does not skip this
    // line.
    setCurrentRenderer(&renderer);
}
