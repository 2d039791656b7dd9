/*
 * Builds a tab and a text block for each current announcement, then keeps the two sides in step.
 * Build runs as a routine over several frames, and m_initialised holds back OnUpdate and the read
 * marks until the layout has settled. After that OnUpdate follows the scroll offset, while a tap
 * sets it. m_pairs keeps the blocks in column order, and m_toggleIndex leads from a toggle to its
 * announcement.
 */
#include "publisher/notices/ui_announcement.h"

#include <cmath>

#include "data/player/data_player.h"
#include "data/player_event.h"
#include "data/save/data_manager.h"
#include "engine/assets/asset.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/size_fitter.h"
#include "engine/canvas/toggle.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "framework/events/event_manager.h"
#include "platform/lists.h"
#include "publisher/remote/remote_config_manager.h"
#include "publisher/sdk/sdk_manager.h"

namespace tide {
namespace {

constexpr std::string_view kToggleTemplate = "UIPanel/UIAnnouncementItems/AnnouncementToggle";
constexpr std::string_view kContentTemplate = "UIPanel/UIAnnouncementItems/AnnouncementContent";

/// Lines then break only where the text has no space.
std::string WithNoBreakSpaces(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    // Going byte by byte is sound for UTF-8, where the space byte never occurs inside a longer
    // character. Each space grows to two bytes, so the reserved size is only a lower bound.
    for (const char letter : text) {
        if (letter == ' ') {
            result += "\u00a0";
        } else {
            result += letter;
        }
    }
    return result;
}

}  // namespace

TIDE_COMPONENT(AnnoucementToggle);
TIDE_WINDOW(UIAnnouncement);

void AnnoucementToggle::SetContent(int id, std::string_view title, bool isNew) {
    m_id = id;
    if (m_title) {
        // Titles are shown literally, with any tags in them left as text.
        m_title->SetReadsTags(false);
        m_title->SetText(std::string(title));
    }
    if (m_newTips) m_newTips->SetActive(isNew);
    m_isNew = isNew;
}

void AnnoucementToggle::SetNew(bool value) {
    if (m_isNew == value) return;
    m_isNew = value;
    if (m_newTips) m_newTips->SetActive(value);
}

void AnnoucementToggle::Describe(Fields& fields) {
    fields("title", m_title);
    fields("newTips", m_newTips);
}

std::string UIAnnouncement::CurChannel() {
    return SDKManager::Instance()->ChannelType();
}

void UIAnnouncement::OnCreate() {
    OnClick("CloseButton", &UIAnnouncement::Close);
    m_toggleContent = Find("ToggleContent");
    m_toggleGroup = Find<ToggleGroup>("ToggleContent");
    m_textContent = Find<Rect>("TextContent");
    m_scrollView = Find<ScrollView>("TxtScrollView");
    StartRoutine(Build());
}

Routine UIAnnouncement::Build() {
    m_toggleIndex.clear();
    m_pairs.clear();
    const std::string channel = CurChannel();
    const Ref<RemoteConfigManager> remote = RemoteConfigManager::Instance();
    // Without a manager the list is empty, and the window opens with no tabs.
    const std::vector<Announcement> announcements = remote ? remote->NoticeData() : std::vector<Announcement>{};
    const std::vector<int>& shown = GetData<DataPlayer>()->showedAnnoucementId;
    for (const Announcement& announcement : announcements) {
        if (!announcement.index.IsCurrent()) continue;
        // A null variant means there is no text for this channel, so neither tab nor block is
        // made.
        const AnnoucementInfoSingle* variant = announcement.VariantFor(channel);
        if (!variant) continue;

        const Ref<Node> tab = LoadAsset<Template>(kToggleTemplate)->Instantiate(m_toggleContent);
        tab->SetLocalScale(Vec3(1));
        const Ref<Toggle> toggle = tab->Get<Toggle>();
        toggle->SetGroup(m_toggleGroup);
        // Only a click scrolls the column. A tab that OnUpdate switches on therefore does not pull
        // the text away from where the player has scrolled it.
        toggle->clicked.Add(Bind(this, [this, toggle] { OnToggleClick(toggle); }));
        toggle->changed.Add(Bind(this, [this, toggle](bool isOn) { OnToggleValueChange(toggle, isOn); }));
        m_toggleIndex[toggle.Get()] = announcement.index;
        // An id missing from the player's shown list gets the new mark.
        tab->Get<AnnoucementToggle>()->SetContent(announcement.index.Id, variant->Title,
                                                  !Contains(shown, announcement.index.Id));

        const Ref<Node> block = LoadAsset<Template>(kContentTemplate)->Instantiate(m_textContent->GetNode());
        block->SetLocalScale(Vec3(1));
        // Shown as the publisher wrote it, brackets and all.
        const Ref<Text> body = block->Get<Text>();
        body->SetReadsTags(false);
        body->SetText(WithNoBreakSpaces(variant->Context));
        m_pairs.push_back({toggle, block->Get<Rect>()});
    }

    // The heights are read below, so the new blocks first get a frame to be laid out.
    co_await NextFrame();
    if (!m_pairs.empty()) {
        Rect& last = *m_pairs.back().block;
        const float viewHeight = m_scrollView->Viewport().Height();
        // A short last text could not be scrolled up to the top of the view. With a view of 600
        // and a last block of 200, the block is raised to 600. Its fitter is switched off first,
        // as it would size the block to its text again.
        if (viewHeight > last.Height()) {
            if (SizeFitter* fitter = last.GetNode().GetOrNull<SizeFitter>()) fitter->SetEnabled(false);
            last.SetHeight(viewHeight);
        }
    }
    // The column must take in the changed height before scrolling is followed.
    Layout::RebuildNow(m_textContent->GetNode());
    co_await NextFrame();
    m_initialised = true;
}

float UIAnnouncement::DepthOf(const Rect& block) const {
    const float contentTop = m_textContent->LocalBox().max.y;
    // y grows upwards, so the depth is the column's top minus the block's top: 0 and -300 give
    // 300. The result is compared with the scroll offset and also used as one.
    const float blockTop = block.AnchorPoint().y + block.OffsetMax().y;
    return contentTop - blockTop;
}

void UIAnnouncement::OnToggleClick(const Ref<Toggle>& toggle) {
    for (const Pair& pair : m_pairs) {
        if (pair.toggle == toggle) return m_scrollView->SetOffset(kAxisY, DepthOf(*pair.block));
    }
}

void UIAnnouncement::OnUpdate() {
    // With one text or none there is no tab to choose between.
    if (!m_initialised || m_pairs.size() <= 1) return;
    const float offset = m_scrollView->Offset(kAxisY);
    const Pair* nearest = &m_pairs.front();
    float best = std::abs(offset - DepthOf(*nearest->block));
    for (const Pair& pair : m_pairs) {
        const float distance = std::abs(offset - DepthOf(*pair.block));
        // With depths 0, 300 and 800 and an offset of 500, the distances are 500, 200 and 300, so
        // the second tab wins. On a tie the earlier one stays.
        if (distance < best) {
            best = distance;
            nearest = &pair;
        }
    }
    // Checked first, as this runs every frame and the tab is usually on already.
    if (!nearest->toggle->IsOn()) nearest->toggle->SetOn(true);
}

void UIAnnouncement::OnToggleValueChange(const Ref<Toggle>& toggle, bool isOn) {
    // Switching off marks nothing, and changes during the build do not count as reading.
    if (!isOn || !m_initialised) return;
    const auto found = m_toggleIndex.find(toggle.Get());
    if (found == m_toggleIndex.end()) return;
    GetData<DataPlayer>()->SetShowedAnnoucement(found->second.Id);
    const Ref<AnnoucementToggle> tab = toggle->GetNode().Get<AnnoucementToggle>();
    if (tab->IsNew()) tab->SetNew(false);
}

void UIAnnouncement::OnDestroy() {
    // Sent once the window goes, after any read marks have been stored.
    SendMessage(PlayerEvent::NewAnnoucementEvent{});
}

}  // namespace tide
