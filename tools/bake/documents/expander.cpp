/*
 * Expands an authored file by walking it from the top with a Scope that holds the parameters in
 * force. ExpandInto fills in an element, unrolls it if it is a repeat or a slot, and otherwise
 * expands its children before Resolve looks whether its tag is a call. Call then builds the body
 * of the called file in a new scope, lays what is left of the call over the body's root, and
 * resolves that root in turn. The stored files are only read during this, and the changing state
 * lives in the scopes.
 */
#include "bake/documents/expander.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <span>
#include <utility>

#include <fmt/format.h>

#include "bake/documents/parameters.h"
#include "platform/parse.h"

namespace tide {
namespace {

// Calls from depth 0 to 40 go through and one from depth 41 is refused, which is what ends parts
// that call each other in a circle.
constexpr int kMaxDepth = 40;
constexpr int kMaxRepeats = 10000;
constexpr std::string_view kWith = "With.";
constexpr std::string_view kPreset = "preset";

/// The children of one call, by the name of the slot they ask for.
struct Filling {
    std::map<std::string, std::vector<Element>> children;
    // The slots met while the body was expanded, including those that nobody filled. Call compares
    // it with the children to find those left without a place.
    std::set<std::string> offered;
};

/// Runs a step that uses parameters, blaming the element for what it throws.
template <class Step>
auto OnBehalfOf(const Element& element, Step step) {
    // Parameters throws plain errors that know no place in a file, so the place is added here.
    try {
        return step();
    } catch (const std::invalid_argument& error) {
        throw element.Blame(error.what());
    }
}

/// A copy without children, with the parameters filled in; nothing if its condition rules it out.
std::optional<Element> Fill(const Element& written, const Parameters& parameters, const std::optional<Place>& caller) {
    Element element{.tag = written.tag, .place = written.place, .caller = caller};
    return OnBehalfOf(element, [&]() -> std::optional<Element> {
        const std::string* wanted = written.Find("if");
        const std::string* unwanted = written.Find("unless");
        // The conditions come first, so an element that is ruled out may use parameters that do
        // not exist.
        if (wanted && !parameters.Holds(parameters.Fill(*wanted))) return std::nullopt;
        if (unwanted && parameters.Holds(parameters.Fill(*unwanted))) return std::nullopt;
        for (const auto& [name, value] : written.attributes) {
            // Comparing addresses leaves out the two conditions themselves.
            if (&value == wanted || &value == unwanted) continue;
            std::string filled = parameters.Fill(value);
            // An attribute that becomes empty through its parameters is dropped, so an optional
            // argument can have an empty default. One that was written empty stays.
            if (!filled.empty() || value.empty()) element.attributes.push_back({name, std::move(filled)});
        }
        element.text = parameters.Fill(written.text);
        return std::move(element);
    });
}

/// Moves the call's arguments into the part's parameters. A default may use the parameters declared before it, and a
/// preset replaces the defaults of several at once.
Parameters TakeArguments(const Element& part, Element& call) {
    Parameters parameters;
    std::set<std::string, std::less<>> given;
    // Takes the argument out of the call, so that only the attributes that are no parameters
    // remain for the root. The names are remembered because a second request finds nothing left in
    // the call, and a preset must still see that the caller chose the value.
    const auto take = [&](std::string_view name) {
        std::optional<std::string> argument = call.Take(name);
        if (argument) parameters.Set(*given.emplace(name).first, std::move(*argument));
        return given.contains(name);
    };
    if (const std::string* required = part.Find("required")) {
        for (const std::string_view name : SplitWords(*required)) {
            if (!take(name)) throw call.Blame(fmt::format("<{}> needs \"{}\"", call.tag, name));
        }
    }
    for (const auto& [name, fallback] : part.attributes) {
        if (name == "required" || take(name)) continue;
        // With the defaults width="10" and height="${width * 2}", a call that gives width="30"
        // gets a height of 60, and one that gives neither gets 20.
        parameters.Set(name, OnBehalfOf(part, [&, &fallback = fallback] { return parameters.Fill(fallback); }));
    }
    for (const Element& written : part.children) {
        // The filled copy is thrown away, as only its condition matters here. Presets apply in
        // file order, so a later one wins over an earlier one.
        if (written.tag != kPreset || !Fill(written, parameters, std::nullopt)) continue;
        for (const auto& [name, value] : written.attributes) {
            if (name != "if" && name != "unless" && !take(name)) parameters.Set(name, parameters.Fill(value));
        }
    }
    return parameters;
}

/// Further components and list items describe the node itself, wherever its children go.
bool DescribesParent(const Element& child) {
    return child.tag.starts_with(kWith) || std::islower(static_cast<unsigned char>(child.tag[0]));
}

// Lays one element over another: given attributes win, given text wins unless it is empty, and
// children are added behind those already there. A component that the target has already is merged
// the same way instead of being added twice.
void Override(Element& target, Element&& given) {
    for (auto& [name, value] : given.attributes) target.Set(name, std::move(value));
    if (!given.text.empty()) target.text = std::move(given.text);
    // Values written in the baked file itself can cause later mistakes, so the blame moves to
    // their line.
    if (!given.attributes.empty() && !given.caller) target.caller = given.place;
    for (Element& child : given.children) {
        if (child.tag.starts_with(kWith)) {
            const auto same = std::ranges::find(target.children, child.tag, &Element::tag);
            if (same != target.children.end()) {
                Override(*same, std::move(child));
                continue;
            }
        }
        target.children.push_back(std::move(child));
    }
}

/// A caller's `<With.Image>` on a part whose root is an `<Image>` means that image.
void MergeOwnComponent(Element& root) {
    const auto own = std::ranges::find(root.children, std::string(kWith) + root.tag, &Element::tag);
    if (own == root.children.end()) return;
    Element given = std::move(*own);
    // It must leave the children before the merge, which may add others to the same list.
    root.children.erase(own);
    Override(root, std::move(given));
}

int TakeWholeNumber(Element& element, std::string_view name) {
    const std::string text = element.Take(name).value_or("0");
    const auto number = ParseNumber<int>(text);
    // A missing number counts as 0. A negative count passes and makes no rounds.
    if (!number || std::abs(*number) > kMaxRepeats) throw element.Blame(fmt::format("bad {} \"{}\"", name, text));
    return *number;
}

}  // namespace

// What the expansion of one body can see. The file and the filling are borrowed and must outlive
// it.
struct Expander::Scope {
    Parameters parameters;
    /// The file whose body is being expanded. Within it, its own name means the component.
    const Element* file = nullptr;
    // The line in the baked file that led here. It is handed down unchanged through nested calls.
    std::optional<Place> caller;
    // Null in the baked file itself, where a slot just gives its own children.
    Filling* filling = nullptr;
    int depth = 0;
};

void Expander::Add(const std::string& location, Element root) {
    // This stores a copy, so the root can still be blamed below. The map keeps its elements in
    // place, which keeps the pointers in m_parts valid as more files are added.
    const auto [file, added] = m_files.try_emplace(location, root);
    if (!added) throw root.Blame(fmt::format("\"{}\" is already made by {}", location, file->second.place.file));
    if (!location.starts_with("Parts/")) return;
    const auto [part, named] = m_parts.emplace(NameOf(location), &file->second);
    if (!named) throw root.Blame(fmt::format("<{}> is already made by {}", part->first, part->second->place.file));
}

bool Expander::IsPart(const std::string& location) const {
    return location.starts_with("Parts/") || m_files.at(location).tag == "Part";
}

Element Expander::Expand(const std::string& location) const {
    const Element& file = m_files.at(location);
    Elements roots;
    // All files must have been added by now, because a tag with no known part passes as a plain
    // element.
    ExpandInto(roots, file, {.file = &file});
    // A condition can leave no root, and a repeat at the top can give several.
    if (roots.size() != 1) throw file.Blame("a file has only one root element");
    return std::move(roots[0]);
}

void Expander::ExpandInto(Elements& out, const Element& written, const Scope& scope) const {
    std::optional<Element> element = Fill(written, scope.parameters, scope.caller);
    if (!element) return;
    if (element->tag == "Repeat") {
        Repeat(out, std::move(*element), written, scope);
    } else if (element->tag == "Slot") {
        FillSlot(out, *element, written, scope);
    } else {
        // The children are expanded with the parameters of the place where they were written,
        // before Resolve hands them to a part that has its own.
        ExpandChildren(element->children, written, scope);
        out.push_back(Resolve(std::move(*element), scope));
    }
}

void Expander::ExpandChildren(Elements& out, const Element& written, const Scope& scope) const {
    for (const Element& child : written.children) ExpandInto(out, child, scope);
}

void Expander::Repeat(Elements& out, Element repeat, const Element& written, const Scope& scope) const {
    // This looks at the element as written, because Fill drops an "each" that turns out empty.
    // Such a list then has no items and no count, and makes no rounds.
    if (!written.Find("each") == !written.Find("count")) throw repeat.Blame("<Repeat> needs \"count\" or \"each\"");
    const std::string each = repeat.Take("each").value_or("");
    const std::vector<std::string_view> items = SplitWords(each);
    const int count = items.empty() ? TakeWholeNumber(repeat, "count") : static_cast<int>(items.size());
    const int from = TakeWholeNumber(repeat, "from");
    const std::string index = repeat.Take("index").value_or("i");
    const std::string item = repeat.Take("item").value_or("item");
    if (!repeat.attributes.empty())
        throw repeat.Blame(fmt::format("<Repeat> has no \"{}\"", repeat.attributes[0].name));

    // A copy keeps the index and the item from leaking out of the loop, while the filling stays
    // shared, so slots inside still count as offered. With each="a b" and from="1" the rounds have
    // i=1, item=a and i=2, item=b.
    Scope round = scope;
    for (int i = 0; i < count; ++i) {
        round.parameters.Set(index, std::to_string(from + i));
        if (!items.empty()) round.parameters.Set(item, std::string(items[i]));
        ExpandChildren(out, written, round);
    }
}

void Expander::FillSlot(Elements& out, const Element& slot, const Element& written, const Scope& scope) const {
    const std::string name = slot.Find("name") ? *slot.Find("name") : "";
    const std::size_t first = out.size();
    if (scope.filling) scope.filling->offered.insert(name);
    if (scope.filling && scope.filling->children.contains(name)) {
        // Copied, not moved, since a slot inside a repeat gives its children several times.
        std::ranges::copy(scope.filling->children.at(name), std::back_inserter(out));
    } else {
        ExpandChildren(out, written, scope);
    }
    if (const std::string* onward = slot.Find("slot")) {
        // Elements before "first" are siblings that were there already. The new ones are marked
        // for a slot of the part that surrounds this one.
        for (Element& child : std::span(out).subspan(first)) child.Set("slot", *onward);
    }
}

Element Expander::Resolve(Element element, const Scope& scope) const {
    if (element.tag == "Include") {
        const std::string location = element.Take("location").value_or("");
        const auto file = m_files.find(location);
        if (file == m_files.end()) throw element.Blame(fmt::format("there is no XML file \"{}\" to include", location));
        return Call(file->second, std::move(element), scope);
    }
    const auto part = m_parts.find(element.tag);
    // A file registered as Button may have a <Button> as its root: inside that file the tag is
    // left alone, which also stops Call from calling the same part again.
    if (part == m_parts.end() || part->second == scope.file) return element;
    return Call(*part->second, std::move(element), scope);
}

Element Expander::Call(const Element& file, Element call, const Scope& outer) const {
    if (outer.depth > kMaxDepth) throw call.Blame(fmt::format("{} uses itself", file.place.file));
    // A <Part> declares parameters and holds its root as a child. Any other file is its own root,
    // and all attributes of the call go onto it.
    const bool declared = file.tag == "Part";
    Filling filling;
    const Scope scope{.parameters = declared ? TakeArguments(file, call) : Parameters(),
                      .file = &file,
                      .caller = call.caller.value_or(call.place),
                      .filling = &filling,
                      .depth = outer.depth + 1};

    // The list is emptied first, because children that describe the node are put back into it
    // during the loop.
    for (Element& child : std::exchange(call.children, {})) {
        const std::optional<std::string> slot = child.Take("slot");
        (!slot && DescribesParent(child) ? call.children : filling.children[slot.value_or("")])
            .push_back(std::move(child));
    }

    std::optional<Element> root;
    for (const Element& written : declared ? std::span(file.children) : std::span(&file, 1)) {
        if (written.tag == kPreset) continue;
        // The children of a part can be alternatives with conditions, of which exactly one must
        // remain.
        std::optional<Element> candidate = Fill(written, scope.parameters, scope.caller);
        if (!candidate) continue;
        if (root) throw candidate->Blame("a part has only one root element");
        root = std::move(candidate);
        // This meets the slots of the body and so has to come before the search for children that
        // found none.
        ExpandChildren(root->children, written, scope);
    }
    if (!root) throw call.Blame(fmt::format("{} has no root element for these parameters", file.place.file));

    // A root that is itself a call may have the slots that this part lacks.
    const auto inner = m_parts.find(root->tag);
    const bool passesOn = root->tag == "Include" || (inner != m_parts.end() && inner->second != &file);
    for (auto& [name, children] : filling.children) {
        if (filling.offered.contains(name)) continue;
        // Children without a slot name need no slot; they go straight below the root.
        if (!name.empty() && !passesOn) throw children[0].Blame(fmt::format("<{}> has no slot \"{}\"", call.tag, name));
        for (Element& child : children) {
            // The name was taken off above, and the inner call needs it to sort the child again.
            if (!name.empty()) child.Set("slot", name);
            call.children.push_back(std::move(child));
        }
    }
    Override(*root, std::move(call));
    // If the root is a call, its component travels on with it until a plain root is reached.
    if (!passesOn) MergeOwnComponent(*root);
    return Resolve(std::move(*root), scope);
}

}  // namespace tide
