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
    const bool locked = PlayerLevel() < requiredLevel;
    for (const Ref<Text>& text : lockPriceTexts) {
        text->color = locked ? kLockedText : kBuyableText;
        Localize(text, locked ? fmt::format("Level {}", requiredLevel) : fmt::format("${}", price));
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
        panel->SetActive(inView || Culling::IsCameraViewOn());
    }
}

bool TryToPay(const PurchaseTerms& terms) {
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
