#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/scene/scene.h"
#include "support/stepping.h"

/// Pictures of everything that the game can show, taken with its own renderer and written to build/gallery/.
/// A source file adds the shots of its area:
///
///     const gallery::Area weapons([] {
///         gallery::Add("weapons/rifle", [] {
///             gallery::Stage();
///             ...
///             gallery::Look({2, 1.5f, 3}, {0, 1, 0});
///             gallery::Snap();
///         });
///     });
namespace gallery {

/// Runs `addShots` at the start of the program, once the settings are loaded and the scenes registered.
struct Area {
    explicit Area(std::function<void()> addShots);
};

/// `take` runs in a process of its own, in an empty world on the hand-driven clock (`LoadScene`, `Advance`), with
/// an empty data folder, a screen of 1280 by 720 and graphics level 2. It calls `Snap` or `Save` once or more.
void Add(std::string name, std::function<void()> take);

/// A daylit floor at height 0 to stand things on.
void Stage();
/// Makes the gallery's own camera the main one, and places it.
Camera& Look(Vector3 from, Vector3 at, float fieldOfView = 50);
/// Changes the screen's size and lets the widgets follow.
void Resize(int width, int height);

/// What the window would show now: the main camera's view and the widgets.
Image Capture();
/// Writes build/gallery/NAME.png, or NAME_SUFFIX.png.
void Save(const Image& image, const std::string& suffix = "");
inline void Snap(const std::string& suffix = "") { Save(Capture(), suffix); }
/// The same, and an error for each text that did not fit its place.
void SnapWindow(const std::string& suffix);
/// Pictures of one size side by side on a dark ground, from the top left.
Image Sheet(const std::vector<Image>& pictures, int columns);

}  // namespace gallery
