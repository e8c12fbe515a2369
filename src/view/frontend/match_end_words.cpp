#include "frontend/match_end_words.h"

#include <array>

#include "frontend/languages.h"
#include "match/farewell.h"

namespace {

using Kind = net::SessionEnd::Kind;

/// By the value of each `Farewell`.
constexpr std::array kFarewellLines{Line::ConnectionEnded,    Line::HostLeft,     Line::ServerClosed,
                                    Line::ServerTooManyUnits, Line::ServerTimeUp, Line::ServerMasterLost,
                                    Line::ServerLastRound,    Line::ServerEmpty,  Line::ServerNotRegistered,
                                    Line::VersionMismatch,    Line::AccessRefused};
static_assert(kFarewellLines.size() == Code(Farewell::AccessRefused) + 1);

std::string WithHint(std::string message, bool hinted) {
    // On a line of its own, which reads right in every language.
    return hinted ? message + "\n" + TextOf(Line::SamePortHint) : message;
}

}  // namespace

MatchEndWords WordsOfMatchEnd(const net::SessionEnd& end, bool joinedLocally) {
    switch (end.kind) {
        case Kind::PortTaken: return {Line::Notice, FormatLine(Line::PortTaken, end.port)};
        case Kind::NoAddress: return {Line::Notice, FormatLine(Line::NoAddress, end.address, end.port)};
        case Kind::NoAnswer:
            return {Line::Notice, WithHint(FormatLine(Line::NoAnswer, end.address, end.port), joinedLocally)};
        case Kind::Closed: {
            // A farewell that only a later version knows still says that the host ended the match.
            const Line line =
                end.farewell < kFarewellLines.size() ? kFarewellLines[end.farewell] : Line::ConnectionEnded;
            // The others end this player's connection alone.
            const bool endsTheMatch =
                end.farewell >= Code(Farewell::HostLeft) && end.farewell <= Code(Farewell::NotRegistered);
            return {endsTheMatch ? Line::MatchOver : Line::Disconnected, TextOf(line)};
        }
        case Kind::None:
        case Kind::Lost: break;
    }
    return {Line::Disconnected, TextOf(Line::ConnectionLost)};
}
