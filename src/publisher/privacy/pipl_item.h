#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace tide {

class Button;
class Rect;
class Text;
class Toggle;
class ToggleSpriteSwap;

/// The pages of the privacy centre. Some are authored text alone; kinds that no page carries are left out.
enum class PIPLItemType {
    Root,
    AdFeedBackAndSettings,
    PrivacyPolicy,
    PrivacyPolicySimple,
    PersonalInformationCollection,
    PersonalInformationQueryAndManager,
    PersonalInformationDownload,
    PersonalInformationCollectionList,
    ThirdPartySDKDir,
    DeleteAccount,
    DeleteAccountDetails,
    AccountFieldDetails,
    QueryAndManager_SecurityAccount,
    QueryAndManager_PersonalInformation,
    QueryAndManager_xxx,
    QueryAndManager_xxxx,
    QueryAndManager_xxxxx,
    QueryAndManager_xxxxxx,
    QueryAndManager_xxxxxxx,
    QueryAndManager_xxxxxxxx,
    QueryAndManager_xxxxxxxxx,
    MobileSystemSettings,
    None
};
TIDE_ENUM(PIPLItemType,
          "Root AdFeedBackAndSettings PrivacyPolicy PrivacyPolicySimple PersonalInformationCollection "
          "PersonalInformationQueryAndManager PersonalInformationDownload PersonalInformationCollectionList "
          "ThirdPartySDKDir DeleteAccount DeleteAccountDetails AccountFieldDetails QueryAndManager_SecurityAccount "
          "QueryAndManager_PersonalInformation QueryAndManager_xxx QueryAndManager_xxxx QueryAndManager_xxxxx "
          "QueryAndManager_xxxxxx QueryAndManager_xxxxxxx QueryAndManager_xxxxxxxx QueryAndManager_xxxxxxxxx "
          "MobileSystemSettings None");

/// The fields of the device and account that the centre shows, in this order, with their names.
namespace AccountFieldsFilter {
std::string AccountFieldName(const std::string& key);
bool FieldNeeded(const std::string& key);
}  // namespace AccountFieldsFilter

/// One page of the privacy centre. A page is shown while it is on top of the navigator's stack.
class PIPLItem : public Component {
public:
    PIPLItemType Type() const { return m_type; }
    virtual void Open(const std::any& data);
    virtual void Close();

    void Describe(Fields& fields) override;

protected:
    void OnAwake() override;
    virtual void OnBack();

    PIPLItemType m_type = PIPLItemType::Root;
    Ref<Button> m_btnClose;
    Ref<Rect> m_trans;
};

/// Shows one page at a time, and goes back page by page.
class PIPLNavigator final : public Component {
public:
    static Ref<PIPLNavigator> Instance();

    void Push(PIPLItemType type, const std::any& data = {});
    void Pop();
    void Clear();
    Ref<PIPLItem> GetPIPLItem(PIPLItemType type);
    static void ResetItemPos(Rect& rect);
    /// Top first.
    const std::vector<PIPLItemType>& Stack() const { return m_stack; }

    void Describe(Fields& fields) override;

private:
    void OnAwake() override;
    void OnDestroy() override;
    void Collect();

    Ref<Node> m_itemsRoot;
    std::map<PIPLItemType, Ref<PIPLItem>> m_items;
    std::vector<PIPLItemType> m_stack;
    bool m_collected = false;
};

/// A link to another page.
class NavigatorTo final : public Component {
public:
    PIPLItemType type = PIPLItemType::None;
    std::string data;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void Go();

    Ref<Button> m_btnNavigator;
};

/// Whether ads may be chosen by what the player does.
class PIPLItemAdFeecbackAndSettings final : public PIPLItem {
public:
    static constexpr std::string_view prefsKey = "BlockPersonalizedAds";

    void Open(const std::any& data) override;
    void Describe(Fields& fields) override;

private:
    void OnAwake() override;
    void OnValueChange(bool blocked);

    Ref<ToggleSpriteSwap> m_toggle;
};

/// A page that only shows what is authored on it.
class PIPLItemAdSetting final : public PIPLItem {
private:
    void OnAwake() override {}
};

/// Deleting the account, once the player has agreed to what it means.
class PIPLItemDeleteAccount final : public PIPLItem {
public:
    void Open(const std::any& data) override;
    void Describe(Fields& fields) override;

private:
    void OnAwake() override;
    void OnBack() override;
    void RefreshNext();
    void OnNext();

    Ref<Button> m_btnDeleteAccountDetails;
    Ref<Button> m_btnNext;
    Ref<Toggle> m_btnToggle;
    Ref<Text> m_nextLabel;
};

/// What the publisher knows of the account.
class PIPLItemPersonalInfomationDownload final : public PIPLItem {
public:
    void Open(const std::any& data) override;
    void Describe(Fields& fields) override;

private:
    Ref<Button> m_btnDownload;
    Ref<Text> m_accountDetails;
    std::string m_accountInfo;
};

/// The permission row of a platform.
class PermissionPlatform final : public Component {
public:
    int platform = 0;

    void Describe(Fields& fields) override;
};

/// What is collected, and the permissions that the game uses on this platform.
class PIPLItemPersonalInformationCollection final : public PIPLItem {
public:
    void Open(const std::any& data) override;
    void Describe(Fields& fields) override;

private:
    void OnAwake() override;

    Ref<Node> m_permissionsRoot;
    std::vector<Ref<PermissionPlatform>> m_permissions;
};

/// One field of the device.
class AccountFieldItem final : public Component {
public:
    Ref<Text> label;
    Ref<Text> value;

    void Describe(Fields& fields) override;
};

/// Whether the player is verified, and the facts of the device.
class PIPLItemPersonalInformationQueryAndManager final : public PIPLItem {
public:
    void Open(const std::any& data) override;
    void Close() override;
    void Describe(Fields& fields) override;

private:
    Ref<Node> m_itemTemplate;
    Ref<Node> m_scrollViewRoot;
    std::vector<Ref<AccountFieldItem>> m_accountItems;
    Ref<Text> m_accountCertification;
};

/// One field at length.
class PIPLItemAccountFieldDetails final : public PIPLItem {
public:
    void Open(const std::any& data) override;
    void Describe(Fields& fields) override;

private:
    Ref<Text> m_key;
    Ref<Text> m_value;
};

}  // namespace tide
