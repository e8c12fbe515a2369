/*
 * Checks the rules for text that is shown to others: which lines and names are accepted, which
 * names count as the same, and which entry of a property list is reported as unshowable. The rule
 * for names is the stricter one, and a property's key decides which rule its value must meet.
 */
#include "framework/core/shown_texts.h"

#include "framework/core/text_rules.h"
#include "support/engine_test.h"

using namespace Lattice;
using namespace Lattice::MasterServer;

namespace {

TEST(ShownTexts, LinesMayNotBreakOrTurnAndNamesMayAlsoNotHide) {
    struct Case {
        const char* text;
        bool isLine;
        bool isName;
    };
    // Line breaks, control characters and marks that change the writing direction fail both rules.
    // Invisible characters such as the zero-width space pass in a line, where joiners have proper
    // uses, but fail in a name, where they would make two names look the same.
    const Case cases[] = {
        {"Zoë, 日本, 😀", true, true},      {"hi\n[System]: Servers are busy", false, false},
        {"red\x1b[31m", false, false},     {"c1\u009b", false, false},
        {"para\u2029graph", false, false}, {"rtl\u202eevil", false, false},
        {"isolate\u2066d", false, false},  {"zero\u200bwidth", true, false},
        {"joiner\u200d", true, false},     {"word\u2060joiner", true, false},
        {"\ufeffmark", true, false},       {"soft\u00adhyphen", true, false},
        {"filler\u3164", true, false},     {"tag\U000e0041", true, false},
        {"anchor\ufff9", true, false},     {"grapheme\u034fjoiner", true, false},
        {"variation\ufe0f", true, false},
    };
    for (const auto& [text, isLine, isName] : cases) {
        EXPECT_EQ(ShownTexts::IsShowable(text), isLine) << text;
        EXPECT_EQ(ShownTexts::IsShowableName(text), isName) << text;
    }
    // The length is given because a plain C string would end at the nul: 3 + 1 + 4 = 8 bytes.
    EXPECT_FALSE(ShownTexts::IsShowable(std::string("nul\0byte", 8)));
}

TEST(ShownTexts, NamesThatLookAlikeAreOne) {
    // The variants differ in case, outer spaces, full-width or raised letters, an accent and an
    // invisible space. A lower-case l in place of an i remains a different name.
    for (const char* alike :
         {"ADMIN", " admin ", "\uff21\uff44\uff4d\uff49\uff4e", "\u1d2cdmin", "Ädmin", "Ad\u200bmin"})
        EXPECT_EQ(TextRules::LookAlikeKey(alike), TextRules::LookAlikeKey("Admin")) << alike;
    EXPECT_NE(TextRules::LookAlikeKey("Admln"), TextRules::LookAlikeKey("Admin"));
    EXPECT_EQ(TextRules::Fold("\uff21dmin"), "\uff41dmin") << "the key that finds accounts stays as it was";
}

TEST(ShownTexts, APropertysKeyAndValueAreShownAndNamesHeldToTheRuleOfNames) {
    // The joiner passes under mapName, which is held to the rule for lines, while an invisible
    // character under lobbyName or roomName is refused. With two bad entries the first is
    // reported, and a bad key counts even if its value is fine.
    const std::pair<StringDictionary, const char*> cases[] = {
        {{{"speed", "2x"}, {"nexa.mapName", "Family \u200d"}}, "none"},
        {{{"speed", "2x"}, {"nexa.lobbyName", "Lob\u200bby"}}, "nexa.lobbyName"},
        {{{"nexa.roomName", "Room\u00ad"}, {"speed", "2x\n"}}, "nexa.roomName"},
        {{{"speed", "2x\n"}}, "speed"},
        {{{"speed", "2x"}, {"\x1b[2J", ""}}, "\x1b[2J"},
    };
    for (const auto& [properties, expected] : cases) {
        // A null result means that every entry may be shown.
        const auto* key = ShownTexts::FirstUnshowable(properties);
        EXPECT_EQ(key ? *key : "none", expected);
    }
}

}  // namespace
