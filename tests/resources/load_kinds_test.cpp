/*
 * Loads files of the different kinds, most with properly encoded images, and checks what a request
 * is answered with, what enters the cache and what disposal frees. Kinds::ask sends one request
 * and its handler stores the answer in last and counts it in answers. A file not yet cached needs
 * a pump before last is valid, while a cached one is answered inside ask. The loader, the sheet
 * registry and the restore flag are shared by the whole process, so the fixture or the test itself
 * has to reset them.
 */
#include <gtest/gtest.h>

#include "framework/resources/g_atlass.h"
#include "framework/resources/g_sheet.h"
#include "framework/resources/restore_texture_manager.h"
#include "framework/widgets/g_bitmap_textfield_config.h"
#include "framework/widgets/g_texture.h"
#include "load_fixture.h"

namespace {

using loadtest::container;
using loadtest::LoaderTest;
using loadtest::prefixed;

// Encodes a single-colour image for real, because the loader decodes the payload; the tests look
// at its size, not its colours.
std::string image(int w, int h, bool jpeg = false) {
    platform::Bitmap bitmap(w, h, platform::rgba(10, 200, 30));
    std::vector<uint8_t> bytes = jpeg ? platform::encodeJpeg(bitmap) : platform::encodePng(bitmap);
    return std::string(bytes.begin(), bytes.end());
}

std::string picture(int w, int h, bool jpeg = false) {
    return container(prefixed(""), image(w, h, jpeg));
}

// Two frames of 16 by 8 side by side, so the picture must be at least 16 + 16 = 32 wide and 8
// high.
const std::string FRAMES = R"({"frames":[{"filename":"icon3_attribute.png","frame":{"x":0,"y":0,"w":16,"h":8}},)"
                           R"({"filename":"icon4_attribute.png","frame":{"x":16,"y":0,"w":16,"h":8}}]})";

struct Kinds : LoaderTest {
    // The latest answered request, kept undisposed so that its result can be examined; the next
    // answer replaces it.
    Ref<LoadFile> last;
    int answers = 0;
    // Sends one request with the given options. The handler captures the fixture, so the answer
    // must arrive before the test is torn down.
    Ref<LoadFile> ask(const std::string& url, const std::string& parent = "", bool force = false, bool gen = false) {
        Ref<LoadFile> r = CorePool::getInstance().getInstanceFromPool<LoadFile>();
        r->url = url;
        r->parentUrl = parent;
        r->isForceBitmapData = force;
        r->forceBGenerateGTexture = gen;
        r->loadCompHandler = [this](const Ref<LoadFile>& done) {
            ++answers;
            last = done;
        };
        loader.addLoadFile(r);
        return r;
    }
    void TearDown() override {
        // Let go before the base class empties the cache, so that the fixture holds no answer to a
        // file being disposed.
        last = nullptr;
        LoaderTest::TearDown();
        // Sheets are registered outside the loader's cache, so anything left there has to be
        // cleared separately.
        GSheetFactory::getInstance().gsheetAll_Dic.clear();
    }
};

TEST_F(Kinds, APictureIsATextureWithItsUrlWhateverItsPayloadFormat) {
    packageFile("map/map20.jpg", picture(12, 6));  // a PNG payload under ".jpg"
    packageFile("role/3.png", picture(5, 4, true));
    ask("map/map20.jpg");
    pump();
    Ref<GTexture> texture = last->result<GTexture>();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->url, "map/map20.jpg");
    EXPECT_EQ(texture->texture->width(), 12);
    EXPECT_FALSE(texture->getBitmapData()) << "the pixels are freed";
    ask("role/3.png");
    pump();
    ASSERT_TRUE(last->result<GTexture>());
    EXPECT_EQ(last->result<GTexture>()->texture->height(), 4);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Kinds, KeptPixelsAndTheTexturesMadeFromThem) {
    packageFile("ui/game/icons/icon23s.png", picture(4, 4));
    packageFile("icon/400.png", picture(3, 3));
    // With both flags the answer is a texture that also keeps its pixels; with the first flag
    // alone, as below, it is the bitmap itself.
    ask("ui/game/icons/icon23s.png", "", true, true);
    pump();
    Ref<GTexture> shadow = last->result<GTexture>();
    ASSERT_TRUE(shadow);
    EXPECT_TRUE(shadow->getBitmapData());

    // Pixels alone first; a later plain request gets a texture made from them, which becomes the entry.
    ask("icon/400.png", "", true);
    pump();
    Ref<platform::Bitmap> pixels = last->result<platform::Bitmap>();
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, 3);
    ask("icon/400.png");
    // The third answer after the shadow and the bare pixels. There is no pump, because the cached
    // bitmap is enough to make the texture.
    ASSERT_EQ(answers, 3) << "answered inside the call";
    Ref<GTexture> made = last->result<GTexture>();
    ASSERT_TRUE(made);
    // The texture refers to the very bitmap handed out before rather than to a copy, so disposing
    // or changing it affects both.
    EXPECT_EQ(made->getBitmapData(), pixels);
    // The texture has taken the place of the bitmap in the cache under the same url.
    EXPECT_EQ(loader.getObjectByUrlAs<GTexture>("icon/400.png"), made);
    ask("icon/400.png", "", true);
    EXPECT_EQ(last->result<platform::Bitmap>(), pixels) << "a texture that keeps pixels answers with them";
    EXPECT_EQ(reads["icon/400.png"], 1);
}

TEST_F(Kinds, AnImageOfAnAtlasIsItsSubTextureAndTheAtlasIsCachedUnderItsOwnUrl) {
    packageFile("ui/game/icons/attribute_p.apj", container(prefixed(FRAMES), image(32, 8)));
    storedFile("ui/game/icons/icon3_attribute.png", picture(2, 2));  // the storage is searched for the atlas
    // The second argument names the atlas, and the result comes from there: the stored file under
    // the image's own url is not what is delivered.
    ask("ui/game/icons/icon3_attribute.png", "ui/game/icons/attribute_p.apj");
    pump();
    Ref<GTexture> sub = last->result<GTexture>();
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->name, "icon3_attribute.png");
    EXPECT_FALSE(sub->frame) << "no frames without kept pixels";
    Ref<GAtlass> atlas = loader.getObjectByUrlAs<GAtlass>("ui/game/icons/attribute_p.apj");
    ASSERT_TRUE(atlas);
    // Just the atlas is cached, so looking the image up by its own url finds nothing.
    EXPECT_FALSE(loader.isCached("ui/game/icons/icon3_attribute.png"));

    ask("ui/game/icons/icon4_attribute.png", "ui/game/icons/attribute_p.apj");
    EXPECT_EQ(answers, 2) << "answered at once";
    EXPECT_EQ(last->result<GTexture>(), atlas->getSubTextureByName("icon4_attribute.png"));
    EXPECT_EQ(reads["ui/game/icons/attribute_p.apj"], 1);
    ask("ui/game/icons/icon9.png", "ui/game/icons/attribute_p.apj");
    // The atlas itself loaded, so a name it lacks gives an empty answer but not a failure.
    EXPECT_FALSE(last->hasResult()) << "a frame the atlas lacks";
    EXPECT_FALSE(last->failed);

    // Taken before the atlas is disposed, because afterwards the atlas can no longer be asked for
    // its texture.
    Ref<display::Texture> shared = atlas->mainTexture->texture;
    loader.disposeByUrl("ui/game/icons/attribute_p.apj");
    EXPECT_TRUE(shared->freed());
    EXPECT_TRUE(atlas->subTextures.empty());
    // A sub-texture handed out earlier loses its texture together with the atlas, so whoever holds
    // one must not go on drawing it after the atlas is disposed.
    EXPECT_FALSE(sub->texture);
}

TEST_F(Kinds, KeptAtlasPixelsGoToTheFirstSubTexture) {
    packageFile("ui/game/preload/embedlib.apj", container(prefixed(FRAMES), image(32, 8)));
    // Asks for the second frame with pixels kept, to show that the choice of frame does not decide
    // where the pixels go.
    ask("ui/game/icons/icon4_attribute.png", "ui/game/preload/embedlib.apj", true);
    pump();
    Ref<GAtlass> atlas = loader.getObjectByUrlAs<GAtlass>("ui/game/preload/embedlib.apj");
    ASSERT_TRUE(atlas);
    ASSERT_TRUE(atlas->subTextures[1]->frame);
    EXPECT_EQ(atlas->subTextures[1]->frame->x, 16);
    ASSERT_TRUE(atlas->subTextures[0]->getBitmapData());
    // The whole 32-pixel-wide bitmap sits on the first sub-texture; the second has its frame, at x
    // 16, to find its part.
    EXPECT_EQ(atlas->subTextures[0]->getBitmapData()->width, 32);
    EXPECT_FALSE(atlas->subTextures[1]->getBitmapData());
}

TEST_F(Kinds, ALargeAtlasAnswersWithoutAResultAndLeavesNoSlot) {
    packageFile("icon/icon_p.aupj", container(FRAMES, image(32, 8)));
    packageFile("txt/a.txt", "alpha");
    Ref<LoadFilesGroup> group = takeGroup();
    Ref<LoadFile> record;
    LoadHandler done = [&](const Ref<LoadFile>& r) { record = r; };
    group->addOneLoadFile("icon/icon_p.aupj", done);
    group->addOneLoadFile("icon/icon2_p.aupj", done);  // missing: reported, and still no slot
    group->addOneLoadFile("txt/a.txt", done);
    group->startLoad();
    pump();
    ASSERT_TRUE(record);
    // Three requests leave one entry. With a large atlas in a group, a position in data no longer
    // matches the order of the requests, unlike the failed requests of other kinds, which keep an
    // empty slot.
    ASSERT_EQ(record->data.size(), 1u);
    EXPECT_EQ(textOf(record->data[0]), "alpha");
    // As the answer is empty, the cache is where users of a large atlas find it.
    Ref<GAtlass> atlas = loader.getObjectByUrlAs<GAtlass>("icon/icon_p.aupj");
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(atlas->getSubTextureByName("icon3_attribute.png"));
    // The one error comes from the missing atlas; the one that loaded without giving a result
    // reports nothing.
    EXPECT_EQ(errors.size(), 1u);
    record->dispose();
    group->dispose();
}

TEST_F(Kinds, ASpriteSheetIsRegisteredWithDoubledFramesAndAnsweredWithItsUrl) {
    const std::string sheet =
        R"({"w":32,"h":8,"offsetX":4,"offsetY":6,"f":[{"i":1,"x":0,"y":0,"w":16,"h":8,"a":0,"b":0},)"
        R"({"i":3,"x":16,"y":0,"w":16,"h":8,"a":1,"b":2}]})";
    packageFile("effect/mag304.cconfig", container(prefixed(sheet), image(32, 8)));
    ask("effect/mag304.cconfig");
    pump();
    // The answer is the url as text, not the sheet. The caller uses it to look the sheet up in
    // GSheetFactory.
    ASSERT_TRUE(last->text());
    EXPECT_EQ(*last->text(), "effect/mag304.cconfig");
    Ref<GSheet> registered = GSheetFactory::getInstance().getGSheetByUrl("effect/mag304.cconfig");
    ASSERT_TRUE(registered);
    // Frame numbers 1 and 3 from the file become 2 and 6, in the index list as well as in the
    // description. Code that compares them with the numbers in the file has to allow for the
    // factor.
    EXPECT_EQ(registered->config->bitmapFrameIndex, (std::vector<int32_t>{2, 6}));
    EXPECT_EQ(registered->config->description.f[1].i, 6);
    EXPECT_EQ(registered->config->res_url, "effect/mag304.cconfig");
    loader.disposeByUrl("effect/mag304.cconfig");
    // Disposing the url at the loader also removes the sheet from the registry, so the two do not
    // drift apart.
    EXPECT_FALSE(GSheetFactory::getInstance().getGSheetByUrl("effect/mag304.cconfig"));
}

TEST_F(Kinds, AGlyphTableIsARecordWithItsTexture) {
    // One glyph, "A", 16 wide and 20 high at the origin, so the 16 by 20 picture holds it exactly.
    const std::string list = {0x09, 0x03, 0x01, 0x0A, 0x53, 0x01, 0x03, 'n',  0x03, 'x',  0x03, 'y',  0x03, 'w',
                              0x03, 'h',  0x06, 0x03, 'A',  0x04, 0x00, 0x04, 0x00, 0x04, 0x10, 0x04, 0x14};
    packageFile("embeds/GBlankFont.tbm", container(list, image(16, 20)));
    ask("embeds/GBlankFont.tbm");
    pump();
    Ref<GBitmapTextfieldConfig> font = last->result<GBitmapTextfieldConfig>();
    ASSERT_TRUE(font);
    ASSERT_EQ(font->config.size(), 1u);
    EXPECT_EQ(font->config[0].n, "A");
    EXPECT_EQ(font->config[0].h, 20);
    // Held separately so that freed() can still be asked once the font has been emptied.
    Ref<display::Texture> glyphs = font->mainTexture->texture;
    loader.disposeByUrl("embeds/GBlankFont.tbm");
    EXPECT_TRUE(glyphs->freed());
    EXPECT_TRUE(font->config.empty());
}

// A table that reaches outside its own picture does not match the layout: the file is unreadable.
TEST_F(Kinds, TablesBeyondTheirPictureMakeTheFileUnreadable) {
    const std::string glyphs = {0x09, 0x03, 0x01, 0x0A, 0x53, 0x01, 0x03, 'n',  0x03, 'x',  0x03, 'y',  0x03, 'w',
                                0x03, 'h',  0x06, 0x03, 'A',  0x04, 0x00, 0x04, 0x00, 0x04, 0x10, 0x04, 0x14};
    const std::string sheet = R"({"w":32,"h":8,"f":[{"i":1,"x":0,"y":0,"w":16,"h":8,"a":0,"b":0}]})";
    // The atlas needs 32 pixels of width and gets 31; the glyph needs 20 of height and gets 19. A
    // sheet's picture must match the stated 32 by 8 exactly: 64 by 8 is refused although the frame
    // would fit.
    const std::pair<std::string, std::string> files[] = {
        {"ui/game/icons/a.apj", container(prefixed(FRAMES), image(31, 8))},
        {"effect/mag1.cconfig", container(prefixed(sheet), image(64, 8))},
        {"effect/mag2.cconfig", container(prefixed(sheet), image(32, 4))},
        {"embeds/GBlankFont.tbm", container(glyphs, image(16, 19))},
    };
    for (const auto& [url, bytes] : files) {
        packageFile(url, bytes);
        errors.clear();
        ask(url);
        pump();
        ASSERT_EQ(errors.size(), 1u) << url;
        // Asks for the url in the message rather than the full wording, which may differ between
        // kinds.
        EXPECT_NE(errors[0].find(url), std::string::npos) << errors[0];
        EXPECT_FALSE(loader.isCached(url)) << url;
    }
    // A refused sheet must not stay behind in the registry either.
    EXPECT_TRUE(GSheetFactory::getInstance().gsheetAll_Dic.empty());
}

TEST_F(Kinds, WithoutAGraphicsContextPicturesAreAnsweredEmptyAndNotCached) {
    packageFile("map/map20.jpg", picture(4, 4));
    packageFile("txt/a.txt", "alpha");
    bool context = false;
    // The slot reads the local variable on each call, so changing it below takes effect without
    // setting the slot again.
    loader.slots.contextAvailable = [&] { return context; };
    ask("map/map20.jpg");
    pump();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(last->hasResult());
    // A missing context is not reported as a failure; the request simply ends without a result.
    EXPECT_FALSE(last->failed);
    EXPECT_FALSE(loader.isCached("map/map20.jpg"));
    context = true;
    ask("map/map20.jpg");
    pump();
    EXPECT_TRUE(last->result<GTexture>());
    // The first answer was not cached, so the file is read a second time once a context exists.
    EXPECT_EQ(reads["map/map20.jpg"], 2);
}

TEST_F(Kinds, ACancelledPictureIsDroppedAndACancelledAtlasStaysCached) {
    packageFile("map/map20.jpg", picture(4, 4));
    packageFile("ui/game/icons/attribute_p.apj", container(prefixed(FRAMES), image(32, 8)));
    for (const auto& [url, parent] : {std::pair<std::string, std::string>{"map/map20.jpg", ""},
                                      {"ui/game/icons/icon3_attribute.png", "ui/game/icons/attribute_p.apj"}}) {
        Ref<LoadFilesGroup> group = takeGroup();
        group->addOneLoadFile(
            url, [](const Ref<LoadFile>&) { ADD_FAILURE() << "answered a disposed group"; }, false, parent);
        group->startLoad();
        // Disposed right after starting, while the file is still on its way, so the loader
        // finishes a request nobody waits for.
        group->dispose();
        pump();
    }
    // A finished picture without a taker is not kept, whereas an atlas stays cached for the
    // requests that may follow. Cancelled text files are kept as well.
    EXPECT_FALSE(loader.isCached("map/map20.jpg"));
    EXPECT_TRUE(loader.isCached("ui/game/icons/attribute_p.apj"));
}

TEST_F(Kinds, DisposePNGRoleSparesThePlayersPortraitOnlyWithTheKeepFlag) {
    for (const char* url : {"role/1.png", "role/2.png", "icon/3.png"}) packageFile(url, picture(2, 2));
    // Put straight into the cache to stand for a file under role/ that is not a PNG, which
    // disposePNGRole must leave alone.
    loader.loadFileInfo["role/c5.fca"] = std::string("skeleton stand-in");
    for (const char* url : {"role/1.png", "role/2.png", "icon/3.png"}) ask(url);
    pump();
    loader.slots.currentPortraitUrl = [] { return std::string("role/2.png"); };
    // Without an argument the portrait named by the slot is kept; passing false below removes it
    // as well.
    loader.disposePNGRole();
    EXPECT_FALSE(loader.isCached("role/1.png"));
    EXPECT_TRUE(loader.isCached("role/2.png"));
    EXPECT_TRUE(loader.isCached("icon/3.png"));
    EXPECT_TRUE(loader.isCached("role/c5.fca"));
    loader.disposePNGRole(false);
    EXPECT_FALSE(loader.isCached("role/2.png"));
    // Taken out by hand, because TearDown disposes each cached url and this entry is a text under
    // a skeleton's url.
    loader.loadFileInfo.erase("role/c5.fca");
}

// After a lost context: the files whose texture is lost are read again; pixels kept in memory restore by themselves.
TEST_F(Kinds, LostTexturesAreListedForReloading) {
    packageFile("map/map20.jpg", picture(4, 4));
    packageFile("ui/game/icons/icon23s.png", picture(4, 4));
    ask("map/map20.jpg");
    // This texture keeps its pixels and can be rebuilt from them, while the map above has none
    // left in memory.
    ask("ui/game/icons/icon23s.png", "", true, true);
    pump();
    Ref<LoadFilesGroup> group = takeGroup();
    loader.reLoadAllResource(group, [](const Ref<LoadFile>&) {});
    EXPECT_EQ(group->allCounts(), 0) << "nothing lost";

    // A static flag that an earlier test may have set; clearing it makes the check below show that
    // the loss sets it.
    RestoreTextureManager::isRestore = false;
    display::Texture::recreateAllAfterLoss();
    EXPECT_TRUE(loader.getObjectByUrlAs<GTexture>("map/map20.jpg")->isLost);
    EXPECT_FALSE(loader.getObjectByUrlAs<GTexture>("ui/game/icons/icon23s.png")->isLost);
    EXPECT_TRUE(RestoreTextureManager::isRestore);
    loader.reLoadAllResource(group, [](const Ref<LoadFile>&) {});
    EXPECT_EQ(group->allCounts(), 1);
    // The entry is taken out of the cache when the request is added, otherwise the group would be
    // answered with the lost texture instead of reading the file again.
    EXPECT_FALSE(loader.isCached("map/map20.jpg"));
    group->dispose();
    // The flag outlives the test, so it is cleared for whatever runs next in the same process.
    RestoreTextureManager::isRestore = false;
}

}  // namespace
