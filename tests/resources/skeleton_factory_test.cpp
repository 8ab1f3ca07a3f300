/*
 * Checks how role part images are packed into one shared texture, and how a role file travels from
 * the loader to a usable armature. The packing tests add parts to a manager, ask it for a pack,
 * then read the result from three places: the manager's pack textures, the factory's atlases, and
 * lastID, the ids the last pack covered. A request is answered from the existing pack or by a new
 * one depending on lastID, so the order of adding, packing and removing is what these tests vary.
 * The loading test uses the singleton manager and the loader's factory instead of its own pair, so
 * it has to empty the singleton afterwards.
 */
#include <gtest/gtest.h>

#include "framework/resources/g_bone_part_atlas_manager.h"
#include "framework/resources/skeleton_extend_factory.h"
#include "load_fixture.h"
#include "platform/error.h"

namespace {

// A part atlas of one w x h image holding one sub-texture at (1, 2).
Ref<GBonePartAtlas> part(int id, int w, int h) {
    auto atlas = makeRef<GBonePartAtlas>();
    atlas->name = "c" + std::to_string(id);
    atlas->content = std::make_shared<platform::Bitmap>(w, h, platform::rgba(255, 0, 0));
    // The sub-texture is at most 3 x 3 and shrinks with the image: a 100 x 60 part gets 3 x 3, a 1
    // x 1 part gets 1 x 1.
    atlas->originAtlasData = skeleton::AtlasData{atlas->name, {{"body", 1, 2, std::min(w, 3), std::min(h, 3)}}};
    // The origin table keeps the place inside the part's own image, while the target table is the
    // one a pack rewrites, so it must be filled after the origin.
    atlas->copyTargetPartAtlasData();
    return atlas;
}

// The manager is given the address of the factory, so the factory is declared first: members go in
// reverse order, and the manager's reference is dropped while the factory still exists.
struct Packing : ::testing::Test {
    SkeletonExtendFactory factory;
    Ref<GBonePartAtlasManager> manager = makeRef<GBonePartAtlasManager>();
    // Runs once per test, so a test that swaps in a new manager has to set the factory again
    // itself.
    void SetUp() override { manager->setFactory(&factory); }
    void add(int id, int w, int h) { manager->addContent(part(id, w, h)); }
    std::pair<int, int> size() const { return {manager->packWidth(), manager->packHeight()}; }
};

TEST_F(Packing, SizeFollowsTheSummedAreaAndWhatFits) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> parts;
        std::pair<int, int> size;
    };
    // The areas decide the starting size. Two 512 x 256 parts sum to 262144 and still get 1024 x
    // 512; one pixel more, 262145, moves up to 1024 x 1024. The 1100 x 10 part has an area of only
    // 11000, but it is wider than 1024, so both sizes of that width fail and 2048 x 1024 is taken.
    // The third bound is met at 1048576 + 786432 = 1835008.
    for (const Case& c : {Case{"exactly the first bound", {{512, 256}, {512, 256}}, {1024, 512}},
                          Case{"one pixel over it", {{512, 256}, {512, 256}, {1, 1}}, {1024, 1024}},
                          Case{"a wide part misses two sizes", {{1100, 10}}, {2048, 1024}},
                          Case{"the third bound", {{1024, 1024}, {768, 1024}}, {2048, 1024}},
                          Case{"the largest size", {{1024, 1024}, {1024, 1024}, {1024, 1024}}, {2048, 2048}}}) {
        SCOPED_TRACE(c.what);
        // A fresh manager for each case, or the parts of the case before would count towards the
        // sum.
        manager = makeRef<GBonePartAtlasManager>();
        manager->setFactory(&factory);
        int id = 1;
        for (auto [w, h] : c.parts) add(id++, w, h);
        manager->generateTextureAtlas();
        EXPECT_EQ(size(), c.size);
        ASSERT_EQ(manager->packTextures().size(), 1u);
        EXPECT_EQ(manager->packTextures()[0]->width(), c.size.first);
    }
}

TEST_F(Packing, PartsPackInOrderAndEachRoleGetsAnAtlasOverTheOneTexture) {
    add(1, 100, 60);
    add(2, 50, 50);
    manager->generateTextureAtlas();
    const skeleton::Atlas* first = factory.atlas("c1");
    const skeleton::Atlas* second = factory.atlas("c2");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->texture, manager->packTextures()[0]);
    EXPECT_EQ(second->texture, first->texture);
    // A target position is the pack offset of the part plus the sub-texture's own (1, 2), so an
    // unchanged (1, 2) means an offset of zero.
    const auto& place1 = manager->contents[0]->targetAtlasData->subTextures[0];
    EXPECT_EQ(place1.x, 1) << "the first part sits at (0, 0)";
    EXPECT_EQ(place1.y, 2);
    const auto& place2 = manager->contents[1]->targetAtlasData->subTextures[0];
    // Either side is accepted, since the packer may go right or down: clear of the 100 x 60 part
    // means x of at least 101 or y of at least 62.
    EXPECT_TRUE(place2.x >= 100 + 1 || place2.y >= 60 + 2) << "the second lies beside the first";
    EXPECT_EQ(second->parts.at("body")->region().x, place2.x);
    EXPECT_EQ(manager->contents[1]->originAtlasData->subTextures[0].x, 1) << "the origin table is kept";
    EXPECT_EQ(manager->lastID, (std::vector<int32_t>{1, 2}));
}

TEST_F(Packing, AskingForPackedRolesKeepsThePackAndAnythingElseRepacks) {
    add(1, 10, 10);
    add(2, 10, 10);
    manager->generateTextureAtlas();
    // Holding a reference keeps the texture object alive after the manager lets go of it, so that
    // freed() can still be asked below.
    Ref<display::Texture> pack = manager->packTextures()[0];
    add(3, 10, 10);
    // The last pack covers 1 and 2, so the order asked in makes no difference, and part 3 waits
    // although the manager already holds it.
    manager->generateTextureAtlas(std::vector<int32_t>{2, 1});
    EXPECT_EQ(manager->packTextures()[0], pack) << "all asked for are in the last pack, newcomers or not";
    EXPECT_FALSE(factory.atlas("c3"));

    manager->generateTextureAtlas(std::vector<int32_t>{});
    EXPECT_NE(manager->packTextures()[0], pack) << "an empty list repacks";
    EXPECT_TRUE(pack->freed());
    EXPECT_EQ(manager->lastID, (std::vector<int32_t>{1, 2, 3}));
    pack = manager->packTextures()[0];
    // No part has the id 4, yet an id outside lastID is enough to force a new pack.
    manager->generateTextureAtlas(std::vector<int32_t>{4});
    EXPECT_NE(manager->packTextures()[0], pack);
}

TEST_F(Packing, WithNoPartsTheOldPackGoesAndNothingIsBuilt) {
    add(1, 10, 10);
    manager->generateTextureAtlas();
    Ref<display::Texture> pack = manager->packTextures()[0];
    manager->removeContentAndAtlasByName("c1");
    manager->generateTextureAtlas();
    EXPECT_TRUE(manager->packTextures().empty());
    EXPECT_TRUE(pack->freed());
    EXPECT_TRUE(manager->lastID.empty());
}

// A failed pack leaves no role claimed as packed, so that the next request packs again.
TEST_F(Packing, AFailedPackEmptiesTheLastIdsAndRaisesTheError) {
    // The two pairs fail for different reasons. Two of 2048 x 1100 sum to 4505600, more than the
    // 4194304 of 2048 x 2048. Two of 1100 x 1100 sum to only 2420000, but side by side or stacked
    // they need 2200 and no size is that long.
    for (const auto& parts : {std::vector<std::pair<int, int>>{{2048, 1100}, {2048, 1100}},
                              std::vector<std::pair<int, int>>{{1100, 1100}, {1100, 1100}}}) {
        manager = makeRef<GBonePartAtlasManager>();
        manager->setFactory(&factory);
        add(1, 10, 10);
        // Packs c1 alone first, so that there is an old pack and a claimed id for the failure to
        // take away.
        manager->generateTextureAtlas();
        int id = 2;
        for (auto [w, h] : parts) add(id++, w, h);
        try {
            manager->generateTextureAtlas();
            ADD_FAILURE() << "no error";
        } catch (const GError& e) {
            EXPECT_STREQ(e.what(), "角色贴图尺寸越界");
        }
        EXPECT_TRUE(manager->lastID.empty());
        EXPECT_TRUE(manager->packTextures().empty()) << "the old pack was released first";
        // The factory still knows the atlas by name after the failure; only its released flag
        // tells that it has no usable texture.
        EXPECT_TRUE(factory.atlas("c1")->released);
        manager->removeContentAndAtlasByName("c2");
        manager->removeContentAndAtlasByName("c3");
        // With the large parts gone c1 fits again. Had the failed pack left 1 in lastID, this
        // request would count as already met and the atlas would stay released.
        manager->generateTextureAtlas(std::vector<int32_t>{1});
        EXPECT_FALSE(factory.atlas("c1")->released) << "packed again";
    }
}

// A removal takes only its own id out of the last pack: roles never packed must still be packed on request.
TEST_F(Packing, ARemovalTakesOnlyItsOwnIdOutOfTheLastPack) {
    add(1, 10, 10);
    add(2, 10, 10);
    manager->generateTextureAtlas();
    // Added after the pack, so it is held but not packed: rebuilding lastID from the held parts on
    // removal would wrongly give 1 and 3.
    add(3, 10, 10);
    manager->removeContentAndAtlasByName("c2");
    EXPECT_EQ(manager->lastID, (std::vector<int32_t>{1}));
    EXPECT_FALSE(factory.atlas("c2"));
    EXPECT_FALSE(factory.atlas("c1")->released) << "the other roles stay usable until the next repack";
    manager->generateTextureAtlas(std::vector<int32_t>{3});
    EXPECT_TRUE(factory.atlas("c3"));
    manager->removeContentAndAtlasByName("c9");  // not held: nothing
    EXPECT_EQ(manager->contents.size(), 2u);
}

struct SkeletonLoading : loadtest::LoaderTest {
    // Builds the bytes of a role file in memory: the config text with its length prefix, then the
    // encoded skeleton, whose one bone names the one sub-texture of the atlas.
    static std::string fca(int id, const std::string& config) {
        skeleton::SkeletonData data;
        data.name = "c" + std::to_string(id);
        skeleton::Bone root;
        root.name = "root";
        root.part = "root";
        data.bones.push_back(root);
        skeleton::Animation idle;
        idle.name = "idle";
        data.animations.push_back(idle);
        data.atlas = {data.name, {{"root", 0, 0, 4, 4}}};
        data.atlasImage = platform::Bitmap(8, 8, platform::rgba(0, 0, 255));
        std::vector<uint8_t> payload = skeleton::encodeSkeleton(data);
        return loadtest::container(loadtest::prefixed(config), std::string(payload.begin(), payload.end()));
    }
    void TearDown() override {
        LoaderTest::TearDown();
        // The singleton outlives the test, so parts and ids left in it would reach whichever test
        // runs next in this process.
        GBonePartAtlasManager::getInstance().contents.clear();
        GBonePartAtlasManager::getInstance().lastID.clear();
    }
};

TEST_F(SkeletonLoading, AFileRegistersItsConfigAndPartAtlasAndItsReleaseRemovesThem) {
    packageFile("role/c7.fca", fca(7, "offsetX:12,offsetY:-3,mattack:2,ma0:100,ma1:250,topy:x"));
    // A broken file in the same group: it must be reported once, by its path, without stopping the
    // good file or the group's completion.
    packageFile("role/c8.fca", "not a container");
    Ref<LoadFilesGroup> group = takeGroup();
    Ref<LoadFile> result;
    LoadHandler done = [&](const Ref<LoadFile>& record) { result = record; };
    group->addOneLoadFile("role/c7.fca", done);
    group->addOneLoadFile("role/c8.fca", done);
    group->startLoad();
    pump();
    ASSERT_TRUE(result);
    ASSERT_EQ(result->data.size(), 2u);
    EXPECT_EQ(result->result<SkeletonExtendFactory>(0), loader.factory);
    EXPECT_EQ(errors, std::vector<std::string>{"IO错误：   role/c8.fca"});
    const auto* config = loader.factory->getAnimationConfig("c7");
    ASSERT_TRUE(config);
    // A value that is not a number reads as 0, as topy:x shows, and the key is kept.
    EXPECT_EQ(*config, (SkeletonExtendFactory::AnimationConfig{
                           {"offsetX", 12}, {"offsetY", -3}, {"mattack", 2}, {"ma0", 100}, {"ma1", 250}, {"topy", 0}}));
    auto& manager = GBonePartAtlasManager::getInstance();
    ASSERT_TRUE(manager.getPartAtlasByName("c7"));
    EXPECT_FALSE(loader.factory->atlas("c7")) << "no texture for a role until a pack";
    // The id 7 matches the digits in the name c7.
    manager.generateTextureAtlas(std::vector<int32_t>{7});
    EXPECT_TRUE(loader.factory->atlas("c7"));
    EXPECT_TRUE(loader.factory->buildArmature("c7"));

    // A second decoding of a held name keeps the first part atlas.
    Ref<GBonePartAtlas> held = manager.getPartAtlasByName("c7");
    // The false result says that the new image was not taken; the held atlas must be the same
    // object, not an equal one.
    EXPECT_FALSE(loader.factory->atlasImageDecoded(platform::Bitmap(2, 2), {"c7", {}}));
    EXPECT_EQ(manager.getPartAtlasByName("c7"), held);

    // Disposing of the file by its path has to undo all three registrations: the part atlas, the
    // skeleton data and the packed atlas.
    loader.disposeByUrl("role/c7.fca");
    EXPECT_FALSE(manager.getPartAtlasByName("c7"));
    EXPECT_FALSE(loader.factory->skeletonData("c7"));
    EXPECT_FALSE(loader.factory->atlas("c7"));
    result->dispose();
    group->dispose();
}

}  // namespace
