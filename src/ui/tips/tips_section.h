#pragma once

#include <string>
#include <string_view>

#include "engine/scene/find.h"
#include "ui/windows/canvas_window.h"

namespace tide {

class Image;

/// Base of the components among which the overlay divides its work. They sit on the root of its layout, and find their
/// elements through its manifest.
class TipsSection : public Component {
protected:
    template <class T = Node>
    Ref<T> Find(std::string_view name) const {
        return Require<T>(*Require<UIManifest>(GetNode())->GetUIElement(name));
    }

    void SetText(std::string_view name, std::string text) const;
    /// At once, since the notes that show one are gone within a second or so.
    static void SetObjectIcon(Image& image, std::string_view icon);
    void Show(std::string_view name, bool shown = true) const { Find(name)->SetActive(shown); }
    void OnClick(std::string_view name, Callback<> handler) const;
    /// A shown copy of a template under a container, which is shown too.
    Ref<Node> Copy(std::string_view templateName, std::string_view containerName) const;
};

}  // namespace tide
