#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

class DrawList;

/// A component that shows in the picture while it is enabled.
class Drawable : public Component {
public:
    ~Drawable() override;

    /// Whether it lay inside the main camera's view in the last frame drawn. Never without a window.
    bool IsVisible() const;

    /// For meshes: nearer to the eye than this, in metres, the surface thins out, and within half of it it is gone,
    /// so that an eye that comes close sees past it rather than into it. Its shadow stays whole. 0 for none.
    float nearFade = 0;

    /// Every enabled one, in no particular order.
    static const std::vector<Drawable*>& All();
    /// Called by the renderer once a frame, seen or not, with the game time that has passed.
    virtual void Animate(float /*seconds*/) {}
    /// Adds what it shows to `list`, and says whether any of it is in view.
    virtual bool Submit(DrawList& list) = 0;
    /// The renderer's note of whether it was in view.
    void MarkVisible(bool inView) { visible = inView; }
    /// Differs for every time that any drawable was enabled.
    std::uint64_t Serial() const { return serial; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();

    static constexpr std::size_t kUnlisted = ~std::size_t{0};
    std::size_t listIndex = kUnlisted;
    std::uint64_t serial = 0;
    bool visible = false;
};
