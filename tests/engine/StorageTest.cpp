/*
 * Checks how resources are found and how settings outlive restarts, kills, full disks and damaged
 * files. A new Settings object stands for a restart, since it reads the store from the disk and
 * not from the object that saved it. Trouble with saving or loading is expected as one log event
 * that names the store, and takeEvents() hands over those that have gathered. Failing writes are
 * brought about by a limit on file size, which holds for the whole process until it is lifted.
 */
#include <sys/resource.h>

#include <climits>
#include <csignal>

#include "host/Host.h"
#include "io/Files.h"
#include "io/Settings.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Kind = platform::Event::Kind;

class Storage : public EngineTest {
protected:
    static constexpr const char* kStore = "settings.json";

    // A write past this size raises SIGXFSZ, or fails like a full disk if that is ignored.
    static void limitFileSize(rlim_t bytes) {
        // The hard limit stays open, so that the soft one can be raised again in the same process.
        const rlimit limit{bytes, RLIM_INFINITY};
        // Dying of SIGXFSZ could otherwise leave a core file behind.
        const rlimit noCoreFile{0, 0};
        setrlimit(RLIMIT_FSIZE, &limit);
        setrlimit(RLIMIT_CORE, &noCoreFile);
    }
};

TEST_F(Storage, ResourcesAreFoundInTheFolderThenUnderEachSearchPathInOrder) {
    // This is where makeFile() writes, so the files below become resources.
    host().resourceFolder = writablePath("");
    for (const char* file : {"a", "one/a", "one/b", "two/b", "two/c"}) makeFile(file, file);
    addSearchPath("one");
    addSearchPath("two");

    // The contents of a file are its own path, which shows the one that was picked.
    EXPECT_EQ(readResource("a"), "a");
    EXPECT_EQ(readResource("b"), "one/b");
    EXPECT_EQ(readResource("c"), "two/c");
    EXPECT_EQ(readResource(writablePath("two/b")), "two/b");
    for (const char* notAFile : {"d", "one", ""}) EXPECT_EQ(readResource(notAFile), std::nullopt);
    EXPECT_THAT(takeBadFiles(), ElementsAre("d", "one", ""));
}

TEST_F(Storage, SettingsOutlastARestartAndTheWrongTypeGivesTheFallback) {
    Settings before;
    EXPECT_TRUE(before.setBool("agreed", true));
    EXPECT_TRUE(before.setInt("a \"quoted\" key", INT_MIN));
    EXPECT_TRUE(before.setFloat("volume", 0.1f));
    // JSON has no form for NaN, and refusing it keeps the 0.1 set before.
    EXPECT_FALSE(before.setFloat("volume", NAN));

    const Settings after;
    EXPECT_TRUE(after.getBool("agreed"));
    EXPECT_EQ(after.getInt("a \"quoted\" key"), INT_MIN);
    EXPECT_EQ(after.getFloat("volume"), 0.1f);
    EXPECT_EQ(after.getInt("agreed", 7), 7);
    EXPECT_EQ(after.getInt("volume", 7), 7);
    EXPECT_TRUE(after.getBool("unknown", true));
}

TEST_F(Storage, SettingsSetTogetherReachTheDiskTogether) {
    Settings store;
    EXPECT_TRUE(store.setTogether([&] {
        store.setInt("level", 2);
        // A fresh object looks at the disk, where nothing has arrived yet.
        EXPECT_EQ(Settings().getInt("level"), 0);
        store.setInt("stars", 3);
    }));
    EXPECT_EQ(Settings().getInt("level"), 2);
    EXPECT_EQ(Settings().getInt("stars"), 3);
}

TEST_F(Storage, AKillInTheMiddleOfASaveLeavesTheOldStore) {
    Settings store;
    store.setInt("level", 1);
    // The statement runs in a child process, so the limit and the death stay there, while the
    // folder it leaves behind is shared with the checks below.
    EXPECT_EXIT((limitFileSize(5), store.setInt("level", 2)), testing::KilledBySignal(SIGXFSZ), "");

    EXPECT_EQ(Settings().getInt("level"), 1);
    EXPECT_THAT(takeEvents(Kind::Log), ElementsAre());
}

TEST_F(Storage, AFullDiskIsReportedLeavesNoLitterAndTheNextSaveMakesUpForIt) {
    Settings store;
    store.setInt("level", 1);
    std::signal(SIGXFSZ, SIG_IGN);
    limitFileSize(5);
    const bool saved = store.setInt("level", 2);
    // Lifted before the checks, so that nothing after this fails to write.
    limitFileSize(RLIM_INFINITY);
    std::signal(SIGXFSZ, SIG_DFL);

    EXPECT_FALSE(saved);
    EXPECT_THAT(takeEvents(Kind::Log), ElementsAre(HasSubstr(kStore)));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(writablePath("")), {}), 1);
    EXPECT_EQ(Settings().getInt("level"), 1);

    // The value is the one from the failed call, so a store that skipped what it already holds
    // would not get it to the disk.
    EXPECT_TRUE(store.setInt("level", 2));
    EXPECT_EQ(Settings().getInt("level"), 2);
}

TEST_F(Storage, WithoutAWritableFolderSettingsLastForTheRun) {
    // No folder can be made beneath a plain file.
    host().writableFolder = makeFile("plain-file", "") + "/data";
    Settings store;
    EXPECT_FALSE(store.setBool("agreed", true));
    EXPECT_TRUE(store.getBool("agreed"));
    EXPECT_THAT(takeEvents(Kind::Log), ElementsAre(HasSubstr(kStore)));
}

TEST_F(Storage, EveryDamagedStoreIsSetAsideAndTheDefaultsApply) {
    // A level of 3 that could still be read is not rescued from a damaged store. The count of 14
    // takes in the two nulls at the end, where a plain C string would stop.
    const Texts damaged = {
        R"({"level": 3, "sta)",  "", "[3]", R"({"level": 3, "stars": []})", std::string("{\"level\": 3}\0\0", 14),
        std::string(100000, '[')};
    for (const std::string& content : damaged) {
        makeFile(kStore, content);
        Settings store;
        EXPECT_EQ(store.getInt("level", -1), -1);
        EXPECT_THAT(takeEvents(Kind::Log), ElementsAre(HasSubstr(kStore)));
        EXPECT_TRUE(store.setInt("level", 1));
    }

    // Whatever is not the store must be one of the damaged ones, unchanged, so a later one may not
    // replace an earlier.
    Texts kept;
    for (const auto& entry : std::filesystem::directory_iterator(writablePath(""))) {
        if (entry.path().filename() != kStore) kept.push_back(*readFile(entry));
    }
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damaged));
}

}  // namespace
}  // namespace engine
