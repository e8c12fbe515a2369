/*
 * Turns a button layout into JSON and back. Both directions build their keys from `kButtons`, such
 * as "fire1Pos" and "fire1Scale", so renaming a button there makes files already written
 * unreadable. Reading is strict: one missing key, wrong type or value out of range rejects the
 * whole layout.
 */
#include "player/hud_layout.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

constexpr float kSmallestScale = 0.25f, kLargestScale = 4;

Json Write(Vector3 vector) { return {{"x", vector.x}, {"y", vector.y}, {"z", vector.z}}; }

Vector3 Read(const Json& json) {
    return {json.at("x").get<float>(), json.at("y").get<float>(), json.at("z").get<float>()};
}

// The edges count as inside; NaN does not, since it equals nothing.
bool Within(Vector2 value, Vector2 low, Vector2 high) { return glm::clamp(value, low, high) == value; }

}  // namespace

std::string HUD::ToJson() const {
    Json json;
    for (std::size_t i = 0; i < kButtons.size(); ++i) json[std::string(kButtons[i]) + "Pos"] = Write(positions[i]);
    for (std::size_t i = 0; i < kButtons.size(); ++i) json[std::string(kButtons[i]) + "Scale"] = Write(scales[i]);
    json["currentResolutionWidth"] = currentResolutionWidth;
    json["currentResolutionHeight"] = currentResolutionHeight;
    return json.dump();
}

std::optional<HUD> HUD::FromJson(std::string_view text) {
    try {
        const Json json = Json::parse(text);
        HUD layout;
        layout.currentResolutionWidth = TruncateToInt(json.at("currentResolutionWidth").get<float>());
        layout.currentResolutionHeight = TruncateToInt(json.at("currentResolutionHeight").get<float>());
        const Vector2 screen(layout.currentResolutionWidth, layout.currentResolutionHeight);
        for (std::size_t i = 0; i < kButtons.size(); ++i) {
            const Vector3 position = layout.positions[i] = Read(json.at(std::string(kButtons[i]) + "Pos"));
            const Vector3 scale = layout.scales[i] = Read(json.at(std::string(kButtons[i]) + "Scale"));
            // A position is checked in x and y only: on a screen of 960 by 640, (960, 640) passes
            // and (961, 0) does not. Scales run from 0.25 to 4 in x and y, while their z need only
            // be finite.
            if (!IsFinite(scale) || !Within(position, {0, 0}, screen) ||
                !Within(scale, Vector2(kSmallestScale), Vector2(kLargestScale)))
                return std::nullopt;
        }
        return layout;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}
