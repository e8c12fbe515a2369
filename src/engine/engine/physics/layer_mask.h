/*
 * Layer numbers from 0 to 31 become bits of one word: MaskOf(0, 3) gives 9, and no arguments give
 * 0.
 */
#pragma once

#include <cstdint>

constexpr int kLayerCount = 32;

/// A set of layers, one bit each.
using LayerMask = std::uint32_t;

constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return (LayerMask{0} | ... | (LayerMask{1} << layers));
}

constexpr bool HasLayer(LayerMask mask, int layer) { return (mask & MaskOf(layer)) != 0; }
