/*
 * Runs the privacy centre: a navigator that keeps a stack of page types, the pages themselves, and
 * the links between them. The navigator gathers the pages under its root once, hides them, and
 * from then on opens and closes them through the virtual Open and Close as types are pushed and
 * popped. Pages that show account or device facts ask the publisher's SDK when opened and pass the
 * answer through one shared field filter. Pages and links reach the navigator through a global
 * slot, which is empty while no navigator lives.
 */
#include "publisher/privacy/pipl_item.h"

#include <array>
#include <utility>

#include "engine/canvas/button.h"
#include "engine/canvas/toggle.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/slot.h"
#include "platform/system.h"
#include "publisher/compliance/open_system_settings.h"
#include "publisher/sdk/marlow_sdk_utils.h"
#include "publisher/sdk/publisher_sdk.h"
#include "ui/ui_tools.h"
#include "ui/widgets/toggle_sprite_swap.h"

namespace tide {
namespace {

// Both the list of fields that may be shown and their labels. A pair added here appears on the
// download page and on the device page alike, if the SDK reports that key.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kFields = {{{"os", "操作系统"},
                                                                                   {"os_version", "操作系统版本号"},
                                                                                   {"region", "地区"},
                                                                                   {"app_name", "游戏名称"},
                                                                                   {"app_version", "游戏版本号"},
                                                                                   {"resolution", "分辨率"}}};

constexpr Color kLabelOn{1, 1, 1, 1};
constexpr Color kLabelOff{0.62f, 0.62f, 0.62f, 1};

// Holds the navigator that woke last, or null.
Slot<Ref<PIPLNavigator>> g_navigator;

/// The facts that may be shown, in the order of the map.
std::vector<std::pair<std::string, std::string>> NeededFacts(const SdkFacts& facts) {
    std::vector<std::pair<std::string, std::string>> needed;
    for (const auto& [key, value] : facts) {
        if (AccountFieldsFilter::FieldNeeded(key)) needed.emplace_back(key, value);
    }
    return needed;
}

}  // namespace

TIDE_COMPONENT(PIPLItem);
TIDE_COMPONENT(PIPLNavigator);
TIDE_COMPONENT(NavigatorTo);
TIDE_COMPONENT(PIPLItemAdFeecbackAndSettings);
TIDE_COMPONENT(PIPLItemAdSetting);
TIDE_COMPONENT(PIPLItemDeleteAccount);
TIDE_COMPONENT(PIPLItemPersonalInfomationDownload);
TIDE_COMPONENT(PermissionPlatform);
TIDE_COMPONENT(PIPLItemPersonalInformationCollection);
TIDE_COMPONENT(AccountFieldItem);
TIDE_COMPONENT(PIPLItemPersonalInformationQueryAndManager);
TIDE_COMPONENT(PIPLItemAccountFieldDetails);

// An unknown key is returned as it is, so a label is never lost: "os" gives its Chinese name,
// "foo" gives "foo".
std::string AccountFieldsFilter::AccountFieldName(const std::string& key) {
    for (const auto& [field, name] : kFields) {
        if (field == key) return std::string(name);
    }
    return key;
}

bool AccountFieldsFilter::FieldNeeded(const std::string& key) {
    return std::ranges::any_of(kFields, [&key](const auto& field) { return field.first == key; });
}

// Pages.

void PIPLItem::OnAwake() {
    // A rect authored on the page wins over the one found on its own node.
    if (!m_trans) m_trans = GetNode().Get<Rect>();
    // The member is virtual, so a page that overrides OnBack gets its own version called from this
    // button.
    if (m_btnClose) m_btnClose->clicked.Add(Bind(this, &PIPLItem::OnBack));
}

// With Root and PrivacyPolicy on the stack, going back shows Root again. With one page alone, the
// stack becomes empty and the window closes.
void PIPLItem::OnBack() {
    const Ref<PIPLNavigator> navigator = PIPLNavigator::Instance();
    if (!navigator) return;
    navigator->Pop();
    // A page opened on its own has nothing behind it, so going back leaves the centre.
    if (navigator->Stack().empty()) UITools::CloseWindow("UIPIPL");
}

void PIPLItem::Open(const std::any&) {
    GetNode().SetActive(true);
}

void PIPLItem::Close() {
    GetNode().SetActive(false);
}

void PIPLItem::Describe(Fields& fields) {
    fields("type", m_type);
    fields("btnClose", m_btnClose);
    fields("trans", m_trans);
}

// The navigator.

Ref<PIPLNavigator> PIPLNavigator::Instance() {
    return *g_navigator;
}

void PIPLNavigator::OnAwake() {
    *g_navigator = Ref<PIPLNavigator>(this);
    Collect();
}

void PIPLNavigator::OnDestroy() {
    // The slot is cleared only if it still holds this navigator. Otherwise destroying an old one
    // late would drop its successor.
    if (*g_navigator == Ref<PIPLNavigator>(this)) *g_navigator = nullptr;
}

// Runs once, from OnAwake or from the first lookup, whichever comes first. Only direct children of
// the root are looked at, and children added later are not found. Every page starts closed, and if
// two pages carry the same type, emplace keeps the first.
void PIPLNavigator::Collect() {
    if (m_collected) return;
    m_collected = true;
    for (const Ref<Node>& child : m_itemsRoot->Children()) {
        const Ref<PIPLItem> page = child->Get<PIPLItem>();
        if (!page) continue;
        page->Close();
        m_items.emplace(page->Type(), page);
    }
}

// Gives null for a type that no page carries.
Ref<PIPLItem> PIPLNavigator::GetPIPLItem(PIPLItemType type) {
    Collect();
    const auto found = m_items.find(type);
    return found == m_items.end() ? nullptr : found->second;
}

void PIPLNavigator::ResetItemPos(Rect& rect) {
    rect.SetOffsets(Vec2(0), Vec2(0));
}

void PIPLNavigator::Push(PIPLItemType type, const std::any& data) {
    const Ref<PIPLItem> page = GetPIPLItem(type);
    // An unknown type changes nothing: the current page stays open and the stack keeps its
    // content.
    if (!page) return Log::Info("PIPLNavigator key is not exist!");
    page->Open(data);
    if (const Ref<Rect> rect = page->GetNode().Get<Rect>()) ResetItemPos(*rect);
    // The covered page is closed, but its type stays on the stack so that Pop can bring it back.
    // Only types with a page are ever pushed, which is why the result is used here and in Pop
    // without a check.
    if (!m_stack.empty()) GetPIPLItem(m_stack.back())->Close();
    m_stack.push_back(type);
}

void PIPLNavigator::Pop() {
    if (m_stack.empty()) return;
    GetPIPLItem(m_stack.back())->Close();
    m_stack.pop_back();
    if (m_stack.empty()) return;
    const Ref<PIPLItem> page = GetPIPLItem(m_stack.back());
    // The data given to Push is not kept, so a page that comes back gets an empty value and must
    // cope with it.
    page->Open({});
    if (const Ref<Rect> rect = page->GetNode().Get<Rect>()) ResetItemPos(*rect);
}

// Each page below the top is opened for a moment before it is closed in turn, so the side effects
// of its Open run too.
void PIPLNavigator::Clear() {
    while (!m_stack.empty()) Pop();
}

void PIPLNavigator::Describe(Fields& fields) {
    fields("itemsRoot", m_itemsRoot);
}

// Links.

void NavigatorTo::OnStart() {
    if (!m_btnNavigator) m_btnNavigator = GetNode().Get<Button>();
    m_btnNavigator->clicked.Add(Bind(this, &NavigatorTo::Go));
}

void NavigatorTo::Go() {
    // The system's settings are not a page of the centre, so this type never reaches the
    // navigator.
    if (type == PIPLItemType::MobileSystemSettings) return OpenSystemSettings::Show();
    // The policy is a page of the game's own, so it needs no browser.
    if (const Ref<PIPLNavigator> navigator = PIPLNavigator::Instance()) {
        // The text travels as a std::string, and a page that reads it has to cast to exactly that
        // type. Without text the page gets an empty value.
        navigator->Push(type, data.empty() ? std::any() : std::any(data));
    }
}

void NavigatorTo::Describe(Fields& fields) {
    fields("type", type);
    fields("btnNavigator", m_btnNavigator);
    fields("data", data);
}

// Personalised ads.

void PIPLItemAdFeecbackAndSettings::OnAwake() {
    // The base must run as well, since it connects the close button.
    PIPLItem::OnAwake();
    m_toggle->onValueChanged.Add(Bind(this, &PIPLItemAdFeecbackAndSettings::OnValueChange));
}

void PIPLItemAdFeecbackAndSettings::Open(const std::any& data) {
    PIPLItem::Open(data);
    // With no choice stored yet, blocking counts as on and is written down at once. Afterwards
    // only the exact text "true" switches the toggle on.
    std::string blocked = Preferences::GetString(prefsKey);
    if (blocked.empty()) {
        blocked = "true";
        Preferences::SetString(prefsKey, blocked);
    }
    m_toggle->SetOn(blocked == "true");
}

// Each change goes to the SDK and to the preferences, in the same two words that Open compares
// with.
void PIPLItemAdFeecbackAndSettings::OnValueChange(bool blocked) {
    PublisherSdk::Current()->BlockPersonalizedAds(blocked);
    Preferences::SetString(prefsKey, blocked ? "true" : "false");
}

void PIPLItemAdFeecbackAndSettings::Describe(Fields& fields) {
    PIPLItem::Describe(fields);
    fields("toggle", m_toggle);
}

// Deleting the account.

void PIPLItemDeleteAccount::OnAwake() {
    PIPLItem::OnAwake();
    m_btnDeleteAccountDetails->clicked.Add(Bind(this, [] {
        if (const Ref<PIPLNavigator> navigator = PIPLNavigator::Instance()) {
            navigator->Push(PIPLItemType::DeleteAccountDetails);
        }
    }));
    m_btnToggle->changed.Add(Bind(this, &PIPLItemDeleteAccount::RefreshNext));
    m_btnNext->clicked.Add(Bind(this, &PIPLItemDeleteAccount::OnNext));
}

void PIPLItemDeleteAccount::OnBack() {
    // This page may be the first, and there is nothing behind it then.
    UITools::CloseWindow("UIPIPL");
}

void PIPLItemDeleteAccount::Open(const std::any& data) {
    PIPLItem::Open(data);
    // The toggle may still be on from an earlier visit, and opening the page does not itself
    // signal a change, so the button and its label are matched to it here.
    RefreshNext();
}

// Keeps the next button usable, and its label white, only while the toggle is on.
void PIPLItemDeleteAccount::RefreshNext() {
    const bool agreed = m_btnToggle->IsOn();
    m_btnNext->SetInteractable(agreed);
    m_nextLabel->SetColor(agreed ? kLabelOn : kLabelOff);
}

// Deletion is asked for in the dialog's callback, not by the click itself. Success quits the game,
// while a failure shows its error code and lets the game go on.
void PIPLItemDeleteAccount::OnNext() {
    UITools::ShowDialog(UITools::GetLanguage("UI_CancelAccount"), [] {
        // Only the account goes: the progress on this device stays as it is.
        PublisherSdk::Current()->DeleteAccount(
            [] { System::RequestQuit(); },
            [](const SdkError& error) { UITools::ShowTips("UI_CancelAccountFailed", std::to_string(error.code)); });
    });
}

void PIPLItemDeleteAccount::Describe(Fields& fields) {
    PIPLItem::Describe(fields);
    fields("btnDeleteAccountDetails", m_btnDeleteAccountDetails);
    fields("btnNext", m_btnNext);
    fields("btnToggle", m_btnToggle);
    fields("nextLabel", m_nextLabel);
}

// The account.

void PIPLItemPersonalInfomationDownload::Open(const std::any& data) {
    PIPLItem::Open(data);
    // The text doubles as a cache: once filled, later openings ask no more. A failed query leaves
    // it empty, so the next opening tries again.
    if (!m_accountInfo.empty()) return;
    PublisherSdk::Current()->QueryAccountInfo(Bind(this,
                                                   [this](const SdkFacts& facts) {
                                                       Log::Info("查询信息---------");
                                                       for (const auto& [key, value] : NeededFacts(facts)) {
                                                           // One line for each field, the label first: "region"
                                                           // with the value "CN" adds the region's label, a
                                                           // colon, "CN" and a line break.
                                                           m_accountInfo += AccountFieldsFilter::AccountFieldName(key) +
                                                                            ":" + value + "\n";
                                                       }
                                                       m_accountDetails->SetText(m_accountInfo);
                                                   }),
                                              [](const SdkError&) {});
}

void PIPLItemPersonalInfomationDownload::Describe(Fields& fields) {
    PIPLItem::Describe(fields);
    fields("btnDownload", m_btnDownload);
    fields("accountDetails", m_accountDetails);
}

// What is collected.

void PermissionPlatform::Describe(Fields& fields) {
    fields("platform", platform);
}

// All permission rows are hidden and remembered here, so that Open has only to switch on the right
// ones. Children without a PermissionPlatform stay as authored.
void PIPLItemPersonalInformationCollection::OnAwake() {
    PIPLItem::OnAwake();
    for (const Ref<Node>& child : m_permissionsRoot->Children()) {
        if (const Ref<PermissionPlatform> row = child->Get<PermissionPlatform>()) {
            child->SetActive(false);
            m_permissions.push_back(row);
        }
    }
}

void PIPLItemPersonalInformationCollection::Open(const std::any& data) {
    PIPLItem::Open(data);
    // The number authored on a row has to equal the platform's enum value. Several rows may match,
    // and they are not hidden again, because the platform cannot change while the game runs.
    const int running = static_cast<int>(System::RunningPlatform());
    for (const Ref<PermissionPlatform>& row : m_permissions) {
        if (row->platform == running) row->GetNode().SetActive(true);
    }
}

void PIPLItemPersonalInformationCollection::Describe(Fields& fields) {
    PIPLItem::Describe(fields);
    fields("permissionsRoot", m_permissionsRoot);
}

// The device.

void AccountFieldItem::Describe(Fields& fields) {
    fields("label", label);
    fields("value", value);
}

void PIPLItemPersonalInformationQueryAndManager::Open(const std::any& data) {
    PIPLItem::Open(data);
    const Ref<MarlowSdkUtils> sdk = MarlowSdkUtils::Instance();
    // Without the SDK helper the player counts as not verified.
    const bool verified = sdk && sdk->RealnameState != MarlowSdkUtils::kNotVerified;
    m_accountCertification->SetText(verified ? "已实名" : "未实名");
    PublisherSdk::Current()->QueryDeviceInfo(
        Bind(this,
             [this](const SdkFacts& facts) {
                 Log::Info("查询信息---------");
                 for (const auto& [key, value] : NeededFacts(facts)) {
                     // Each fact gets its own copy of the template. The copy is switched on and
                     // scaled to 1 whatever the template's own state is.
                     const Ref<Node> row = m_itemTemplate->Clone(m_scrollViewRoot);
                     row->SetActive(true);
                     row->SetLocalScale(Vec3(1));
                     const Ref<AccountFieldItem> item = row->Get<AccountFieldItem>();
                     item->label->SetText(AccountFieldsFilter::AccountFieldName(key) + ":" + value);
                     // The label already holds name and value together, so the second text is
                     // optional in the template.
                     if (item->value) item->value->SetText(value);
                     // Drops any target that the template's link carried.
                     if (const Ref<NavigatorTo> link = row->Get<NavigatorTo>()) link->type = PIPLItemType::None;
                     // Close needs this list to find the rows again.
                     m_accountItems.push_back(item);
                     Log::Info("key=={},{}", key, value);
                 }
             }),
        [](const SdkError&) {});
}

// Open adds rows for every answer, so the old ones must go here. Otherwise a second visit would
// list each field twice. The navigator also calls this before the first opening, when the list is
// still empty.
void PIPLItemPersonalInformationQueryAndManager::Close() {
    for (const Ref<AccountFieldItem>& item : m_accountItems) {
        if (item) item->GetNode().Destroy();
    }
    m_accountItems.clear();
    PIPLItem::Close();
}

void PIPLItemPersonalInformationQueryAndManager::Describe(Fields& fields) {
    PIPLItem::Describe(fields);
    fields("itemTemplate", m_itemTemplate);
    fields("scrollViewRoot", m_scrollViewRoot);
    fields("accountCertification", m_accountCertification);
}

// One field.

void PIPLItemAccountFieldDetails::Open(const std::any& data) {
    PIPLItem::Open(data);
    // The pointer form of any_cast gives null for an empty or different value instead of throwing.
    // Two texts are needed, first the key and then the value. With anything less the page keeps
    // its earlier texts, which is also what happens when Pop brings it back.
    const auto* texts = std::any_cast<std::vector<std::string>>(&data);
    if (!texts || texts->size() < 2) return;
    m_key->SetText((*texts)[0]);
    m_value->SetText((*texts)[1]);
}

void PIPLItemAccountFieldDetails::Describe(Fields& fields) {
    PIPLItem::Describe(fields);
    fields("key", m_key);
    fields("value", m_value);
}

}  // namespace tide
