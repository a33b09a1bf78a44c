/*
 * Builds a tagged link from the poster's address and the game's lower-cased name, opens it and
 * reports the click.
 */
#include "game/ui/other_games_promo.h"

#include "game/core/game_manager.h"
#include "platform/device.h"

void OtherGamesPromo::OnHoverItems() {
    OfferInteraction(showMsg, HoverInstructionType::Warning);
}

void OtherGamesPromo::OnInteract() {
    // A link that already has a query, as in page?id=7, is continued with an ampersand.
    const char joiner = Contains(url, "?") ? '&' : '?';
    Device::Current().OpenUrl(fmt::format("{}{}utm_source=velloran&utm_medium=in_app&utm_campaign={}_promo", url,
                                          joiner, ToLower(gameToPromote)));
    GameManager::CallFireBase("cross_promo_click", "promo_campaign");
}
