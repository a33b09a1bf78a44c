/*
 * Fetches the remote configuration, lays the database's overlay on it, and hands each value to the
 * manager that uses it. A table of keys drives both outcomes: a fetched configuration is applied
 * key by key, and a failed fetch applies whatever each key's failure rule says. The managers are
 * called directly, and apart from the league's they must exist by then.
 */
#include "game/core/remoteconfig.h"

#include "engine/data/format.h"
#include "engine/scene/time.h"
#include "game/ads/ads_mediation_manager.h"
#include "game/ads/store_manager.h"
#include "game/ads/tenjin_manager.h"
#include "game/core/checkforupdate.h"
#include "game/core/game_manager.h"
#include "game/core/internet_connectivity.h"
#include "game/leagues/league_manager.h"
#include "platform/services.h"

namespace {

constexpr float kTimeoutSeconds = 30;

/// What a key does when the fetch fails.
enum class OnFailure { TakeDefault, KeepCurrent, TakeEmpty, TakeFallback };

/// A value of the configuration. Servers send texts for numbers, and the shipped file holds documents as they are, so
/// each kind is read as whatever its consumer needs.
class Setting {
public:
    // Only a reference is kept, so the value must outlive the Setting. That is why callers pass
    // values from the key table, from the fetched record or from a named local.
    explicit Setting(const Value& value) : value(value) {}

    // A string is given without its quotes, and any other kind as its JSON, so the number 5 and
    // the text "5" read the same.
    std::string Text() const { return value.GetKind() == Value::Kind::String ? value.AsString() : value.Json(); }
    // "true" becomes 1, while "false" is no number and ends as 0.
    float Real() const { return Text() == "true" ? 1 : ParseFloat(Text()).value_or(0); }
    // A text that ParseInt refuses goes through Real and loses its fraction. The clamp keeps the
    // cast within int: 3e9 becomes 2000000000, where casting it directly would be undefined.
    int Int() const { return ParseInt(Text()).value_or(int(std::clamp(Real(), -2e9f, 2e9f))); }
    bool Flag() const { return Int() != 0; }

private:
    const Value& value;
};

// One row of the table. `defaultValue` also serves a successful fetch that lacks the key, so the
// two cases can differ: `rTDBRecordLimit` is 30 if a fetched configuration omits it, but 20 if the
// fetch fails.
struct Key {
    const char* name;
    Value defaultValue;
    OnFailure onFailure;
    void (*apply)(Setting);
    /// For OnFailure::TakeFallback.
    Value fallbackValue = Value();
};

GameManager& Game() {
    return *GameManager::instance;
}

/// Hands a value to the league, which a run without one ignores.
template <class Apply>
void ToLeague(Apply apply) {
    if (LeagueManager::instance) {
        apply(*LeagueManager::instance);
    }
}

/// In the order they are applied.
std::vector<Key> Keys() {
    // The table is built anew on each call and its lambdas capture nothing, as `apply` is a plain
    // function pointer. KeepCurrent concerns a failed fetch only: a fetched configuration without
    // `theifPercentage` still sets it to 5.
    constexpr OnFailure kDefault = OnFailure::TakeDefault;
    constexpr OnFailure kKeep = OnFailure::KeepCurrent;
    return {
        {"mediation", 0, kDefault, [](Setting s) { AdsMediationManager::instance->InitializeMediationAds(s.Int()); }},
        {"adsTimer", 180, kDefault, [](Setting s) { Game().inGameAdsTimer = s.Real(); }},
        {"DisplayInitialInter", 1, kKeep, [](Setting s) { Preferences::Current().SetInt("InitialInter", s.Int()); }},
        {"interstitialDelay", 100, kDefault, [](Setting s) { Game().interDalayTime = s.Real(); }},
        {"requiredVersion", "nan", kDefault, [](Setting s) { Game().requiredVersion = s.Text(); }},
        {"latestVersion", "nan", kDefault, [](Setting s) { Game().latestVersion = s.Text(); }},
        {"updateMsg", "nan", kDefault, [](Setting s) { Checkforupdate::instance->updatePanelTextString = s.Text(); }},
        {"customNotificationMsg", "", kDefault, [](Setting s) { Game().UpdateCustomNotification(s.Text()); }},
        {"connectivity", 1, kKeep,
         [](Setting s) { InternetConnectivity::instance->UpateConnectivityCheckStatus(s.Int()); }},
        {"rTDBRecordLimit", 30, OnFailure::TakeFallback, [](Setting s) { Game().rTDBFetchRecordLimit = s.Int(); }, 20},
        {"tournament_end_date", "nan", OnFailure::TakeFallback,
         [](Setting s) { Game().tournament_end_date = s.Text(); }, "2025-03-19T00:00:00Z"},
        {"tournamentEnabled", false, kDefault, [](Setting s) { Game().tournamentEnabled = s.Flag(); }},
        {"rewardDelivered", false, kDefault, [](Setting s) { Game().rewardDelivered = s.Flag(); }},
        {"rvAmount", 300, kDefault, [](Setting s) { StoreManager::Instance->OnUpdateRVCashPrice(s.Int()); }},
        {"maxRVCash", 1000, kDefault, [](Setting s) { StoreManager::Instance->UpdateMaxRVCash(s.Int()); }},
        {"theifPercentage", 5, kKeep, [](Setting s) { Game().theftPercent = s.Int(); }},
        {"theifMinAmount", 50, kKeep, [](Setting s) { Game().minimumTheftAmount = s.Int(); }},
        {"showCinemaPromo", -1, kDefault, [](Setting s) { Game().showCinemaPromo = s.Int(); }},
        {"showMallPromo", -1, kDefault, [](Setting s) { Game().showMallPromo = s.Int(); }},
        {"rewardedTvGroup", 0, kDefault, [](Setting s) { Game().rewardedTvGroupValue = s.Int(); }},
        {"purchaseFlowABTestGroup", 0, kDefault, [](Setting s) { Game().OnPurchaseFlowFetched(s.Int()); }},
        {"beachModeBtnState", 0, kDefault, [](Setting s) { Game().beachModeBtnState = s.Int(); }},
        {"roomRentPercent", 4.5, kDefault, [](Setting s) { Game().UpdateRoomRent(s.Real()); }},
        {"playerRegionField", "", kDefault, [](Setting s) { Game().UpdateRegion(s.Text()); }},
        {"playerCash", 10000000, kKeep, [](Setting s) { Game().playerRemoteCash = s.Int(); }},
        {"decorThemeData", "", kDefault, [](Setting s) { Game().decorCollectionsData = s.Text(); }},
        {"eventRemoteData", "", kDefault, [](Setting s) { Game().eventRemoteData = s.Text(); }},
        {"testDevices", "", kKeep, [](Setting s) { TenjinManager::instance->UpdateTestDevices(s.Text()); }},
        {"autoHireEmployee", true, kDefault, [](Setting s) { Game().autoHireEmployee = s.Flag(); }},
        {"bliztPerRenewal", 4, kDefault, [](Setting s) { Game().bliztPerRenewal = s.Int(); }},
        {"ShowAppOpenAd", 1, kKeep, [](Setting s) { Preferences::Current().SetInt("ShowAppOpen", s.Int()); }},
        {"AppOpenAdDelay", 300, kKeep, [](Setting s) { Preferences::Current().SetFloat("AppOpenDelay", s.Real()); }},
        // The league to join comes before its settings, which look at it. A failed fetch leaves the league waiting.
        {"activeLeague", "Earning", OnFailure::TakeEmpty,
         [](Setting s) { ToLeague([&](LeagueManager& l) { l.UpdateLeagueToJoin(s.Text()); }); }},
        {"leagueData", "", OnFailure::TakeEmpty,
         [](Setting s) { ToLeague([&](LeagueManager& l) { l.UpdateLeagueRemoteData(s.Text()); }); }},
        {"externalThemeData", "", kDefault, [](Setting s) { Game().externalThemesData = s.Text(); }},
        {"DisplayExternalThemes", false, kKeep, [](Setting s) { Game().UpdateExternalThemeDisplay(s.Int()); }},
    };
}

// Only a record can be searched by key, so valid JSON of another kind, such as a list or a number,
// is turned down like a broken text.
std::optional<Value> ParseConfiguration(const Http::Body& body) {
    try {
        Value values = Value::Parse(body.value_or(""));
        return values.GetKind() == Value::Kind::Record ? std::optional(std::move(values)) : std::nullopt;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

} // namespace

void Remoteconfig::InitializeRemoteConfig() {
    // Ends a run still waiting, so that two runs do not apply their values one over the other.
    run.Stop();
    run = Start(InitializeWithTimeout(kTimeoutSeconds));
}

Routine Remoteconfig::InitializeWithTimeout(float timeoutSeconds) {
    // Both requests share this one deadline.
    const float deadline = Time::RealNow() + timeoutSeconds;
    const Reply<Http::Body> fetch = Services::Current().backend->FetchConfiguration();
    // The database's host decides what the configuration says of its tournament.
    const Reply<std::optional<std::string>> overlay = Services::Current().database->ConfigurationOverlay();
    // A slow overlay holds back a configuration that has already arrived. If the configuration
    // comes after 2 seconds and the overlay not at all, the values are applied after 30, without
    // the overlay.
    co_await Until([&] { return (fetch.Ready() && overlay.Ready()) || Time::RealNow() > deadline; });
    const Http::Body body = fetch.Ready() ? fetch.Get() : std::nullopt;
    const std::optional<std::string> laidText = overlay.Ready() ? overlay.Get() : std::nullopt;
    // Off the frame: the configuration comes from outside, and may be large.
    const auto read = [body, laidText] {
        std::optional<Value> values = ParseConfiguration(body);
        // The overlay only amends: its members replace those of the same name or add new ones.
        // Alone it is not used, and an unreadable one is skipped while the configuration still
        // counts.
        if (values && laidText) {
            if (const std::optional<Value> laid = ParseConfiguration(laidText)) {
                for (const Value::Member& member : laid->Members()) {
                    values->Set(member.name, member.value);
                }
            }
        }
        return values;
    };
    const std::optional<Value> values = co_await OnWorker(read);
    // Set before any value is applied, so code called by a key already sees how the fetch ended.
    isFetched = values.has_value();
    if (values) {
        OnDataFetched(*values);
    } else if (body) {
        OnInitializationFailed("RemoteConfig: Activation failed. Using default values.");
    } else {
        OnInitializationFailed("RemoteConfig: Fetch failed or timed out. Using default values.");
    }
}

void Remoteconfig::OnInitializationFailed(std::string_view why) {
    Log::Error(why);
    Log::Warning("RemoteConfig: Initialization failed. Falling back to defaults.");
    ApplyDefaultValues();
}

void Remoteconfig::OnDataFetched(const Value& values) {
    for (const Key& key : Keys()) {
        const Value* sent = values.Find(key.name);
        // A null counts as a missing key and gives the default.
        key.apply(Setting(sent && !sent->IsNull() ? *sent : key.defaultValue));
    }
}

// Keys marked KeepCurrent match no branch here, so their consumers are not called and hold on to
// what they have.
void Remoteconfig::ApplyDefaultValues() {
    for (const Key& key : Keys()) {
        if (key.onFailure == OnFailure::TakeDefault) {
            key.apply(Setting(key.defaultValue));
        } else if (key.onFailure == OnFailure::TakeFallback) {
            key.apply(Setting(key.fallbackValue));
        } else if (key.onFailure == OnFailure::TakeEmpty) {
            // `activeLeague` thus receives an empty text after a failure, not its default
            // "Earning". The value is a named local because the Setting refers to it during the
            // call.
            const Value empty("");
            key.apply(Setting(empty));
        }
    }
}
