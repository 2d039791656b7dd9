#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "bake/pictures/picture.h"

struct _cairo;  // NOLINT(bugprone-reserved-identifier): the drawing library's own name

namespace tide {

class Oven;

/// Where a picture is drawn: its centre, in pixels, and how it is scaled, turned and mirrored about that.
struct Placement {
    double x = 0;
    double y = 0;
    double scale = 1;
    double turnDegrees = 0;
    bool flip = false;
    double alpha = 1;
};

/// A clear surface that pictures and SVG documents are drawn on, one over the other.
class Easel {
public:
    Easel(int width, int height);
    ~Easel();
    Easel(const Easel&) = delete;
    Easel& operator=(const Easel&) = delete;

    void Draw(const Picture& picture, const Placement& placement);
    /// Fills the surface with the document. Throws if that cannot be read.
    void DrawSvg(std::string_view svg);

    Picture Result() const;

private:
    int m_width;
    int m_height;
    std::vector<std::uint32_t> m_words;
    _cairo* m_context;
};

std::string EncodePng(const Picture& picture);

/// `Oven::Cached` for a picture of a known size. Sets its digest.
Picture CachedPicture(const Oven& oven, int width, int height, std::initializer_list<std::string_view> inputs,
                      const std::function<void(Easel&)>& draw);

}  // namespace tide
