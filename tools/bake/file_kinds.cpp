#include <memory>

#include <fmt/format.h>
#include <freetype/freetype.h>

#include "bake/oven.h"
#include "bake/source_kind.h"
#include "bake/system_files.h"
#include "platform/files.h"
#include "platform/utf8.h"

// The kinds whose bytes reach the game as they are.
namespace tide {
namespace {

/// Files in a folder "Streaming", which the game reads by file name, outside any bundle.
class LooseFileKind final : public SourceKind {
public:
    bool Claims(const Source& source) const override { return source.location.starts_with(kFolder); }

    void Bake(Oven& oven, std::span<const Source* const> sources) override {
        for (const Source* source : sources) {
            oven.AddLooseFile(source->location.substr(kFolder.size()) + source->extension, *source);
        }
    }

private:
    static constexpr std::string_view kFolder = "Streaming/";
};

/// Text and data files, loaded as `Blob`s.
class BlobKind final : public SourceKind {
public:
    bool Claims(const Source& source) const override {
        return IsText(source) || source.extension == ".bytes" || source.extension == ".bin";
    }

    void Bake(Oven& oven, std::span<const Source* const> sources) override {
        for (const Source* source : sources) {
            oven.Add({source->location, ".bytes", source->bytes, source->At()});
            if (!IsText(*source)) continue;
            for (const SourceLine& line : source->Lines()) oven.AddText(std::string(line.text), line.place);
        }
    }

private:
    static bool IsText(const Source& source) { return source.extension == ".txt" || source.extension == ".json"; }
};

/// The game's one font, which comes from the machine and must have a glyph for all that players read.
class FontKind final : public SourceKind {
public:
    bool Claims(const Source&) const override { return false; }

    void Bake(Oven& oven, std::span<const Source* const>) override {
        std::optional<std::string> font = Files::Read(kMainFontFile);
        if (!font) throw Mistake({kMainFontFile}, "the font is not installed");
        oven.Add({kLocation, ".bytes", std::move(*font), {kMainFontFile}});
    }

    void Check(Oven& oven) override {
        const std::string& font = oven.Find(kLocation)->bytes;
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
        FT_Face face = nullptr;
        if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(font.data()), std::ssize(font), 0, &face) !=
            0) {
            throw Mistake({kMainFontFile}, "the font cannot be read");
        }
        for (const auto& [text, place] : oven.Texts()) {
            for (const char32_t character : Utf8::Decode(text)) {
                if (character < ' ' || FT_Get_Char_Index(face, character) != 0) continue;
                oven.Report(place, fmt::format("the font has no glyph for \"{}\" (U+{:04X})",
                                               Utf8::Encode({&character, 1}), static_cast<unsigned>(character)));
            }
        }
    }

private:
    static constexpr const char* kLocation = "Fonts/Main";
};

}  // namespace

// The folder decides for a loose file, whatever its extension, so that kind is asked first.
TIDE_SOURCE_KIND(LooseFileKind, BakeStage::Recipes);
TIDE_SOURCE_KIND(BlobKind, BakeStage::Documents);
TIDE_SOURCE_KIND(FontKind, BakeStage::Assets);

}  // namespace tide
