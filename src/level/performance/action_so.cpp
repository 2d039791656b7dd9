/*
 * Maps the XML of a performance onto ActionSO and its tree of steps: Read builds the asset, and
 * the Describe methods tie the names used in the XML to the fields.
 */
#include "level/performance/action_so.h"

namespace tide {

TIDE_XML_ASSET(ActionSO);

void ReadField(std::string_view text, EActionNode& value, const FieldContext& /*context*/) {
    // End has the value 9999, outside the run of names that gives the other kinds their numbers,
    // so it is matched by itself first.
    value = text == "End" ? EActionNode::End : static_cast<EActionNode>(detail::ReadEnum(text, EnumNames(value)));
}

void ActionDataNode::Describe(Fields& fields) {
    fields("type", Type);
    fields("angle", Angle);
    fields("time", Time);
    fields("distance", Distance);
    fields("pos", Pos);
    fields("moveTo", MoveTo);
    fields("curve", Curve);
    fields("rigidSpeed", RigidSpeed);
    fields("animation", AnimationName);
    fields("pincerAnimation", PincerAnimationName);
    fields("particle", ParticleName);
    fields("follow", IsParticleFollow);
    fields("right", UseRight);
    fields("object", IsAttachObj);
    fields("sound", ResName);
    fields("remove", IsRemove);
    // Uses the same element name as the top level, so a step can hold steps that hold steps in
    // turn.
    fields("step", Children);
}

Asset<ActionSO> ActionSO::Read(const XmlElement& root) {
    auto performance = std::make_shared<ActionSO>();
    Fields(*performance).Read(root);
    return performance;
}

void ActionSO::Describe(Fields& fields) {
    fields("trail", Trail);
    fields("step", Actions);
}

}  // namespace tide
