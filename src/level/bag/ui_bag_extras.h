#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace tide {

class Image;
class ScrollView;

/// The row of empty slots behind the cards: always five, and one more for each further card, scrolling with them, so
/// that a card taken out leaves its place visible.
class UIBagPickedUpSeafoodsScrollViewFollower final : public Component {
public:
    static constexpr int kLeastSlots = 5;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    Routine MakeSlots();

    Ref<Node> m_slotTemplate;
    Ref<ScrollView> m_followed;
    std::vector<Ref<Node>> m_followedChildren;
    std::vector<Ref<Node>> m_slots;
    bool m_isInitialized = false;
};

/// Fits a piece of the bag window to the screen's shape, between 16:9 and 20:9: its height, or its scale.
class UIBagAdapter final : public Component {
public:
    enum class AdaptType { PositionY, Scale };

    static constexpr float kStandardAspect = 1.7777778f;
    static constexpr float kMaxAspect = 2.2222223f;

    /// The value for a screen of that height over width; not clamped.
    float ValueFor(float aspect) const;
    void Describe(Fields& fields) override;

private:
    void OnAwake() override;

    AdaptType m_adaptType = AdaptType::PositionY;
    float m_min = 0;
    float m_max = 0;
};

/// One cell of a grid of the bag, with the state of what covers it.
class UIBagGridCell final : public Component {
public:
    enum class TakenUpState { None, PreTakenUp, TakenUp };

    void Init(glm::ivec2 coord) { m_coord = coord; }
    void SetTakenUp(TakenUpState state);
    void Disable() { GetNode().SetActive(false); }
    bool Empty() const { return m_state != TakenUpState::TakenUp; }
    glm::ivec2 Coord() const { return m_coord; }
    TakenUpState State() const { return m_state; }
    void Describe(Fields& fields) override;

private:
    Ref<Image> m_image;
    glm::ivec2 m_coord{0};
    TakenUpState m_state = TakenUpState::None;
};

/// A cell of the bag's edit grid, which shows whether a find may be put there.
class SeafoodEditCell final : public Component {
public:
    void Init(glm::ivec2 coord);
    void Show(bool isForbid);
    void Hide();
    bool InUse = false;
    glm::ivec2 Coord() const { return m_coord; }
    void Describe(Fields& fields) override;

private:
    Ref<Image> m_image;
    glm::ivec2 m_coord{0};
};

}  // namespace tide
