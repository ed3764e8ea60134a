#pragma once

#include "engine/engine.h"
#include "engine/render/cover.h"

// The named properties of the overlay's mask, as the focus overlay writes them, and the shader that decides which of
// them cut the cover. "Silder" is the properties' own spelling.
class FocusMaskMaterial {
public:
    static constexpr const char* kCircleCenter = "_Center";
    static constexpr const char* kCircleRadiusX = "_SilderX";
    static constexpr const char* kCircleRadiusY = "_SilderY";
    static constexpr const char* kRectCenter = "_RectCenter";
    static constexpr const char* kRectHalfX = "_RectSliderX";
    static constexpr const char* kRectHalfY = "_RectSliderY";

    void SetShader(std::string name) { shader = std::move(name); }
    const std::string& Shader() const { return shader; }

    // A centre is (x, y, 0, 0) in the overlay canvas's units; the index is appended to the name.
    void SetVector(const std::string& name, int index, Vec2 value) { vectors[Key(name, index)] = value; }
    void SetFloat(const std::string& name, int index, float value) { floats[Key(name, index)] = value; }
    Vec2 GetVector(const std::string& name, int index) const;
    float GetFloat(const std::string& name, int index) const;

    // The default shader cuts nothing; every mask shader opens the holes that have a size.
    void ApplyTo(Cover& cover) const;

private:
    static std::string Key(const std::string& name, int index) { return name + std::to_string(index); }

    std::string shader;
    std::map<std::string, Vec2> vectors;
    std::map<std::string, float> floats;
};
