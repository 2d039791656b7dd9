/*
 * Works out what one worker can do from a few saved numbers and the config tables. WorkerID picks
 * the config row, Level scales the attributes, and SkillLevel picks a single skill, whose one
 * effect raises an attribute, a sale, a debate or a gathering run. The question methods go through
 * EffectOf and its two helpers, which answer null or 0 when the skill is of another kind. Derived
 * values are computed anew at each call, so a new level counts at once, while the current
 * eloquence and energy are stored and clamped when they are set.
 */
#include "workers/worker.h"

#include <algorithm>

#include "data/config/constant_table.h"
#include "data/config/worker_tables.h"
#include "data/player/data_player.h"
#include "data/save/data_manager.h"
#include "data/save/saved_members.h"
#include "platform/random.h"

namespace tide {
namespace {

using enum SkillEffectType;

// Stands in the level table where the last level has no need, and is also what GetLevelUpNeedExp
// returns there.
constexpr int kTopLevelNeed = -1;

// The lower bound is applied last, so even a negative cap gives 0.
float Limited(float value, float cap) {
    return std::max(0.0f, std::min(value, cap));
}

}  // namespace

void Worker::Members(SavedMembers& saved) {
    saved("WorkerID", WorkerID);
    saved("Exp", Exp);
    saved("Level", Level);
    saved("SkillLevel", SkillLevel);
    saved("TargetBlock", TargetBlock);
    saved("Eloquence", Eloquence);
    saved("Energy", Energy);
}

void Worker::Init() {
    Exp = 0;
    Level = 1;
    SkillLevel = 1;
    TargetBlock = WorkerBlock::kIdle;
    // Both caps depend on Level and SkillLevel, so those must be set first.
    Eloquence = GetEloquenceLimitAtCurrentLevel();
    Energy = GetEnergyLimitAtCurrentLevel();
}

const CfgWorkerTable& Worker::GetWorkerCfg() const {
    return CfgWorker::Get(WorkerID);
}

WorkerType Worker::GetWorkerType() const {
    return static_cast<WorkerType>(GetWorkerCfg().WorkerType);
}

// Workers equal in everything give false both ways round, as the strict order of a sort requires.
bool RanksAbove(const Worker& a, const Worker& b) {
    if (a.GetWorkerType() == WorkerType::Peddler) {
        const float sumA = a.GetSellLimitAtCurrentLevel() + a.GetEQLimitAtCurrentLevel();
        const float sumB = b.GetSellLimitAtCurrentLevel() + b.GetEQLimitAtCurrentLevel();
        if (sumA != sumB) return sumA > sumB;
    }
    if (a.GetWorkerRarity() != b.GetWorkerRarity()) return a.GetWorkerRarity() > b.GetWorkerRarity();
    return a.Level > b.Level;
}

int Worker::GetWorkerRarity() const {
    return GetWorkerCfg().Rarity;
}

SendType Worker::GetSendType() const {
    // Gathering is tested first because such a worker is busy too. 2003 gives Gather, 15 and -1001
    // give Booth, and 0 gives None.
    if (TargetBlock >= WorkerBlock::kGatherBase) return SendType::Gather;
    return IsBusy() ? SendType::Booth : SendType::None;
}

// A list of fewer than two ids counts as having no attributes. A longer one must reach the
// position asked for, since at() throws beyond its end. With a base of 10, a growth of 2, level 5
// and a skill increase of 0.1, the result is 1.1 * (10 + 2 * 5) = 22.
float Worker::Attribute(AttributeType type) const {
    const std::vector<int>& ids = GetWorkerCfg().WorkerAttrIdList;
    if (ids.size() < 2) return 0;
    const CfgWorkerattrTable& row = CfgWorkerattr::Get(ids.at(static_cast<std::size_t>(type)));
    return (1 + GetSkillAttributeIncrease(type)) * (row.AttrNum + row.AttrGrowth * static_cast<float>(Level));
}

float Worker::GetSkillAttributeIncrease(AttributeType attributeType) const {
    return AmountFor(WorkerAttributeIncrease, static_cast<int>(attributeType));
}

float Worker::GetAttributeCoinRatio() const {
    return Constants().SaleStallIncomeBaseRate * GetSellLimitAtCurrentLevel();
}

float Worker::GetAttributeExpRatio() const {
    return Constants().EqIncomeStallBaseRate * GetEQLimitAtCurrentLevel();
}

void Worker::SetEloquence(float value) {
    Eloquence = Limited(value, GetEloquenceLimitAtCurrentLevel());
}

// A negative amount spends energy, down to 0 at the lowest.
void Worker::AddEnergy(float amount) {
    if (GetWorkerType() == WorkerType::Peddler) Energy = Limited(Energy + amount, GetEnergyLimitAtCurrentLevel());
}

bool Worker::IsMaxLevel() const {
    return CfgWorkerlevel::Get(Level).LevelUpNeedExp == kTopLevelNeed;
}

int Worker::GetLevelUpNeedExp() const {
    return IsMaxLevel() ? kTopLevelNeed : CfgWorkerlevel::Get(Level).LevelUpNeedExp - Exp;
}

// Skill levels count from 1 and the list from 0.
int Worker::GetSkillID() const {
    return GetWorkerCfg().SkillIdList.at(SkillLevel - 1);
}

const CfgSkilleffectTable* Worker::GetSkillEffect() const {
    return CfgSkilleffect::Find(CfgSkill::Get(GetSkillID()).EffectId01);
}

bool Worker::CanSkillLevelUp() const {
    // SkillLevel is also the index of the next skill, so with three skills level 2 passes and
    // level 3 stops here.
    if (SkillLevel >= std::ssize(GetWorkerCfg().SkillIdList)) return false;
    const CfgSkillTable& skill = CfgSkill::Get(GetSkillID());
    return GetData<DataPlayer>()->GetItem(skill.LevelUpNeedType) >= skill.LevelUpNeedNum;
}

// A worker has one effect at a time, so at most one of the two terms counts.
float Worker::GetSkillSellCoinIncrease(int goodsType) const {
    return AmountOf(StallSellCoinIncrease) + AmountFor(StallSellSpecialGoodsCoinIncrease, goodsType);
}

float Worker::GetSkillSellExpIncrease(int goodsType) const {
    return AmountOf(StallSellExpIncrease) + AmountFor(StallSellSpecialGoodsExpIncrease, goodsType);
}

// The first parameter is the chance and the second the count. With 0.2 and 3, a draw of 0.15 sells
// 3 and a draw of 0.2 sells 1.
int Worker::GetSellGoodCount() const {
    const CfgSkilleffectTable* effect = EffectOf(StallSellExtraItem);
    return effect && Random::Value() < effect->EffectParam1 ? ToInt(effect->EffectParam2) : 1;
}

int Worker::GetGoodAtGoodsType() const {
    for (const SkillEffectType type : {StallSellSpecialGoodsCoinIncrease, StallSellSpecialGoodsExpIncrease}) {
        if (const CfgSkilleffectTable* effect = EffectOf(type)) return ToInt(effect->EffectParam2);
    }
    return -1;
}

float Worker::GetDebateEloquenceCost() const {
    return AmountOf(DebateEloquenceCost);
}

float Worker::GetDebateEloquenceAdd() const {
    return AmountOf(DebateEloquenceAdd);
}

Worker::DebateMultiplier Worker::GetDebateEloquenceMultiply() const {
    const CfgSkilleffectTable* effect = EffectOf(DebateEloquenceMultiply);
    return effect ? DebateMultiplier{effect->EffectParam1, ToInt(effect->EffectParam2)} : DebateMultiplier{};
}

float Worker::GetAutoGatherReduceTime() const {
    return AmountOf(AutoGatherReduceTime);
}

float Worker::GetAutoGatherExtendGoods() const {
    return AmountOf(AutoGatherExtendGoods);
}

const CfgSkilleffectTable* Worker::EffectOf(SkillEffectType type) const {
    const CfgSkilleffectTable* effect = GetSkillEffect();
    return effect && effect->EffectType == type ? effect : nullptr;
}

float Worker::AmountOf(SkillEffectType type) const {
    const CfgSkilleffectTable* effect = EffectOf(type);
    return effect ? effect->EffectParam1 : 0;
}

float Worker::AmountFor(SkillEffectType type, int subject) const {
    const CfgSkilleffectTable* effect = EffectOf(type);
    // The table holds the subject as a float; small whole numbers are exact there, so comparing
    // with == works.
    return effect && effect->EffectParam2 == static_cast<float>(subject) ? effect->EffectParam1 : 0;
}

}  // namespace tide
