/*
 * Poses a role's bones for one animation frame, then either measures the parts or paints them from
 * the atlas into a PNG. sample gives a bone's local pose, worldMatrices chains the poses from
 * parent to child, and both poseBounds and drawPose place the parts with those matrices. The
 * contact sheet measures the frames it will show to size its cell and then draws them, so both
 * steps must take their frames from sheetFrame.
 */
#include "packer/role_preview.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include "packer/canvas.h"

namespace pack {
namespace {

using namespace skeleton;

// Adds the keyed offsets to the rest pose and multiplies the scales. Keys must be in rising frame
// order, since the search stops at the first key at or past the frame. Before the first key or
// after the last, a and b are the same key, so its pose is held.
Transform sample(const Animation* animation, int bone, int frame, const Transform& rest) {
    Transform pose = rest;
    if (!animation) return pose;
    for (const Track& track : animation->tracks) {
        if (track.bone != bone || track.keys.empty()) continue;
        const Key* a = &track.keys.front();
        const Key* b = a;
        for (const Key& k : track.keys) {
            if (k.frame <= frame) a = &k;
            if (k.frame >= frame) {
                b = &k;
                break;
            }
            b = &k;
        }
        // Between keys at 0 and 12, frame 6 gives t = 0.5. Exactly on a key both ends are that
        // key, and the test avoids dividing by zero.
        const double t = b->frame == a->frame ? 0 : double(frame - a->frame) / (b->frame - a->frame);
        auto mix = [t](float p, float q) { return float(p + (q - p) * t); };
        pose.x += mix(a->pose.x, b->pose.x);
        pose.y += mix(a->pose.y, b->pose.y);
        pose.rotation += mix(a->pose.rotation, b->pose.rotation);
        pose.scaleX *= mix(a->pose.scaleX, b->pose.scaleX);
        pose.scaleY *= mix(a->pose.scaleY, b->pose.scaleY);
    }
    return pose;
}

std::vector<cairo_matrix_t> worldMatrices(const SkeletonData& role, const std::string& name, int frame) {
    const Animation* animation = nullptr;
    for (const Animation& a : role.animations)
        if (a.name == name) animation = &a;
    // An empty name is allowed and gives the rest pose.
    if (!animation && !name.empty()) throw std::runtime_error("no animation " + name);
    std::vector<cairo_matrix_t> world(role.bones.size());
    for (size_t i = 0; i < role.bones.size(); ++i) {
        const Bone& bone = role.bones[i];
        const Transform pose = sample(animation, int(i), frame, bone.rest);
        cairo_matrix_t local;
        cairo_matrix_init_translate(&local, pose.x, pose.y);
        cairo_matrix_rotate(&local, pose.rotation * M_PI / 180);
        cairo_matrix_scale(&local, pose.scaleX, pose.scaleY);
        // The parent's matrix must already be filled, so a bone has to be listed after its parent.
        // cairo_matrix_multiply applies its first operand first: bone to parent, then parent to
        // world.
        if (bone.parent >= 0)
            cairo_matrix_multiply(&world[i], &local, &world[size_t(bone.parent)]);
        else
            world[i] = local;
    }
    return world;
}

// Null means that the bone draws nothing, as for a root or hip with an empty part name; callers
// skip it.
const SubTexture* partOf(const SkeletonData& role, const Bone& bone) {
    for (const SubTexture& s : role.atlas.subTextures)
        if (s.name == bone.part) return &s;
    return nullptr;
}

}  // namespace

PoseBounds poseBounds(const SkeletonData& role, const std::string& animation, int frame) {
    const auto world = worldMatrices(role, animation, frame);
    // Starts inverted so that the first corner sets all four sides. A role with no matching parts
    // returns it that way, and the min and max in contactSheetCell then leave its own bounds as
    // they were.
    PoseBounds b{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                 std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (size_t i = 0; i < role.bones.size(); ++i) {
        const SubTexture* part = partOf(role, role.bones[i]);
        if (!part) continue;
        for (auto [cx, cy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
            double x = cx * part->width - role.bones[i].partPivotX, y = cy * part->height - role.bones[i].partPivotY;
            cairo_matrix_transform_point(&world[i], &x, &y);
            b.left = std::min(b.left, x), b.right = std::max(b.right, x);
            b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
        }
    }
    return b;
}

namespace {

// Cairo needs premultiplied pixels, the reverse of decodePng: a channel of 200 at alpha 128 is
// stored as (200 * 128 + 127) / 255 = 100.
std::unique_ptr<Canvas> atlasCanvas(const SkeletonData& role) {
    auto picture = std::make_unique<Canvas>(role.atlasImage.width, role.atlasImage.height);
    Canvas& atlas = *picture;
    unsigned char* data = cairo_image_surface_get_data(atlas.surface());
    const int stride = cairo_image_surface_get_stride(atlas.surface());
    for (int y = 0; y < atlas.height(); ++y)
        for (int x = 0; x < atlas.width(); ++x) {
            const uint32_t p = role.atlasImage.at(x, y);
            const uint32_t a = platform::alpha(p);
            auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
            reinterpret_cast<uint32_t*>(data + size_t(y) * stride)[x] =
                a << 24 | pre(platform::red(p)) << 16 | pre(platform::green(p)) << 8 | pre(platform::blue(p));
        }
    cairo_surface_mark_dirty(atlas.surface());
    return picture;
}

void drawPose(cairo_t* cr, const Canvas& atlas, const SkeletonData& role, const std::string& animation, int frame,
              double originX, double originY) {
    const auto world = worldMatrices(role, animation, frame);
    std::vector<size_t> order(role.bones.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Stable, so bones with equal drawOrder keep their order in the bone list.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return role.bones[a].drawOrder < role.bones[b].drawOrder; });
    for (size_t i : order) {
        const SubTexture* part = partOf(role, role.bones[i]);
        if (!part) continue;
        cairo_save(cr);
        cairo_translate(cr, originX, originY);
        cairo_transform(cr, &world[i]);
        cairo_translate(cr, -role.bones[i].partPivotX, -role.bones[i].partPivotY);
        cairo_rectangle(cr, 0, 0, part->width, part->height);
        cairo_clip(cr);
        // Shifts the atlas so that the part's corner falls on (0, 0); the clip keeps neighbouring
        // parts out.
        cairo_set_source_surface(cr, atlas.surface(), -part->x, -part->y);
        cairo_paint(cr);
        cairo_restore(cr);
    }
}

}  // namespace

Bytes drawRolePose(const SkeletonData& role, const std::string& animation, int frame, int width, int height) {
    const auto atlas = atlasCanvas(role);
    Canvas out(width, height);
    cairo_set_source_rgb(out.cr(), 0.35, 0.45, 0.3);
    cairo_paint(out.cr());
    drawPose(out.cr(), *atlas, role, animation, frame, width / 2.0, height - 20.0);
    return out.png();
}

namespace {
int sheetFrame(const Animation& a, int column, int columns) {
    // Includes both the first and the last frame: 24 frames in 6 columns give 0, 4, 9, 14, 19 and
    // 24. The max keeps a single column from dividing by zero.
    return a.frames * column / std::max(1, columns - 1);
}
}  // namespace

SheetCell contactSheetCell(const SkeletonData& role, int columns) {
    // At least the size a fighter of the common rig takes; a larger figure (the world boss) widens it.
    constexpr int LEAST = 180, MARGIN = 6;
    // If no frame passes these bounds, the cell is 180 + 12 = 192 wide and max(180, 22 + 140 + 12)
    // = 180 high, with its origin at (96, 158).
    PoseBounds all{-90, -130, 90, 10};
    for (const Animation& a : role.animations)
        for (int column = 0; column < columns; ++column) {
            const PoseBounds b = poseBounds(role, a.name, sheetFrame(a, column, columns));
            all = {std::min(all.left, b.left), std::min(all.top, b.top), std::max(all.right, b.right),
                   std::max(all.bottom, b.bottom)};
        }
    SheetCell cell;
    cell.width = std::max(LEAST, int(std::ceil(all.right - all.left)) + 2 * MARGIN);
    cell.height = std::max(LEAST, SheetCell::LABEL_H + int(std::ceil(all.bottom - all.top)) + 2 * MARGIN);
    cell.originX = (cell.width - (all.right - all.left)) / 2 - all.left;
    cell.originY = SheetCell::LABEL_H + MARGIN - all.top;
    return cell;
}

Bytes drawRoleContactSheet(const SkeletonData& role, int columns) {
    const SheetCell cell = contactSheetCell(role, columns);
    const auto atlas = atlasCanvas(role);
    Canvas out(cell.width * columns, cell.height * int(role.animations.size()));
    cairo_set_source_rgb(out.cr(), 0.35, 0.45, 0.3);
    cairo_paint(out.cr());
    for (size_t row = 0; row < role.animations.size(); ++row) {
        const Animation& a = role.animations[row];
        for (int column = 0; column < columns; ++column) {
            drawPose(out.cr(), *atlas, role, a.name, sheetFrame(a, column, columns), cell.width * column + cell.originX,
                     cell.height * double(row) + cell.originY);
        }
        TextStyle style;
        style.size = 14;
        drawLabel(out.cr(), a.name, 2, cell.height * double(row), 100, 20, style);
    }
    return out.png();
}

}  // namespace pack
