// The preview of the themes on the map itself, and the routines that apply one.

#include "engine/data/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/sound_controller.h"
#include "game/environment/environment_manager.h"
#include "game/environment/outer_walls.h"
#include "game/motel/room_manager.h"
#include "game/progression/special_event_manager.h"
#include "game/staff/theif_manager.h"
#include "game/themes/external_theme_manager.h"
#include "game/ui/ui_controller.h"
#include "platform/preferences.h"

namespace {

// Shows themes on the map itself and makes one of them the map's look. Opening the preview
// switches camera and UI over and starts PreviewTheme, which paints meshes and signs over several
// frames and keeps spawned decor in spawnedThemeItems by theme id. The applying routines wait
// until previewsRunning is zero, take the decor over into currentThemeExtraDecor and then commit
// wall paint and sign materials. isRoutineRunning makes OnChangeTheme refuse while painting or
// clearing is under way. curThemeIndex is the theme on view, while ShownIndex tells what a closed
// preview returns to.
constexpr const char* kPromoKey = "PromoPanelDisplayed";
/// Skins painted in one frame.
constexpr size_t kSkinsPerFrame = 4;
/// Decor items cleared in one frame.
constexpr size_t kDecorPerFrame = 5;

// An EnvironmentManager has to exist before this is called: the instance is dereferenced directly,
// whereas an absent TheifManager is tolerated below.
EnvironmentManager& Environment() {
    return *EnvironmentManager::instance;
}

// An empty reference means nothing to do, so a scene may leave a panel or decor unset.
void SetShown(const Ref<Object>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void PauseThieves(bool paused) {
    if (TheifManager::instance) {
        TheifManager::instance->theifPaused = paused;
    }
}

} // namespace

// Opens the preview at the last viewed index, or at the one ValidateThemeIndex puts in its place.
// The checks that can refuse come before camera, UI and thieves are switched over, because
// OnCloseDecorRoutine, which undoes those switches, belongs to a preview that did open.
void ExternalThemeManager::OnExternalThemePressed(bool btnPrsd) {
    if (RoomManager::instance && RoomManager::instance->IsDecorThemePreviewModeEnabled()) {
        UIController::instance->DisplayInstructions("Exit Room Theme Preview First.");
        return;
    }
    if (Preferences::Current().GetInt(kPromoKey) != 1) {
        Preferences::Current().SetInt(kPromoKey, 1);
    }
    // An index of -1, from before a theme was viewed, becomes 0 so that the search has a place to
    // begin.
    curThemeIndex = std::max(curThemeIndex, 0);
    // Nothing changes before there is a theme to show: no preview would be there to undo it.
    const int index = ValidateThemeIndex(curThemeIndex, 1);
    if (index < 0) {
        UIController::instance->DisplayInstructions("No Theme Found For This");
        return;
    }
    // While this is set CountDownTrial takes no time off a running trial. OnCloseDecorRoutine
    // clears it.
    isInThemePreviewMode = true;
    Environment().HandleThemePreview(1);
    PauseThieves(true);
    SetShown(currentThemeExtraDecor, false);

    themePreviewCam->GetObject().SetActive(true);
    SetShown(themePreviewPanel, true);
    UIController::instance->EnableFPSPanel(false, false);
    UIController::instance->pcClickPanel->SetActive(false);
    // Scaled to nothing instead of deactivated, so the active state of these objects is not
    // disturbed. OnCloseThemePreview sets the scale to 1, whatever it was before.
    for (const Ref<Object>& hidden : uiToHide) {
        hidden->SetLocalScale(Vec3(0));
    }
    if (btnPrsd) {
        GameManager::CallFireBase("ExtThemeBtnPrsd");
    }
    // Set before the routine starts, so that OnChangeTheme refuses a press in the meantime.
    isRoutineRunning = true;
    Start(PreviewTheme(index));
}

// val is both the step and the direction handed to ValidateThemeIndex: from theme 2, a val of -1
// asks for theme 1. curThemeIndex itself moves later, inside PreviewTheme.
void ExternalThemeManager::OnChangeTheme(int val) {
    if (isRoutineRunning) {
        UIController::instance->DisplayInstructions("Cleaning Previous Theme Decor");
        return;
    }
    if (IsPriceType(curThemeIndex, ExternalThemePriceType::Special)) {
        Environment().HandleSeasonThemePreview(0);
    }
    const int next = ValidateThemeIndex(curThemeIndex + val, val);
    if (next >= 0) {
        isRoutineRunning = true;
        if (IsPriceType(next, ExternalThemePriceType::Special)) {
            Environment().HandleSeasonThemePreview(1);
        }
        Start(PreviewTheme(next));
    } else if (curThemeIndex < 0) {
        UIController::instance->DisplayInstructions("External Theme Not Found!");
        OnCloseThemePreview(false);
    }
}

// previewsRunning counts the PreviewTheme calls in progress, so when two overlap this returns
// after both have ended.
Routine ExternalThemeManager::PreviewToEnd() {
    co_await Until([this] { return previewsRunning == 0; });
}

// Hides the decor spawned so far, repaints meshes and signs and brings out the theme's own decor,
// with waits between the steps to spread the work over frames. Neither appliedThemeIndex nor
// savedData changes here; applying is up to the caller. With spawnDecor false the decor step is
// left out, as when a closing preview repaints the map.
Routine ExternalThemeManager::PreviewTheme(int newThemeIndex, bool spawnDecor) {
    const ExternalThemeData* found = ThemeAt(newThemeIndex);
    if (!found) {
        // Callers raise the flag before starting this routine, so an index without a theme has to
        // lower it, or browsing would stay refused.
        isRoutineRunning = false;
        co_return;
    }
    // Counts while this runs, however it ends.
    struct Running {
        int& count;
        explicit Running(int& counter) : count(++counter) {}
        // Runs on co_return and also if the coroutine is destroyed half way, so PreviewToEnd is
        // not left waiting for a preview that is gone.
        ~Running() { --count; }
    } running(previewsRunning);
    co_await ClearSpawnedItems(false);
    // ClearSpawnedItems ends by lowering the flag and hiding the loading panel, so both are set
    // again for the painting.
    isRoutineRunning = true;
    SetShown(themeLoadingPanel, true);
    co_await NextFrame();

    // Moves after the first wait on purpose of order: OnCloseThemePreview starts this routine and
    // then still reads the old index in HandleEnvPreview.
    curThemeIndex = newThemeIndex;
    SetCurrentThemePrice();
    co_await NextFrame();

    // The catalogue is rebuilt only on a new map, so the theme stays where it is while this runs.
    const ExternalThemeData theme = externalThemes[size_t(newThemeIndex)];
    for (size_t i = 0; i < theme.themeItems.size(); ++i) {
        PaintSkin(theme.themeItems[i]);
        // With 10 skins the waits come after the 4th and the 8th; the last two share a frame with
        // the signs.
        if ((i + 1) % kSkinsPerFrame == 0) {
            co_await NextFrame();
        }
    }
    const std::vector<Ref<Text>>& signs = Environment().textMeshes;
    // A theme with fewer night looks than there are signs leaves the others as they are.
    for (size_t i = 0; i < signs.size() && i < theme.textNightMaterials.size(); ++i) {
        if (signs[i]) {
            signs[i]->look = theme.textNightMaterials[i];
        }
    }
    if (theme.themeExtraDecor && spawnDecor) {
        // Decor spawned earlier in the preview is found by theme id and shown again. An entry
        // whose object is gone gets a new one in place, so a theme keeps a single entry for
        // ApplyExtraDecor to find.
        const auto kept = std::ranges::find(spawnedThemeItems, theme.themeId, &spawnedThemeDecorItems::themeId);
        if (kept != spawnedThemeItems.end() && kept->themeExtraDecor) {
            kept->themeExtraDecor->SetActive(true);
        } else {
            Object& decor = theme.themeExtraDecor.Spawn(decorSpot ? decorSpot : Ref<Object>(GetObject()));
            if (kept != spawnedThemeItems.end()) {
                kept->themeExtraDecor = decor;
            } else {
                spawnedThemeItems.push_back({theme.themeId, decor});
            }
        }
        co_await NextFrame();
    }
    isRoutineRunning = false;
    SetShown(themeLoadingPanel, false);
}

// Puts a skin on the map object whose itemId equals the skin's textureId; a skin without such an
// object is skipped. Walls take their texture through OuterWalls::PreviewPaint and need
// ApplyPreviewPaint afterwards, while other objects have their material changed directly.
void ExternalThemeManager::PaintSkin(const ExternalThemeTextures& skin) {
    const auto target = std::ranges::find(externalThemeMeshes, skin.textureId, &ExternalThemeMeshes::itemId);
    if (target == externalThemeMeshes.end() || !target->sceneObject) {
        return;
    }
    Object& object = *target->sceneObject;
    const Ref<OuterWalls> wall = object.Get<OuterWalls>();
    const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>();
    if (skin.texture) {
        if (wall) {
            wall->PreviewPaint(skin.texture);
        } else if (renderer && renderer->material) {
            renderer->material->texture = skin.texture;
        }
    }
    if (!renderer || !renderer->material) {
        return;
    }
    Material& material = *renderer->material;
    // Needs both the mesh entry's consent and a texture in the skin; otherwise the material keeps
    // the emission texture it had.
    if (target->emissionEnabled && skin.emissionTex) {
        material.emissionTexture = skin.emissionTex;
    }
    if (target->changeTexColor) {
        material.color = skin.mainTexColor;
        if (skin.texture) {
            material.texture = nullptr;
        }
    }
}

// Hides decor for reuse or destroys it. The entries stay in spawnedThemeItems either way, until
// OnCloseDecorRoutine empties the list.
Routine ExternalThemeManager::ClearSpawnedItems(bool destroyItems) {
    if (curThemeIndex < 0) {
        isRoutineRunning = false;
        SetShown(themeLoadingPanel, false);
        co_return;
    }
    SetShown(themeLoadingPanel, true);
    // The list may be emptied while this waits, by the end of the preview.
    for (size_t i = 0; i < spawnedThemeItems.size(); ++i) {
        // With 12 items the waits fall before the 6th and the 11th, at i = 5 and i = 10.
        if (i > 0 && i % kDecorPerFrame == 0) {
            co_await NextFrame();
            if (i >= spawnedThemeItems.size()) {
                break;
            }
        }
        if (const Ref<Object> decor = spawnedThemeItems[i].themeExtraDecor) {
            if (destroyItems) {
                decor->Destroy();
            } else {
                decor->SetActive(false);
            }
        }
    }
    isRoutineRunning = false;
    SetShown(themeLoadingPanel, false);
}

// With btnPrsd true the preview really ends: decor is destroyed and OnCloseDecorRoutine restores
// camera, thieves and mode. With false the decor is merely hidden and preview mode stays on.
void ExternalThemeManager::OnCloseThemePreview(bool btnPrsd) {
    SetShown(themePreviewPanel, false);
    SetShown(themeConfirmPanel, false);
    UIController::instance->EnableFPSPanel(true, true);
    UIController::instance->BackFromThemePreview();
    for (const Ref<Object>& hidden : uiToHide) {
        hidden->SetLocalScale(Vec3(1));
    }
    if (curThemeIndex >= 0 && curThemeIndex != ShownIndex()) {
        // The applied theme's decor is still there, hidden; it comes back with the end of the preview.
        Start(PreviewTheme(ShownIndex(), false));
    }
    // After a purchase the decor still has to be taken over by ApplyTheme, which lowers this flag
    // before it calls here itself.
    if (!isSpawningPurchasedCollection) {
        isRoutineRunning = true;
        Start(ClearSpawnedItems(btnPrsd));
        if (btnPrsd) {
            Start(OnCloseDecorRoutine());
        }
    }
    HandleEnvPreview();
}

Routine ExternalThemeManager::OnCloseDecorRoutine() {
    co_await NextFrame();
    isInThemePreviewMode = false;
    SetShown(themePreviewPanel, false);
    SetShown(themeLoadingPanel, false);
    themePreviewCam->GetObject().SetActive(false);
    Environment().HandleThemePreview(0);
    // The applied decor is not in this list any more, since ApplyExtraDecor took it out, so it
    // outlives the preview and can be shown again next.
    spawnedThemeItems.clear();
    SetShown(currentThemeExtraDecor, true);
    PauseThieves(false);
}

// A trial goes before the event's theme, and that before the applied one. With theme 2 applied and
// special theme 5 lent by the event this gives 5; a trial of theme 3 makes it 3.
int ExternalThemeManager::ShownIndex() const {
    const Ref<SpecialEventManager> event = SpecialEventManager::instance;
    const int lent = trialThemeIndex < 0 && event && event->IsDemoThemeRunning() ? GetSpecialThemeIndex() : -1;
    return lent >= 0 ? lent : currentAppliedIndex();
}

void ExternalThemeManager::HandleEnvPreview() {
    const bool appliedIsSpecial = IsPriceType(ShownIndex(), ExternalThemePriceType::Special);
    if (IsPriceType(curThemeIndex, ExternalThemePriceType::Special) && !appliedIsSpecial) {
        Log::Info("The season's look ends with the preview of its theme.");
        Environment().HandleSeasonThemePreview(0);
    } else if (appliedIsSpecial) {
        Environment().HandleSeasonThemePreview(1);
    }
}

// Makes the viewed theme the applied one. ApplyExtraDecor has to come before
// OnCloseThemePreview(true), which clears away the decor still listed in spawnedThemeItems.
Routine ExternalThemeManager::ApplyTheme() {
    // Read before the first wait, because a preview that runs meanwhile can move curThemeIndex.
    if (curThemeIndex >= 0) {
        appliedThemeIndex = curThemeIndex;
    }
    SetShown(themePreviewPanel, false);
    SoundController::instance->PlayInGameSound(themeApplySound);
    co_await NextFrame();
    // The decor to keep is spawned at the end of the theme's preview.
    co_await PreviewToEnd();

    ApplyExtraDecor(appliedThemeIndex);
    isRoutineRunning = false;
    isSpawningPurchasedCollection = false;
    SetShown(themeLoadingPanel, false);
    co_await NextFrame();

    OnCloseThemePreview(true);
    // Two frames give OnCloseDecorRoutine, which itself waits for one, time to leave preview mode
    // before the environment's theme is applied.
    co_await NextFrame();
    co_await NextFrame();

    Environment().ApplyTheme(1, false);
    if (IsPriceType(appliedThemeIndex, ExternalThemePriceType::Special)) {
        Environment().HandleSeasonThemePreview(1);
    }
    ApplyPreviewPaint();
    ApplyTextMaterialChanges(appliedThemeIndex);
}

// Leaves appliedThemeIndex alone, so that SetAppliedTheme can bring that theme back once the
// trials have run out.
Routine ExternalThemeManager::ApplyTrialTheme() {
    SetShown(themePreviewPanel, false);
    SoundController::instance->PlayInGameSound(themeApplySound);
    co_await NextFrame();
    // Remembered because the flag may change during the waits, and the painting here and the
    // closing below must follow the same case.
    const bool inPreview = isInThemePreviewMode;
    if (!inPreview) {
        // Outside a preview the theme is painted first, so that its decor is there to keep.
        co_await PreviewTheme(currentAppliedIndex());
    }
    co_await PreviewToEnd();

    ApplyExtraDecor(trialThemeIndex);
    isRoutineRunning = false;
    SetShown(themeLoadingPanel, false);
    co_await NextFrame();

    if (inPreview) {
        OnCloseThemePreview(true);
    } else {
        HandleEnvPreview();
    }
    co_await NextFrame();
    co_await NextFrame();

    Environment().ApplyTheme(1, false);
    if (IsPriceType(trialThemeIndex, ExternalThemePriceType::Special)) {
        Environment().HandleSeasonThemePreview(1);
    }
    ApplyPreviewPaint();
    ApplyTextMaterialChanges(trialThemeIndex);
}

Routine ExternalThemeManager::SetAppliedTheme() {
    // A special theme lasts as long as its event; afterwards index 0 takes its place. The saved
    // record is not changed here.
    if (IsPriceType(appliedThemeIndex, ExternalThemePriceType::Special) &&
        !(SpecialEventManager::instance && SpecialEventManager::instance->IsEventActive())) {
        appliedThemeIndex = 0;
    }
    if (ValidateThemeIndex(appliedThemeIndex, 1) < 0) {
        if (curThemeIndex < 0) {
            UIController::instance->DisplayInstructions("External Theme Not Found!");
        }
        co_return;
    }
    co_await PreviewTheme(appliedThemeIndex);
    co_await PreviewToEnd();
    co_await NextFrame();

    ApplyExtraDecor(appliedThemeIndex);
    // Switches the season's look off as well as on, which matters when a special theme's trial
    // gives way to an ordinary theme.
    ShowSpecialLook(IsPriceType(appliedThemeIndex, ExternalThemePriceType::Special));
    ApplyPreviewPaint();
    ApplyTextMaterialChanges(appliedThemeIndex);
}

// Lends the event's theme to the map without touching appliedThemeIndex, so the player's own
// choice is still known afterwards.
Routine ExternalThemeManager::HandleThemeSpecialTheme() {
    const int index = GetSpecialThemeIndex();
    if (index < 0) {
        // Without a theme for the event, the event keeps the season's own look.
        Environment().ApplyTheme(1, true);
        co_return;
    }
    co_await PreviewTheme(index);
    co_await PreviewToEnd();
    co_await NextFrame();

    ApplyExtraDecor(index);
    Environment().HandleSeasonThemePreview(1);
    ApplyPreviewPaint();
    ApplyTextMaterialChanges(index);
}

void ExternalThemeManager::ShowSpecialLook(bool on) {
    Environment().HandleSeasonThemePreview(on ? 1 : 0);
}

// Hands the theme's decor from the preview's list to currentThemeExtraDecor. The former decor is
// destroyed first, even if the new theme has none, so the old one does not stay beside it.
void ExternalThemeManager::ApplyExtraDecor(int themeIndex) {
    if (currentThemeExtraDecor) {
        currentThemeExtraDecor->Destroy();
    }
    currentThemeExtraDecor = nullptr;
    const ExternalThemeData* theme = ThemeAt(themeIndex);
    if (!theme) {
        return;
    }
    const auto kept = std::ranges::find(spawnedThemeItems, theme->themeId, &spawnedThemeDecorItems::themeId);
    if (kept != spawnedThemeItems.end()) {
        currentThemeExtraDecor = kept->themeExtraDecor;
        // Left in the list, the object could be destroyed by ClearSpawnedItems(true) as the
        // preview closes.
        spawnedThemeItems.erase(kept);
    }
}

// The second step for walls: PaintSkin gave them a preview paint, and this applies it. Other
// meshes need no such step.
void ExternalThemeManager::ApplyPreviewPaint() {
    for (const ExternalThemeMeshes& themed : externalThemeMeshes) {
        if (themed.sceneObject) {
            if (const Ref<OuterWalls> wall = themed.sceneObject->Get<OuterWalls>()) {
                wall->ApplyPreviewPaint();
            }
        }
    }
}

void ExternalThemeManager::ApplyTextMaterialChanges(int themeIndex) {
    const ExternalThemeData* theme = ThemeAt(themeIndex);
    if (!theme) {
        return;
    }
    // A reference, so the environment's own sets change: index 0 takes the day materials, index 1
    // the night ones. The shorter list sets the limit; 3 materials for 5 slots leave the last two
    // as they were.
    std::array<EnvLightingData, 2>& sets = Environment().lightingData;
    for (size_t i = 0; i < theme->textDayMaterials.size() && i < sets[0].textMaterials.size(); ++i) {
        sets[0].textMaterials[i].meshMaterial = theme->textDayMaterials[i];
    }
    for (size_t i = 0; i < theme->textNightMaterials.size() && i < sets[1].textMaterials.size(); ++i) {
        sets[1].textMaterials[i].meshMaterial = theme->textNightMaterials[i];
    }
    // The preview gave the signs their night looks; by day they take the day's at once.
    Environment().ShowTextLooks();
}
