/*
 * Follows one spawn request at a time until it is finalized, fails or is aborted. Display swaps
 * the followed request, OnFrame prints its progress, and OnStatusChange either closes the window
 * or fetches the finalization data, whose room id is then used to ask for access. Every way of
 * closing runs through Display(nullptr), so the subscription and the timers always end together
 * with the request.
 */
#include "frontend/online/create_game_progress_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/core/logging/logs.h"
#include "framework/core/nexa.h"
#include "framework/core/nexa_dict_keys.h"
#include "framework/core/text_rules.h"
#include "framework/services/nexa_client.h"
#include "frontend/online/window_basics.h"

namespace Lattice::MasterServer {

void CreateGameProgressUi::OnWake() { Nexa::Connection().Disconnected.Add(*this, &CreateGameProgressUi::Close); }

void CreateGameProgressUi::OnEnable() {
    if (SetAsLastSiblingOnEnable) BringToFront(Object());
}

void CreateGameProgressUi::OnFrame() {
    if (!Request || !StatusText) return;
    // Both numbers are raw enum values, so the text gives a stage out of the last stage, not a
    // share of the work done.
    StatusText->text = fmt::format("Progress: {}/{} ({})", static_cast<int>(Request->Status),
                                   static_cast<int>(SpawnStatus::Finalized), ToString(Request->Status));
}

void CreateGameProgressUi::Display(std::shared_ptr<SpawnRequestController> request) {
    if (Request) Request->StatusChanged.RemoveAllOf(*this);
    // Timers belong to the request they were started for. One left over could unlock the abort
    // button early or force the window shut on the new request.
    CancelAllTimers();
    Request = std::move(request);
    // A null request leaves the window's visibility alone; Close hides it afterwards.
    if (!Request) return;
    Request->StatusChanged.Add(*this, &CreateGameProgressUi::OnStatusChange);
    Object().SetActive(true);
    AbortButton->interactable = false;
    After<&CreateGameProgressUi::EnableAbort>(EnableAbortAfterSeconds);
    if (StatusText) StatusText->text = PleaseWaitText;
}

void CreateGameProgressUi::Close() {
    Display(nullptr);
    Object().SetActive(false);
}

void CreateGameProgressUi::EnableAbort() { AbortButton->interactable = true; }

void CreateGameProgressUi::OnStatusChange(SpawnStatus status) {
    if (status < SpawnStatus::None) {
        // An abort passes through several such states; closing stops following at the first.
        Close();
        return ReportFailure("Game creation aborted");
    }
    if (status != SpawnStatus::Finalized) return;
    // Holds its own copy of the request, because Request may be cleared or replaced before the
    // data arrives, and the abort has to reach the request that failed.
    const auto onData = [this, request = Request](const std::optional<StringDictionary>& data,
                                                  const std::string& error) {
        if (data) return OnFinalizationDataRetrieved(*data);
        ReportFailure("Failed to retrieve completion data: " + error);
        request->Abort();
    };
    Request->GetFinalizationData(WhileAlive(*this, onData));
}

void CreateGameProgressUi::OnFinalizationDataRetrieved(const StringDictionary& data) {
    const auto roomId = TextRules::ParseInt(data.GetOr(NexaDictKeys::RoomId));
    // A room id that is missing or is not a number ends here, with no request for access.
    if (!roomId) return Logs::Error("Game server finalized, but didn't include room id");
    const auto onAccess = [](const std::optional<RoomAccessPacket>& access, const std::string& error) {
        if (!access) ReportFailure("Failed to get access to room: " + error);
    };
    Nexa::Client().Rooms.GetAccess(*roomId, onAccess, data.GetOr(NexaDictKeys::RoomPassword));
}

void CreateGameProgressUi::OnAbortClick() {
    if (!Request) return Close();
    // Covers an abort that is never answered: Close cancels this timer if the request ends sooner.
    After<&CreateGameProgressUi::ForceClose>(ForceCloseAfterAbortRequestTimeout);
    AbortButton->interactable = false;
    Request->Abort(
        WhileAlive(*this, [this](bool aborted, const std::string&) { AbortButton->interactable = !aborted; }));
}

void CreateGameProgressUi::ForceClose() {
    // Close clears Request, so a copy is needed for the last abort. It is not null here: the timer
    // is started only with a request, and Display cancels it whenever the request changes.
    const auto request = Request;
    Close();
    request->Abort();
}

}  // namespace Lattice::MasterServer
