/*
 * Turns coloured rectangles and textured images into four window-space vertices each for the
 * render batch. Corner colours are kept as ARGB, and the node's accumulated alpha is folded into
 * them only while drawing. An image reuses the quad's size, colours and hit test, and adds a
 * texture with coordinates per corner, which drawing maps into the area that the texture occupies
 * in its root.
 */
#include "display/image.h"

#include <algorithm>
#include <cmath>

#include "display/render_batch.h"

namespace display {
namespace {

uint32_t cornerColor(uint32_t argb, double alpha) {
    if (alpha >= 1 && (argb >> 24) == 0xFF) return platform::rgba((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
    double a = ((argb >> 24) & 0xFF) * alpha;
    // Rounded, then cut to a byte: a full 255 at alpha 0.5 gives 127.5 and so 128, while an alpha
    // above 1 stops at 255.
    auto a8 = static_cast<uint8_t>(std::clamp(std::lround(a), 0L, 255L));
    return platform::rgba((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, a8);
}

}  // namespace

Quad::Quad(double width, double height, uint32_t rgb) : w_(width), h_(height) {
    colors_.fill(0xFF000000u | (rgb & 0xFFFFFF));
}

void Quad::setColor(uint32_t rgb) {
    // Only the low 24 bits change, so the corner keeps the opaque top byte that the constructor
    // gave it.
    for (auto& c : colors_) c = (c & 0xFF000000u) | (rgb & 0xFFFFFF);
}

void Quad::setVertexColor(int corner, uint32_t rgb) {
    if (corner < 0 || corner > 3) return;
    auto& c = colors_[static_cast<size_t>(corner)];
    c = (c & 0xFF000000u) | (rgb & 0xFFFFFF);
}

uint32_t Quad::vertexColor(int corner) const {
    if (corner < 0 || corner > 3) return 0;
    return colors_[static_cast<size_t>(corner)] & 0xFFFFFF;
}

Node* Quad::hitTest(Point local, HitMode mode) {
    if (mode == HitMode::Touch && (!visible() || !touchable())) return nullptr;
    // Alpha plays no part, so a fully transparent quad can still be hit. The far edges are
    // outside: at width 10, x = 0 hits and x = 10 does not.
    return Rect{0, 0, w_, h_}.contains(local) ? this : nullptr;
}

void Quad::render(RenderBatch& batch, const Matrix& parentToWindow, double parentAlpha) {
    double a = parentAlpha * alpha();
    // Returns before any matrix work when nothing would show; an alpha of zero anywhere above
    // arrives here as a product of zero.
    if (!visible() || a <= 0 || w_ == 0 || h_ == 0) return;
    Matrix m = transformationMatrix().then(parentToWindow);
    Point p0 = m.apply({0, 0}), p1 = m.apply({w_, 0}), p2 = m.apply({0, h_}), p3 = m.apply({w_, h_});
    platform::Vertex v[4] = {
        {float(p0.x), float(p0.y), cornerColor(colors_[0], a), 0, 0},
        {float(p1.x), float(p1.y), cornerColor(colors_[1], a), 1, 0},
        {float(p2.x), float(p2.y), cornerColor(colors_[2], a), 0, 1},
        {float(p3.x), float(p3.y), cornerColor(colors_[3], a), 1, 1},
    };
    batch.addQuad(0, v, blend());
}

Image::Image(Ref<Texture> texture) : Quad(0, 0, 0xFFFFFF), texture_(std::move(texture)) {
    // The coordinates have no initial values of their own, so they must be set before the first
    // draw.
    resetTexCoords();
    readjustSize();
}

void Image::setTexture(Ref<Texture> texture) {
    // Texture coordinates stay as well as the size, so a texture of other dimensions is stretched
    // over the old rectangle.
    texture_ = std::move(texture);
}

void Image::readjustSize() {
    w_ = texture_ ? texture_->width() : 0;
    h_ = texture_ ? texture_->height() : 0;
}

void Image::setTexCoords(int corner, double u, double v) {
    if (corner < 0 || corner > 3) return;
    uv_[static_cast<size_t>(corner)] = {float(u), float(v)};
}

Point Image::texCoords(int corner) const {
    if (corner < 0 || corner > 3) return {};
    const UV& uv = uv_[static_cast<size_t>(corner)];
    return {uv.u, uv.v};
}

void Image::resetTexCoords() {
    uv_ = {UV{0, 0}, UV{1, 0}, UV{0, 1}, UV{1, 1}};
}

void Image::sampleCentre() {
    // The middle half, not one point: a quad whose corners share one texture point draws white on some renderers.
    uv_ = {UV{0.25F, 0.25F}, UV{0.75F, 0.25F}, UV{0.25F, 0.75F}, UV{0.75F, 0.75F}};
}

void Image::render(RenderBatch& batch, const Matrix& parentToWindow, double parentAlpha) {
    double a = parentAlpha * alpha();
    if (!visible() || a <= 0 || w_ == 0 || h_ == 0 || !texture_) return;
    // Freed: nothing. A texture lost with the context is skipped by the renderer, which knows its ids.
    platform::TextureId gpu = texture_->gpuTexture();
    // Must come before beginQuad(), whose four vertices are to be filled once they are handed out.
    if (!gpu) return;
    platform::Vertex* v = batch.beginQuad(gpu, blend());
    if (!v) return;
    Matrix m = transformationMatrix().then(parentToWindow);
    // Corners: the origin, plus the image's two edges; the fourth is the sum of both.
    double x0 = m.tx, y0 = m.ty, ex = m.a * w_, ey = m.b * w_, fx = m.c * h_, fy = m.d * h_;
    // Same result as applying the matrix to each corner, with fewer multiplications. For scale 2,
    // width 100 and tx 10 without rotation, x0 is 10 and ex is 200, so the right corners lie at
    // 210.
    const double px[4] = {x0, x0 + ex, x0 + fx, x0 + ex + fx};
    const double py[4] = {y0, y0 + ey, y0 + fy, y0 + ey + fy};
    // Coordinates of the texture's own area, mapped into its root.
    double u0 = texture_->u0(), v0 = texture_->v0(), du = texture_->u1() - u0, dv = texture_->v1() - v0;
    // An opaque white image needs no colour conversion: all four bytes are 0xFF, so the value is
    // the same in any channel order.
    const bool plain = a >= 1 && colors_[0] == 0xFFFFFFFFu && colors_[1] == 0xFFFFFFFFu && colors_[2] == 0xFFFFFFFFu &&
                       colors_[3] == 0xFFFFFFFFu;
    for (size_t i = 0; i < 4; ++i) {
        const UV& uv = uv_[i];
        uint32_t c = plain ? 0xFFFFFFFFu : cornerColor(colors_[i], a);
        // For a texture area from 0.25 to 0.5 of its root, a corner at u = 0.5 lands at 0.25 + 0.5
        // * 0.25 = 0.375.
        v[i] = {float(px[i]), float(py[i]), c, float(u0 + uv.u * du), float(v0 + uv.v * dv)};
    }
}

}  // namespace display
