/*
 * Each loader test builds a small file tree through the fixture, queues requests, and calls pump()
 * to let the loader work before comparing answers, read counts and reported errors. The requests
 * share one answers vector, so its order is the order in which handlers ran. An uncached request
 * is answered during pump(), a cached one inside addLoadFile. The name, table and stored-text
 * tests call the loader's helpers directly and need no pump.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "load_fixture.h"

namespace {

using loadtest::LoaderTest;
using Loader = LoaderTest;

Ref<LoadFile> request(const std::string& url, std::vector<std::string>& answers) {
    Ref<LoadFile> r = CorePool::getInstance().getInstanceFromPool<LoadFile>();
    r->url = url;
    r->loadCompHandler = [&answers](const Ref<LoadFile>& done) {
        // The text is taken before dispose(), because the request's data is not to be read after
        // it.
        answers.push_back(LoaderTest::textOf(done->data.empty() ? LoadResult{} : done->data[0]));
        done->dispose();
    };
    return r;
}

TEST_F(Loader, TheDownloadedCopyIsReadBeforeThePackagedFile) {
    packageFile("txt/a.txt", "packaged");
    storedFile("txt/a.txt", "downloaded");
    packageFile("txt/b.txt", "only packaged");
    std::vector<std::string> answers;
    loader.addLoadFile(request("txt/a.txt", answers));
    loader.addLoadFile(request("txt/b.txt", answers));
    pump();
    EXPECT_EQ(answers, (std::vector<std::string>{"downloaded", "only packaged"}));
    // Reads are counted by path, and the stored copy is read under res/. A count of 0 for the
    // plain path shows that the packaged file was not opened at all.
    EXPECT_EQ(reads["res/txt/a.txt"], 1);
    EXPECT_EQ(reads["txt/a.txt"], 0);
}

TEST_F(Loader, PackedTextLosesItsByteOrderMark) {
    // The escape \xBF ends at "i" only because that is no hex digit; a text starting with a to f
    // would be swallowed into it.
    packageFile("txt/skill.txb", loadtest::packedText("\xEF\xBB\xBFid\tname\r\n1\ta\r\n"));
    packageFile("txt/herotalk.txb", loadtest::packedText("plain"));
    packageFile("txt/broken.txb", "not a zlib stream");
    std::vector<std::string> answers;
    for (const char* url : {"txt/skill.txb", "txt/herotalk.txb", "txt/broken.txb"})
        loader.addLoadFile(request(url, answers));
    pump();
    EXPECT_EQ(answers, (std::vector<std::string>{"id\tname\r\n1\ta\r\n", "plain", "<none>"}));
    // Only the broken stream is reported, with its url; the other two decode without an entry.
    EXPECT_EQ(errors, std::vector<std::string>{"IO错误：   txt/broken.txb"});
}

TEST_F(Loader, AFileQueuedTwiceIsReadOnceAndAnsweredInQueueOrder) {
    packageFile("txt/a.txt", "alpha");
    std::vector<std::string> answers;
    Ref<LoadFile> first = request("txt/a.txt", answers);
    first->id = 1;
    loader.addLoadFile(first);
    Ref<LoadFile> second = request("txt/a.txt", answers);
    loader.addLoadFile(second);
    // Both requests stay in the queue: the double read is avoided when the file is loaded, not by
    // merging requests here.
    EXPECT_EQ(loader.loadQueue.size(), 2u);
    pump();
    EXPECT_EQ(answers, (std::vector<std::string>{"alpha", "alpha"}));
    EXPECT_EQ(reads["txt/a.txt"], 1);
    // Cached: answered inside the call.
    loader.addLoadFile(request("txt/a.txt", answers));
    // No pump() comes before this check, so the third answer can only have come from within
    // addLoadFile.
    EXPECT_EQ(answers.size(), 3u);
}

TEST_F(Loader, ARequestAddedFromInsideAnAnswerWaitsForTheLoader) {
    packageFile("txt/a.txt", "alpha");
    packageFile("txt/b.txt", "beta");
    std::vector<std::string> answers;
    Ref<LoadFile> first = CorePool::getInstance().getInstanceFromPool<LoadFile>();
    first->url = "txt/a.txt";
    bool busyInside = false;
    first->loadCompHandler = [&](const Ref<LoadFile>& done) {
        // Starts false and turns true only if this handler runs while the loader still counts as
        // loading, which is why the nested request has to queue.
        busyInside = loader.isloading;
        done->dispose();
        loader.addLoadFile(request("txt/b.txt", answers));
        EXPECT_TRUE(answers.empty()) << "uncached: queued behind the answer";
    };
    loader.addLoadFile(first);
    pump();
    EXPECT_TRUE(busyInside);
    // The single pump() also served the request queued from within the handler.
    EXPECT_EQ(answers, std::vector<std::string>{"beta"});
}

TEST_F(Loader, ReleasingAUrlForgetsItAndMayBeRepeated) {
    packageFile("txt/a.txt", "alpha");
    std::vector<std::string> answers;
    loader.addLoadFile(request("txt/a.txt", answers));
    pump();
    EXPECT_EQ(textOf(loader.getObjectByUrl("txt/a.txt")), "alpha");
    loader.disposeByUrl("txt/a.txt");
    // The second release finds nothing cached and must leave the loader usable, as the reload
    // below shows.
    loader.disposeByUrl("txt/a.txt");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(loader.getObjectByUrl("txt/a.txt")));
    loader.addLoadFile(request("txt/a.txt", answers));
    pump();
    // One read before the release and one after it; a count of 1 would mean that the cached data
    // had survived.
    EXPECT_EQ(reads["txt/a.txt"], 2);
}

TEST(LoaderNames, FileTypeAndName) {
    struct Case {
        const char* url;
        const char* type;
        const char* name;
    };
    // The dot is looked for in the whole url, folders included: "a.b/c" has type ".b/c", yet its
    // name is still what follows the slash. Without a dot the type is empty.
    for (const Case& c :
         {Case{"ui/game/icons/icon409.png", ".png", "icon409"}, Case{"role/c12.fca", ".fca", "c12"},
          Case{"icon/icon_p.aupj", ".aupj", "icon_p"}, Case{"a.b/c", ".b/c", "c"}, Case{"plain", "", "plain"}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(LoadManager::getFileType(c.url), c.type);
        EXPECT_EQ(LoadManager::getFileName(c.url), c.name);
    }
}

TEST(LoaderTables, ParseMapObject) {
    using Rows = std::vector<std::map<std::string, std::string>>;
    // The closing CR LF ends the second row and does not add an empty third one.
    EXPECT_EQ(LoadManager::parseMapObject("id\tname\r\n1\ta\r\n2\tb\r\n"),
              (Rows{{{"id", "1"}, {"name", "a"}}, {{"id", "2"}, {"name", "b"}}}));
    EXPECT_EQ(LoadManager::parseMapObject("id\tname\r\n1"), (Rows{{{"id", "1"}}})) << "a short row lacks later columns";
    // Without CR LF the whole text is one header line, so no rows are left.
    EXPECT_EQ(LoadManager::parseMapObject("id\tname\n1\ta\n2\tb\n"), Rows{}) << "only CR LF ends a row";
    EXPECT_EQ(LoadManager::parseMapObject("id\r\n1\r\n\r\n3"), (Rows{{{"id", "1"}}, {}, {{"id", "3"}}}))
        << "an empty row keeps its position";
    // The header names one column, so the second cell, " x", has no key and is dropped.
    EXPECT_EQ(LoadManager::parseMapObject("id\r\n 1 \t x"), (Rows{{{"id", " 1 "}}})) << "cells are not trimmed";
}

TEST_F(Loader, LocalStringFiles) {
    EXPECT_EQ(loader.readText("txt/proto.cok"), "");
    loader.writeText("have", "txt/proto.cok");
    EXPECT_EQ(loader.readText("txt/proto.cok"), "have");
    // An empty text still creates a file, although it reads back the same as a missing one.
    loader.writeText("", "txt/proto.cok");
    EXPECT_EQ(loader.readText("txt/proto.cok"), "");
    EXPECT_TRUE(std::filesystem::exists(root / "storage" / "txt" / "proto.cok")) << "beside res/, not in it";
    loader.writeText(std::string(70000, 'x'), "txt/long.cok");
    EXPECT_EQ(loader.readText("txt/long.cok"), "");
    EXPECT_EQ(errors.size(), 1u) << "a text over 65,535 bytes cannot be stored";

    // A file whose length runs past its bytes is unreadable, so it reads as not set.
    writeFile(root / "storage" / "txt" / "cookies.cok", std::string("\0\x03"
                                                                    "12",
                                                                    4));
    // The two leading bytes give length 3, but only "12" follows.
    EXPECT_EQ(loader.readText("txt/cookies.cok"), "");
    // The length is 2, so "!" is left over. The literal is split because \x0212 would be one
    // escape, and the size 5 is passed because the text begins with a zero byte.
    writeFile(root / "storage" / "txt" / "cookies.cok", std::string("\0\x02"
                                                                    "12!",
                                                                    5));
    EXPECT_EQ(loader.readText("txt/cookies.cok"), "12") << "bytes after the text are not part of it";
}

// A stored text is written beside its file and renamed over it: a failed write leaves the old file whole and no
// half-written file behind.
TEST_F(Loader, AStoredTextReplacesTheOldOneWholeOrNotAtAll) {
    loader.writeText("old", "txt/proto.cok");
    loader.writeText("new", "txt/proto.cok");
    EXPECT_EQ(loader.readText("txt/proto.cok"), "new");
    // A non-empty directory holds the target name, so the final rename cannot succeed.
    std::filesystem::create_directories(root / "storage" / "txt" / "held.cok" / "inside");
    loader.writeText("lost", "txt/held.cok");
    EXPECT_EQ(errors.size(), 1u) << "a write that cannot land is reported";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root / "storage" / "txt"))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, hence the sort. The exact list then proves that
    // neither write left a temporary file.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"held.cok", "proto.cok"}));
}

TEST_F(Loader, PathsThatClimbOutOfTheirRootReadAsMissing) {
    writeFile(root / "secret.txt", "outside");
    std::vector<std::string> answers;
    loader.addLoadFile(request("../secret.txt", answers));
    pump();
    EXPECT_EQ(answers, std::vector<std::string>{"<none>"});
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
