/*
 * Drives three independent clocks each frame: one makes good stands lapse, one sends waves of
 * tourists, and one counts down the curator's cooldown. The hall record's list of good stands
 * links them, since only those can lapse, draw tourists or add to the bonuses. Lapses, wipes and
 * new tourists are announced by messages.
 */
#include "hall/museum/exhibition_manager.h"

#include <algorithm>

#include "data/config/constant_table.h"
#include "data/config/object_tables.h"
#include "data/config/worker_tables.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "hall/data_exhibition_hall.h"
#include "platform/clock.h"
#include "platform/weighted_pick.h"
#include "workers/data_worker.h"

namespace tide {
namespace {

using enum SkillEffectType;

// Passed for effects that cover all goods, where the type is never compared.
constexpr int kAnyGoods = -1;

// Effects for special goods carry their goods type in the second parameter. Effect types not
// listed here give no bonus.
bool Applies(const CfgSkilleffectTable& effect, int goodsType) {
    switch (effect.EffectType) {
        case AllStallsSellCoinIncrease:
        case AllStallsSellExpIncrease: return true;
        case AllStallsSellSpecialGoodsCoinIncrease:
        case AllStallsSellSpecialGoodsExpIncrease: return ToInt(effect.EffectParam2) == goodsType;
        default: return false;
    }
}

}  // namespace

void ExhibitionManager::OnCreate(const std::any&) {
    m_dataExhibitionHall = GetData<DataExhibitionHall>();
    CheckStartLoseEfficacyCD();
}

void ExhibitionManager::OnUpdate() {
    UpdateLapse();
    UpdateTourists();
    UpdateCurator();
}

// The cap is the smaller of the unlocked stands and the configured maximum. With 2 unlocked and a
// maximum of 3, the timer stops once 2 have lapsed; with none unlocked it never starts.
void ExhibitionManager::CheckStartLoseEfficacyCD() {
    const auto unlocked = static_cast<int>(m_dataExhibitionHall->unlockedAreaID.size());
    startLoseEfficacyCD =
        std::ssize(m_dataExhibitionHall->loseEfficacyAreaID) < std::min(unlocked, Constants().ValuableItemLoseMax);
    currentLoseEfficacyTime = 0;
}

void ExhibitionManager::UpdateLapse() {
    if (!startLoseEfficacyCD) return;
    currentLoseEfficacyTime += Clock::Delta();
    if (currentLoseEfficacyTime < static_cast<float>(Constants().ValuableItemLoseEffCD)) return;
    // There is none after the developer's reset of the hall.
    if (const std::vector<int> good = m_dataExhibitionHall->GetEfficacyAreaID(); !good.empty()) {
        const int standId = PickAny(good);
        m_dataExhibitionHall->AddLoseEfficacyArea(standId);
        // A lapse and a wipe send this same message, so it means that the stand's state has
        // changed, not that it has become good.
        SendMessage(DataExhibitionHall::ExhibitionUnlockEvent{.unlockExhibitionID = standId});
    }
    CheckStartLoseEfficacyCD();
}

// A stand that is already good returns first, which costs the curator no cooldown. The lapse timer
// is checked after the removal, as a freed place under the cap may start it again; this also sets
// a running timer back to 0.
void ExhibitionManager::TakeEffectExhibitionStand(int standId, bool isAD) {
    if (m_dataExhibitionHall->AreaIsEffect(standId)) return;
    m_dataExhibitionHall->RemoveLoseEfficacyAreaID(standId);
    SendMessage(DataExhibitionHall::ExhibitionUnlockEvent{.unlockExhibitionID = standId});
    SendMessage(DataExhibitionHall::WipeStandEvent{.areaID = standId});
    CheckStartLoseEfficacyCD();
    // A wipe by video leaves the curator's cooldown as it was.
    if (!isAD) currentCleanWorkerCD = cleanWorkerCD;
}

void ExhibitionManager::UpdateTourists() {
    const int goodStands = m_dataExhibitionHall->GetEfficacyAreaNum();
    if (goodStands < 1) return;
    currentCreateInterval += Clock::Delta();
    // With 3 good stands and city level 2 the limit is 5. It is tested once for the whole wave, so
    // 4 tourists and a wave of 3 make 7. The interval keeps growing while the hall is full, so the
    // next wave can come as soon as there is room.
    const int limit = goodStands + GetData<DataPlayer>()->GetMainCityLevel();
    if (std::ssize(m_touristNpcList) >= limit || currentCreateInterval < static_cast<float>(Constants().ExhiCustomerCD))
        return;
    currentCreateInterval = 0;
    for (int i = 0; i < Constants().ExhiRefreshCustomerNum; ++i) CreateTourist();
}

void ExhibitionManager::CreateTourist() {
    // Seeded by the second, so that a whole wave goes to one stand.
    Random::Seed(ToInt(Clock::RealTime()));
    // The caller has made sure that there is a good stand to pick from.
    const auto tourist = std::make_shared<TouristNPC>(
        TouristNPC{.npcId = npcId++, .targetStand = PickAny(m_dataExhibitionHall->GetEfficacyAreaID())});
    // Listed first, since a hall with no path for the tourist hands it back at once.
    m_touristNpcList.push_back(tourist);
    SendMessage(TouristNPCCreat{.touristNpc = tourist});
}

bool ExhibitionManager::RemoveTouristNPC(std::shared_ptr<TouristNPC> tourist) {
    // Compares pointers, so the caller must hand back the very object that was announced, not a
    // copy.
    return std::erase(m_touristNpcList, tourist) > 0;
}

void ExhibitionManager::UpdateCurator() {
    // Each frame: busy first, which the worker holds, where its type is looked up in the tables.
    obtainCleanWorker = GetData<DataWorker>()->AnyObtainedWorker([](const Worker& worker) {
        return worker.IsBusy() && worker.GetWorkerType() == WorkerType::ExhibitionHallCurator;
    });
    // With no curator the cooldown is held at its full 100 seconds, so a newly posted one has to
    // wait it out. The countdown may end slightly below 0, hence tests against <= 0.
    if (!obtainCleanWorker) {
        currentCleanWorkerCD = cleanWorkerCD;
    } else if (currentCleanWorkerCD > 0) {
        currentCleanWorkerCD -= Clock::Delta();
    }
}

// Lapsed stands are not in the list, so their bonus is gone until they are wiped.
float ExhibitionManager::GetExhibitionBuffByType(SkillEffectType effectType, int param) const {
    float sum = 0;
    for (const int standId : m_dataExhibitionHall->GetEfficacyAreaID()) {
        const CfgSkilleffectTable& effect = CfgSkilleffect::Get(CfgValuableitem::Get(standId).SkillId);
        if (effect.EffectType == effectType && Applies(effect, param)) sum += effect.EffectParam1;
    }
    return sum;
}

// Each exhibit's skill has one effect type, so it counts in one of the two sums at most. Bonuses
// of 0.1 for this type and 0.2 for all goods give 0.3.
float ExhibitionManager::GetAllMoneyBuff(int goodsType) const {
    return GetExhibitionBuffByType(AllStallsSellSpecialGoodsCoinIncrease, goodsType) +
           GetExhibitionBuffByType(AllStallsSellCoinIncrease, kAnyGoods);
}

float ExhibitionManager::GetAllEXPBuff(int goodsType) const {
    return GetExhibitionBuffByType(AllStallsSellSpecialGoodsExpIncrease, goodsType) +
           GetExhibitionBuffByType(AllStallsSellExpIncrease, kAnyGoods);
}

}  // namespace tide
