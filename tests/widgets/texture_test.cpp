// Textures and images: restore after a lost context, placeholders, loading by url, tint and disposal.
#include <gtest/gtest.h>

#include <cmath>

#include "display/container.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_file.h"
#include "framework/resources/load_manager.h"
#include "framework/resources/restore_texture_manager.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_texture.h"
#include "resources/load_fixture.h"

namespace {

platform::Bitmap solid(int w, int h, uint32_t pixel = platform::rgba(200, 100, 50)) {
    return platform::Bitmap(w, h, pixel);
}

// Fixture for the texture and image tests. The restore flag and the loader's cache outlive a test,
// so both are reset here; a file left in the cache would make a later load answer at once.
struct Widgets : ::testing::Test {
    void SetUp() override { RestoreTextureManager::isRestore = false; }
    void TearDown() override {
        LoadManager::getInstance().loadFileInfo.clear();
        RestoreTextureManager::isRestore = false;
        releaseFrameKeeps();
    }
    // A request as the loader answers it: the url and, when given, the file's texture.
    static Ref<LoadFile> answered(const std::string& url, const Ref<GTexture>& file) {
        // The request comes from the pool like a real one, so its active flag later tells whether
        // the handler gave it back. An empty data list stands for a file that failed.
        Ref<LoadFile> r = CorePool::getInstance().getInstanceFromPool<LoadFile>();
        r->url = url;
        if (file) r->data.push_back(file);
        return r;
    }
};

using Restore = Widgets;

// After a lost context a texture with a kept bitmap is rebuilt at once. Without one it stays lost,
// and a restore pass is requested only if it has a url to load from; a texture with neither has
// nothing a pass could reload.
TEST_F(Restore, TheHookRestoresFromAKeptBitmapOrAsksForAPassOnlyForAFile) {
    struct Case {
        bool kept;
        std::string url;
        bool lost;
        bool pass;
    };
    for (const Case& c : {Case{true, "ui/a.png", false, false}, Case{false, "ui/a.png", true, true},
                          Case{false, GTexture::NO_URL, true, false}}) {
        // The flag is static and would carry the previous case's request into this one.
        RestoreTextureManager::isRestore = false;
        Ref<GTexture> t = GTexture::fromGTextrueByBitmapData(solid(4, 4));
        t->url = c.url;
        if (c.kept) t->setBitmapData(makeRef<platform::Bitmap>(solid(4, 4)));
        display::Texture::recreateAllAfterLoss();
        EXPECT_EQ(t->isLost, c.lost) << c.url << " kept " << c.kept;
        EXPECT_EQ(RestoreTextureManager::isRestore, c.pass) << c.url << " kept " << c.kept;
        t->dispose();
    }
}

// Sub-textures share the atlas's underlying texture, and a single hook answers for it: each new
// sub-texture takes it over. The atlas's kept bitmap is not consulted here, and only the last
// one's state changes.
TEST_F(Restore, TheSubTextureMadeLastAnswersForItsAtlas) {
    Ref<GTexture> atlas = GTexture::fromGTextrueByBitmapData(solid(8, 8));
    atlas->setBitmapData(makeRef<platform::Bitmap>(solid(8, 8)));
    Ref<GTexture> first = GTexture::fromGTextrueByGTexture(atlas, {0, 0, 4, 4});
    Ref<GTexture> last = GTexture::fromGTextrueByGTexture(atlas, {4, 4, 4, 4});
    display::Texture::recreateAllAfterLoss();
    EXPECT_FALSE(atlas->isLost);
    EXPECT_FALSE(first->isLost);
    EXPECT_TRUE(last->isLost);  // the last one's hook ran, and it keeps no pixels
    // The sub-textures go before the atlas they are cut from.
    for (auto& t : {last, first, atlas}) t->dispose();
}

// Freeing runs one way: a sub-texture gives up only its own view, while disposing the atlas frees
// the pixels under each of its views. An atlas must therefore outlive the images showing its
// parts.
TEST_F(Restore, DisposingASubTextureLeavesItsAtlasAndSiblingsDrawable) {
    Ref<GTexture> atlas = GTexture::fromGTextrueByBitmapData(solid(8, 8));
    Ref<GTexture> a = GTexture::fromGTextrueByGTexture(atlas, {0, 0, 4, 4});
    Ref<GTexture> b = GTexture::fromGTextrueByGTexture(atlas, {4, 0, 4, 4});
    EXPECT_TRUE(a->isSubTexture());
    a->dispose();
    EXPECT_EQ(a->texture, nullptr);
    EXPECT_EQ(a->url, GTexture::NO_URL);
    EXPECT_FALSE(atlas->texture->freed());
    EXPECT_FALSE(b->texture->freed());
    atlas->dispose();
    // The sibling was never disposed itself; its view counts as freed because the atlas is.
    EXPECT_TRUE(b->texture->freed());
}

using Images = Widgets;

TEST_F(Images, APlaceholderIsFreedWhenTheFileArrives) {
    Ref<GBitmap> image = GBitmap::getGBitmap();
    ASSERT_TRUE(image->showsPlaceholder());
    // Held separately because the image lets go of the placeholder once the file arrives.
    Ref<display::Texture> blank = image->texture();
    EXPECT_EQ(image->width(), 2);
    EXPECT_EQ(image->height(), 2);

    Ref<GTexture> file = GTexture::fromGTextrueByBitmapData(solid(30, 20));
    // Putting the file into the cache by hand makes load answer without the real loader.
    LoadManager::getInstance().loadFileInfo["ui/game/icons/icon409.png"] = file;
    image->load("ui/game/icons/icon409.png");  // cached: answered inside the call
    EXPECT_FALSE(image->showsPlaceholder());
    EXPECT_TRUE(blank->freed());
    EXPECT_EQ(image->getGTextrue(), file);
    EXPECT_EQ(image->width(), 30);
    EXPECT_EQ(image->height(), 20);
    // An image does not own a loaded file, so the test disposes it.
    file->dispose();
}

TEST_F(Images, TheSameUrlAgainAsksNothing) {
    Ref<GBitmap> image = GBitmap::getGBitmap();
    Ref<GTexture> first = GTexture::fromGTextrueByBitmapData(solid(10, 10));
    Ref<GTexture> second = GTexture::fromGTextrueByBitmapData(solid(12, 12));
    auto& cache = LoadManager::getInstance().loadFileInfo;
    cache["a.png"] = first;
    image->load("a.png");
    // Swapping the cached file makes a repeated request visible: had the second load asked again,
    // the image would now show the 12 x 12 texture.
    cache["a.png"] = second;
    image->load("a.png");
    EXPECT_EQ(image->getGTextrue(), first);
    first->dispose();
    second->dispose();
}

// The handler compares the answer's url with the one the image wants now, and drops the file if
// they differ. Whatever the outcome, the request has to return to the pool, or each late or failed
// answer would use one up.
TEST_F(Images, OnlyTheFileAskedForLastIsShownAndAnswersAreAlwaysGivenBack) {
    Ref<GTexture> a = GTexture::fromGTextrueByBitmapData(solid(10, 10));
    Ref<GTexture> b = GTexture::fromGTextrueByBitmapData(solid(12, 12));
    Ref<GBitmap> image = GBitmap::getGBitmap();
    // Setting the url directly puts the image in the waiting state without starting a load, so
    // answers can be fed in any order.
    image->url = "b.png";  // asked for a.png, then b.png

    Ref<LoadFile> lateA = answered("a.png", a);
    image->loadComHandler(lateA);
    EXPECT_TRUE(image->showsPlaceholder());
    EXPECT_TRUE(lateA->active) << "the request goes back to its pool";

    // Only the flag is set here; the tint has to be applied when the new texture is shown.
    image->isGray = true;
    image->loadComHandler(answered("b.png", b));
    EXPECT_EQ(image->getGTextrue(), b);
    EXPECT_EQ(image->vertexColor(3), GBitmap::GRAY) << "a gray image stays gray with its file";

    Ref<GBitmap> gone = GBitmap::getGBitmap();
    gone->url = "a.png";
    // The answer below carries the very url the image was waiting for, so it is the dispose that
    // must make it unwanted. The image stays without any texture, not even a placeholder.
    gone->dispose();
    Ref<LoadFile> afterDispose = answered("a.png", a);
    gone->loadComHandler(afterDispose);
    EXPECT_EQ(gone->getGTextrue(), nullptr);
    EXPECT_TRUE(afterDispose->active);

    Ref<LoadFile> failed = answered("b.png", nullptr);
    Ref<GBitmap> waiting = GBitmap::getGBitmap();
    waiting->url = "b.png";
    waiting->loadComHandler(failed);
    EXPECT_TRUE(waiting->showsPlaceholder()) << "a failed file leaves the placeholder";
    a->dispose();
    b->dispose();
}

TEST_F(Images, GrayTintAndCoordinates) {
    Ref<GBitmap> image = makeRef<GBitmap>(GTexture::fromGTextrueByBitmapData(solid(40, 20)));
    EXPECT_FALSE(image->touchable()) << "a new image takes no touches";
    image->setGray();
    for (int c = 0; c < 4; ++c) EXPECT_EQ(image->vertexColor(c), 0x666666u);
    image->isGray = false;
    // Changing the flag does not touch the corner colours; checkGray brings them in line with it,
    // here back to untinted white.
    image->checkGray();
    for (int c = 0; c < 4; ++c) EXPECT_EQ(image->vertexColor(c), 0xFFFFFFu);

    // One face of a two-face strip.
    image->setCoordinateByNumber(0.5, 0, 1, 1, 20, 20);
    EXPECT_DOUBLE_EQ(image->texCoords(0).x, 0.5);
    EXPECT_DOUBLE_EQ(image->texCoords(1).x, 1);
    EXPECT_DOUBLE_EQ(image->texCoords(2).y, 1);
    EXPECT_DOUBLE_EQ(image->texCoords(3).x, 1);
    EXPECT_DOUBLE_EQ(image->width(), 20);
    EXPECT_DOUBLE_EQ(image->height(), 20);

    // getRotation and setRotation work in degrees, while the base rotation() is in radians.
    image->setRotation(90);
    EXPECT_NEAR(image->getRotation(), 90, 1e-9);
    EXPECT_NEAR(image->rotation(), M_PI / 2, 1e-12);
}

// disposeTrue also disposes the shown texture, so it suits only an image that has the texture to
// itself; dispose leaves the texture alone. On an image already given back disposeTrue does
// nothing, so a second call cannot free a texture by mistake.
TEST_F(Images, DisposeResetsAndDisposeTrueFreesOnlyWhileInUse) {
    auto parent = makeRef<display::Container>();
    Ref<GTexture> own = GTexture::fromGTextrueByBitmapData(solid(10, 10));
    Ref<GBitmap> image = makeRef<GBitmap>(own);
    parent->addChild(image);
    image->id = 3;
    image->index = 4;
    image->setPosition(5, 6);
    image->setScale(2);
    image->setCoordinateByNumber(0, 0, 0.5, 0.5, 5, 5);
    image->disposeTrue();
    EXPECT_EQ(own->texture, nullptr) << "disposeTrue disposes the shown texture";
    EXPECT_TRUE(image->active);
    EXPECT_EQ(image->parent(), nullptr);
    EXPECT_EQ(image->id, -1);
    EXPECT_EQ(image->index, -1);
    EXPECT_EQ(image->x(), 0);
    EXPECT_EQ(image->scaleX(), 1);
    // The far corner is back at 1, so a reused image shows its whole texture, not the quarter set
    // above.
    EXPECT_DOUBLE_EQ(image->texCoords(3).x, 1);
    EXPECT_EQ(image->getGTextrue(), nullptr);

    // Already disposed: nothing happens to a texture it is given afterwards.
    Ref<GTexture> other = GTexture::fromGTextrueByBitmapData(solid(10, 10));
    image->setGTexture(other);
    image->disposeTrue();
    EXPECT_NE(other->texture, nullptr);
    other->dispose();

    // A plain dispose never frees the shown texture.
    Ref<GTexture> shared = GTexture::fromGTextrueByBitmapData(solid(10, 10));
    Ref<GBitmap> viewer = GBitmap::getGBitmap(shared);
    viewer->dispose();
    EXPECT_FALSE(shared->texture->freed());
    shared->dispose();
}

// The same rules with the real loader, whose answers arrive between frames.
struct ImageFiles : loadtest::LoaderTest {
    // Encodes a real PNG and wraps it in the form the package files use, so the loader has to
    // unpack and decode it.
    static std::string picture(int w, int h) {
        std::vector<uint8_t> png = platform::encodePng(solid(w, h));
        return loadtest::container(loadtest::prefixed(""), std::string(png.begin(), png.end()));
    }
    void SetUp() override {
        LoaderTest::SetUp();
        // The sizes differ, so an image's width tells which file it shows.
        packageFile("ui/a.png", picture(10, 8));
        packageFile("ui/b.png", picture(24, 16));
    }
    void TearDown() override {
        LoaderTest::TearDown();
        releaseFrameKeeps();
    }
};

TEST_F(ImageFiles, ALaterUrlWinsAndAFileForADisposedImageIsDroppedButGivenBack) {
    Ref<GBitmap> image = GBitmap::getGBitmap();
    // All three calls come before the pump, so no answer has arrived when the wanted url changes.
    // The file for a.png is still read once and stays in the cache, though the image no longer
    // wants it.
    image->load("ui/a.png");
    image->load("ui/a.png");
    image->load("ui/b.png");
    pump();
    EXPECT_EQ(reads["ui/a.png"], 1) << "the same url twice asks once";
    ASSERT_TRUE(image->getGTextrue());
    EXPECT_EQ(image->getGTextrue()->url, "ui/b.png");
    EXPECT_EQ(image->width(), 24);

    Ref<GBitmap> gone = GBitmap::getGBitmap();
    gone->load("ui/a.png");  // cached now: answered at once
    EXPECT_EQ(gone->getGTextrue()->url, "ui/a.png");
    // Takes the file out of the cache, so that the next load really waits and the image can be
    // disposed before its answer.
    loader.disposeByUrl("ui/a.png");
    Ref<GBitmap> late = GBitmap::getGBitmap();
    late->load("ui/a.png");
    late->dispose();
    pump();
    EXPECT_EQ(late->getGTextrue(), nullptr);
    // Every request went back: taking as many as there are makes none new.
    const size_t made = CorePool::getInstance().pooledCount<LoadFile>();
    std::vector<Ref<LoadFile>> retaken;
    for (size_t i = 0; i < made; ++i) retaken.push_back(CorePool::getInstance().getInstanceFromPool<LoadFile>());
    EXPECT_EQ(CorePool::getInstance().pooledCount<LoadFile>(), made);
    // Gives the borrowed requests back, so the pool is left as it was found.
    for (const Ref<LoadFile>& r : retaken) r->dispose();
}

}  // namespace
