/*
 * Runs text through a filter whose word list is written to disk first, once with the store's
 * defaults and once with its gameServer flag set, which turns masking on.
 */
#include "match/bad_words_filter.h"

#include "match/data_base.h"
#include "support/engine_test.h"

namespace {

class WordFilter : public EngineTest {
protected:
    std::string Check(std::string_view list, std::string_view text) {
        BadWordsFilter filter;
        filter.path = folder / "IllegalWords.txt";
        Files::Replace(filter.path, list);
        return filter.WordsCheck(text);
    }

    DataBase& store = Scene::Create("DataBase").Add<DataBase>();
};

TEST_F(WordFilter, EveryPeerCutsButNeverInsideACharacter) {
    const std::string letters(35, 'A');
    // The results fit a limit of 36 UTF-16 units: after 35 letters, 語 takes one unit and fits,
    // while the zombie takes two and is dropped whole.
    EXPECT_EQ(Check("a", letters + "BCDEF"), letters + "B");
    EXPECT_EQ(Check("a", letters + "語語"), letters + "語");
    EXPECT_EQ(Check("a", letters + "🧟"), letters);
    EXPECT_EQ(Check("a", "x\xFFy"), "x\uFFFDy");
}

TEST_F(WordFilter, EveryPeerDropsWhatWouldBreakOrTurnTheLine) {
    EXPECT_EQ(Check("a", "hi\n[Host]: \x1b[2J\u202eevil"), "hi[Host]: [2Jevil");
    // Dropped characters do not count towards the limit, so 30 letters leave room for six more.
    EXPECT_EQ(Check("a", std::string(30, 'A') + "\r\n\r\n" + "BCDEFGH"), std::string(30, 'A') + "BCDEFG");
}

TEST_F(WordFilter, AGameServerMasksLettersThatSpellAWord) {
    store.gameServer = true;
    // Letters match in the word's order with gaps allowed, so "cab" leaves "abc" alone. The text
    // is lowered but the list is not: "ABC" masks nothing, and ЯДРО comes back with a small "ро".
    const struct {
        const char *list, *text, *shown;
    } cases[] = {
        {"abc", "xAyBzC", "x*y*z*"}, {" abc ,\r\n,xyz", "a-b-c-x", "*-*-*-*"},
        {"xyz", "X-y", "X-y"},       {"aa", "a", "*"},
        {"cab", "abc", "abc"},       {"ABC", "ABC", "ABC"},
        {"яд", "ЯДРО", "**ро"},      {"", "Hello", "Hello"},
    };
    for (const auto& [list, text, shown] : cases) EXPECT_EQ(Check(list, text), shown) << list;
}

}  // namespace
