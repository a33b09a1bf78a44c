/*
 * Turns English source texts into the player's language and rewrites the texts on screen when the
 * language or the table changes. The table comes from the network, or from the cache when that
 * fails, and is completed with the shipped rows. LocalizeText components remember their English
 * source, so UpdateAllTexts can translate them afresh rather than from an earlier translation. On
 * the desert map, some English texts are first swapped for the motel's own wording.
 */
#include "game/core/localization.h"

#include "engine/data/assets.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "game/core/game_manager.h"
#include "game/core/localization_manager.h"
#include "game/core/serialization_manager.h"
#include "platform/services.h"

namespace {

constexpr int kTimeoutSeconds = 60;
constexpr const char* kCacheName = "Localization";
constexpr const char* kMotelWords = "motel/words.tsv";
constexpr int kMotelColumn = 1;

} // namespace

void Localize(Ref<Text> text, std::string_view english) {
    Object& object = text->GetObject();
    // One component per text: a second call replaces the source of the first instead of adding a
    // rival.
    const Ref<LocalizeText> existing = object.Get<LocalizeText>();
    (existing ? *existing : object.Add<LocalizeText>()).UpdateText(english);
}

std::string Translate(std::string_view english) {
    return LocalizationManager::instance ? LocalizationManager::instance->LocalizeText(english) : std::string(english);
}

std::string Apart(std::string_view part) {
    if (!LocalizationManager::instance || !LocalizationManager::instance->ReadsFromTheRight()) {
        return std::string(part);
    }
    // The Arabic letter mark reads from the right and shows nothing.
    constexpr std::string_view kMark = "\u061C";
    return fmt::format("{}{}{}", kMark, part, kMark);
}

void ReadingDirection::Apply() {
    const bool fromTheRight = LocalizationManager::instance && LocalizationManager::instance->ReadsFromTheRight();
    if (const Ref<UiRect> rect = Get<UiRect>()) {
        rect->mirrored = fromTheRight;
    }
}

void LocalizeText::UpdateText(std::string_view english) {
    textToDisplay = english;
    isInitialized = true;
    // Keeps a copy of what was written, so that OnUpdateLanguage can tell whether someone else has
    // changed the Text since.
    Get<Text>()->text = shown = Translate(textToDisplay);
}

void LocalizeText::OnUpdateLanguage() {
    // What was written straight into the Text, by its author or by code, is the source from now on.
    const std::string& current = Get<Text>()->text;
    UpdateText(std::string(isInitialized && current == shown ? textToDisplay : current));
}

void LocalizationManager::OnCreate() {
    instance = this;
    Text::numerals = Numerals::Western;
    motelWords.Add(Assets::ReadText(kMotelWords));
}

void LocalizationManager::InitializeLocalization() {
    if (!isFetched && !fetch) {
        fetch = Start(GetLocalizationData());
    }
}

Routine LocalizationManager::GetLocalizationData() {
    Services& services = Services::Current();
    const auto request = services.http.Get(services.addresses.translations, kTimeoutSeconds);
    const Http::Body body = co_await Await(request);
    // Stays false when the cache has to step in, so this flag does not stop a later call from
    // trying the network again.
    isFetched = body && SortLanguagesData(*body);
    if (!isFetched) {
        co_await GetSavedLocalization();
    } else if (IsWebAddress(services.addresses.translations)) {
        // A shipped table is always there, so only a downloaded one is worth caching.
        const std::string file = WriteBinaryText(*body);
        co_await SerializationManager::SaveAsync(kCacheName, file);
    }
}

Routine LocalizationManager::GetSavedLocalization() {
    const std::string cached = co_await SerializationManager::LoadAsync(kCacheName);
    if (!SortLanguagesData(cached)) {
        // Neither source gave a usable table. The one in place is left as it was.
        fetchingFailed.Emit();
    }
}

bool LocalizationManager::SortLanguagesData(const std::string& text) {
    const std::vector<std::string> shipped = Assets::List("translations", ".tsv");
    // Built aside and moved into place only once the text proves usable, so a bad download cannot
    // damage the current table.
    TranslationTable adopted;
    // The languages that the game offers are those it ships rows for.
    adopted.Offer(Split(Assets::ReadText(shipped.front()), '\n').front());
    if (!adopted.Add(text) || !adopted.HasRows()) {
        return false;
    }
    for (const std::string& file : shipped) {
        adopted.Add(Assets::ReadText(file));
    }
    table = std::move(adopted);
    // A new table starts at the first language, so the player's choice has to be set again
    // afterwards. The texts are rewritten before tableLoaded is sent, so its listeners already
    // find the new table in use.
    curSelectedLanguage = 0;
    UpdateAllTexts();
    tableLoaded.Emit();
    return true;
}

void LocalizationManager::OnUpdateLocalization(int selectedLanguage) {
    // The cast turns a negative index into a huge one, so a single comparison rejects both ends of
    // the range.
    if (selectedLanguage != curSelectedLanguage && size_t(selectedLanguage) < table.Languages().size()) {
        curSelectedLanguage = selectedLanguage;
        UpdateAllTexts();
    }
}

std::string LocalizationManager::LocalizeText(std::string_view english) const {
    const std::string words = InTheMapsWords(english);
    if (words == english) {
        return table.Translate(english, curSelectedLanguage);
    }
    // A language that lacks the motel's own row still says it, in the ship's words.
    const std::string translated = table.Translate(words, curSelectedLanguage);
    // In a language other than the first, getting the same words back is taken to mean that the
    // row is missing, and the original English is looked up instead.
    return curSelectedLanguage == 0 || translated != words ? translated : table.Translate(english, curSelectedLanguage);
}

std::string LocalizationManager::InTheMapsWords(std::string_view english) const {
    const Ref<GameManager> game = GameManager::instance;
    // Desert is also the answer before a map is selected, so the motel's wording applies then too.
    const bool atMotel = game && game->GetSelectedEnvEnum() == GameEnvironment::Desert;
    if (!atMotel || !motelWords.Knows(english)) {
        return std::string(english);
    }
    return motelWords.Translate(english, kMotelColumn);
}

void LocalizationManager::UpdateAllTexts() {
    // Every figure on screen, translated or not, is written as the reader of a right-to-left script expects.
    Text::numerals = table.IsRightToLeft(curSelectedLanguage) ? Numerals::EasternArabic : Numerals::Western;
    // The leading colons are needed: inside this class the plain name means the method
    // LocalizeText, not the component.
    for (auto* text : Scene::FindAll<::LocalizeText>(Search::All)) {
        text->OnUpdateLanguage();
    }
    for (auto* panel : Scene::FindAll<ReadingDirection>(Search::All)) {
        panel->Apply();
    }
}
