#pragma once

namespace tide {

/// What becomes of an object when its pick-up ends: `CfgObject.InBag`.
enum class RewardState { None, InBag, Destroy, Boss, Break, Tree, PickFromTree };

/// The values of `CfgObject.Type` that are more than a plain object.
enum class ObjectType { Insect = 3, Dig, Tree, BlindBox, BoxContent, Fish, EasterEgg };

enum class AvatarType { WorldAvatar, BagAvatar };

/// The `CfgObject.Size` of an exhibit.
constexpr int kExhibitSize = 4;

}  // namespace tide
