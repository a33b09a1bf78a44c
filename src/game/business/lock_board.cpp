/*
 * Shows what is for sale at lock boards, works out prices in cash and videos, and takes the
 * payment. BusinessPart::Show builds on LockBoard::Show and adds the video offers and the bought
 * looks. The player's level is read afresh on each call, so boards must be shown again after it
 * changes. TryToPay only takes the cash; recording the purchase is left to its caller.
 */
#include "game/business/lock_board.h"

#include "engine/ui/graphic.h"
#include "game/business/culling.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/wallet.h"
#include "game/ui/ui_controller.h"

namespace {
constexpr Color kLockedText = Color::Hex(0xf9c09a);
constexpr Color kBuyableText = Color::Hex(0x9df5ab);
constexpr float kRefusalSeconds = 2;
} // namespace

void LockBoard::Show(bool bought, int requiredLevel, int price) const {
    lockImage->SetActive(!bought);
    // The colour follows the level alone, so a price beyond the player's cash still shows as
    // buyable.
    const bool locked = PlayerLevel() < requiredLevel;
    for (const Ref<Text>& text : lockPriceTexts) {
        text->color = locked ? kLockedText : kBuyableText;
        Localize(text, LockSign(requiredLevel, price));
    }
}

void LockBoard::HideLockIcons() const {
    for (const Ref<Object>& icon : lockIcons) {
        icon->SetActive(false);
    }
}

void LockBoard::Cull(bool mustFace) const {
    for (const Ref<Object>& panel : panels) {
        const Vec3 at = panel->Position();
        const bool inView = Culling::IsInRange(at) && (!mustFace || Culling::IsFacing(at, false));
        // While the camera view is on, every panel is drawn, since distance and facing are
        // measured from the player and not from that camera.
        panel->SetActive(inView || Culling::IsCameraViewOn());
    }
}

int BusinessPart::RequiredVideos() const {
    return VideosToPay(basePrice);
}

void BusinessPart::Show(bool bought, int price, int videosWatched) const {
    // A part may have no board of its own, and LockBoard::Show needs the image.
    if (lockImage) {
        LockBoard::Show(bought, requiredLevel, price);
    }
    const bool offered = !bought && PlayerLevel() >= requiredLevel;
    for (const Ref<Object>& offer : videoOffers) {
        offer->SetActive(offered);
    }
    for (const Ref<Text>& count : videoCounts) {
        // An offer that is still open never reads 0, even when the count watched has reached the
        // number required.
        count->text = offered ? std::to_string(std::max(1, RequiredVideos() - videosWatched)) : "";
    }
    for (const Ref<Object>& look : boughtLooks) {
        look->SetActive(bought);
    }
}

int VideosToPay(int price) {
    // Whole thousands set the count: 500 takes 1 video, 1000 takes 2, 2500 takes 4 and 12000 takes
    // 12. A negative price counts as 0.
    const int thousands = std::max(price, 0) / 1000;
    if (thousands < 2) {
        return thousands + 1;
    }
    return thousands < 10 ? thousands + 2 : thousands;
}

int PriceAfterVideos(int price, int required, int watched) {
    if (required <= 0) {
        return price;
    }
    // At 2500 with 4 videos required, each takes off 625, so 3 watched leave 625 to pay. The share
    // is a whole number, rounded down.
    return std::max(0, price - price / required * std::max(0, watched));
}

std::string LockSign(int requiredLevel, int price) {
    return PlayerLevel() < requiredLevel ? fmt::format("Level {}", requiredLevel) : fmt::format("${}", price);
}

bool TryToPay(const PurchaseTerms& terms) {
    // The level is tested before the cash, so a player who lacks both hears about the level.
    // Nothing is taken until both tests pass.
    if (PlayerLevel() < terms.requiredLevel) {
        GameManager::CallFireBase(terms.tooEarlyEvent);
        UIController::instance->EnablePopupNotification(fmt::format("{}{}", terms.levelRefusal, terms.requiredLevel),
                                                        kRefusalSeconds);
        return false;
    }
    if (GameController::instance->gameData.playerCash < terms.price) {
        GameManager::CallFireBase(terms.noCashEvent);
        UIController::instance->EnableNoCashPanel();
        return false;
    }
    if (terms.price > 0) {
        ChangeCash(-terms.price);
    }
    return true;
}
