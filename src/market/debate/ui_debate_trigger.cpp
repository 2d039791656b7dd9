/*
 * Plays a bargaining customer's script as a chat, then lets the player go on to the bargain or
 * leave it. A refresh looks up the stall the customer stands at, checks that a deal is possible
 * there and turns the chat group into lines, which a routine clones into the scroll panel one
 * after another. The talk button hands the customer on to the next window, while the wait button
 * just closes this one. The customer held here is shared with the game, so an event can report
 * that its bargain failed and close the window mid-talk.
 */
#include "market/debate/ui_debate_trigger.h"

#include <algorithm>

#include "data/config/market_tables.h"
#include "data/config/object_tables.h"
#include "data/config/worker_tables.h"
#include "data/save/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/rect.h"
#include "engine/text/text.h"
#include "framework/events/event_manager.h"
#include "framework/util/game_log.h"
#include "hub/home/ui_home.h"
#include "market/customers/market_npc.h"
#include "platform/format.h"
#include "platform/parse.h"
#include "platform/utf8.h"
#include "ui/ui_tools.h"
#include "ui/widgets/late_sprite.h"
#include "workers/worker.h"
#include "workers/worker_manager.h"

namespace tide {
namespace {

/// Room kept below the newest line before the oldest gives way.
constexpr float kScrollReserve = 184;
constexpr float kCharactersPerSecond = 10;
constexpr int kStallRole = 2;

const CfgMarketChatManagerTable* ChatGroup(int chatGroupId) {
    return CfgMarketChatManager::TryFind(chatGroupId);
}

// `ChatContent` is a pattern that takes the goods' name as {0} and the count as {1}. Unknown goods
// leave the name empty rather than dropping the line.
std::string Fill(const CfgMarketChatListTable& line, int objectId, int count) {
    const CfgObjectTable* object = CfgObject::TryFind(objectId);
    return Format(line.ChatContent, object ? object->Name : std::string(), count);
}

}  // namespace

// A group whose text is "101-104" and whose offer line is 103 gives four lines, the third with
// goods and count filled in. Both ends are included, ids without a row are skipped, and a first id
// above the last gives no lines.
std::vector<DebateLine> DebateScript(int chatGroupId, int objectId, int count) {
    std::vector<DebateLine> lines;
    const CfgMarketChatManagerTable* group = ChatGroup(chatGroupId);
    if (!group) return lines;
    const std::vector<std::string_view> ends = Split(group->Chatgroup, '-');
    const std::optional<int> first = ends.size() == 2 ? ParseNumber<int>(ends[0]) : std::nullopt;
    const std::optional<int> last = ends.size() == 2 ? ParseNumber<int>(ends[1]) : std::nullopt;
    if (!first.has_value() || !last.has_value()) {
        GameLog::Error(Format("Chat group {0} has no lines \"first-last\": {1}", chatGroupId, group->Chatgroup));
        return lines;
    }
    const int lastId = last.value_or(0);
    for (int id = first.value_or(1); id <= lastId; ++id) {
        const CfgMarketChatListTable* line = CfgMarketChatList::TryFind(id);
        if (!line) continue;
        lines.push_back({id == group->Paramgroupid ? Fill(*line, objectId, count) : line->ChatContent, line->RoleType});
    }
    return lines;
}

std::string DebateOffer(int chatGroupId, int objectId, int count) {
    const CfgMarketChatManagerTable* group = ChatGroup(chatGroupId);
    const CfgMarketChatListTable* line = group ? CfgMarketChatList::TryFind(group->Paramgroupid) : nullptr;
    return line ? Fill(*line, objectId, count) : std::string();
}

TIDE_WINDOW(UIDebateTrigger);

void UIDebateTrigger::OnCreate() {
    GameLog::Log("<color=#6B27BC>OnCreate UIDebateTrigger</color>");
    m_TalkTemplate1 = Find("template1");
    m_TalkTemplate2 = Find("template2");
    m_TalkPanel = Find("Content");
    m_TalkScrollPanel = Find("ScrollView");
    m_SellPanel = Find("sell");
    m_BuyPanel = Find("buy");
    m_WorkerImage = Find<Image>("workerimg");
    m_TalkTemplate1->SetActive(false);
    m_TalkTemplate2->SetActive(false);
    OnClick("talk", &UIDebateTrigger::StartDebate);
    OnClick("wait", &UIDebateTrigger::WaitForSecond);
    EventGrouper.AddListener(this, &UIDebateTrigger::HandleMarketNpcEvent);
}

void UIDebateTrigger::OnRefresh() {
    const auto* customer = std::any_cast<std::shared_ptr<MarketNPC>>(&UserData());
    m_MarketNpc = customer ? *customer : nullptr;
    if (!m_MarketNpc) return CloseWindow();
    const int stall = m_MarketNpc->targetStall();
    const std::optional<StallItemInfo> goods = GetData<DataExhibitionHall>()->GetStallItems(stall);
    const Ref<Worker> worker = WorkerManager::Instance()->GetWorkerByStallID(stall);
    const bool isSeller = m_MarketNpc->NpcType == MarketNPC::ENPCType::Sell;
    // A buyer needs the full count on the stall, a seller only needs some goods there. With 3 on
    // the stall, a buyer of 5 closes the window, while a seller of 5 may talk.
    if (!goods || goods->ItemNum <= 0 || !worker || (!isSeller && goods->ItemNum < m_MarketNpc->ItemNumber)) {
        CloseWindow();
        if (const Ref<UIHome> home = UITools::GetWindow<UIHome>()) home->FocusMarketNpc();
        return;
    }
    // The panels take the player's side: a customer who sells brings up the buy panel.
    m_BuyPanel->SetActive(isSeller);
    m_SellPanel->SetActive(!isSeller);
    if (!isSeller) ShowLateSprite(*m_WorkerImage, "UITexture/IconWorker/", worker->GetWorkerCfg().Icon);

    std::vector<Line> lines;
    for (DebateLine& line : DebateScript(m_MarketNpc->ChatGroupID, goods->ItemId, m_MarketNpc->ItemNumber))
        lines.push_back({std::move(line.text), line.role});
    // The old routine must stop before the list is cleared, or it would go on adding its lines to
    // the new talk.
    m_TalkRoutine.Stop();
    ClearTalk();
    m_TalkRoutine = tide::StartRoutine(*this, StartTalk(std::move(lines)));
}

void UIDebateTrigger::OnDestroy() {
    m_TalkRoutine.Stop();
}

void UIDebateTrigger::ClearTalk() {
    for (const Ref<Node>& line : m_ChatList)
        if (line) line->Destroy();
    m_ChatList.clear();
}

// The lines come by value so that the routine owns them across its waits; a reference would
// outlive the caller's vector.
Routine UIDebateTrigger::StartTalk(std::vector<Line> lines) {
    for (const Line& line : lines) {
        const Ref<Node> copy = (line.role == kStallRole ? m_TalkTemplate2 : m_TalkTemplate1)->Clone(m_TalkPanel);
        copy->SetActive(true);
        const Ref<Text> text = copy->FindDescendant("text")->Get<Text>();
        text->SetText("");
        const float seconds = static_cast<float>(Utf8::Utf16Length(line.text)) / kCharactersPerSecond;
        Tweens::Type(text, line.text, seconds);
        m_ChatList.push_back(copy);
        co_await NextFrame();
        const float shown = m_TalkPanel->Get<Rect>()->Height() + kScrollReserve;
        // The panel's height is read a frame after the clone joined it. With a content height of
        // 820 and a view of 1000, 820 + 184 passes 1000 and the oldest line is hidden. At most one
        // line goes per step, and the newest stays.
        if (shown > m_TalkScrollPanel->Get<Rect>()->Height() && m_ChatList.size() > 1) {
            m_ChatList.front()->SetActive(false);
            m_ChatList.erase(m_ChatList.begin());
        }
        co_await Seconds(seconds);
    }
}

void UIDebateTrigger::StartDebate() {
    // The local copy keeps hold of the customer whatever closing does to this window.
    const std::shared_ptr<MarketNPC> customer = m_MarketNpc;
    CloseWindow();
    UITools::OpenWindow("UIDebate", customer);
}

void UIDebateTrigger::WaitForSecond() {
    CloseWindow();
}

void UIDebateTrigger::CloseWindow() {
    Close();
}

void UIDebateTrigger::HandleMarketNpcEvent(const DataExhibitionHall::MarketNPCDebateStateChangeEvent& message) {
    // Events about other customers, or about this one in another state, leave the window open.
    if (!m_MarketNpc || m_MarketNpc->DebateStatus != EDebateStatus::Failed) return;
    if (std::ranges::find(message.marketNPCs, m_MarketNpc) != message.marketNPCs.end()) CloseWindow();
}

}  // namespace tide
