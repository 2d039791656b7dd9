#include "workers/gather/ui_auto_gather_ad_award.h"

#include "data/config/object_tables.h"
#include "data/save/data_manager.h"
#include "data/warehouse/data_fish_market.h"
#include "engine/text/text.h"
#include "publisher/analytics/marlow_sdk_utils_reporter_common.h"
#include "publisher/sdk/sdk_manager.h"
#include "ui/ui_tools.h"
#include "ui/windows/window_manager.h"

namespace tide {

TIDE_WINDOW(UIAutoGatherAdAward);

void UIAutoGatherAdAward::Open(const Offer& offer) {
    // With no interface at all, as when only the rules run, the offer lapses; the run has marked it made.
    if (!WindowManager::Instance()->Root()) return;
    UITools::OpenWindow<UIAutoGatherAdAward>(offer);
}

std::string UIAutoGatherAdAward::OfferText(const Offer& offer) {
    const CfgObjectTable& object = CfgObject::Get(offer.itemId);
    return Format("赶山人幸运的找到了【总价{0}】的【{1}】*{2}，他问你要不要一起收下", object.Price * offer.itemNum,
                  object.Name, offer.itemNum);
}

void UIAutoGatherAdAward::OnCreate() {
    OnClick("FirstBtn", &UIAutoGatherAdAward::Close);
    OnClick("SecondBtn", &UIAutoGatherAdAward::OnBtnAdClick);
    m_eventDesc = Find<Text>("EventDescTxt");
}

void UIAutoGatherAdAward::OnRefresh() {
    m_offer = UserData<Offer>();
    m_eventDesc->SetText(OfferText(m_offer));
}

void UIAutoGatherAdAward::OnBtnAdClick() {
    const Offer offer = m_offer;
    // The item is earned even if the pop-up is gone when the video ends.
    SDKManager::Instance()->PlayAd(
        [offer](bool rewarded) {
            if (!rewarded) return;
            MarlowSdkUtilsReporterCommon::marlow_game_autostage(
                offer.chapterId, offer.awardCount, "", Format("{0}-{1}", offer.itemId, offer.itemNum), offer.workId);
            GetData<DataFishMarket>()->ReqStoreObjects(offer.itemId, offer.itemNum, "自动赶山额外奖励");
            UITools::CloseWindow<UIAutoGatherAdAward>();
        },
        "激励视频|自动赶山|自动赶山额外奖励");
}

}  // namespace tide
