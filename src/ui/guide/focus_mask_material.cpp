/*
 * Keeps the mask's properties by name and index, and copies them into the cover's circles and
 * rectangles when a mask shader is set.
 */
#include "ui/guide/focus_mask_material.h"

namespace {

constexpr const char* kPlainShader = "UI/Default";

}  // namespace

Vec2 FocusMaskMaterial::GetVector(const std::string& name, int index) const {
    const auto found = vectors.find(Key(name, index));
    // A property never written reads as zero, which leaves its hole without a size.
    return found == vectors.end() ? Vec2() : found->second;
}

float FocusMaskMaterial::GetFloat(const std::string& name, int index) const {
    const auto found = floats.find(Key(name, index));
    return found == floats.end() ? 0 : found->second;
}

void FocusMaskMaterial::ApplyTo(Cover& cover) const {
    if (shader.empty() || shader == kPlainShader) return cover.CloseHoles();
    // Every slot is written, not just the ones in use, so holes from an earlier call do not
    // linger.
    for (int i = 0; i < Cover::kHolesOfAKind; ++i) {
        cover.circles[i] = {GetVector(kCircleCenter, i), {GetFloat(kCircleRadiusX, i), GetFloat(kCircleRadiusY, i)}};
        cover.rects[i] = {GetVector(kRectCenter, i), {GetFloat(kRectHalfX, i), GetFloat(kRectHalfY, i)}};
    }
}
