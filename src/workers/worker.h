#pragma once

#include "engine/core/object.h"

namespace tide {

class SavedMembers;
struct CfgSkilleffectTable;
struct CfgWorkerTable;
enum class SkillEffectType;

enum class WorkerType {
    /// Sells at a block of stalls, or goes on gathering runs.
    Peddler = 1,
    SecurityGuard,
    Cleaner,
    ExhibitionHallCurator,
};

/// The first four are the positions in a worker's `WorkerAttrIdList`.
enum class AttributeType { Sell, EQ, Eloquence, Energy, Count };

/// `Booth` is any post in the hall.
enum class SendType { None, Booth, Gather };

/// Where a worker can be, besides on a market block, whose id lies from 1 to 1999.
namespace WorkerBlock {

constexpr int kIdle = 0;
constexpr int kSecurityGuard = -1001;
constexpr int kCleaner = -1002;
constexpr int kCurator = -1003;
/// Plus the chapter of the gathering run.
constexpr int kGatherBase = 2000;

}  // namespace WorkerBlock

/// One owned worker: the saved level, post, eloquence and energy, and what the attributes and the skill make of them.
class Worker final : public Object {
public:
    /// With that chance, a bargain's price multiplier is replaced.
    struct DebateMultiplier {
        float chance = -1;
        int multiplier = 0;
    };

    explicit Worker(int workerID = 0) : WorkerID(workerID) {}
    /// Gives a newly obtained worker its starting values.
    void Init();

    const CfgWorkerTable& GetWorkerCfg() const;
    WorkerType GetWorkerType() const;
    int GetWorkerRarity() const;
    bool IsBusy() const { return TargetBlock != WorkerBlock::kIdle; }
    SendType GetSendType() const;

    // Attributes. For eloquence and energy they are the caps. A worker without attributes has 0 of each.

    float GetSellLimitAtCurrentLevel() const { return Attribute(AttributeType::Sell); }
    float GetEQLimitAtCurrentLevel() const { return Attribute(AttributeType::EQ); }
    float GetEloquenceLimitAtCurrentLevel() const { return Attribute(AttributeType::Eloquence); }
    float GetEnergyLimitAtCurrentLevel() const { return Attribute(AttributeType::Energy); }
    float GetSkillAttributeIncrease(AttributeType attributeType) const;
    float GetAttributeCoinRatio() const;
    float GetAttributeExpRatio() const;
    void SetEloquence(float value);
    /// Only a peddler's energy changes.
    void AddEnergy(float amount);

    // Level and skill.

    bool IsMaxLevel() const;
    /// What is still missing; -1 at the top level.
    int GetLevelUpNeedExp() const;
    int GetSkillID() const;
    /// Null when the row is missing.
    const CfgSkilleffectTable* GetSkillEffect() const;
    /// Whether there is a next skill level and the player has its price.
    bool CanSkillLevelUp() const;

    // What the skill does. Fractions are 0 for a skill of another kind.

    float GetSkillSellCoinIncrease(int goodsType) const;
    float GetSkillSellExpIncrease(int goodsType) const;
    /// Draws how many goods a customer buys.
    int GetSellGoodCount() const;
    /// -1 for none.
    int GetGoodAtGoodsType() const;
    float GetDebateEloquenceCost() const;
    float GetDebateEloquenceAdd() const;
    DebateMultiplier GetDebateEloquenceMultiply() const;
    float GetAutoGatherReduceTime() const;
    float GetAutoGatherExtendGoods() const;

    void Members(SavedMembers& saved);

    int WorkerID;
    /// Towards the next level.
    int Exp = 0;
    int Level = 1;
    int SkillLevel = 1;
    /// A market block, or one of `WorkerBlock`.
    int TargetBlock = WorkerBlock::kIdle;
    float Eloquence = 0;
    float Energy = 0;

private:
    float Attribute(AttributeType type) const;
    /// The current effect if it is of that type, else null.
    const CfgSkilleffectTable* EffectOf(SkillEffectType type) const;
    float AmountOf(SkillEffectType type) const;
    /// The same, if the effect applies to that goods type or attribute.
    float AmountFor(SkillEffectType type, int subject) const;
};

/// Whether `a` is listed above `b` when both are equally busy: a peddler by its sell and EQ limits together, then
/// any worker by rarity, then by level.
bool RanksAbove(const Worker& a, const Worker& b);

}  // namespace tide
