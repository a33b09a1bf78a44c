#include "game/motel/room_panels.h"

#include "engine/scene/time.h"
#include "engine/ui/graphic.h"
#include "game/core/localization.h"
#include "game/motel/reception.h"
#include "game/progression/game_objective_manager.h"

namespace {

constexpr float kLongVoyage = 0.3f;
/// Long enough to read both lines of the receptionist's news.
constexpr float kNewsSeconds = 8;
constexpr std::string_view kEndNews = "EndNews";
/// Older news than these is of guests long gone.
constexpr size_t kMostNews = 3;
/// News of a guest is told for this long after it happened: later, as after a voyage, the room that it names may be
/// ready for the next guest, and the news would read as if the room were let twice.
constexpr float kNewsKeeps = 120;

/// How many days' rent a stay brings.
float DaysOfAStay() {
    const GameObjective* objective = GameObjectiveManager::instance->currentObjective;
    return objective && objective->VoyageDuration > kLongVoyage ? 2 : 1.5f;
}

bool IsPlayerAboutTheReception() {
    return Reception::instance && Reception::instance->IsPlayerAround();
}

} // namespace

void RoomPanels::OnCreate() {
    instance = this;
}

void RoomPanels::UpdateCustomerRequest(std::string_view guest, std::string_view stayTime) {
    isRequested = true;
    requestingGuest = guest;
    requestedStay = stayTime;
    ShowFront();
    OnUpdate();
}

void RoomPanels::HideCustomerRequestPanel() {
    isRequested = false;
    customerRequestPanel->SetActive(false);
    // News half read goes with the request that it came before.
    if (isReadingNews) {
        CancelCalls(kEndNews);
        isReadingNews = false;
        news.pop_front();
    }
}

void RoomPanels::TellStaffDeed(std::string_view headline, std::string_view detail) {
    news.push_back({std::string(headline), std::string(detail), Time::Now()});
    if (news.size() > kMostNews) {
        news.erase(news.begin() + (isReadingNews ? 1 : 0));
    }
}

void RoomPanels::ForgetOldNews() {
    if (!isReadingNews) {
        std::erase_if(news, [](const News& item) { return Time::Now() - item.at > kNewsKeeps; });
    }
}

void RoomPanels::ShowFront() {
    ForgetOldNews();
    if (news.empty()) {
        Localize(customerName, requestingGuest);
        Localize(stayTimeTxt, requestedStay);
    } else {
        customerName->text = news.front().headline;
        stayTimeTxt->text = news.front().detail;
    }
}

void RoomPanels::EndNews() {
    isReadingNews = false;
    news.pop_front();
    ShowFront();
    OnUpdate();
}

void RoomPanels::OnUpdate() {
    if (!isRequested) {
        return;
    }
    const bool isAround = IsPlayerAboutTheReception();
    customerRequestPanel->SetActive(isAround);
    if (!isReadingNews && !news.empty() && Time::Now() - news.front().at > kNewsKeeps) {
        ShowFront();
    }
    // Each piece of news is read from the first moment the player is about the reception to see it.
    if (isAround && !news.empty() && !std::exchange(isReadingNews, true)) {
        After(
            kNewsSeconds, [this] { EndNews(); }, kEndNews);
    }
}

void RoomPanels::UpdateRoomRent(int val) {
    roomRentText->text = fmt::format("${}", int(DaysOfAStay() * float(val)));
    roomRentContainer->SetActive(true);
}

void RoomPanels::DisableRoomRentCntnr() {
    roomRentContainer->SetActive(false);
}
