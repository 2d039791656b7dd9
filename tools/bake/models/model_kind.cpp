/*
 * Bakes .models sources into mesh assets, with a texture as well for each inflated icon. Bake
 * makes three passes: Read parses the sources and files their elements as recipes or icon jobs,
 * BakeModel builds the recipes one by one, and BakeIcon takes the jobs in parallel. Reading has to
 * finish first, because a recipe may use a model from a later source and a single icon may replace
 * one from a list.
 */
#include <deque>
#include <optional>

#include "bake/models/inflate.h"
#include "bake/models/model_recipe.h"
#include "bake/oven.h"
#include "bake/source_kind.h"
#include "engine/core/xml.h"
#include "engine/scene/fields.h"
#include "platform/parse.h"

namespace tide {

TIDE_ENUM(Surface, "solid cutout transparent water");

namespace {

/// The attributes that `<Model>` and `<Inflate>` share: the name and the material.
struct Heading {
    std::string name;
    std::string texture;
    Material material;
    // An entry without a value means that no attribute gave one, so Encode leaves that parameter
    // of the material as it is.
    std::map<std::string_view, std::optional<float>> parameters;

    void Describe(Fields& fields) {
        fields("name", name);
        fields("surface", material.surface);
        fields("lit", material.lit);
        fields("tint", material.tint);
        for (const std::string_view parameter : {Material::kShadow, Material::kGloss, Material::kVertexColor,
                                                 Material::kTide, Material::kFoam, Material::kReflection}) {
            // The subscript creates a missing entry for the field to write to, and keeps a value
            // that is already there, such as the presets of InflateHeading.
            fields(parameter, parameters[parameter]);
        }
    }

    std::string Encode(const Geometry& geometry) const {
        Material complete = material;
        for (const auto& [parameter, value] : parameters) {
            if (value) complete.Set(parameter, *value);
        }
        return Mesh::Encode(geometry, complete, texture);
    }
};

struct ModelHeading : Heading {
    int seed = 0;

    void Describe(Fields& fields) {
        Heading::Describe(fields);
        fields("texture", texture);
        fields("seed", seed);
    }
};

struct InflateHeading : Heading {
    std::string icon;
    std::string list;
    Inflation inflation;

    // Runs before the attributes are read, so an element can still override these values.
    InflateHeading() {
        material.surface = Surface::Cutout;
        parameters = {{Material::kShadow, 0.36f}, {Material::kGloss, 0.16f}};
    }

    void Describe(Fields& fields) {
        Heading::Describe(fields);
        inflation.Describe(fields);
        fields("icon", icon);
        fields("list", list);
    }
};

// The attributes are written into the heading through the fields, so whatever the element leaves
// out keeps its default.
template <class T>
T ReadHeading(const XmlElement& element) {
    T heading;
    const Fields fields(heading);
    for (const auto& [name, value] : element.attributes) fields.ReadAttribute(element, name, value, {});
    return heading;
}

// The text after the origin's last colon is the number: an origin that ends in :12 gives 12, and
// one without a number there gives 0.
Place PlaceOf(const Source& source, const XmlElement& element) {
    return source.At(ParseNumber<int>(Split(element.origin, ':').back()).value_or(0));
}

/// `*.models`: recipes of shapes, and icons to inflate.
class ModelKind final : public SourceKind {
public:
    bool Claims(const Source& source) const override { return source.extension == ".models"; }

    void Bake(Oven& oven, std::span<const Source* const> sources) override {
        for (const Source* source : sources) oven.Attempt(source->At(), [&] { Read(oven, *source); });
        for (const auto& [source, element] : m_models) {
            oven.Attempt(PlaceOf(*source, *element),
                         [&, &source = source, &element = element] { BakeModel(oven, *source, *element); });
        }
        // A map has no index to hand out, so the jobs are listed by address. That holds as long as
        // m_icons does not change during the parallel pass.
        std::vector<const IconJob*> jobs;
        for (const auto& [location, job] : m_icons) jobs.push_back(&job);
        oven.InParallel(jobs.size(),
                        [&](std::size_t i) { oven.Attempt(jobs[i]->place, [&] { BakeIcon(oven, *jobs[i]); }); });
    }

private:
    struct IconJob {
        std::string location;
        InflateHeading heading;
        Place place;
    };

    void Read(const Oven& oven, const Source& source) {
        // The recipes and m_models keep the addresses of elements in this tree. A deque leaves its
        // elements in place when it grows at the end; a vector would move them.
        const XmlElement& root = m_documents.emplace_back(ParseXml(source.bytes, source.path));
        for (const XmlElement& element : root.children) {
            if (element.tag == "Inflate") {
                ReadInflate(oven, source, element);
            } else if (const std::string* name = element.Find("name"); name && element.tag == "Model") {
                m_recipes.Add(source.Beside(*name), element);
                m_models.emplace_back(&source, &element);
            } else {
                element.Fail("expected <Model name=\"...\"> or <Inflate>");
            }
        }
    }

    void ReadInflate(const Oven& oven, const Source& source, const XmlElement& element) {
        InflateHeading heading = ReadHeading<InflateHeading>(element);
        if (heading.icon.empty() == heading.list.empty()) element.Fail("give either an icon or a list");
        const auto add = [&](const std::string& icon, bool singledOut) {
            heading.icon = icon;
            // A name counts only for a single icon, since the icons of a list would otherwise all
            // land on one location.
            const std::string location =
                source.Beside(singledOut && !heading.name.empty() ? heading.name : NameOf(icon));
            const auto known = m_icons.find(location);
            // A filled list marks a job that came from a list. Two jobs of the same kind at one
            // location are an error. Between the kinds the single icon wins in either order: it
            // replaces the list's entry, and a list's icon that comes later is skipped.
            if (known != m_icons.end() && known->second.heading.list.empty() == singledOut) {
                element.Fail("\"" + location + "\" is inflated twice");
            }
            if (singledOut || known == m_icons.end()) m_icons[location] = {location, heading, PlaceOf(source, element)};
        };
        if (heading.list.empty()) return add(std::string(heading.icon), true);

        const auto list = std::ranges::find_if(oven.Sources(), [&](const Source& other) {
            return other.location == heading.list && other.extension == ".icons";
        });
        if (list == oven.Sources().end()) element.Fail("there is no icon list \"" + heading.list + "\"");
        // The first word of each line names a picture relative to the list, whereas an icon
        // attribute is used as it stands.
        for (const SourceLine& line : list->Lines()) add(list->Beside(SplitWords(line.text).front()), false);
    }

    void BakeModel(Oven& oven, const Source& source, const XmlElement& element) const {
        const auto heading = ReadHeading<ModelHeading>(element);
        const Geometry geometry = m_recipes.BuildChildren(element, heading.seed);
        if (geometry.triangles.empty()) element.Fail("the model has no triangles");
        BakedAsset asset{source.Beside(heading.name), Mesh::kExtension, heading.Encode(geometry),
                         PlaceOf(source, element)};
        if (!heading.texture.empty()) asset.references.push_back({heading.texture, asset.origin});
        oven.Add(std::move(asset));
    }

    static void BakeIcon(Oven& oven, const IconJob& job) {
        const Picture* icon = oven.FindPicture(job.heading.icon);
        if (!icon) throw Mistake(job.place, "there is no picture \"" + job.heading.icon + "\"");
        InflateHeading heading = job.heading;
        // A job at props/shell gets the texture props/shell#skin. This has to be set before
        // Encode, which passes the texture's location on to the mesh.
        heading.texture = job.location + "#skin";
        const std::span pixels(reinterpret_cast<const std::uint8_t*>(icon->rgba.data()), icon->rgba.size());
        oven.Add({heading.texture, Texture::kExtension, Texture::Encode(icon->width, icon->height, pixels), job.place});
        oven.Add({job.location, Mesh::kExtension, heading.Encode(Inflate(*icon, heading.inflation)), job.place});
    }

    std::deque<XmlElement> m_documents;
    ModelRecipes m_recipes;
    std::vector<std::pair<const Source*, const XmlElement*>> m_models;
    std::map<std::string, IconJob> m_icons;
};

TIDE_SOURCE_KIND(ModelKind, BakeStage::Assets);

}  // namespace
}  // namespace tide
