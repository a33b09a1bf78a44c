/*
 * Runs the passengers whose troubles the player deals with, from the first idle animation to their
 * removal. The lost-item and confused passengers both finish in Resolve, which sets the flag that
 * shuts out further taps, reports the task and starts the walk away. The confused one works in two
 * steps: a tap fills the panel in ShipPanels and registers the passenger there, and the chosen
 * answer comes back later through VerifyAnswer. The sick one keeps its own flag and routines, and
 * disappears where it stands instead of walking off.
 */
#include "game/cruise/incident_passengers.h"

#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/wallet.h"
#include "game/cruise/floor_incidents.h"
#include "game/cruise/ship_panels.h"
#include "game/motel/customer_manager.h"
#include "game/player/controlsmanager.h"
#include "game/progression/game_objective_manager.h"

namespace {

constexpr float kTalkSeconds = 2;
constexpr float kWalkOffSeconds = 2;
constexpr float kSwallowSeconds = 1.5f;
constexpr float kRecoverSeconds = 3;
constexpr float kRetchSeconds = 1.2f;
constexpr float kBreathSeconds = 2.5f;

constexpr std::string_view kCorrectAnswer = "Superstore";
constexpr std::array kWrongAnswers = {"Restaurant", "Bar", "Gym", "Pool Area", "Reception", "Dining Hall"};
constexpr std::array kQuestions = {
    "Where can I buy snacks and drinks onboard?",  "Where can I find packaged food and quick bites?",
    "Where should I go for chips and chocolates?", "Where can I grab ready-to-eat items?",
    "Where can I get snacks to take away?",
};

// Null both for an empty hand and for a held object that is not a lost item, so callers need a
// single test.
Ref<LostItem> HeldLostItem() {
    const Ref<Object> held = GameController::instance->currentPicketItem;
    return held ? held->Get<LostItem>() : nullptr;
}

} // namespace

void TroubledPassenger::OnFirstFrame() {
    Play("Confused");
}

void TroubledPassenger::Play(std::string_view state) {
    Get<Animator>()->CrossFade(state);
}

void TroubledPassenger::FacePlayer() {
    const Vec3 direction = Flat(Controlsmanager::instance->Player().Position() - Position());
    // With the player almost at the same spot there is no direction to look along, so the
    // passenger keeps its present rotation.
    if (Length(direction) > 0.01f) {
        GetObject().SetRotation(LookRotation(direction));
    }
}

void TroubledPassenger::Resolve(std::string_view taskId, std::string_view words, bool helped) {
    isResolved = true;
    // Drops the delayed return to "Confused" that a talk may have queued; left pending, it could
    // replace the cheer or the walk up to two seconds later.
    CancelAllCalls();
    cryVfx->SetActive(false);
    Play(helped ? "Cheer" : "Angry");
    if (helped) {
        GrantXp(kIncidentXp);
    }
    Toast(words);
    // Reported whether or not the passenger was helped, so a wrong answer still advances the
    // objective and costs just the XP.
    GameObjectiveManager::instance->OnPerformTask(taskId);
    Start(Leave());
}

Routine TroubledPassenger::Leave() {
    co_await Seconds(kTalkSeconds);
    Play("Walk");
    Get<NavAgent>()->SetDestination(CustomerManager::instance->CustomerSpawnPointCruise->Position());
    // The removal runs on time, not on arrival: the passenger goes two seconds after it starts
    // walking, however far it has come.
    GetObject().Destroy(kWalkOffSeconds);
}

void LostItemPassenger::OnHoverItems() {
    if (!isResolved) {
        OfferInteraction(HeldLostItem() ? "Tap to Return item" : customerName, HoverInstructionType::Unknown);
    }
}

void LostItemPassenger::OnInteract() {
    if (isResolved) {
        return;
    }
    FacePlayer();
    if (const Ref<LostItem> item = HeldLostItem()) {
        item->GetObject().Destroy();
        Resolve("LostItem", "Lost Item returned!", true);
        return;
    }
    Play("Talk");
    Toast("I have lost my " + lostItemName);
    After(kTalkSeconds, [this] { Play("Confused"); });
}

void ConfusedPessanger::OnHoverItems() {
    OfferInteraction(isResolved ? "Passenger" : customerName, HoverInstructionType::Unknown);
}

void ConfusedPessanger::OnInteract() {
    if (isResolved) {
        return;
    }
    FacePlayer();
    Play("Talk");
    cryVfx->SetActive(false);
    AskQuestion();
    // Registered before the panel opens, because the answer buttons find the passenger through
    // this field.
    ShipPanels::instance->confusedPerson = GetObject();
    ShipPanels::instance->EnableConfusedPersonPanel(true);
}

void ConfusedPessanger::AskQuestion() const {
    const ShipPanels& ui = *ShipPanels::instance;
    Localize(ui.confusedPersonQuestionText, Random::Pick(kQuestions));
    std::vector<std::string_view> answers(kWrongAnswers.begin(), kWrongAnswers.end());
    Random::Shuffle(answers);
    // The shuffled wrong answers are cut to the number of buttons and one of them is then
    // overwritten with the right one: four buttons show three different wrong answers and
    // "Superstore". There must be no more than six buttons, or the added entries would be blank.
    answers.resize(ui.choicesTexts.size());
    Random::Pick(answers) = kCorrectAnswer;
    for (size_t index = 0; index < answers.size(); ++index) {
        Localize(ui.choicesTexts[index], answers[index]);
    }
}

void ConfusedPessanger::VerifyAnswer(std::string_view answer) {
    const bool isRight = answer == kCorrectAnswer;
    ShipPanels::instance->EnableConfusedPersonPanel(false);
    Resolve("ConfusedPersons", isRight ? "Oh! Thank you!" : "Oh... I don't think that's right.", isRight);
}

void ConfusedPessanger::OnDestroy() {
    // The panel is closed only if it belongs to this passenger, so removing one who has already
    // been answered does not shut the panel on another. The instance is checked first because the
    // panels may be gone before the passenger.
    if (ShipPanels::instance && ShipPanels::instance->confusedPerson == GetObject()) {
        ShipPanels::instance->EnableConfusedPersonPanel(false);
    }
}

void SickPerson::OnFirstFrame() {
    Get<Animator>()->Play("Sick");
    retching = Start(Retch());
}

Routine SickPerson::Retch() {
    // Has no end of its own; TakeMedicine stops it through the stored handle.
    while (true) {
        vomit->SetActive(true);
        co_await Seconds(kRetchSeconds);
        vomit->SetActive(false);
        co_await Seconds(kBreathSeconds);
    }
}

void SickPerson::OnHoverItems() {
    if (!medicineGiven) {
        OfferInteraction("Tap to give medicine");
    }
}

void SickPerson::OnInteract() {
    // The exchange sets the flag and tests its old value in one step, so a second tap during the
    // swallowing starts no second routine and earns no second reward.
    if (!std::exchange(medicineGiven, true)) {
        Start(TakeMedicine());
    }
}

Routine SickPerson::TakeMedicine() {
    retching.Stop();
    // The retching may have been stopped in the middle of a burst, which would otherwise stay
    // visible.
    vomit->SetActive(false);
    sadEmoji->SetActive(false);
    medicine->SetActive(true);
    Get<Animator>()->CrossFade("TakeKey");
    co_await Seconds(kSwallowSeconds);
    medicine->SetActive(false);
    Get<Animator>()->CrossFade("Cheer");
    GrantXp(kIncidentXp, false);
    GameObjectiveManager::instance->OnPerformTask("SickPerson");
    GetObject().Destroy(kRecoverSeconds);
}
