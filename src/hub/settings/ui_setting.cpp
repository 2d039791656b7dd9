#include "hub/settings/ui_setting.h"

#include "data/config/object_icons.h"
#include "engine/assets/asset.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/find.h"
#include "engine/text/text.h"
#include "engine/text/text_field.h"
#include "framework/audio/audio_player_setting.h"
#include "hub/settings/game_host.h"
#include "platform/log.h"
#include "platform/parse.h"
#include "platform/settings.h"
#include "platform/system.h"
#include "publisher/privacy/ui_pipl.h"
#include "publisher/redeem/ex_change_manager.h"
#include "publisher/sdk/sdk_manager.h"
#include "publisher/sdk/sdk_util.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"

namespace tide {

TIDE_WINDOW(UISetting);

void UISetting::OnCreate() {
    OnClick("BtnClose", &UISetting::Close);
    OnClick("BtnPrivacy", [] { UITools::OpenWindow<UIPIPL>(); });
    OnClick("BtnDeleteAccount", [] {
        Log::Info("注销帐号");
        UITools::OpenWindow<UIPIPL>(std::vector{PIPLItemType::DeleteAccount});
    });
    OnClick("BtnExchage", Bind(this, [this] { ShowPanel("ExWindow"); }));
    OnClick("exBtnClose", Bind(this, [this] { ShowPanel("SettingWindow"); }));
    OnClick("exMask", Bind(this, [this] { ShowPanel("ExWindow"); }));
    OnClick("exButton", &UISetting::OnRedeem);
    m_exInputField = Find<TextField>("exInputField");
    m_exGaincontent = Find("exGaincontent");
    m_itemPrefab = Find("itemPrefab");
    OnClick("BtnMusic", Bind(this, [this] {
                AudioPlayerSetting::SetMusicMute(!AudioPlayerSetting::MusicMute());
                Refresh();
            }));
    OnClick("BtnSound", Bind(this, [this] {
                AudioPlayerSetting::SetSoundMute(!AudioPlayerSetting::SoundMute());
                Refresh();
            }));
    OnClick("BtnAgreement", &UISetting::OpenAgreement);
    OnClick("BtnFeedback", [] {
        Log::Info("问题反馈");
        SDKManager::Instance()->OpenUserFeedback();
    });
    OnClick("BtnQQ", [] {
        if (!GameHostActivity::joinQQGroup()) UITools::ShowTipsText("未安装QQ");
    });
    OnClick("BtnAgeTip", Bind(this, [this] {
                ShowPanel("AgeWindow");
                Find<Text>("AgeTitleText")->SetText(UITools::GetLanguage("UIAgeLimit_Title"));
            }));
    OnClick("AgeBtnClose", Bind(this, [this] { ShowPanel("SettingWindow"); }));
}

void UISetting::OnRefresh() {
    Refresh();
}

void UISetting::Refresh() {
    const bool music = !AudioPlayerSetting::MusicMute();
    const bool sound = !AudioPlayerSetting::SoundMute();
    Find("GoMusicOn")->SetActive(music);
    Find<Image>("ImgMusicOff")->SetEnabled(!music);
    Find("GoSoundOn")->SetActive(sound);
    Find<Image>("ImgSoundOff")->SetEnabled(!sound);
    ShowPanel("SettingWindow");
    Find<Image>("BtnAgeTip")
        ->SetSprite(LoadAsset<Sprite>(SDKUtil::IsHuaweiChannel() ? "Common_icon_12jia" : "Common_icon_8jia"));
}

/// The agreement is a page on the web; a build without one shows the game's own texts in the privacy centre.
void UISetting::OpenAgreement() {
    const std::string link = Settings::Get("links.agreement");
    if (link.empty() || !System::OpenLink(link)) UITools::OpenWindow<UIPIPL>(std::vector{PIPLItemType::PrivacyPolicy});
}

void UISetting::ShowPanel(std::string_view shown) {
    for (const std::string_view panel : {"SettingWindow", "AgeWindow", "ExWindow", "ExGainWindow"}) {
        Find(panel)->SetActive(panel == shown);
    }
}

void UISetting::OnRedeem() {
    ExChangeManager::Redeem(std::string(Trim(m_exInputField->GetText())), Bind(this, &UISetting::ShowGained));
}

void UISetting::ShowGained(const std::vector<Reward>& rewards) {
    for (const Ref<Node>& row : m_exGaincontent->Children()) {
        if (row == m_itemPrefab) continue;
        row->SetParent(nullptr);
        row->Destroy();
    }
    m_itemPrefab->SetActive(false);
    for (const Reward& reward : rewards) {
        const Ref<Node> row = m_itemPrefab->Clone(m_exGaincontent);
        row->SetActive(true);
        row->SetLocalScale(Vec3(1));
        ShowLateSprite(*FindIn<Image>(*row, "icon"), kObjectIcons,
                       UITools::GetItemIcon(reward.ItemType, reward.ItemId));
        FindIn<Text>(*row, "num")->SetText("x" + std::to_string(reward.Num));
        FindIn<Text>(*row, "name")->SetText(UITools::GetItemName(reward.ItemType, reward.ItemId));
    }
    ShowPanel("ExGainWindow");
}

}  // namespace tide
