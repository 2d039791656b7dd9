/*
 * Checks asset bundles: opening them from files or memory, loading assets at once or later,
 * reading entries in place, and refusing damaged data. The tests share one small packed archive,
 * which they write to a temporary folder or hand over as bytes. Weak pointers show who keeps what
 * alive: a loaded asset outlives its bundle, while a source read in place holds its bundle open.
 */
#include "engine/assets/bundle.h"

#include <gtest/gtest.h>

#include "engine/assets/archive.h"
#include "engine/assets/byte_source.h"
#include "platform/files.h"
#include "platform/temp_folder.h"
#include "support/log_watch.h"

namespace tide {
namespace {

// Meant for the .bytes entries, which load as a Blob; the cast gives null for another type.
std::string BytesOf(const Asset<AssetBase>& asset) {
    return std::dynamic_pointer_cast<Blob>(asset)->Bytes();
}

class BundleTest : public testing::Test {
protected:
    // Keeps the expected warnings off the output; TakeWarnings still counts them.
    void SetUp() override { Log::SetPrintLevel(LogLevel::Error); }

    // The names are close on purpose: "crab#claw" is a sub-asset of crab, while "crabs" merely
    // starts the same way. The last entry has an extension that no loader takes.
    const std::string m_bytes = Archive::Pack({{"Data/crab#claw.bytes", "claw"},
                                               {"Data/crab.bytes", "sideways"},
                                               {"Data/crabs.bytes", "many"},
                                               {"Data/odd.unknown", "?"}});
    const TempFolder m_folder;
    // Must stay below m_folder, because members are initialised in the order of their declaration.
    const std::filesystem::path m_file = m_folder / "bundle";
};

TEST_F(BundleTest, AssetsAreSharedAndGoWithTheirLastHolder) {
    Files::Write(m_file, "1234567" + m_bytes);
    // The bundle starts after seven foreign bytes, so 7 is passed as its offset.
    std::shared_ptr<Bundle> bundle = Bundle::Open(m_file, 7);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(Bundle::Open(m_file, 7), bundle);

    Asset<AssetBase> crab = bundle->Load("crab");
    EXPECT_EQ(BytesOf(crab), "sideways");
    EXPECT_EQ(crab->Location(), "Data/crab");
    EXPECT_EQ(bundle->Load("lobster"), nullptr);
    EXPECT_EQ(bundle->Load("odd"), nullptr);
    EXPECT_EQ(TakeWarnings("Data/odd.unknown"), 1);

    const std::weak_ptr<Bundle> wasOpen = std::exchange(bundle, nullptr);
    // The crab is still held here, so an asset does not keep its bundle open.
    EXPECT_TRUE(wasOpen.expired());
    // A newly opened bundle finds the asset that is still in use instead of loading a second copy.
    EXPECT_EQ(Bundle::Open(m_file, 7)->Load("crab"), crab);
    const std::weak_ptr<AssetBase> wasLoaded = std::exchange(crab, nullptr);
    EXPECT_TRUE(wasLoaded.expired());
}

TEST_F(BundleTest, LaterLoadsEndInTheNextFrameOrOnDemand) {
    auto opening = Bundle::OpenBytesLater(m_bytes);
    EXPECT_FALSE(opening.IsDone());
    Clock::BeginFrame(0.01);
    ASSERT_TRUE(opening.IsDone());

    auto loading = opening.Result()->LoadWithSubAssetsLater("crab");
    EXPECT_FALSE(loading.IsDone());
    // No frame has begun since the load was asked for: taking the result finishes it on the spot.
    // The asset comes first, then its sub-asset, and "crabs" is left out.
    ASSERT_EQ(loading.Result().size(), 2u);
    EXPECT_TRUE(loading.IsDone());
    EXPECT_EQ(BytesOf(loading.Result()[0]), "sideways");
    EXPECT_EQ(BytesOf(loading.Result()[1]), "claw");
}

TEST_F(BundleTest, AMissingOrCutOffFileDoesNotOpen) {
    EXPECT_EQ(Bundle::Open(m_file), nullptr);
    Files::Write(m_file, m_bytes);
    EXPECT_EQ(Bundle::Open(m_file, m_bytes.size() + 1), nullptr);
    EXPECT_EQ(TakeWarnings("Cannot read the bundle"), 2);
    // Tries every cut, from no bytes at all to one byte short of the whole.
    for (std::size_t size = 0; size < m_bytes.size(); ++size) {
        EXPECT_EQ(Bundle::OpenBytes(m_bytes.substr(0, size)), nullptr) << size;
    }
}

TEST_F(BundleTest, NoDamagedByteGivesWrongData) {
    for (std::size_t at = 0; at < m_bytes.size(); ++at) {
        std::string damaged = m_bytes;
        damaged[at] = static_cast<char>(~damaged[at]);
        const std::shared_ptr<Bundle> bundle = Bundle::OpenBytes(damaged);
        // Damage may stop the bundle from opening or the asset from loading; what does load must
        // be right.
        if (const Asset<AssetBase> crab = bundle ? bundle->Load("crab") : nullptr) {
            EXPECT_EQ(BytesOf(crab), "sideways") << at;
        }
    }
    // Proves that some of the flipped bytes hit a size and that the size was refused.
    EXPECT_GT(TakeWarnings("larger than its bundle"), 0);
}

std::string PartOf(const ByteSource& source, std::uint64_t offset, std::size_t count) {
    std::string part(count, '\0');
    source.Read(offset, std::span(reinterpret_cast<std::uint8_t*>(part.data()), count));
    return part;
}

TEST_F(BundleTest, AStoredEntryIsReadInPlaceAPartAtATimeAndKeepsItsBundleOpen) {
    Files::Write(m_file, "1234567" + m_bytes);
    std::shared_ptr<Bundle> bundle = Bundle::Open(m_file, 7);
    const std::shared_ptr<const ByteSource> crab = bundle->ReadInPlace("crab");
    ASSERT_NE(crab, nullptr);
    // Null, as the entry stays in the file and is fetched part by part.
    EXPECT_EQ(crab->InMemory(), nullptr);
    EXPECT_EQ(crab->Size(), 8u);
    EXPECT_EQ(PartOf(*crab, 4, 4), "ways");
    EXPECT_EQ(PartOf(*crab, 0, 4), "side");
    // An empty read at the very end is allowed, but four bytes from 5 would reach 9 of 8 and
    // throw.
    EXPECT_EQ(PartOf(*crab, 8, 0), "");
    EXPECT_THROW(PartOf(*crab, 5, 4), std::runtime_error);
    EXPECT_EQ(bundle->ReadInPlace("lobster"), nullptr);

    const std::weak_ptr<Bundle> wasOpen = std::exchange(bundle, nullptr);
    EXPECT_FALSE(wasOpen.expired());
    EXPECT_EQ(PartOf(*crab, 2, 3), "dew");
}

TEST_F(BundleTest, AnEntryReadInPlaceIsCheckedWholeFirst) {
    for (std::size_t at = 0; at < m_bytes.size(); ++at) {
        std::string damaged = m_bytes;
        damaged[at] = static_cast<char>(~damaged[at]);
        const std::shared_ptr<Bundle> bundle = Bundle::OpenBytes(damaged);
        const std::shared_ptr<const ByteSource> crab = bundle ? bundle->ReadInPlace("crab") : nullptr;
        if (crab) {
            // A source is handed out after its whole entry has been checked, so later partial
            // reads need not notice damage themselves.
            EXPECT_EQ(PartOf(*crab, 0, crab->Size()), "sideways") << at;
        }
    }
    EXPECT_GT(TakeWarnings("Cannot read Data/crab.bytes"), 0);
    TakeWarnings("Cannot read the bundle");
}

}  // namespace
}  // namespace tide
