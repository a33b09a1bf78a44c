// The catalogue of the downloadable themes: the download, the load, the remote document and the map's record.

#include "game/themes/external_theme_manager.h"

#include "engine/data/log.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/base/saved_record.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/internet_connectivity.h"
#include "game/progression/special_event_manager.h"
#include "game/themes/external_theme_catalogue.h"
#include "game/ui/pop_up_queue.h"
#include "game/ui/ui_controller.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace {

constexpr const char* kRecordName = "ExternalTheme";
constexpr const char* kRecordType = "ExternalThemeData";
constexpr const char* kDownloadedKey = "ThemesDownloaded";
// The same text as kRecordType but used elsewhere: this is a preferences key, the other a record
// type asked of the content store.
constexpr const char* kRemoteDataKey = "ExternalThemeData";
constexpr const char* kPromoKey = "PromoPanelDisplayed";
constexpr const char* kDownloadFailed = "Failed to Download Themes";

Preferences& Prefs() {
    return Preferences::Current();
}

ContentStore& Content() {
    return Services::Current().content;
}

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

void ExternalThemeManager::OnEnable() {
    // The map's start activates this object once its game data is loaded; the start-up runs once.
    if (!std::exchange(isStarted, true)) {
        Start(InitializeExternalTheme());
    }
}

// Fetches the map's record and hides the panels, then goes on to load only if the package was
// downloaded before. Otherwise it ends early, and the download button leads to the load through
// DownloadAndLoadThemes.
Routine ExternalThemeManager::InitializeExternalTheme() {
    spawnedThemeItems.clear();
    GameController::instance->AddSavingAction(this, [this](bool saveOnLeave) { SaveData(saveOnLeave); });
    savedData = FetchRecord<ExternalThemeSavableData>(kRecordName).value_or(ExternalThemeSavableData());
    co_await NextFrame();

    SetShown(themePreviewPanel, false);
    SetShown(themeLoadingPanel, false);
    SetShown(themeConfirmPanel, false);
    UpdateThemeBtnUI();
    if (Prefs().GetInt(kDownloadedKey) != 1 && !themesDownloaded) {
        co_return;
    }
    const Reply<bool> initialized = Content().Initialize();
    co_await Until([&initialized] { return initialized.Ready(); });
    // A failure here is only logged: the size query and the load still follow, and LoadAllThemes
    // tells the player if it gets no themes.
    if (!initialized.Get()) {
        Log::Error(fmt::format("The downloadable content cannot be reached: {}", Content().LastError()));
    }

    // The package may have left the cache since it was downloaded: then the player downloads it again.
    const Reply<std::optional<int64_t>> missing = Content().SizeToDownload(THEME_LABEL);
    co_await Until([&missing] { return missing.Ready(); });
    // No answer counts as nothing missing, so a failed query does not clear the downloaded mark
    // and the load is simply tried.
    if (missing.Get().value_or(0) > 0) {
        Log::Warning("The downloaded themes are no longer on this device.");
        Prefs().SetInt(kDownloadedKey, 0);
        themesDownloaded = false;
        UpdateThemeBtnUI();
        co_return;
    }
    Log::Info("Loading the downloaded themes.");
    co_await NextFrame();
    co_await LoadAllThemes();
}

// Before the download, reqLevel decides whether the unlock text or the download image shows.
// Afterwards this only considers the promo, at kPromoLevel exactly; the preview button waits for
// InitializeDelayedData.
void ExternalThemeManager::UpdateThemeBtnUI() {
    if (Prefs().GetInt(kDownloadedKey) != 1 && !themesDownloaded) {
        SetShown(themePreviewBtn, false);
        SetShown(themeLockBtn, true);
        const bool unlocked = PlayerLevel() >= reqLevel;
        if (unlockText) {
            unlockText->GetObject().SetActive(!unlocked);
        }
        if (themeDownloadImage) {
            themeDownloadImage->GetObject().SetActive(unlocked);
        }
        return;
    }
    if (PlayerLevel() == kPromoLevel && Prefs().GetInt(kPromoKey) != 1 && !promo) {
        // The routine outlives this temporary lambda, and a coroutine keeps copies of its
        // parameters but not of the lambda's captures. That is why self is a parameter: a captured
        // pointer would be read from a destroyed lambda after the wait.
        promo = Start([](ExternalThemeManager* self) -> Routine {
            co_await Seconds(kPromoDelaySeconds);
            if (self->themePromoPanel) {
                // The key is stored when the card is shown, not when it is offered, so an offer
                // that never gets its turn does not use up the promo.
                OfferCard(*self->themePromoPanel, [self] {
                    SetShown(self->themePromoPanel, true);
                    Prefs().SetInt(kPromoKey, 1);
                });
            }
        }(this));
    }
}

void ExternalThemeManager::DownloadThemeBtnPressed() {
    EnableDownloadStatus(true);
    DownloadAndLoadThemes();
}

void ExternalThemeManager::EnableDownloadStatus(bool status) {
    SetShown(themeDownloadAnim, status);
    if (themeDownloadImage) {
        // Keeps a second press from starting another download while one is running.
        themeDownloadImage->interactable = !status;
    }
}

void ExternalThemeManager::DownloadAndLoadThemes() {
    Log::Info(fmt::format("Downloading the themes of {}.", THEME_LABEL));
    Start([](ExternalThemeManager* self) -> Routine {
        const Reply<DownloadStatus> download = Content().Download(self->THEME_LABEL);
        co_await Until([&download] { return download.Ready(); });
        switch (download.Get()) {
            case DownloadStatus::Succeeded:
                Log::Info("The themes are downloaded.");
                // Marked before the load, because the download stands even if LoadAllThemes then
                // fails; the next start goes straight to checking and loading the package.
                Prefs().SetInt(kDownloadedKey, 1);
                self->themesDownloaded = true;
                self->Start(self->LoadAllThemes());
                break;
            case DownloadStatus::Failed:
                Log::Error(fmt::format("Theme dependency download failed: {}", Content().LastError()));
                self->EnableDownloadStatus(false);
                UIController::instance->DisplayInstructions(kDownloadFailed);
                if (!InternetConnectivity::instance || !InternetConnectivity::instance->InterNetAvailable) {
                    GameManager::CallFireBase("externaltheme_no_net");
                    UIController::instance->OpenNoNetPanel();
                }
                break;
            case DownloadStatus::None:
                Log::Error("Unexpected operation status: None");
                self->EnableDownloadStatus(false);
                UIController::instance->DisplayInstructions(kDownloadFailed);
                break;
        }
    }(this));
}

Routine ExternalThemeManager::LoadAllThemes() {
    if (desertThemesLoaded || isLoadingThemes) {
        co_return;
    }
    // Set before the first wait, so that a call made during the load returns at the test above. It
    // is cleared after success and failure alike, which leaves a failed load free to be tried
    // again.
    isLoadingThemes = true;
    const Reply<std::optional<std::vector<ContentRecord>>> load = Content().LoadRecords(kRecordType, THEME_LABEL);
    co_await Until([&load] { return load.Ready(); });
    Log::Info(fmt::format("The themes come from {}.", Content().cacheFolder.string()));

    std::vector<ExternalThemeData> loaded;
    std::string why = Content().LastError();
    if (const auto& records = load.Get()) {
        try {
            for (const ContentRecord& record : *records) {
                loaded.push_back(readTheme(Value::Parse(record.json)));
            }
        } catch (const DataError& error) {
            why = error.what();
            // One unreadable record discards those read before it, so that a partial catalogue is
            // never put to use.
            loaded.clear();
        }
        if (records->empty()) {
            why = "the package holds no theme";
        }
    }
    // A package without a single theme is as good as none.
    if (loaded.empty()) {
        Log::Error(fmt::format("Failed to load Desert External Themes=============== {}", why));
        EnableDownloadStatus(false);
        UIController::instance->DisplayInstructions("Failed to Load Themes. Please try again.");
        desertThemesLoaded = false;
    } else {
        externalThemes = std::move(loaded);
        SortThemes(externalThemes);
        desertThemesLoaded = true;
        Log::Info(fmt::format("Loaded {} themes, the first {}.", externalThemes.size(), externalThemes[0].themeId));
        // Started only with at least one theme in place, since InitializeDelayedData indexes
        // externalThemes without testing for an empty list.
        Start(InitializeDelayedData());
    }
    isLoadingThemes = false;
}

Routine ExternalThemeManager::InitializeDelayedData() {
    co_await NextFrame();
    // An empty purchase map means that this record has met no themes yet. All are entered as not
    // owned, then the basic one becomes owned and applied; where no theme qualifies as basic, that
    // is the one at index 0.
    if (savedData.themePurchasedStatus.empty()) {
        for (const ExternalThemeData& theme : externalThemes) {
            savedData.themePurchasedStatus[theme.themeId] = 0;
            savedData.adsWatchCount[theme.themeId] = 0;
        }
        appliedThemeIndex = savedData.appliedThemeIndex = GetBasicThemeIndex();
        const std::string& basic = externalThemes[size_t(appliedThemeIndex)].themeId;
        savedData.themePurchasedStatus[basic] = 1;
        savedData.appliedThemeId = basic;
        HandleSpecialThemePurchaseState();
    }
    co_await NextFrame();

    curThemeIndex = -1;
    appliedThemeIndex = savedData.appliedThemeIndex;
    co_await NextFrame();

    std::string text = GameManager::instance->externalThemesData;
    if (text.empty()) {
        text = Prefs().GetString(kRemoteDataKey);
    }
    const std::optional<RemoteExternalThemes> remote = ParseRemoteThemes(text);
    if (!remote) {
        Log::Warning("The themes wait for their remote document until the map is loaded again.");
        // isDataInitialized stays false and the preview button is not shown, yet SaveData can
        // still store the record, as its purchase map is filled by now.
        co_return;
    }
    // Kept only once it has parsed, so that a broken text never replaces the last readable copy.
    Prefs().SetString(kRemoteDataKey, text);
    ApplyRemoteEntries(externalThemes, IsOnBeach() ? remote->beachThemes : remote->desertThemes);
    // Has to follow the remote entries: their swaps may have put another theme at the index taken
    // from the record above.
    ResolveAppliedTheme();
    co_await NextFrame();

    SetShown(themePreviewBtn, true);
    SetShown(themeLockBtn, false);
    // A trial of a theme that is owned by now, or that the package no longer holds, has nothing left to show.
    std::erase_if(savedData.trialThemesData, [this](const ThemesOnTrialData& trial) {
        return IsThemePurchased(trial.themeId) || FindThemeIndex(externalThemes, trial.themeId) < 0;
    });
    if (savedData.trialThemesData.empty()) {
        trialThemeIndex = -1;
        // The holiday event's theme, lent for a while, stays on until its time is up.
        const Ref<SpecialEventManager> event = SpecialEventManager::instance;
        Start(event && event->IsDemoThemeRunning() ? HandleThemeSpecialTheme() : SetAppliedTheme());
        isDataInitialized = true;
    } else {
        const int active = GetActiveTrialThemeIndex();
        trialThemeIndex = active >= 0 ? active : GetNextTrialThemeIndex();
        ActivateTrialTheme(trialThemeIndex);
        isDataInitialized = true;
    }
}

// The saved id decides, not the saved index. If "C" is applied and owned and now stands at 2, both
// indexes become 2; if it is gone or not owned, they point to the basic theme.
void ExternalThemeManager::ResolveAppliedTheme() {
    int index = FindThemeIndex(externalThemes, savedData.appliedThemeId);
    if (index < 0 || !IsThemePurchased(savedData.appliedThemeId)) {
        index = GetBasicThemeIndex();
    }
    appliedThemeIndex = savedData.appliedThemeIndex = index;
}

void ExternalThemeManager::SaveData(bool) {
    // Nothing is stored while start-up is unfinished and no theme has been entered. A fetched
    // record that already lists purchases is stored even if the themes do not load this time.
    if (!isDataInitialized && savedData.themePurchasedStatus.empty()) {
        return;
    }
    StoreRecord(kRecordName, Records::MapKey(), savedData);
}

int ExternalThemeManager::GetBasicThemeIndex() const {
    // The leading :: reaches the catalogue's free function; the bare name would find this member,
    // which takes no list.
    return ::GetBasicThemeIndex(externalThemes);
}

int ExternalThemeManager::GetSpecialThemeIndex() const {
    return ::GetSpecialThemeIndex(externalThemes);
}

// More than a lookup: a theme that is found also becomes appliedThemeIndex, while the saved index
// is left alone. An unknown id changes nothing and returns 0, which is also the first theme's
// index.
int ExternalThemeManager::GetAppliedThemeIndex(std::string_view themeId) {
    const int index = FindThemeIndex(externalThemes, themeId);
    if (index < 0) {
        return 0;
    }
    appliedThemeIndex = index;
    return index;
}

// An id missing from the map counts as not owned. Looking it up with find leaves the map
// unchanged, where operator[] would insert the id.
bool ExternalThemeManager::IsThemePurchased(std::string_view themeId) const {
    const auto found = savedData.themePurchasedStatus.find(std::string(themeId));
    return found != savedData.themePurchasedStatus.end() && found->second > 0;
}

int ExternalThemeManager::ValidateThemeIndex(int index, int increment) const {
    return ::ValidateThemeIndex(externalThemes, index, increment);
}

// Points into externalThemes, so the result must not be kept across a load or a reordering. The -1
// that the searches give for no match yields null here.
const ExternalThemeData* ExternalThemeManager::ThemeAt(int index) const {
    return index >= 0 && index < int(externalThemes.size()) ? &externalThemes[size_t(index)] : nullptr;
}

// An index outside the list matches no type, not even None, so a search result can be passed in
// without a test.
bool ExternalThemeManager::IsPriceType(int index, ExternalThemePriceType type) const {
    const ExternalThemeData* theme = ThemeAt(index);
    return theme && theme->priceType == type;
}
