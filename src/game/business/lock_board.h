#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/ref.h"

class Object;
class Text;

/// What stands in front of something unbought, with the signs that name its level or its price.
struct LockBoard {
    /// All of it, barriers included; hidden by the purchase.
    Ref<Object> lockImage;
    std::vector<Ref<Object>> lockIcons;
    std::vector<Ref<Text>> lockPriceTexts;
    /// The panels that carry the signs, which are not drawn from afar.
    std::vector<Ref<Object>> panels;

    /// "Level 4" while the player is below that level, then "$500".
    void Show(bool bought, int requiredLevel, int price) const;
    void HideLockIcons() const;
    /// Draws only the panels near the player, and with `mustFace` only those that the player looks towards.
    void Cull(bool mustFace) const;
};

/// More floor for a business, shut off by its lock board until it is bought.
struct Supermarketexpension : LockBoard {
    std::string expansionName;
    int expensionCost = 0;
    int levelRequired = 1;
    bool isActive = false;
    Sprite displayImg;
};

/// Something a business sells of itself: a counter, a machine, a pump, a shed, more floor. It is bought at its own lock
/// board, for cash once the player reaches its level, or for videos where it has offers. Its place in its business's
/// list is its index, which the record keeps.
struct BusinessPart : LockBoard {
    std::string partName;
    Sprite displayImg;
    int requiredLevel = 1;
    /// Before the price test and watched videos; see PriceAfterVideos().
    int basePrice = 0;
    /// The stations that unlock it by videos, and their counts of videos to go. None: it is sold for cash alone.
    std::vector<Ref<Object>> videoOffers;
    std::vector<Ref<Text>> videoCounts;
    /// Shown once it is bought.
    std::vector<Ref<Object>> boughtLooks;

    int RequiredVideos() const;
    bool HasVideoOffers() const { return !videoOffers.empty(); }
    /// Brings the board, the offers and the looks in line with the record.
    void Show(bool bought, int price, int videosWatched) const;
};

/// How many videos pay for something of this price.
int VideosToPay(int price);
/// What is left to pay after `watched` of the `required` videos: each takes off an equal share, never below nothing.
int PriceAfterVideos(int price, int required, int watched);

/// Something that is bought for cash from a level on.
struct PurchaseTerms {
    int requiredLevel = 1;
    int price = 0;
    /// Shown with the level after it.
    std::string_view levelRefusal;
    std::string tooEarlyEvent;
    std::string noCashEvent;
};

/// What a lock board's sign reads: "Level 4" while the player is below that level, then "$500".
std::string LockSign(int requiredLevel, int price);

/// Takes the price, or tells the player why not.
bool TryToPay(const PurchaseTerms& terms);
