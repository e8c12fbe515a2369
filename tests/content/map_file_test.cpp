/*
 * Reads a tiny map from text and checks where its markers land, how its faults are reported and
 * how signs are lettered. The reader turns plan, heights, legend and markers into a MapPlan. Each
 * fault case changes one spot of the sound text and expects an error that begins with file and
 * line. Lettering is judged by the faces it yields, not by the map.
 */
#include "content/maps/kit/kit.h"
#include "content/maps/map_plan.h"
#include "engine/platform/data_node.h"
#include "support/engine_test.h"

namespace {

constexpr std::string_view kYard = R"(ambience = "wind"
plan = '''
...
.^#
...
'''
heights = '''
444
000
000
'''
[legend]
"." = "concrete"
"^" = { like = "steps", up = "north" }
"#" = "houses"
[light]
fog = "c9c6b8"
[markers]
way_points = [[0, 2], [1, 1], [2, 0]]
capture_places = [[0, 0]]
gates = [[1, 0, 90]]
evacuation_start = [0, 2]
observer = [0, 2]
postcard_from = [0, 2, 5]
postcard_to = [0, 0, 0]
[things]
props = [{ piece = "sign", at = [0, 1], words = "YARD" }]
)";

content::MapPlan Read(std::string_view text) {
    return content::ReadMapPlan("Yard", DataNode::Parse(text, "yard.toml"));
}

// A tile is 3 wide and row 0 lies farthest north, so one column right and one row up is (3, 3) on
// the ground. The height digit 4 makes 2 in the world, and the middle of the stairs lies at 1.
TEST(MapFile, PutsMarkersOnTheGroundWithNorthAlongZ) {
    const auto plan = Read(kYard);
    EXPECT_EQ(plan.wayPoints[1] - plan.wayPoints[0], Vector3(3, 1, 3)) << "half way up the stairs";
    EXPECT_EQ(plan.wayPoints[2] - plan.wayPoints[0], Vector3(6, 2, 6));
    EXPECT_TRUE(Approximately(plan.gatePlaces[0].Rotation() * kForward, kRight));
}

TEST(MapFile, NamesFileAndLineOfAFault) {
    // A fault inside the plan or the heights is reported at the line where that block opens, with
    // column and row counted from 0.
    const struct {
        std::string_view sound, faulty, line, message;
    } faults[] = {
        {".^#", ".^?", "yard.toml:2:", "the legend lacks '?' (column 2, row 1)"},
        {".^#", ".^", "yard.toml:2:", "row 1 is not as long"},
        {"444", "4-4", "yard.toml:7:", "no height at column 1, row 0"},
        {"north", "east", "yard.toml:2:", "the slope at column 1, row 1 leads nowhere"},
        {"houses", "castles", "yard.toml:15:", "the kit has no tile \"castles\""},
        {"up =", "upp =", "yard.toml:14:", "a tile has no key \"upp\""},
        {"c9c6b8", "grey", "yard.toml:17:", "\"grey\" is not a colour"},
        {"[2, 0]]", "[2, 1]]", "yard.toml:19:", "nobody can stand there"},
        {"[[0, 0]]", "[]", "yard.toml:20:", "expected at least 1"},
        {"\"sign\"", "\"sing\"", "yard.toml:27:", "the kit has no piece \"sing\""},
        {"YARD", "Yard", "yard.toml:27:", "signs have no letter 'a'"},
    };
    for (const auto& [sound, faulty, line, message] : faults) {
        std::string text(kYard);
        // Only the first occurrence is replaced. A snippet that is no longer in the text makes
        // replace throw std::out_of_range, so a stale case cannot pass unnoticed.
        text.replace(text.find(sound), sound.size(), faulty);
        EXPECT_THAT([&] { Read(text); },
                    testing::ThrowsMessage<DataError>(testing::AllOf(testing::StartsWith(std::string(line)),
                                                                     testing::HasSubstr(std::string(message)))));
    }
}

/// The empty stretches between the letters of a sign, from its first letter on.
std::vector<float> GapsInSign(std::string_view words) {
    // One span from left to right for each face, as the reader sees it.
    std::vector<std::pair<float, float>> spans;
    for (const auto& face : content::Kit::Shared().Lettering(words, {100, 7})) {
        // Whoever reads the sign has -X to the right.
        std::pair span{-face[0].x, -face[0].x};
        for (const Vector3& corner : face) span = {std::min(span.first, -corner.x), std::max(span.second, -corner.x)};
        spans.push_back(span);
    }
    std::ranges::sort(spans);
    std::vector<float> gaps;
    // At least one letter must be inked, since the first span is read without a check.
    float inkedTo = spans.front().second;
    for (const auto& [from, to] : spans) {
        // Spans that overlap or touch belong to one stretch of ink. With spans 0 to 2, 1 to 3 and
        // 4 to 5, the ink reaches 3 before the third begins, so the single gap is 1.
        if (from > inkedTo + 0.01f) gaps.push_back(from - inkedTo);
        // The maximum is kept because a short stroke may end within a longer one before it.
        inkedTo = std::max(inkedTo, to);
    }
    return gaps;
}

TEST(MapFile, SpacesTheLettersOfSignsByTheirInk) {
    // Strokes end a little differently by their slant.
    const auto letterGap = testing::FloatNear(1, 0.25f), wordGap = testing::FloatNear(5, 0.25f);
    EXPECT_THAT(GapsInSign("TINT"), testing::ElementsAre(letterGap, letterGap, letterGap));
    EXPECT_THAT(GapsInSign("TI T"), testing::ElementsAre(letterGap, wordGap));
}

}  // namespace
