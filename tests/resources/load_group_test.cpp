/*
 * Checks how a LoadFilesGroup sends its requests to the loader one after another and hands one
 * record with the results to its handler. A test writes its files, takes a group from the pool,
 * adds requests, calls startLoad and pumps. Files already in the cache are answered inside
 * startLoad; others need the pump. The handler owns the record and has to dispose it, so it copies
 * what the test wants to check. The remaining tests dispose a group or another pooled object at
 * awkward moments and check that late answers do no harm.
 */
#include <gtest/gtest.h>

#include "load_fixture.h"

namespace {

using loadtest::LoaderTest;
using Group = LoaderTest;

// Returns copies, so the texts stay valid after the handler has disposed the record.
std::vector<std::string> texts(const LoadFile& record) {
    std::vector<std::string> out;
    for (const LoadResult& value : record.data) out.push_back(LoaderTest::textOf(value));
    return out;
}

TEST_F(Group, ListsResultsInRequestOrderAndCallsItsHandlerOnce) {
    packageFile("txt/a.txt", "alpha");
    packageFile("txt/b.txt", "");
    packageFile("txt/c.txt", "gamma");
    Ref<LoadFilesGroup> group = takeGroup();
    group->id = "pack_equ";
    int calls = 0;
    std::vector<std::string> got;
    std::string groupID;
    // The same handler goes with each of the four requests but is called once, after the last of
    // them.
    LoadHandler done = [&](const Ref<LoadFile>& record) {
        ++calls;
        got = texts(*record);
        groupID = record->groupID;
        record->dispose();
    };
    group->addOneLoadFile("txt/a.txt", done);
    group->id = "changed";  // the record keeps the id it was made with
    group->addOneLoadFile("txt/b.txt", done);
    // A repeated url keeps a position of its own in the results, although the file is read once.
    group->addOneLoadFile("txt/a.txt", done);
    group->addOneLoadFile("txt/c.txt", done);
    group->startLoad();
    EXPECT_EQ(calls, 0) << "uncached files answer between frames";
    // curIndex counts the requests handed to the loader, not the ones answered: it is already 1
    // while the first file is still being read.
    EXPECT_EQ(group->curIndex(), 1);
    pump();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, (std::vector<std::string>{"alpha", "", "alpha", "gamma"})) << "an empty text counts";
    EXPECT_EQ(groupID, "pack_equ");
    EXPECT_EQ(group->curIndex(), 4);
    EXPECT_EQ(group->allCounts(), 4);
    EXPECT_EQ(reads["txt/a.txt"], 1) << "the second request is answered from the cache";
    EXPECT_TRUE(errors.empty());
    group->dispose();
}

TEST_F(Group, CachedFilesAnswerInsideStartLoad) {
    packageFile("txt/a.txt", "alpha");
    packageFile("txt/b.txt", "beta");
    // This group exists to fill the cache. Disposing it leaves the files cached, which the second
    // half depends on.
    Ref<LoadFilesGroup> first = takeGroup();
    first->addOneLoadFile("txt/a.txt", [](const Ref<LoadFile>& r) { r->dispose(); });
    first->addOneLoadFile("txt/b.txt", [](const Ref<LoadFile>& r) { r->dispose(); });
    first->startLoad();
    pump();
    first->dispose();

    Ref<LoadFilesGroup> second = takeGroup();
    std::vector<std::string> got;
    second->addOneLoadFile("txt/b.txt", [&](const Ref<LoadFile>& r) {
        got = texts(*r);
        r->dispose();
    });
    second->addOneLoadFile("txt/a.txt", [&](const Ref<LoadFile>& r) {
        got = texts(*r);
        r->dispose();
    });
    second->startLoad();
    // No pump comes before this check, so the answers must have arrived inside startLoad. The
    // order is that of the second group's requests, not the order in which the files were first
    // loaded.
    EXPECT_EQ(got, (std::vector<std::string>{"beta", "alpha"}));
    EXPECT_EQ(second->curIndex(), second->allCounts());
    EXPECT_EQ(second->getQueueLen(), 0);
    second->dispose();
}

TEST_F(Group, StartLoadWithNothingAddedDoesNothing) {
    Ref<LoadFilesGroup> group = takeGroup();
    // No record and no handler exist at this point, so an empty group must return without queueing
    // a completion.
    group->startLoad();
    EXPECT_EQ(group->curIndex(), 0);
    EXPECT_EQ(pendingCompletions(), 0u);
}

// Whatever the loader cannot serve is reported, answered once, and keeps its slot so that later positions hold.
TEST_F(Group, FailedRequestsLeaveAnEmptySlot) {
    packageFile("txt/a.txt", "alpha");
    packageFile("txt/c.txt", "gamma");
    struct Case {
        const char* url;
        const char* error;
    };
    // A file that does not exist, an empty url and an extension no kind matches. The messages are
    // compared in full, spaces included.
    for (const Case& c : {Case{"ui/game/icons/icon409.txt", "IO错误：   ui/game/icons/icon409.txt"},
                          Case{"", "empty url"}, Case{"txt/odd.xyz", "unknown file kind: txt/odd.xyz"}}) {
        SCOPED_TRACE(c.url);
        // The fixture collects errors for the whole test, so each round has to start with an empty
        // list.
        errors.clear();
        Ref<LoadFilesGroup> group = takeGroup();
        int calls = 0;
        Ref<LoadFile> result;
        LoadHandler done = [&](const Ref<LoadFile>& record) {
            ++calls;
            // Keeps the record instead of disposing it, so it can be examined after the pump; it
            // is given back at the end of the round.
            result = record;
        };
        // This file and the last one are cached from the second round on, so the later rounds also
        // mix answers given inside startLoad with a failing request.
        group->addOneLoadFile("txt/a.txt", done);
        group->addOneLoadFile(c.url, done);
        group->addOneLoadFile("txt/c.txt", done);
        group->startLoad();
        pump();
        ASSERT_EQ(calls, 1);
        ASSERT_EQ(result->data.size(), 3u);
        EXPECT_EQ(textOf(result->data[0]), "alpha");
        // The failed position holds no value at all, which differs from the empty string that an
        // empty file gives.
        EXPECT_TRUE(std::holds_alternative<std::monostate>(result->data[1]));
        EXPECT_EQ(textOf(result->data[2]), "gamma");
        EXPECT_EQ(errors, std::vector<std::string>{c.error});
        result->dispose();
        group->dispose();
    }
}

TEST_F(Group, AFailedSingleRequestIsAnsweredOnceWithoutAResult) {
    Ref<LoadFile> request = CorePool::getInstance().getInstanceFromPool<LoadFile>();
    request->url = "txt/missing.txt";
    int calls = 0;
    request->loadCompHandler = [&](const Ref<LoadFile>& r) {
        ++calls;
        // A failure sets both signs. A request can also end without a result and without failed
        // being set, so callers that care must look at both.
        EXPECT_TRUE(r->failed);
        EXPECT_FALSE(r->hasResult());
    };
    loader.addLoadFile(request);
    pump();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(loader.isloading);
    EXPECT_FALSE(loader.isCached("txt/missing.txt")) << "a later request reads the file again";
    request->dispose();
}

TEST_F(Group, DisposedWhileItsSecondRequestIsWithTheLoader) {
    packageFile("txt/a.txt", "alpha");
    packageFile("txt/b.txt", "beta");
    packageFile("txt/c.txt", "gamma");
    Ref<LoadFilesGroup> group = takeGroup();
    group->id = "screen";
    bool called = false;
    LoadHandler done = [&](const Ref<LoadFile>&) { called = true; };
    for (const char* url : {"txt/a.txt", "txt/b.txt", "txt/c.txt"}) group->addOneLoadFile(url, done);
    group->startLoad();
    // One call delivers the first file, and the group passes on the second request from within
    // that delivery, so curIndex is 2 below.
    pumpCompletions(1000);  // the first file is in; the second is with the loader
    ASSERT_EQ(group->curIndex(), 2);
    ASSERT_TRUE(loader.isloading);
    // target is the request the loader is serving. Keeping a reference allows a look at it after
    // the loader has let go.
    Ref<LoadFile> cancelled = loader.target;
    group->dispose();
    // Disposal resets the group at once, without waiting for the loader, so the next taker finds
    // the starting values even though a request is still out.
    EXPECT_TRUE(group->active);
    EXPECT_EQ(group->id, "default");
    EXPECT_EQ(group->curIndex(), 0);
    EXPECT_EQ(group->allCounts(), 0);
    EXPECT_EQ(group->getQueueLen(), 0);
    pump();
    EXPECT_FALSE(called);
    EXPECT_TRUE(loader.isCached("txt/a.txt"));
    EXPECT_TRUE(loader.isCached("txt/b.txt")) << "a cancelled text is still cached";
    // The third request was still queued in the group and went with the queue, so the loader never
    // saw it.
    EXPECT_FALSE(loader.isCached("txt/c.txt"));
    EXPECT_TRUE(cancelled->active) << "the loader gives the cancelled request back when it lets go";
}

// The handler owns the record from the moment it is called, so it may dispose the group and start it again.
TEST_F(Group, DisposedAndStartedAgainInsideItsOwnHandler) {
    packageFile("txt/a.txt", "alpha");
    packageFile("txt/b.txt", "beta");
    Ref<LoadFilesGroup> group = takeGroup();
    std::vector<std::vector<std::string>> runs;
    // Declared before the first handler, which captures it by reference and uses it for the second
    // run.
    std::function<void(const Ref<LoadFile>&)> second = [&](const Ref<LoadFile>& record) {
        runs.push_back(texts(*record));
        record->dispose();
    };
    group->addOneLoadFile("txt/a.txt", [&](const Ref<LoadFile>& record) {
        group->dispose();  // must leave the record alone: it is the handler's now
        // Reading the texts after the group is disposed shows that disposal did not clear the
        // record.
        runs.push_back(texts(*record));
        record->dispose();
        // The pool may hand back the object that was just disposed, so startLoad can run on a
        // group whose earlier handler call has not returned yet.
        group = takeGroup();
        group->addOneLoadFile("txt/b.txt", second);
        group->startLoad();
    });
    group->startLoad();
    pump();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], std::vector<std::string>{"alpha"});
    EXPECT_EQ(runs[1], std::vector<std::string>{"beta"});
    group->dispose();
}

TEST_F(Group, AFinishedGroupRunsAgainWithANewRecord) {
    packageFile("txt/a.txt", "alpha");
    packageFile("txt/b.txt", "beta");
    Ref<LoadFilesGroup> group = takeGroup();
    std::vector<std::vector<std::string>> runs;
    LoadHandler done = [&](const Ref<LoadFile>& record) {
        runs.push_back(texts(*record));
        record->dispose();
    };
    group->addOneLoadFile("txt/a.txt", done);
    group->startLoad();
    pump();
    group->addOneLoadFile("txt/b.txt", done);
    group->startLoad();
    pump();
    ASSERT_EQ(runs.size(), 2u);
    // The second run's record lists just the file added since the first run finished.
    EXPECT_EQ(runs[1], std::vector<std::string>{"beta"});
    // The counters carry on instead: one request from each run makes 2. Finishing a run does not
    // reset them; disposing the group does.
    EXPECT_EQ(group->curIndex(), 2);
    EXPECT_EQ(group->allCounts(), 2);
    group->dispose();
}

// A screen that is disposed while its files load builds nothing, and its requests go back to the pool.
struct Screen : BaseObject {
    bool active = true;
    Ref<LoadFilesGroup> group;
    int built = 0;
    void open() {
        group = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
        // The handler is tied to a Handle rather than a plain pointer, so an answer that arrives
        // after the screen is disposed does not reach the lambda.
        group->addOneLoadFile("txt/a.txt",
                              LoadFile::boundTo(Handle<Screen>(this), [](Screen& s, const Ref<LoadFile>& r) {
                                  ++s.built;
                                  r->dispose();
                              }));
        group->startLoad();
    }
    void onDispose() override {
        // The group is disposed before the reference is dropped, because the screen is the one
        // that has to cancel the requests still queued.
        if (group) group->dispose();
        group = nullptr;
        built = 0;
        active = true;
    }
};

TEST_F(Group, AScreenDisposedWhileItsFilesLoadBuildsNothing) {
    packageFile("txt/a.txt", "alpha");
    Ref<Screen> screen = makeRef<Screen>();
    screen->open();
    screen->dispose();
    pump();
    // onDispose set built to 0 before the pump, so a late call to the handler would show up here
    // as 1.
    EXPECT_EQ(screen->built, 0);
    EXPECT_FALSE(loader.isloading);
}

// A pooled icon that asked for a file, was given back and taken again, ignores the old answer.
struct Icon : BaseObject {
    bool active = true;
    std::string shown;
    void load(const std::string& url) {
        Ref<LoadFile> request = CorePool::getInstance().getInstanceFromPool<LoadFile>();
        request->url = url;
        // The Handle stands for one use of the icon. Once the icon is given back, answers to its
        // earlier requests are ignored, even if the same object is in use again.
        request->loadCompHandler = LoadFile::boundTo(Handle<Icon>(this), [](Icon& icon, const Ref<LoadFile>& r) {
            // text() is null when the answer holds no text, and the icon then keeps what it
            // showed.
            if (const std::string* text = r->text()) icon.shown = *text;
            r->dispose();
        });
        LoadManager::getInstance().addLoadFile(request);
    }
    void onDispose() override {
        shown.clear();
        active = true;
    }
};

TEST_F(Group, APooledObjectTakenAgainBeforeItsFileArrivesIgnoresTheOldAnswer) {
    packageFile("txt/old.txt", "former holder");
    packageFile("txt/new.txt", "new holder");
    Ref<Icon> icon = CorePool::getInstance().getInstanceFromPool<Icon>();
    Icon* raw = icon.get();
    icon->load("txt/old.txt");
    icon->dispose();
    // The test lets go of its own reference too, so that the pool can hand the object out again.
    icon.reset();
    icon = CorePool::getInstance().getInstanceFromPool<Icon>();
    // The case needs the same object to come back; with a different one the old answer could not
    // reach the new holder anyway.
    ASSERT_EQ(icon.get(), raw);
    icon->load("txt/new.txt");
    // Read while both requests are out. An equal count after two more takes means that the pool
    // reused them, including the one whose answer was ignored.
    size_t requestsBefore = CorePool::getInstance().pooledCount<LoadFile>();
    pump();
    EXPECT_EQ(icon->shown, "new holder");
    // Both requests went back: two more takes make nothing new.
    auto a = CorePool::getInstance().getInstanceFromPool<LoadFile>();
    auto b = CorePool::getInstance().getInstanceFromPool<LoadFile>();
    EXPECT_EQ(CorePool::getInstance().pooledCount<LoadFile>(), requestsBefore);
    a->dispose();
    b->dispose();
    icon->dispose();
}

}  // namespace
