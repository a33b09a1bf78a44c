/*
 * Sets up how a story starts and reads the state of the running game for it. The option builders
 * change the simulated services from the launch callback, and a story begun from a save gets the
 * set in which loading an interstitial fails. The readers go through the game's singletons, so
 * they need a launched game. The search for covered keys compares two trees of the same screen,
 * one for what is drawn and one for what can be pressed.
 */
#include "support/story.h"

#include "engine/render/sprite_source.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tree.h"
#include "game/core/game_controller.h"
#include "game/progression/confetti.h"
#include "game/progression/game_tutorial_manager.h"
#include "platform/services.h"

Player::Options WithoutInterstitials() {
    return {.onLaunch = [] { Services::Current().conditions.failing.insert(ServiceCall::LoadInterstitial); }};
}

Player::Options WithInterstitials() {
    return {.onLaunch = [] { Services::Current().conditions.interstitialFill = true; }};
}

Player Begin(const PreparedSave& save) {
    return Player::FromSave(save, WithoutInterstitials());
}

// Falls back to the usual number both when the variable is unset and when its text does not parse.
int Setting(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text ? ParseInt(text).value_or(usual) : usual;
}

// A reference into the live game: writing through it changes the game being played.
GameData& Record() {
    return GameController::instance->gameData;
}

int Cash() {
    return Record().playerCash;
}

bool IsTutorialOver() {
    const GameTutorialManager& tutorial = *GameTutorialManager::instance;
    return tutorial.IsAreaTutorialComplete("SuperStoreServe") && tutorial.IsAreaTutorialComplete("Receptionist");
}

std::vector<std::string> CoveredKeys() {
    constexpr float kSliver = 1;
    const UiTree screen = UiTree::OfScreen(UiTree::Purpose::Look);
    const UiTree presses = UiTree::OfScreen();
    const std::vector<UiNode>& nodes = screen.Nodes();
    std::vector<std::string> covered;
    for (const UiNode& key : nodes) {
        const std::optional<Rect> at = key.VisibleRect();
        if (key.parts.object->name != "Key" || key.alpha <= 0.01f || !at) {
            continue;
        }
        // A button that a panel shades has no use for its key.
        const UiNode* button = presses.Find(*key.parts.object->Parent());
        if (!button || !presses.ReachablePoint(*button)) {
            continue;
        }
        // Starting at the key's end skips its own children; the nodes after it count as drawn
        // above it.
        for (size_t above = key.end; above < nodes.size(); ++above) {
            const UiNode& over = nodes[above];
            const std::optional<Rect> there = over.VisibleRect();
            const bool isDrawn = (over.parts.image && over.parts.image->color.a > 0.05f) ||
                                 (over.parts.text && !over.parts.text->text.empty());
            // Confetti flies over everything for a moment; a shade with a hole dims what lies round the button in it.
            const bool isShade = over.parts.image && over.parts.image->cutOut;
            if (!isDrawn || isShade || over.alpha <= 0.01f || !there || over.parts.object->GetInParent<Confetti>()) {
                continue;
            }
            // A frame draws only its edge.
            Rect inside{there->max, there->min};
            // Until a stroked frame sets it, the inner area is inside out, so no key fits in it
            // and a filled shape covers. With stroke 3 at scale 2, a frame from 100 to 300 leaves
            // 106 to 294 free.
            if (const Sprite::Source* source = over.parts.image ? over.parts.image->sprite.GetSource() : nullptr) {
                if (const auto* rounded = std::get_if<sprites::Rounded>(&source->picture);
                    rounded && rounded->stroke > 0) {
                    const float edge = rounded->stroke * Canvas::ScreenScale();
                    inside = {there->min + edge, there->max - edge};
                }
            }
            const bool isInside = at->min.x >= inside.min.x && at->max.x <= inside.max.x && at->min.y >= inside.min.y &&
                                  at->max.y <= inside.max.y;
            // Both axes must overlap by more than the sliver: a key ending at 30 is covered from
            // 28, not from 29.
            if (!isInside && there->min.x < at->max.x - kSliver && at->min.x < there->max.x - kSliver &&
                there->min.y < at->max.y - kSliver && at->min.y < there->max.y - kSliver) {
                covered.push_back(fmt::format("{} under {}", key.parts.object->Path(), over.parts.object->Path()));
                // One cover is enough, so each key is listed at most once.
                break;
            }
        }
    }
    return covered;
}
