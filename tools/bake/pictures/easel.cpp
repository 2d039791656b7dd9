/*
 * Draws pictures and SVG documents with cairo into a buffer of premultiplied 32-bit pixels that
 * the easel owns, and turns the outcome into a Picture. CachedPicture wraps this: it sets up an
 * easel and calls the drawing function only if the cache has no pixels for the inputs.
 */
#include "bake/pictures/easel.h"

#include <memory>
#include <numbers>
#include <stdexcept>

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <stb_image_write.h>

#include "bake/disk.h"
#include "bake/oven.h"
#include "bake/pictures/pixels.h"

namespace tide {
namespace {

constexpr int kPixelBytes = 4;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The surface borrows the words without copying them, so the vector must outlive it and must not
// be resized meanwhile.
Surface SurfaceOver(std::vector<std::uint32_t>& words, int width, int height) {
    auto* bytes = reinterpret_cast<unsigned char*>(words.data());
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * kPixelBytes),
            cairo_surface_destroy};
}

}  // namespace

// The context holds its own reference to the surface, so the temporary handle may go at once.
Easel::Easel(int width, int height)
    : m_width(width),
      m_height(height),
      m_words(static_cast<std::size_t>(width) * height),
      m_context(cairo_create(SurfaceOver(m_words, width, height).get())) {}

Easel::~Easel() {
    cairo_destroy(m_context);
}

void Easel::Draw(const Picture& picture, const Placement& placement) {
    std::vector<std::uint32_t> words(picture.rgba.size() / kPixelBytes);
    Premultiply(picture, words.data());
    const Surface surface = SurfaceOver(words, picture.width, picture.height);

    // Restoring also drops the source set below, so the context lets go of the surface before the
    // local words are freed.
    cairo_save(m_context);
    // Cairo applies the last transform first: the picture is mirrored and scaled about its middle,
    // then turned, then moved. In another order the turn would swing it round the canvas corner.
    cairo_translate(m_context, placement.x, placement.y);
    cairo_rotate(m_context, placement.turnDegrees * std::numbers::pi / 180);
    cairo_scale(m_context, placement.flip ? -placement.scale : placement.scale, placement.scale);
    // A picture of 100 by 40 starts at -50, -20, which puts its middle on the placement's x and y.
    cairo_set_source_surface(m_context, surface.get(), -picture.width / 2.0, -picture.height / 2.0);
    cairo_paint_with_alpha(m_context, placement.alpha);
    cairo_restore(m_context);
}

void Easel::DrawSvg(std::string_view svg) {
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    // The document is fitted to the whole easel, whatever size it states itself.
    const RsvgRectangle whole{0, 0, static_cast<double>(m_width), static_cast<double>(m_height)};
    if (!handle || !rsvg_handle_render_document(handle.get(), m_context, &whole, &error)) {
        throw std::runtime_error(error->message);
    }
}

Picture Easel::Result() const {
    // Cairo may hold back drawing, so it is flushed before the words are read directly.
    cairo_surface_flush(cairo_get_target(m_context));
    return FromPremultiplied(m_words.data(), m_width, m_height);
}

std::string EncodePng(const Picture& picture) {
    std::string png;
    // Without captures the lambda converts to the C callback that stb expects; the string travels
    // through the first argument.
    const auto append = [](void* out, void* bytes, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), size);
    };
    stbi_write_png_to_func(append, &png, picture.width, picture.height, kPixelBytes, picture.rgba.data(), 0);
    return png;
}

Picture CachedPicture(const Oven& oven, int width, int height, std::initializer_list<std::string_view> inputs,
                      const std::function<void(Easel&)>& draw) {
    // The digest is the whole key to the pixels, so the inputs must also settle width, height and
    // what `draw` does. Otherwise pixels of another size could come back under this width and
    // height.
    Picture picture{.width = width, .height = height, .digest = Fingerprint(inputs)};
    picture.rgba = oven.Cached({"picture 1", picture.digest}, [&] {
        Easel easel(width, height);
        draw(easel);
        Picture drawn = easel.Result();
        BleedColours(drawn);
        return std::move(drawn.rgba);
    });
    return picture;
}

}  // namespace tide
