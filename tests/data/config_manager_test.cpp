/*
 * Loads config tables through the real asset modules, both from the game's own content and from
 * small bundles written by the test. Good files must fill their tables, while bad or missing ones
 * must leave usable tables and a known log message. StartWithBundle prepares a content folder and
 * then calls Start, so a test calls just one of the two. The loads are routines, and RunToEnd
 * drives them until they finish.
 */
#include "framework/config/config_manager.h"

#include <gmock/gmock.h>

#include "data/config/constant_table.h"
#include "data/config/game_tables.h"
#include "data/config/level_tables.h"
#include "data/config/object_tables.h"
#include "data/config/worker_tables.h"
#include "engine/assets/archive.h"
#include "framework/assets/asset_system.h"
#include "framework/assets/patch_manifest.h"
#include "framework/assets/resource_manager.h"
#include "framework/module/orvex_engine.h"
#include "platform/files.h"
#include "platform/temp_folder.h"
#include "support/framework.h"
#include "support/log_watch.h"

namespace tide {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

/// The config module over the real asset system, brought up as at boot.
class ConfigLoading : public testing::Test {
protected:
    void Start() {
        // The config manager loads through the resource system, so that has to be up first.
        StartResources();
        m_manager = OrvexEngine::CreateModule<ConfigManager>();
    }

    /// Starts on a content folder whose only bundle holds "Config/Workerlevel".
    void StartWithBundle(const std::string& bundle) {
        PatchManifest manifest;
        // The hash doubles as the file name, which is why the bundle is written to "file" below.
        manifest.BundleList.push_back(
            {.BundleName = "config", .Hash = "file", .CollectAssets = {"Assets/GameRes/Config/Workerlevel.bytes"}});
        PatchManifest::Serialize(m_folder / PatchDefine::PatchManifestFileName, manifest);
        Files::Write(m_folder / "file", bundle);
        // The folder must be complete and set before the start, which looks there for the
        // manifest.
        Files::SetContentFolder(m_folder.Path());
        Start();
    }

    TempFolder m_folder;
    Ref<ConfigManager> m_manager;
    const std::vector<LoadPair> m_workerLevels = {{&CfgWorkerlevel::Schema(), "Config/Workerlevel"}};
};

TEST_F(ConfigLoading, AllTablesComeThroughTheManifestFromBehindTheOffset) {
    Start();
    float progress = 0.1f;
    // The last argument is the value at which progress ends, not an amount to add: it goes from
    // 0.1 to 0.5, not to 0.6.
    RunToEnd(m_manager->LoadConfigs(GameLoadPairs(), &progress, 0.5f));

    EXPECT_NEAR(progress, 0.5f, 1e-5f);
    // Rounding may leave the sum slightly short, but it must not pass the end value.
    EXPECT_LE(progress, 0.5f);
    ASSERT_EQ(GameLoadPairs().size(), 61u);
    for (const LoadPair& pair : GameLoadPairs()) {
        EXPECT_TRUE(m_manager->GetConfig(pair.ClassType->className)->IsPrepare());
        EXPECT_TRUE(ResourceManager::Instance()->GetAssetBundleInfo(pair.Location).IsEncrypted) << pair.Location;
    }
    EXPECT_EQ(CfgChapter::Get(1).Title, "贝壳滩");
    EXPECT_EQ(CfgObject::Get(1008014).Group, 100801);
    EXPECT_GT(Constants().MaxPower, 0);
    // A key that is not in the table gives null and also logs a warning, which is counted next.
    EXPECT_EQ(CfgItem::Find(5), nullptr);
    EXPECT_EQ(TakeWarnings("Faild to get table. File is Config/Item, key is 5"), 1);

    // The tables hold on to no file.
    ResourceManager::Instance()->UnloadUnusedAssets();
    EXPECT_EQ(AssetSystem::GetLoaderCount(), 0);
}

TEST_F(ConfigLoading, ABadFileIsLoggedOnceAndKeepsItsFirstRows) {
    // Each row is "++", a length of 8 and two numbers, here the key 1 and 0x32 = 50. The second
    // row promises eight bytes but has only three left. The s suffix keeps the zero bytes, at
    // which a plain C string would end.
    const std::string file =
        "++\x08\0\0\0\x01\0\0\0\x32\0\0\0"
        "++\x08\0\0\0\x02\0\0"s;
    StartWithBundle(Archive::Pack({{"Config/Workerlevel.bytes", file}}));
    RunToEnd(m_manager->LoadConfigs(m_workerLevels));

    EXPECT_EQ(TakeErrors("Failed to parse config Config/Workerlevel. Error : "
                         "Table stream size is invalid. File is Config/Workerlevel, tab line 2"),
              1);
    // The row read before the fault stays in the table.
    EXPECT_THAT(m_manager->GetConfig<CfgWorkerlevel>()->GetKeys(), ElementsAre(1));
    EXPECT_EQ(CfgWorkerlevel::Get(1).LevelUpNeedExp, 50);
}

TEST_F(ConfigLoading, AMissingFileLeavesTheTableEmptyButPrepared) {
    // The manifest still names the Workerlevel file, but the bundle holds only another one.
    StartWithBundle(Archive::Pack({{"Config/Other.bytes", ""}}));
    AssetConfig* config = m_manager->LoadConfig(CfgWorkerlevel::Schema(), "Config/Workerlevel");
    int completions = 0;
    config->Completed([&](AssetConfig&) { ++completions; });
    // The load has not finished yet, so the callback has to wait.
    EXPECT_EQ(completions, 0);

    // The table is passed as a parameter, which the coroutine's frame holds while the routine
    // waits.
    RunToEnd([](Ref<AssetConfig> table) -> Routine { co_await table; }(config));
    config->Completed([&](AssetConfig&) { ++completions; });
    // One call comes from the callback added before the end, the other from the one added
    // afterwards, which runs at once.
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(CfgWorkerlevel::Rows().empty());
}

TEST_F(ConfigLoading, ATableThatCannotBeAddedIsSkipped) {
    StartWithBundle(Archive::Pack({{"Config/Workerlevel.bytes", ""}}));
    // The same table is given twice. The second is refused with an error, and the routine still
    // runs to its end.
    RunToEnd(m_manager->LoadConfigs({m_workerLevels[0], m_workerLevels[0]}));
    EXPECT_EQ(TakeErrors("Config CfgWorkerlevel is already existed."), 1);

    // A factory that returns null makes creation fail. The table is then not registered, so
    // looking it up gives null with an error, and reading rows through CfgItem throws.
    m_manager->ActivatorServices = [](const TableSchema&) { return nullptr; };
    EXPECT_EQ(m_manager->LoadConfig(CfgItem::Schema(), "Config/Item"), nullptr);
    EXPECT_EQ(TakeErrors("Config CfgItem create instance  failed."), 1);
    EXPECT_EQ(m_manager->GetConfig<CfgItem>(), nullptr);
    EXPECT_EQ(TakeErrors("Not found config CfgItem"), 1);
    EXPECT_THROW(CfgItem::Has(1), std::runtime_error);
}

}  // namespace
}  // namespace tide
