/*
 * Drives three compliance screens in a running game: the star rating, the tracking reward and the
 * agreement with its links. Each test starts a player at level 1004, waits for the home and opens
 * the screen directly instead of through a button of the home. Results are read from what is
 * shown, from the player's data and from the errors logged.
 */
#include <gmock/gmock.h>

#include "data/config/text_tables.h"
#include "data/energy/energy_manager.h"
#include "data/player/data_player.h"
#include "data/runtime/data_runtime.h"
#include "data/save/data_manager.h"
#include "engine/assets/asset.h"
#include "engine/scene/template.h"
#include "publisher/compliance/ui_idfa_tips.h"
#include "publisher/compliance/ui_rate_panel.h"
#include "support/game.h"
#include "support/log_watch.h"
#include "support/tables.h"
#include "ui/tips/tips_panels.h"
#include "ui/tips/ui_tips.h"

// The rating panel and the tracking reward, which nothing in the game opens yet: shown here as a later entry would.
namespace tide {
namespace {

TEST(ComplianceJourney, OnlyFiveStarsAskTheStoreForARating) {
    Player player({.prepareSave = SaveAtLevel(1004)});
    AwaitHome(player);
    LoadAsset<Template>("UIPanel/UIRatePanel")->Instantiate();
    player.Wait(0.5);
    // The button stays hidden until a star has been chosen.
    EXPECT_FALSE(player.IsShown("RateButton"));
    player.Tap("Star4");
    EXPECT_EQ(UIRatePanel::instance()->CurrentRateStars(), 4);
    player.Tap("RateButton");
    player.Wait(0.3);
    EXPECT_FALSE(player.IsShown("RateContent"));
    // The log is the witness here: a request to the store would have left an error, so zero means
    // that four stars closed the panel without asking.
    EXPECT_EQ(TakeErrors("InAppRating"), 0);

    // Reopens the same panel instance, which was hidden and not destroyed.
    UIRatePanel::instance()->OpenRatePanel();
    player.Wait(0.5);
    player.Tap("Star5");
    player.Tap("RateButton");
    player.Wait(0.3);
    EXPECT_FALSE(player.IsShown("RateContent"));
    // The desktop has no store: the bridge says so in the log.
    EXPECT_EQ(TakeErrors("InAppRating"), 1);
}

TEST(ComplianceJourney, TheTrackingRewardIsEnergyOrNothingButIsRecordedEitherWay) {
    Player player({.prepareSave = SaveAtLevel(1004)});
    AwaitHome(player);
    const int energy = EnergyManager::Instance()->GetEnergy();
    UITips::Section<TipsPanels>()->ShowIDFAReward();
    player.Wait(0.5);
    player.Tap("UIIDFATips/BtnIDFAReward");
    player.Wait(0.5);
    EXPECT_EQ(EnergyManager::Instance()->GetEnergy(), energy + 10);
    EXPECT_TRUE(GetData<DataPlayer>()->GetIDFAReward());
    EXPECT_FALSE(player.IsShown("UIIDFATips"));

    // Forgets the first claim, so that the record checked at the end can come only from the second
    // one.
    GetData<DataPlayer>()->ClearIDFA();
    // Swaps the configured reward for one that is not energy. The claim must then leave the coins
    // alone and still be recorded.
    SetConstants("IdfaReward,Res_1001_10");
    const std::int64_t coins = GetData<DataPlayer>()->Coins;
    UITips::Section<TipsPanels>()->ShowIDFAReward();
    player.Wait(0.5);
    // Claims through the component itself, without a tap on the button.
    player.Find("UIIDFATips")->Get<UIIDFARewardTip>()->GetIDFAReward();
    EXPECT_EQ(GetData<DataPlayer>()->Coins, coins);
    EXPECT_TRUE(GetData<DataPlayer>()->GetIDFAReward());
}

// The shipped channel's row links three pages; a channel without a third page shows no links on the last step.
TEST(ComplianceJourney, AgreementLinksOpenTheGamesOwnPagesAndHideWithoutAThirdPage) {
    for (const bool hasThirdPage : {true, false}) {
        SCOPED_TRACE(hasThirdPage);
        // Built inside the loop, so each pass has a game of its own and the table changed in the
        // second pass meets a fresh start.
        Player player({.prepareSave = SaveAtLevel(1004)});
        AwaitHome(player);
        if (!hasThirdPage) {
            SetRows<CfgAgreementContent>("Id,Channel,Switch,Lang1,Lang2,Lang3\n1,wesk,1,PrivacyPolicy,PrivacyPolicy,");
            // This map holds pointers into the table's rows. After the rows are replaced it has to
            // be emptied and filled again, or it would still lead to the old ones.
            auto& byChannel = GetData<DataRuntime>()->AgreementDIc;
            byChannel.clear();
            for (const CfgAgreementContentTable& row : CfgAgreementContent::Rows())
                byChannel.emplace(row.Channel, &row);
        }
        LoadAsset<Template>("UIPanel/UIAgreementMain")->Instantiate(player.Find("UIHome"));
        player.Wait(0.6);
        player.Tap("btnLink11");
        player.Wait(0.6);
        EXPECT_TRUE(player.IsShown("UIPIPL/PagePolicy"));
        player.Tap("UIPIPL/BackPolicy");
        player.Wait(0.6);
        // The link opened the policy page directly, so going back closes the whole centre and does
        // not lead to its root.
        EXPECT_FALSE(player.IsShown("UIPIPL"));

        // Each refusal leads one step further, to the third and last step, where the links depend
        // on the third page.
        player.Tap("btnRefuse1");
        player.Tap("btnRefuse2");
        EXPECT_TRUE(player.IsShown("btnRefuse3"));
        EXPECT_EQ(player.IsShown("btnLink31"), hasThirdPage);
        EXPECT_EQ(player.IsShown("btnLink32"), hasThirdPage);
        if (!hasThirdPage) continue;
        player.Tap("btnLink31");
        player.Wait(0.6);
        EXPECT_TRUE(player.IsShown("UIPIPL/PageQuery"));
    }
}

}  // namespace
}  // namespace tide
