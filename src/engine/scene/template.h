#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/scene/node.h"

namespace tide {

/// An authored tree of nodes that never wakes and is there to be copied: a window's layout, a model, a whole scene.
/// Baked with the extension ".Template"; docs/content.md describes the XML form.
class Template final : public AssetBase {
public:
    /// Reads the plain form, in which parts and includes are already expanded. Throws a `ContentError` at the first
    /// unknown component or field, bad value or dangling reference.
    static Asset<Template> Read(const XmlElement& root);
    /// The same from text, for trees written in code.
    static Asset<Template> Parse(std::string_view xml);

    /// A live copy under `parent`, or at the top of the main scene. A root without a name gets the asset's.
    Ref<Node> Instantiate(Ref<Node> parent = nullptr) const;

    /// The original, to look at and never to change.
    const Node& Root() const { return *m_holder->ChildNodes().front(); }

private:
    std::unique_ptr<Node> m_holder;
};

}  // namespace tide
