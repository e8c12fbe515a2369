/*
 * Tests a limit on logged lines that holds for each source and for the process as a whole, a
 * minute at a time. Admit decides on a line and remembers those refused; Close ends the minutes
 * that are over and reports how many were left out. Time is a number of seconds that the test
 * passes in, so nothing waits. The last test goes through Log, whose cap is shared by the process.
 */
#include <gmock/gmock.h>

#include "engine/platform/log.h"
#include "engine/platform/log_cap.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Offers `lines` lines of `source` at `now`, and tells how many were written.
int Offer(LogCap& cap, const std::string& source, int lines, double now, std::vector<std::string>& counts) {
    int written = 0;
    // Goes on after a refusal, because refused lines are what the later count is made of.
    for (int line = 0; line < lines; ++line) written += cap.Admit(source, now, counts) ? 1 : 0;
    return written;
}

TEST(LogCap, EachSourceHasItsLinesOfAMinuteAndOneCountAtItsEnd) {
    LogCap cap;
    cap.sizes = {.linesPerSource = 3, .linesPerMinute = 100};
    std::vector<std::string> counts;
    EXPECT_EQ(Offer(cap, "10.0.0.1", 5, 0, counts), 3);
    EXPECT_EQ(Offer(cap, "10.0.0.2", 2, 30, counts), 2) << "another source has its own";
    EXPECT_EQ(Offer(cap, "10.0.0.1", 4, 59, counts), 0);
    EXPECT_TRUE(cap.HasLeftOut());
    EXPECT_THAT(counts, IsEmpty()) << "the minute has not ended";

    cap.Close(60, counts);
    // Two of the first five and all four at 59 s were refused, which makes 6.
    EXPECT_THAT(counts, ElementsAre("6 more lines about 10.0.0.1 were not logged"));
    EXPECT_FALSE(cap.HasLeftOut()) << "the other source left nothing out";
    counts.clear();
    EXPECT_EQ(Offer(cap, "10.0.0.1", 4, 61, counts), 3) << "a new minute";
    // The new minute began at 61, so it is still running at 100 and over at 121.
    cap.Close(100, counts);
    EXPECT_THAT(counts, IsEmpty()) << "at most one count a minute";
    cap.Close(121, counts);
    EXPECT_THAT(counts, ElementsAre("1 more lines about 10.0.0.1 were not logged"));
}

TEST(LogCap, ManySourcesTogetherStayWithinTheProcesssBound) {
    LogCap cap;
    cap.sizes = {.linesPerSource = 3, .linesPerMinute = 10};
    std::vector<std::string> counts;
    int written = 0;
    for (int source = 0; source < 50; ++source) written += Offer(cap, fmt::format("10.0.1.{}", source), 5, 1, counts);
    // Three sources get their 3 lines and the fourth gets 1; after that the process has used up
    // its 10.
    EXPECT_EQ(written, 10);

    cap.Close(61, counts);
    // The process's minute ends first, and its count covers the sources' lines and their counts that it left out.
    ASSERT_EQ(counts.size(), 11u);
    // The sources' own limits let 50 * 3 = 150 lines through, of which the process wrote 10.
    EXPECT_EQ(counts[0], "140 more lines about many sources were not logged");
    EXPECT_EQ(counts[1], "2 more lines about 10.0.1.0 were not logged");
    counts.clear();
    cap.Close(122, counts);
    // Only 10 of the 50 counts fitted into the next minute; the other 40 stood for 2 lines each.
    EXPECT_THAT(counts, ElementsAre("80 more lines about many sources were not logged"));
}

TEST(LogCap, LinesOfASourceAreCappedAndLinesOfNoneAreNot) {
    std::vector<std::string> heard;
    const Log::Listener listener([&](Log::Level, std::string_view line) { heard.emplace_back(line); });
    Log::SetCap({.linesPerSource = 2, .linesPerMinute = 100});
    {
        // Lines logged while this object lives belong to its source; an inner one takes over until
        // its scope ends.
        const Log::Source outer("10.0.2.1");
        for (int line = 0; line < 4; ++line) Log::Info("from a peer {}", line);
        {
            const Log::Source inner("10.0.2.2");
            EXPECT_EQ(Log::Source::Current(), "10.0.2.2");
            Log::Info("for another");
        }
        EXPECT_EQ(Log::Source::Current(), "10.0.2.1");
    }
    EXPECT_EQ(Log::Source::Current(), "");
    for (int line = 0; line < 4; ++line) Log::Info("of the process {}", line);
    EXPECT_THAT(heard, ElementsAre("from a peer 0", "from a peer 1", "for another", "of the process 0",
                                   "of the process 1", "of the process 2", "of the process 3"));
    // The cap would outlast this test, so it is set back to a default one.
    Log::SetCap({});
}

}  // namespace
