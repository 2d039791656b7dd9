/*
 * Checks that preferences survive a restart exactly as last committed, that changes are counted,
 * and that failed writes and damaged files lose nothing silently. Each test works in its own
 * temporary folder. Reopen drops the state in memory and reads the folder again, so whatever is
 * seen after it came from disk.
 */
#include "platform/preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "platform/files.h"
#include "platform/slot.h"
#include "platform/temp_folder.h"
#include "support/log_watch.h"

namespace tide {
namespace {

class Saves : public testing::Test {
protected:
    void SetUp() override { Preferences::Open(m_folder.Path()); }

    /// As after a kill: nothing is committed on the way out.
    void Reopen() {
        ClearSlots();
        Preferences::Open(m_folder.Path());
    }

    TempFolder m_folder;
};

TEST_F(Saves, KeepExactlyWhatWasCommitted) {
    // Eleven bytes, with the length given because of the zero byte. The quote and dashes would
    // break a database statement that had the text pasted in.
    const std::string awkward("潮'); --\0x", 11);
    Preferences::SetInt("int", -3);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("digits", "12");
    Preferences::SetString(awkward, awkward);
    Preferences::SetInt("removed", 1);
    ASSERT_TRUE(Preferences::Commit());
    Preferences::Remove("removed");
    ASSERT_TRUE(Preferences::Commit());
    // Not committed, so it is gone after the reopening and -3 comes back.
    Preferences::SetInt("int", 99);
    Reopen();

    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("digits"), "12");
    // A value of another type is not converted: the text "12" read as an int gives the default.
    EXPECT_EQ(Preferences::GetInt("digits", 5), 5);
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    EXPECT_FALSE(Preferences::Has("removed"));
}

TEST_F(Saves, CountEveryChangeToWhatTheyHoldAndNothingElse) {
    std::uint64_t seen = Preferences::Changes();
    const auto moved = [&] { return std::exchange(seen, Preferences::Changes()) != seen; };
    Preferences::SetInt("int", 1);
    EXPECT_TRUE(moved());
    Preferences::SetInt("int", 1);
    Preferences::GetInt("int");
    Preferences::Remove("missing");
    ASSERT_TRUE(Preferences::Commit());
    EXPECT_FALSE(moved());
    // The number is equal, but the type differs, and that counts as a change.
    Preferences::SetFloat("int", 1);
    EXPECT_TRUE(moved());
    Preferences::Remove("int");
    EXPECT_TRUE(moved());
    Preferences::SetString("text", "a");
    moved();
    Preferences::RemoveAll();
    EXPECT_TRUE(moved());
    Reopen();
    EXPECT_TRUE(moved());
}

TEST_F(Saves, AFailedWriteIsReportedOnceAndTriedAgain) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A limit of 1 MiB against a value of 2 MiB makes the write fail as on a full disk. The hard
    // limit is left alone, so the old one can be set again.
    const rlimit fullDisk{1 << 20, usual.rlim_max};
    // By default this signal ends the process. Ignored, the write returns an error instead.
    const auto usualHandler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    Preferences::SetString("big", std::string(2 << 20, 'x'));
    EXPECT_FALSE(Preferences::Commit());
    EXPECT_FALSE(Preferences::Commit());
    setrlimit(RLIMIT_FSIZE, &usual);
    signal(SIGXFSZ, usualHandler);

    EXPECT_EQ(TakeErrors("Cannot save"), 1);
    // The value was not set again: it was still held after the failed commits.
    EXPECT_TRUE(Preferences::Commit());
    Reopen();
    EXPECT_EQ(Preferences::GetString("big").size(), 2u << 20);
}

TEST_F(Saves, EachDamagedFileIsKeptAsItWas) {
    // Long enough that a cut at 9000 bytes really loses part of the file.
    Preferences::SetString("record", std::string(20000, 'x'));
    Preferences::Commit();
    ClearSlots();
    const std::string cutShort = Files::Read(m_folder / "preferences.db").value().substr(0, 9000);

    std::map<std::filesystem::path, std::string> kept;
    for (const std::string& damaged : {cutShort, std::string(500, '?')}) {
        // Lets go of the open file before its bytes are replaced.
        ClearSlots();
        Files::Write(m_folder / "preferences.db", damaged);
        Reopen();
        EXPECT_THAT(Preferences::Keys(), testing::IsEmpty());
        EXPECT_EQ(TakeWarnings("damaged"), 1);
        // The emplace fails if both damaged files were set aside under one name, where the second
        // would overwrite the first.
        EXPECT_TRUE(kept.emplace(Preferences::SetAsideFile().value(), damaged).second);
    }
    for (const auto& [file, bytes] : kept) EXPECT_EQ(Files::Read(file), bytes);
}

}  // namespace
}  // namespace tide
