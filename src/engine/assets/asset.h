#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/register.h"

namespace tide {

struct XmlElement;

/// Base of everything that is loaded from a bundle. An asset is shared by its holders and goes with the last of them.
class AssetBase {
public:
    virtual ~AssetBase() = default;

    /// Where it was loaded from, such as "UIPanel/UITips"; empty for one made at run time.
    const std::string& Location() const { return m_location; }
    /// The last part of the location.
    std::string_view Name() const { return std::string_view(m_location).substr(m_location.rfind('/') + 1); }
    void SetLocation(std::string location) { m_location = std::move(location); }

private:
    std::string m_location;
};

template <class T>
using Asset = std::shared_ptr<T>;

/// The bytes of a text or data file, as they are.
class Blob final : public AssetBase {
public:
    explicit Blob(std::string bytes) : m_bytes(std::move(bytes)) {}
    static Asset<Blob> Decode(std::string bytes) { return std::make_shared<Blob>(std::move(bytes)); }

    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

/// Makes the asset for one baked file, by the class registered for its extension (".bytes"). Throws when there is no
/// such class or the bytes are damaged.
Asset<AssetBase> DecodeAsset(std::string_view location, std::string_view extension, std::string bytes);

/// Whether the name is that of a class registered with `TIDE_XML_ASSET`.
bool IsXmlAssetClass(std::string_view className);
/// Makes such an asset from its parsed form, so that errors point at the element's own origin.
Asset<AssetBase> ReadXmlAsset(std::string_view location, std::string_view className, const XmlElement& root);

/// The asset at a location, loaded at once from whichever bundle holds it; null when there is none.
Asset<AssetBase> LoadAssetAt(std::string_view location);

namespace detail {

using AssetDecoder = Asset<AssetBase> (*)(std::string bytes);
using XmlAssetReader = Asset<AssetBase> (*)(const XmlElement& root);

bool RegisterAsset(std::string_view extension, AssetDecoder decode);
bool RegisterXmlAsset(std::string_view className, XmlAssetReader read);
[[noreturn]] void ThrowMissingAsset(const std::type_info& type, std::string_view location);

}  // namespace detail

/// A class may declare `kDefaultFolder` ("Sprites/"), where names without a "/" are then looked for.
template <class T>
std::string AssetLocation(std::string_view name) {
    if constexpr (requires { T::kDefaultFolder; }) {
        if (name.find('/') == name.npos) return std::string(T::kDefaultFolder).append(name);
    }
    return std::string(name);
}

/// The `T` at a location, or null.
template <class T>
Asset<T> TryLoadAsset(std::string_view location) {
    return std::dynamic_pointer_cast<T>(LoadAssetAt(AssetLocation<T>(location)));
}

/// The `T` at a location; throws when there is none.
template <class T>
Asset<T> LoadAsset(std::string_view location) {
    Asset<T> asset = TryLoadAsset<T>(location);
    if (!asset) detail::ThrowMissingAsset(typeid(T), AssetLocation<T>(location));
    return asset;
}

}  // namespace tide

/// Baked files with this extension become assets through `static Asset<Class> Class::Decode(std::string bytes)`.
#define TIDE_ASSET(Class, extension)                                                                                   \
    TIDE_REGISTER(::tide::detail::RegisterAsset(extension, [](std::string bytes) -> ::tide::Asset<::tide::AssetBase> { \
        return Class::Decode(std::move(bytes));                                                                        \
    }))

/// XML whose root tag is the class's name is baked with the extension ".Class", and becomes an asset through
/// `static Asset<Class> Class::Read(const XmlElement& root)`.
#define TIDE_XML_ASSET(Class)                       \
    TIDE_REGISTER(::tide::detail::RegisterXmlAsset( \
        #Class, [](const ::tide::XmlElement& root) -> ::tide::Asset<::tide::AssetBase> { return Class::Read(root); }))
