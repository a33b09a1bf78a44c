#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "game/base/saved_record.h"
#include "game/cinema/cinema_records.h"

struct VideoClip;

/// One movie of the catalogue, as its file under Movies/ describes it.
struct MoviesData {
    std::string name;
    int movieCat = 0;
    int movieID = 0;
    std::string movieName;
    std::string movieDes;
    int moviePrice = 0;
    int reqLevel = 1;
    /// Seconds of play; the shop calls them minutes.
    float Duration = 60;
    /// The name of its moving pictures.
    std::string videoClip;
    /// A pictogram.
    std::string movieIcon;
    int ticketPrice = 0;
    int genere = 1;

    void Fields(Archive& archive);
};

/// Which button bought what, and which session a movie button stands for.
class Moviemetacontainer : public Component {
public:
    int movieId = 0;
    int movieCat = 0;
    std::string movieName;
    int sessionId = 0;
};

/// The catalogue of movies, the copies the player owns, and the movie shop of the cinema's computer.
class MoviesManager : public Component {
public:
    static inline Ref<MoviesManager> instance;

    SavedRecord<MoviesSaveableData> moviesSaveableData{MoviesSaveableData::kFileName};
    std::vector<MoviesData> movieStore;
    /// A shop entry, with children "Icon", "Title", "Description", "Level", "Duration" and "Buy" (whose Text is its
    /// price).
    Prefab moviePrefab;
    /// The shop's list.
    Ref<Object> content;
    /// The moving pictures by name, which the scene makes.
    std::map<std::string, std::shared_ptr<const VideoClip>> clips;
    std::string clickSound = "click";

    void OnCreate() override { instance = this; }

    void InitializeMoviesData();
    bool IsDataInitialized() const { return isDataInitialized; }

    bool isAnyMoviePurchased() const { return !moviesSaveableData->purchasedMovie.empty(); }
    const MoviesData* Find(int cat, int id) const;
    std::string GetMovieName(int cat, int id) const;
    std::string GetMovieTitle(int cat, int id) const;
    int GetMoviePurchasedPrice(int cat, int id) const;
    int GetMovieTicketSellingPrice(int cat, int id) const;
    Sprite GetMovieIcon(int cat, int id) const;
    std::shared_ptr<const VideoClip> GetMovieClip(int cat, int id) const;
    float GetMovieRunTime(int cat, int id) const;
    int GetMovieCount(int catId, int movieId) const;

    void SortMovieByCat(int catId);
    void OnPurchaseMovieClick(int movieCat, int movieId, int levelReq, int price);
    /// The height of the shop's list for so many entries.
    static float ListHeight(int entries, bool filtered);

private:
    void AddShopEntry(const MoviesData& movie, bool translated);

    bool isDataInitialized = false;
};

/// Chooses how finely a screen draws its movie.
namespace MovieController {

struct Resolution {
    int width = 0;
    int height = 0;
};

/// By the screen's width and the memory: 640 x 360, 854 x 480 or 1280 x 720.
Resolution GetOptimalResolution(int screenWidth, int memoryMb);
Resolution GetOptimalResolution();
/// Shows the clip on the object's mesh, with its sound; false when either is missing.
bool PlayVideoOn3DObject(Object* targetObject, const std::shared_ptr<const VideoClip>& videoClip);
/// Stops and removes the object's video, and what was made for it.
void StopVideo(Object& targetObject);
bool HasVideo(const Object& targetObject);
void SetVideoVolume(Object& targetObject, float volume);
void PauseVideo(Object& targetObject, bool paused);

} // namespace MovieController
