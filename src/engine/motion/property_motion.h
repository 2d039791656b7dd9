#pragma once

#include <functional>

#include "engine/core/maths.h"
#include "engine/motion/motion.h"

namespace tide {

/// Changes a property of up to four numbers. Its functions are called only while the target lives.
class PropertyMotion : public Motion {
public:
    using Getter = std::function<Vec4()>;
    using Setter = std::function<void(Vec4)>;

    PropertyMotion(Ref<Object> target, Getter get, Setter set, Vec4 to, float seconds);

    static Tween Start(Ref<Object> target, Getter get, Setter set, Vec4 to, float seconds);
    /// For a property of one number.
    static Tween Start(Ref<Object> target, std::function<float()> get, std::function<void(float)> set, float to,
                       float seconds);

    void Reverse() override;

protected:
    void Begin() override;
    void Show(float amount) override;
    /// Shows `offset` from where the property would be without this motion.
    void ShowOffset(Vec4 offset);

private:
    Getter m_get;
    Setter m_set;
    Vec4 m_from{0};
    Vec4 m_to;
    /// What `ShowOffset` left; any difference from it is someone else's doing.
    Vec4 m_shown{0};
    bool m_reversed = false;
};

}  // namespace tide
