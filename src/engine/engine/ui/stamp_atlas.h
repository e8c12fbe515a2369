#pragma once

#include <unordered_map>

#include "engine/math/rect.h"
#include "engine/render/texture.h"
#include "engine/ui/fonts.h"

class VectorArt;

/// Glyphs and drawings at the sizes in which they are shown, packed into one texture. When that is full a fresh one
/// takes over, so an entry holds only until the next is asked for.
class StampAtlas {
public:
    struct Entry {
        /// In pixels from the pen.
        Rect place;
        Rect uv;
    };

    static StampAtlas& Shared();

    Entry Glyph(const GlyphKey& key);
    Entry Drawing(const VectorArt& art, int side);
    const TexturePtr& Page() const { return page; }

private:
    template <class Maker>
    Entry Cached(std::uint64_t key, Maker make);
    Entry Pack(const Stamp& stamp);
    void StartPage();

    TexturePtr page;
    int pageSide = 0;
    int penX = 0, shelfY = 0, shelfHeight = 0;
    unsigned fontRevision = 0;
    std::unordered_map<std::uint64_t, Entry> entries;
};
