/*
 * Renders glyphs and drawings on demand and packs them in rows, called shelves, into one white
 * texture whose alpha holds the coverage. A request looks in the cache first; a miss makes the
 * stamp, packs it and remembers its place. A full page or a new font revision starts a fresh page
 * and forgets the old entries, so fetch the page after the entry.
 */
#include "engine/ui/stamp_atlas.h"

#include <utility>

#include "engine/platform/screen.h"
#include "engine/ui/vector_art.h"

namespace {

constexpr int kLargeScreenHeight = 1200;
constexpr int kPageSide = 1024;
constexpr int kLargestStamp = 480;
/// White, so that filtering does not darken the edges.
constexpr Color kBlank{1, 1, 1, 0};

}  // namespace

StampAtlas& StampAtlas::Shared() {
    static StampAtlas atlas;
    return atlas;
}

template <class Maker>
StampAtlas::Entry StampAtlas::Cached(std::uint64_t key, Maker make) {
    // Comes before the lookup, so that entries from an older font revision are not found.
    if (fontRevision != Fonts::Revision()) StartPage();
    if (const auto known = entries.find(key); known != entries.end()) return known->second;
    const Entry entry = Pack(make());
    return entries[key] = entry;
}

StampAtlas::Entry StampAtlas::Glyph(const GlyphKey& key) {
    if (key.pixelSize < 1 || key.pixelSize > kLargestStamp) return {};
    // Bit 0 stays clear here and is set for drawings, which keeps the two kinds of key apart. The
    // phase has two bits, so it must stay below 4.
    const std::uint64_t look = key.pixelSize << 5 | key.phase << 3 | key.bold << 2 | key.rim << 1;
    return Cached(std::uint64_t{key.character} << 32 | look, [&] { return Fonts::Render(key); });
}

StampAtlas::Entry StampAtlas::Drawing(const VectorArt& art, int side) {
    side = std::clamp(side, 1, kLargestStamp);
    return Cached(std::uint64_t{art.Id()} << 32 | side << 1 | 1, [&] {
        return Stamp{side, side, 0, side, art.Rasterize(side)};
    });
}

StampAtlas::Entry StampAtlas::Pack(const Stamp& stamp) {
    if (stamp.coverage.empty()) return {};
    // On a side of 1024 with the pen at 900, a stamp 200 wide would need 1101, so it opens a new
    // shelf.
    if (penX + stamp.width + 1 > pageSide) {
        penX = 1;
        shelfY += std::exchange(shelfHeight, 0);
    }
    if (shelfY + stamp.height + 1 > pageSide) StartPage();

    Image patch(stamp.width, stamp.height, kBlank);
    auto coverage = stamp.coverage.begin();
    // Coverage comes top row first, while row 0 of the patch is the bottom one.
    for (int y = stamp.height - 1; y >= 0; --y) {
        for (int x = 0; x < stamp.width; ++x) patch.At(x, y).a = *coverage++;
    }
    page->Write(patch, penX, shelfY);

    const Vector2 size(stamp.width, stamp.height);
    const Vector2 corner(penX, shelfY);
    const Vector2 low(stamp.left, stamp.top - stamp.height);
    penX += stamp.width + 1;
    shelfHeight = std::max(shelfHeight, stamp.height + 1);
    const auto side = static_cast<float>(pageSide);
    return {{low, low + size}, {corner / side, (corner + size) / side}};
}

void StampAtlas::StartPage() {
    pageSide = Screen::height > kLargeScreenHeight ? 2 * kPageSide : kPageSide;
    page = Texture::FromImage(Image(pageSide, pageSide, kBlank), kFlatTexture);
    fontRevision = Fonts::Revision();
    entries.clear();
    penX = shelfY = 1;
    shelfHeight = 0;
}
