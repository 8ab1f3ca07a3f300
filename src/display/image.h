#pragma once
// Quads and images: a rectangle with a colour at each corner, and for an image a texture coordinate at each corner.
// Corners are numbered 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
#include <array>
#include <cstdint>

#include "display/node.h"
#include "display/texture.h"

namespace display {

class Quad : public Node {
  public:
    Quad(double width = 0, double height = 0, uint32_t rgb = 0xFFFFFF);

    // The quad's own size before scaling; the node's width()/height() read and write bounds in the parent.
    double quadWidth() const { return w_; }
    double quadHeight() const { return h_; }
    void setQuadSize(double w, double h) { w_ = w, h_ = h; }

    // 0xRRGGBB; for an image the colour multiplies the texture (0xFFFFFF leaves it unchanged).
    void setColor(uint32_t rgb);
    uint32_t color() const { return colors_[0] & 0xFFFFFF; }  // of corner 0
    void setVertexColor(int corner, uint32_t rgb);
    uint32_t vertexColor(int corner) const;

    Rect localBounds() const override { return {0, 0, w_, h_}; }
    Node* hitTest(Point local, HitMode mode) override;
    void render(RenderBatch& batch, const Matrix& parentToWindow, double parentAlpha) override;

  protected:
    double w_, h_;
    std::array<uint32_t, 4> colors_;  // 0xAARRGGBB
};

class Image : public Quad {
  public:
    // An image of the texture at the texture's size; with none it is 0 x 0 and draws nothing.
    explicit Image(Ref<Texture> texture = nullptr);

    const Ref<Texture>& texture() const { return texture_; }
    // Shows another texture; the size stays until readjustSize().
    void setTexture(Ref<Texture> texture);
    void readjustSize();  // to the texture's size, 0 x 0 without one

    // Texture coordinates from 0 to 1 of the texture (a sub-texture's own area).
    void setTexCoords(int corner, double u, double v);
    Point texCoords(int corner) const;
    void resetTexCoords();  // the whole texture
    // The texture's middle half: a one-colour block of an atlas, stretched far, then shows its own colour alone, as
    // drawn without smoothing; its neighbours in the atlas never bleed in at its edges.
    void sampleCentre();

    void render(RenderBatch& batch, const Matrix& parentToWindow, double parentAlpha) override;

  private:
    Ref<Texture> texture_;
    struct UV {
        float u, v;
    };
    std::array<UV, 4> uv_;  // floats, as the renderer takes them: a smaller image draws faster
};

}  // namespace display
