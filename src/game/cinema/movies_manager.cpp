/*
 * Loads the movie catalogue, answers look-ups in it by category and id, fills the shop's list and
 * records what is bought; the functions at the end play clips on scene objects.
 * InitializeMoviesData has to run first, since the look-ups search the movieStore it fills. A
 * purchase appends a pair to the saved purchasedMovie list, from which GetMovieCount later reads
 * the number of copies. Playback keeps no state here: the VideoPlayer on the target object is the
 * state.
 */
#include "game/cinema/movies_manager.h"

#include <algorithm>

#include "engine/data/assets.h"
#include "engine/data/log.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/video.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/cinema/cinema_panels.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notices.h"
#include "game/core/sound_controller.h"
#include "game/core/wallet.h"
#include "game/progression/game_tutorial_manager.h"
#include "game/ui/ui_controller.h"
#include "platform/device.h"

namespace {

constexpr const char* kFolder = "Movies";
constexpr float kEntryHeight = 220;

// A missing child, or one without a Text, is skipped without a message.
void SetText(Object& entry, std::string_view child, const std::string& text) {
    if (const Ref<Object> part = entry.Find(child)) {
        if (const Ref<Text> label = part->GetInChildren<Text>(Search::All)) {
            label->text = text;
        }
    }
}

} // namespace

// The strings tie members to their stored values, so a member can be renamed freely, but a key
// only together with the movie files.
void MoviesData::Fields(Archive& archive) {
    archive("name", name);
    archive("movieCat", movieCat);
    archive("movieID", movieID);
    archive("movieName", movieName);
    archive("movieDes", movieDes);
    archive("moviePrice", moviePrice);
    archive("reqLevel", reqLevel);
    archive("Duration", Duration);
    archive("videoClip", videoClip);
    archive("movieIcon", movieIcon);
    archive("ticketPrice", ticketPrice);
    archive("genere", genere);
}

// A title of up to eight letters comes back unchanged. A longer one keeps its first eight and
// gains three dots: "Submarine", with nine, becomes "Submarin...".
std::string ShortTitle(const std::string& title) {
    constexpr size_t kLength = 8;
    // Counted in letters, so that a title in Arabic or with accents is never cut inside a letter.
    const std::u32string letters = DecodeUtf8(title);
    return letters.size() > kLength ? EncodeUtf8(letters.substr(0, kLength)) + "..." : title;
}

void MoviesManager::InitializeMoviesData() {
    moviesSaveableData.Load(this);
    // Emptied first, so that a second call replaces the catalogue instead of doubling it.
    movieStore.clear();
    for (const std::string& file : Assets::List(kFolder, ".json")) {
        movieStore.push_back(Assets::Load<MoviesData>(file));
    }
    if (movieStore.empty()) {
        Log::Warning("No MoviesData found in Resources/Movies.");
    }
    // Set even when no movie was found: the flag says that loading has run, not that the catalogue
    // has entries.
    isDataInitialized = true;
}

// The result points into movieStore and is good only for immediate use: InitializeMoviesData
// refills the vector, and SortMovieByCat can move another movie into the same place.
const MoviesData* MoviesManager::Find(int cat, int id) const {
    const auto found = std::ranges::find_if(
        movieStore, [&](const MoviesData& movie) { return movie.movieCat == cat && movie.movieID == id; });
    return found == movieStore.end() ? nullptr : &*found;
}

// The untranslated name, which suits object names; GetMovieTitle gives the text for players. Both
// are empty for an unknown movie.
std::string MoviesManager::GetMovieName(int cat, int id) const {
    const MoviesData* movie = Find(cat, id);
    return movie ? movie->name : "";
}

std::string MoviesManager::GetMovieTitle(int cat, int id) const {
    const MoviesData* movie = Find(cat, id);
    return movie ? Translate(movie->movieName) : "";
}

int MoviesManager::GetMoviePurchasedPrice(int cat, int id) const {
    const MoviesData* movie = Find(cat, id);
    return movie ? movie->moviePrice : 0;
}

int MoviesManager::GetMovieTicketSellingPrice(int cat, int id) const {
    const MoviesData* movie = Find(cat, id);
    return movie ? movie->ticketPrice : 0;
}

Sprite MoviesManager::GetMovieIcon(int cat, int id) const {
    const MoviesData* movie = Find(cat, id);
    return movie && !movie->movieIcon.empty() ? Sprite::Pictogram(movie->movieIcon) : Sprite();
}

// Null has two causes: the movie is not in the catalogue, or clips has no entry under its
// videoClip name. PlayVideoOn3DObject refuses a null clip.
std::shared_ptr<const VideoClip> MoviesManager::GetMovieClip(int cat, int id) const {
    const MoviesData* movie = Find(cat, id);
    if (!movie) {
        return nullptr;
    }
    const auto clip = clips.find(movie->videoClip);
    return clip == clips.end() ? nullptr : clip->second;
}

float MoviesManager::GetMovieRunTime(int cat, int id) const {
    const MoviesData* movie = Find(cat, id);
    return movie ? movie->Duration : 0;
}

// Each purchase adds one pair, so equal pairs are copies: a list holding {1, 4} three times gives
// 3. SessionsManager sets this against the sessions that use the movie.
int MoviesManager::GetMovieCount(int catId, int movieId) const {
    return int(std::ranges::count(moviesSaveableData->purchasedMovie, MovieMetaData{catId, movieId}));
}

// Two entries share a row, and the integer division counts rows. Six entries make 3 rows and a
// height of 660 either way; with filtered set, 5 entries also take 3 rows, as (5 + 1) / 2 is 3.
float MoviesManager::ListHeight(int entries, bool filtered) {
    return float(filtered ? (entries + 1) / 2 : entries / 2) * kEntryHeight;
}

// Despite the method's name, catId is compared with a movie's genere, not with its movieCat. Zero
// or less lists the whole catalogue.
void MoviesManager::SortMovieByCat(int catId) {
    if (!content) {
        return;
    }
    content->DestroyChildren();
    std::vector<MoviesData> shown;
    if (catId <= 0) {
        // Sorts the catalogue itself, so the order outlasts this call and later filtered lists
        // start from it. A stable sort keeps movies of the same level in their earlier order.
        std::ranges::stable_sort(movieStore, {}, &MoviesData::reqLevel);
        shown = movieStore;
    } else {
        std::ranges::copy_if(movieStore, std::back_inserter(shown),
                             [catId](const MoviesData& movie) { return movie.genere == catId; });
        std::ranges::stable_sort(shown, {}, &MoviesData::reqLevel);
    }
    for (const MoviesData& movie : shown) {
        AddShopEntry(movie, catId <= 0);
    }
    if (catId <= 0) {
        TickTutorialStep("Cinema", "Cinema_TicketCounterPC", "TC_MovieBtn");
    }
}

// The flag governs only the title and description; the level and duration lines go through
// Translate either way.
void MoviesManager::AddShopEntry(const MoviesData& movie, bool translated) {
    Object& entry = moviePrefab.Spawn(content);
    entry.name = "Movie_" + movie.name;
    if (const Ref<Object> icon = entry.Find("Icon")) {
        icon->Get<Image>()->sprite = Sprite::Pictogram(movie.movieIcon);
    }
    SetText(entry, "Title", translated ? Translate(movie.movieName) : movie.movieName);
    SetText(entry, "Description", translated ? Translate(movie.movieDes) : movie.movieDes);
    SetText(entry, "Level", Translate(fmt::format("Required Level : {}", movie.reqLevel)));
    SetText(entry, "Duration", Translate(fmt::format("Duration:{} Minutes", movie.Duration)));
    if (const Ref<Object> buy = entry.Find("Buy")) {
        if (const Ref<Text> price = buy->GetInChildren<Text>(Search::All)) {
            price->text = fmt::format("${}", movie.moviePrice);
        }
        // The movie is captured by copy, because the caller's list is gone by the time the button
        // is pressed.
        buy->Get<Button>()->onClick.Connect(this, [this, movie] {
            OnPurchaseMovieClick(movie.movieCat, movie.movieID, movie.reqLevel, movie.moviePrice);
        });
    }
}

// The level is tested before the cash, so a player short of both hears about the level. Cash equal
// to the price is enough.
void MoviesManager::OnPurchaseMovieClick(int movieCat, int movieId, int levelReq, int price) {
    SoundController::instance->OnPlayInteractionSound(clickSound);
    UIController& hud = *UIController::instance;
    if (PlayerLevel() < levelReq) {
        Toast(fmt::format("Level {} Required!", levelReq));
        return;
    }
    if (GameController::instance->gameData.playerCash < price) {
        Toast("Not Enough Cash!");
        hud.OnPressCashContainer();
        return;
    }
    GameTutorialManager::instance->OnSubTaskComplete("Cinema_TicketCounterPC", "TC_PurchaseMovieBtn", "Cinema",
                                                     [] { CinemaPanels::instance->EnableCanteenPC(true); });
    // No test for an earlier purchase: buying the same movie again adds a copy, which can then run
    // on a further screen.
    moviesSaveableData->purchasedMovie.push_back({movieCat, movieId});
    Toast("Movie Purchased!");
    ChangeCash(-price);
    GameManager::CallFireBase("moviepurchased");
}

namespace MovieController {

// Falling short in either width or memory lowers the result: a screen 1920 wide with 2500 MB gets
// 854 x 480. The bounds themselves belong to the higher step, so 1280 with 3000 MB gets 1280 x
// 720.
Resolution GetOptimalResolution(int screenWidth, int memoryMb) {
    if (screenWidth < 800 || memoryMb < 2000) {
        return {640, 360};
    }
    if (screenWidth < 1280 || memoryMb < 3000) {
        return {854, 480};
    }
    return {1280, 720};
}

Resolution GetOptimalResolution() {
    const DeviceFacts& device = Device::Current().facts;
    const Vec2 screen = Screen::Size();
    Log::Info(fmt::format("Device: {}, RAM: {}MB, Screen: {}x{}", ToLower(device.model), device.systemMemoryMb,
                          int(screen.x), int(screen.y)));
    return GetOptimalResolution(int(screen.x), device.systemMemoryMb);
}

bool PlayVideoOn3DObject(Object* targetObject, const std::shared_ptr<const VideoClip>& videoClip) {
    if (!targetObject || !videoClip) {
        Log::Error("Target object or video clip is null!");
        return false;
    }
    // A clip paints at its own size, which stays within what this device is given.
    const Resolution most = GetOptimalResolution();
    // Only a warning: the clip is still played at its own size.
    if (videoClip->width > most.width || videoClip->height > most.height) {
        Log::Warning(
            fmt::format("The clip {} is larger than this device's {}x{}", videoClip->name, most.width, most.height));
    }
    // A player already on the object is reused, so a second call swaps the clip instead of adding
    // another component.
    Ref<VideoPlayer> player = targetObject->Get<VideoPlayer>();
    if (!player) {
        player = targetObject->Add<VideoPlayer>();
    }
    if (!targetObject->Get<MeshRenderer>()) {
        Log::Error("No Renderer component found on the target object!");
        return false;
    }
    player->clip = videoClip;
    player->Play();
    return true;
}

// Removing the component is what makes HasVideo false again; an object without a video is left as
// it is.
void StopVideo(Object& targetObject) {
    if (const Ref<VideoPlayer> player = targetObject.Get<VideoPlayer>()) {
        player->Stop();
        player->Remove();
    }
}

// A paused video still counts, since PauseVideo leaves the component in place.
bool HasVideo(const Object& targetObject) {
    return bool(targetObject.Get<VideoPlayer>());
}

void SetVideoVolume(Object& targetObject, float volume) {
    if (const Ref<VideoPlayer> player = targetObject.Get<VideoPlayer>()) {
        player->volume = volume;
    }
}

void PauseVideo(Object& targetObject, bool paused) {
    if (const Ref<VideoPlayer> player = targetObject.Get<VideoPlayer>()) {
        paused ? player->Pause() : player->Play();
    }
}

} // namespace MovieController
