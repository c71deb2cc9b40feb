#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;

// The names of the layers, which content/layers.yaml gives. Layer 0 is "default".
class Layers {
public:
    // Throws for a name that no layer has.
    static int Index(std::string_view name);
    // -1 for a name that no layer has.
    static int Find(std::string_view name);
    static const std::string& Name(int layer);
};

// A set of layers. In content: a layer's name, a list of names, or "all".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << (layer & (kLayerCount - 1))}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }

    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
