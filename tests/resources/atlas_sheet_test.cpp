/*
 * Checks who owns a texture and who may free it: images cut from an atlas share its main texture,
 * a registered sheet gives up its texture when it is replaced, and a sub-sheet only borrows one.
 * The tests take a Ref to the inner display texture before something is disposed, so that freed()
 * can still be asked afterwards. The bitmaps are tiny and never filled, since only names, URLs and
 * lifetimes matter.
 */
#include <gtest/gtest.h>

#include "framework/resources/g_atlass.h"
#include "framework/resources/g_sheet.h"

namespace {

// Cuts a 4 by 4 piece starting at x, so a main image 12 wide has room for pieces at 0, 4 and 8.
Ref<GTexture> named(const Ref<GTexture>& main, const std::string& name, double x) {
    Ref<GTexture> sub = GTexture::fromGTextrueByGTexture(main, {x, 0, 4, 4});
    sub->name = name;
    return sub;
}

TEST(Atlas, LooksUpImagesByTheirExactFileName) {
    GAtlass atlas;
    atlas.mainTexture = GTexture::fromGTextrueByBitmapData(platform::Bitmap(12, 4));
    Ref<GTexture> first = named(atlas.mainTexture, "icon24_title.png", 0);
    atlas.subTextures = {first, named(atlas.mainTexture, "icon24_title.png", 4), named(atlas.mainTexture, "b.png", 8)};
    // Two pieces share this name, and the lookup returns the one that comes first in the list. The
    // extension is part of the name.
    EXPECT_EQ(atlas.getSubTextureByName("icon24_title.png"), first) << "the first of two";
    EXPECT_FALSE(atlas.getSubTextureByName("icon24_title"));
    EXPECT_FALSE(atlas.getSubTextureByName("c.png"));
}

TEST(Atlas, DisposingASubTextureLeavesTheAtlasDrawable) {
    GAtlass atlas;
    atlas.mainTexture = GTexture::fromGTextrueByBitmapData(platform::Bitmap(8, 4));
    atlas.subTextures = {named(atlas.mainTexture, "a.png", 0), named(atlas.mainTexture, "b.png", 4)};
    Ref<display::Texture> other = atlas.subTextures[1]->texture;
    // Disposing one piece must not free the shared pixels, or its neighbour and the whole atlas
    // would have nothing to draw.
    atlas.subTextures[0]->dispose();
    EXPECT_FALSE(atlas.mainTexture->texture->freed());
    EXPECT_FALSE(other->freed());
    Ref<display::Texture> main = atlas.mainTexture->texture;
    atlas.dispose();
    EXPECT_TRUE(main->freed());
    // The flag still reads true after dispose, so it cannot be used to tell whether an atlas was
    // disposed.
    EXPECT_TRUE(atlas.active);
}

Ref<GSheet> sheet(const std::string& url) {
    GSheetConfig config;
    config.res_url = url;
    return makeRef<GSheet>(GTexture::fromGTextrueByBitmapData(platform::Bitmap(4, 4)), config, false, nullptr);
}

TEST(SheetRegistry, ASecondSheetOfOneUrlReplacesTheFirst) {
    GSheetFactory registry;
    Ref<GSheet> old = sheet("effect/mag1.cconfig");
    // Taken before the replacement is added, because that step frees the old sheet's texture.
    Ref<display::Texture> oldTexture = old->texture->texture;
    registry.addGSheet(old);
    registry.addGSheet(sheet("effect/mag2.cconfig"));
    Ref<GSheet> replacement = sheet("effect/mag1.cconfig");
    registry.addGSheet(replacement);
    // Three sheets were added under two URLs: mag1 was replaced and mag2 stayed.
    ASSERT_EQ(registry.gsheetAll_Dic.size(), 2u);
    EXPECT_EQ(registry.getGSheetByUrl("effect/mag1.cconfig"), replacement);
    EXPECT_TRUE(oldTexture->freed());
    EXPECT_TRUE(old->active);

    registry.clearAll();
    EXPECT_EQ(registry.gsheetAll_Dic.size(), 2u) << "nothing is merged, so nothing changes";
    EXPECT_FALSE(replacement->texture->texture->freed());
}

TEST(SheetRegistry, AUrlWithoutASheet) {
    GSheetFactory registry;
    registry.addGSheet(sheet("effect/mag1.cconfig"));
    // Removing an unknown URL changes nothing, and the lookups below answer with null and false.
    registry.removeGSheet("effect/mag9.cconfig");
    EXPECT_EQ(registry.gsheetAll_Dic.size(), 1u);
    EXPECT_FALSE(registry.getGSheetByUrl("effect/mag9.cconfig"));
    EXPECT_FALSE(registry.isLostTexture("effect/mag9.cconfig"));
    registry.getGSheetByUrl("effect/mag1.cconfig")->texture->isLost = true;
    EXPECT_TRUE(registry.isLostTexture("effect/mag1.cconfig"));
}

TEST(SheetRegistry, ASubSheetLeavesItsTextureToItsOwner) {
    Ref<GTexture> shared = GTexture::fromGTextrueByBitmapData(platform::Bitmap(4, 4));
    // The third argument marks a sub-sheet. Its dispose leaves the texture to the owner and clears
    // the mark.
    GSheet sub(shared, GSheetConfig{}, true, nullptr);
    sub.dispose();
    EXPECT_FALSE(shared->texture->freed());
    EXPECT_FALSE(sub.isSubSheet);
}

}  // namespace
