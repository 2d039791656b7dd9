/*
 * Reads a text in one pass into characters that each carry their own style. A tag that is
 * understood only changes the reader's stacks, and each character then takes what is on top of
 * them. Whatever is not understood falls through and is added as ordinary characters. A reader
 * serves for one text, since `Read` moves its result out.
 */
#include "engine/text/markup.h"

#include <utility>

#include "platform/parse.h"
#include "platform/utf8.h"

namespace tide {
namespace {

constexpr float kLargestSize = 1000;

// A size that is no number, not above 0 or too large gives nothing, and the whole tag is then
// shown as text.
std::optional<float> ReadSize(std::string_view value) {
    const std::optional<float> size = ParseNumber<float>(value);
    return size && *size > 0 && *size <= kLargestSize ? size : std::nullopt;
}

// Strips one pair of matching quotes; a lone or mismatched quote stays part of the value.
std::string_view Unquote(std::string_view value) {
    value = Trim(value);
    const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

template <class T>
bool Push(std::vector<T>& stack, const std::optional<T>& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
}

// Fails on an empty stack, so a closing tag without an opening one is shown as it stands.
template <class T>
bool Pop(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
}

/// Keeps a stack for each kind of tag, so that tags closed in the wrong order still mean the obvious.
class MarkupReader {
public:
    Markup Read(std::string_view text, bool withTags) {
        for (std::size_t offset = 0; offset < text.size();) {
            if (withTags && text[offset] == '<') {
                // Looks for either bracket, so that a stray `<` can't swallow a later tag: in `1 <
                // 2 <b>x` the first one meets another `<` and is shown, and the second still opens
                // bold.
                const std::size_t end = text.find_first_of("<>", offset + 1);
                const bool closed = end != std::string_view::npos && text[end] == '>';
                if (closed && ApplyTag(text.substr(offset + 1, end - offset - 1))) {
                    offset = end + 1;
                    continue;
                }
            }
            // `Next` moves the offset past the character, so `AddChar` must come after it to
            // record where the character ends.
            const char32_t code = Utf8::Next(text, offset);
            AddChar(code, offset);
        }
        return std::move(m_markup);
    }

private:
    bool ApplyTag(std::string_view tag) {
        if (tag == "/color") return Pop(m_colors);
        if (tag == "/size") return Pop(m_sizes);
        if (tag == "/b") return Pop(m_bolds);
        if (tag == "/a") return Pop(m_links);
        if (tag == "b") return Push(m_bolds, {true});

        // Splits at the first equals sign, so a link's target may contain more of them.
        const std::size_t equals = tag.find('=');
        if (equals == std::string_view::npos) return false;
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = Unquote(tag.substr(equals + 1));
        if (name == "color") return Push(m_colors, Color::Parse(value));
        if (name == "size") return Push(m_sizes, ReadSize(value));
        // Notices arrive with their spaces made unbreakable, inside tags too.
        if (name != "a href" && name != "a\u00a0href") return false;
        // The index is taken before the target is appended, so it points at the new entry.
        m_links.push_back(static_cast<int>(m_markup.links.size()));
        m_markup.links.emplace_back(value);
        return true;
    }

    void AddChar(char32_t code, std::size_t end) {
        MarkedChar& marked = m_markup.chars.emplace_back();
        marked.code = code;
        marked.end = end;
        marked.bold = !m_bolds.empty();
        if (!m_sizes.empty()) marked.size = m_sizes.back();
        if (!m_colors.empty()) marked.color = m_colors.back();
        if (!m_links.empty()) marked.link = m_links.back();
    }

    Markup m_markup;
    std::vector<Color> m_colors;
    std::vector<float> m_sizes;
    // Only the depth counts: text is bold while at least one tag is open.
    std::vector<bool> m_bolds;
    std::vector<int> m_links;
};

}  // namespace

Markup ParseMarkup(std::string_view text) {
    return MarkupReader().Read(text, true);
}

Markup PlainMarkup(std::string_view text) {
    return MarkupReader().Read(text, false);
}

int VisibleLength(std::string_view text) {
    return static_cast<int>(ParseMarkup(text).chars.size());
}

std::string VisiblePrefix(std::string_view text, int count) {
    if (count <= 0) return {};
    const Markup markup = ParseMarkup(text);
    // The whole text is returned here so that tags after the last character are kept.
    if (count >= std::ssize(markup.chars)) return std::string(text);
    // One character of `<b>Hi</b>` gives `<b>H`, since that character ends at offset 4. The tag
    // left open still makes it bold.
    return std::string(text.substr(0, markup.chars[count - 1].end));
}

}  // namespace tide
