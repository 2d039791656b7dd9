// Rich text: the tags of notices, remote texts and tables, then the layout of what they leave, wrapped or not.
#include "engine/text/markup.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "platform/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tide;
    Log::SetPrintLevel(LogLevel::Error);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Markup markup = ParseMarkup(text);
    const int length = VisibleLength(text);
    // Two separate ways to count the visible characters must agree, whatever the tags look like.
    if (length != std::ssize(markup.chars)) throw std::logic_error("the visible length differs from the parse");
    for (const MarkedChar& marked : markup.chars) {
        // `end` is an offset in the source text and may equal its size, for a character that comes
        // last.
        if (marked.end > text.size()) throw std::logic_error("a character ends past the text");
        if (marked.link != MarkedChar::kNoLink && (marked.link < 0 || marked.link >= std::ssize(markup.links))) {
            throw std::logic_error("a character names a link that is not there");
        }
    }
    // For an empty text this includes -1, and a negative count must show nothing, hence the limit
    // of at least zero below.
    for (const int count : {0, 1, length / 2, length - 1, length, length + 1}) {
        if (VisibleLength(VisiblePrefix(text, count)) > std::max(count, 0)) {
            throw std::logic_error("a prefix shows more than was asked for");
        }
    }
    // Longer texts are parsed but not laid out. The three calls cover marked text wrapped, plain
    // text without a wrap width, and text fitted into a box.
    if (size <= 4096) {
        LayOutText(MainFont(), markup, {.size = 36, .wrapWidth = 300});
        LayOutText(MainFont(), PlainMarkup(text), {.size = 20});
        LayOutTextToFit(MainFont(), markup, {.size = 40, .wrapWidth = 500}, {500, 120}, 16);
    }
    return 0;
}
