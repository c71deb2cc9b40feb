#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace engine {

// Named values for a shader's uniforms. A shader takes each from the renderer, or else from the material, or else
// from the globals; one that nobody gives is zero, or a white texture.
//
// In content: a map from names to numbers, colours and vectors.
class ShaderValues {
public:
    // Numbers and colours are kept as vectors.
    using Value = std::variant<Vec4, Mat4, TexturePtr>;

    void Read(const Node& node);

    void SetFloat(std::string_view name, float value) { Set(name, Vec4(value, 0, 0, 0)); }
    void SetColor(std::string_view name, Color value) { Set(name, Vec4(value.r, value.g, value.b, value.a)); }
    void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
    void SetVector(std::string_view name, Vec3 value) { Set(name, Vec4(value, 0)); }
    void SetMatrix(std::string_view name, const Mat4& value) { Set(name, value); }
    void SetTexture(std::string_view name, TexturePtr value) { Set(name, std::move(value)); }

    // These answer zero for a name that has no such value.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;

    const Value* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    bool IsEmpty() const { return _entries.empty(); }

    bool operator==(const ShaderValues&) const = default;

private:
    using Entry = std::pair<std::string, Value>;

    void Set(std::string_view name, Value value);

    std::vector<Entry> _entries;
};

}  // namespace engine
