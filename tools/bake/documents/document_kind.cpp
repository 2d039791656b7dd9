#include "bake/documents/expander.h"
#include "bake/oven.h"
#include "bake/source_kind.h"
#include "engine/assets/asset.h"
#include "engine/core/xml.h"
#include "platform/parse.h"

namespace tide {
namespace {

bool IsAscii(const std::string& text) {
    for (const char* c = text.c_str(); *c; ++c) {
        if (*c & 0x80) return false;
    }
    return true;
}

/// A value that starts with "@" is a language key, and one beyond ASCII can only be meant for players to read.
void AddTexts(Oven& oven, const Element& element) {
    const Place& place = element.caller ? *element.caller : element.place;
    for (const Element::Attribute& attribute : element.attributes) {
        // Only a text is translated; the name of a node may start with "@" too.
        if (attribute.name == "text" && attribute.value.starts_with('@')) {
            oven.RequireLanguageKey(attribute.value.substr(1), place);
        }
        if (!IsAscii(attribute.value)) oven.AddText(attribute.value, place);
    }
    if (!IsAscii(element.text)) oven.AddText(element.text, place);
    for (const Element& child : element.children) AddTexts(oven, child);
}

/// The engine's reader names a line of the baked text, "location:line: cause"; authors need the line they wrote.
Mistake TraceBack(std::string_view error, const std::string& location, const Element& root) {
    const auto colon = error.find(": ");
    if (error.starts_with(location + ':') && colon != error.npos) {
        const auto line =
            ParseNumber<std::size_t>(error.substr(0, colon).substr(location.size()).substr(1)).value_or(0);
        const std::vector<const Element*> elements = root.InOrder();
        if (line >= 1 && line <= elements.size())
            return elements[line - 1]->Blame(std::string(error.substr(colon + 2)));
    }
    return root.Blame(std::string(error));
}

/// Templates, scenes and data assets in XML: expanded to the plain form, then read by the engine as the game will.
class DocumentKind final : public SourceKind {
public:
    bool Claims(const Source& source) const override { return source.extension == ".xml"; }

    void Bake(Oven& oven, std::span<const Source* const> sources) override {
        Expander expander;
        bool allParsed = true;
        for (const Source* source : sources) {
            allParsed &= oven.Attempt(source->At(), [&] {
                expander.Add(source->location, Element::Parse(*source));
                if (!expander.IsPart(source->location)) m_documents.push_back({source});
            });
        }
        if (!allParsed) return;

        oven.InParallel(m_documents.size(), [&](std::size_t i) {
            auto& [source, root] = m_documents[i];
            root = expander.Expand(source->location);
            AddTexts(oven, root);
            oven.Add({source->location, IsXmlAssetClass(root.tag) ? '.' + root.tag : ".Template", root.Write(),
                      source->At()});
        });
    }

    void Check(Oven& oven) override {
        for (const Document& document : m_documents) {
            oven.Attempt(document.source->At(), [&] {
                try {
                    LoadAssetAt(document.source->location);
                } catch (const ContentError& error) {
                    throw TraceBack(error.what(), document.source->location, document.root);
                }
            });
        }
    }

private:
    struct Document {
        const Source* source;
        Element root;
    };

    std::vector<Document> m_documents;
};

}  // namespace

TIDE_SOURCE_KIND(DocumentKind, BakeStage::Documents);

}  // namespace tide
