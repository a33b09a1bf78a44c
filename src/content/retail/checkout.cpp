/*
 * Furnishes a store's checkout and dresses the shoppers who use it. BuildCheckout works on two
 * objects: the desk, which carries the counter's component, and the stand's body, which carries
 * the model, its colliders and the outline. Its helpers add the till's drawer, the register's
 * display and the cashier's camera, and store what they make in the counter's fields. Displays,
 * camera and payments that are not needed at first are built inactive. BuildShopper stands apart
 * and prepares one figure with a card, cash and a bag.
 */
#include "content/retail/checkout.h"

#include "content/kit/figures.h"
#include "content/kit/markers.h"
#include "content/kit/models.h"
#include "content/kit/signs.h"
#include "content/kit/widgets.h"
#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/layers.h"
#include "game/retail/cart_item.h"
#include "game/retail/countercamera.h"
#include "game/retail/store_counters.h"
#include "game/retail/till.h"

namespace {

// The height of the places for cart items, a little above the 0.91 at which the register and the
// card reader stand.
constexpr float kTop = 0.925f;
/// Staggered, so that no item hides another from the cashier.
constexpr Vec2 kCartLayout[Shopper::kLongestWishList] = {
    {-0.3f, -0.14f}, {-0.58f, -0.16f}, {-0.86f, -0.16f}, {-0.53f, 0.2f}, {-0.9f, 0.2f},
};

// How one denomination looks: the colour replaces a named one in the shared note or coin model,
// and the scale sets its size.
struct MoneyLook {
    Color colour;
    float scale;
};
/// In the order of Till::kDenominations.
constexpr MoneyLook kMoney[] = {
    {palette::kViolet, 1},    {palette::kSky, 1},     {palette::kOrange, 1},    {palette::kPink, 1},
    {palette::kGreen, 1},     {palette::kGold, 1.2f}, {palette::kSilver, 1.1f}, {palette::kSilver, 0.85f},
    {palette::kBrass, 0.95f}, {palette::kClay, 0.8f},
};
// The first five rows of kMoney are notes and the rest coins, so index 4 is the last note and
// index 5 the first coin.
constexpr int kNotes = 5;

// Fills a spawned price tag. The lettering moves on a child, so the tag's own position stays as it
// was spawned, and the tag is destroyed when the rise of 0.25 ends.
void BuildPriceTag(Object& tag) {
    constexpr float kSeconds = 0.9f;
    Object& rising = tag.AddChild("Rising");
    kit::PlainLettering(rising, {{}, 180}, {0.4f, 0.12f}, theme::kCashText).outlineWidth = 4;
    Tween::MoveLocal(rising, kUp * 0.25f, kSeconds);
    tag.Destroy(kSeconds);
}

// Makes a compartment for each denomination. The position in exchangedCurrencies is the
// denomination's index, and kMoney needs a row for each index too.
void BuildTill(CheckoutCounter& counter) {
    Object& desk = counter.GetObject();
    counter.moneyTreyPos = desk.Find("tray");
    for (int index = 0; index < int(Till::kDenominations.size()); ++index) {
        const bool isNote = index < kNotes;
        // The prefab is kept after the loop has moved on, so its builder holds copies of index and
        // isNote.
        const Prefab piece{
            isNote ? "Note" : "Coin", [index, isNote](Object& object) {
                const MoneyLook& look = kMoney[index];
                kit::Dress(object, isNote ? "bank_note" : "coin", {{isNote ? "green" : "silver", look.colour}});
                object.SetLocalScale(look.scale);
            }};
        // Notes and coins form two rows of five. Index 7 is a coin with 7 % 5 = 2, so it lies at x
        // -0.24 + 0.30 = 0.06 and z -0.5, behind the note of index 2.
        const Vec3 inDrawer{-0.24f + 0.15f * float(index % kNotes), 0.825f, isNote ? -0.66f : -0.5f};
        Object& compartment = desk.AddChild("Compartment", inDrawer);
        // One piece lies in the compartment from the start; the prefab itself goes to the counter
        // as well.
        piece.Spawn(compartment);
        counter.exchangedCurrencies.push_back({compartment, piece, isNote ? "till_note" : "till_coin"});
    }
}

// Returns the text at the right of the line, which starts empty; the caption at the left is not
// kept.
Text& AddLine(Object& screen, std::string_view name, std::string_view caption) {
    Object& line = AddRect(screen, name, Place::Flex());
    kit::Label(line, "Caption", caption, Place::Left(140),
               {.size = 30, .color = theme::kMuted, .align = Anchor::kLeft});
    return kit::Readout(line, "Amount", "", Place::Right(140), {.size = 34, .align = Anchor::kRight});
}

/// A thing on the counter's top that is the stand's own: aimed at, it answers as the stand does. Its box is a trigger,
/// which takes the aim but nobody's steps.
Object& AddToStand(Object& body, std::string_view model, Vec3 position, float yaw) {
    Object& prop = kit::Prop(body, model, position, {.yaw = yaw, .solid = false, .shadow = false});
    const Bounds bounds = kit::ModelBounds(model);
    prop.Add<BoxCollider>(bounds.Size(), bounds.Center()).SetTrigger(true);
    return prop;
}

void BuildRegister(CheckoutCounter& counter, Object& body) {
    Object& monitor = AddToStand(body, "checkout_register", {0.5f, 0.91f, 0.18f}, 16);
    AddToStand(body, "card_reader", {0.52f, 0.91f, -0.2f}, 10);

    constexpr Vec2 kMetres{0.56f, 0.38f};
    Object& glass = AddWorldCanvas(*monitor.Find("screen"), "Display", {}, kMetres);
    Canvas& canvas = *glass.Get<Canvas>();
    canvas.unitsPerMetre = 560;
    // Sizes the canvas to the glass: 0.56 by 0.38 metres at 560 units each gives 313.6 by 212.8
    // units. Text sizes below are in these units.
    canvas.worldSize = kMetres * canvas.unitsPerMetre;
    kit::Card(glass, "Ground", Place::Fill(), theme::kWell, 6);

    Object& bill = AddRect(glass, "Bill");
    counter.totalBillAmountScreen = bill;
    kit::Label(bill, "Caption", "Total", Place::Top(48, 12), {.size = 34, .color = theme::kMuted});
    counter.totalBillAmountText =
        kit::Readout(bill, "Amount", "$ 0.0", Place::Bottom(96, 58, 10), {.size = 70, .color = theme::kCashText});
    counter.promptText = kit::Label(bill, "Prompt", "", Place::Bottom(44, 12, 8), {.size = 26, .color = theme::kGold});

    Object& cash = kit::Column(glass, "CashBill", Place::Fill(12), 0);
    // This column and the bill cover the same glass, so one has to be hidden while the other
    // shows. The bill is the one that starts visible.
    cash.SetActive(false);
    counter.cashBillingScreen = cash;
    counter.cashBillingTotalBillText = AddLine(cash, "Total", "Total");
    counter.amountGivenByCustomer = AddLine(cash, "Received", "Received");
    counter.totalChangeRequiredByCustomer = AddLine(cash, "Change", "Change");
    counter.totalChangeRequiredByCustomer->color = theme::kGold;
    counter.totalChangeGiventoCustomer = AddLine(cash, "Giving", "Giving");

    // A child of the monitor, so it shares the monitor's turn of 16 degrees.
    counter.twoxTag = monitor.AddChild("TwoxTag", {0, 0.66f, 0.05f});
    kit::Sign(*counter.twoxTag, {{}, 180}, "2x", {0.3f, 0.18f}, palette::kLeaf);
    counter.twoxTag->SetActive(false);
}

// Sets an inactive camera on the cashier's side, 1.74 up and tilted by 20 degrees. The script and
// the counter get references to each other.
void BuildView(CheckoutCounter& counter) {
    Object& view = counter.GetObject().AddChild("CounterCamera", {0, 1.74f, -1.34f}, {20, 0, 0});
    view.SetActive(false);
    auto& camera = view.Add<Camera>();
    camera.fieldOfView = 60;
    camera.priority = 1;
    // Draws every layer but the player's, so the player's own figure does not stand in the view.
    camera.layers = ~layers::Bit(layers::kPlayer);
    auto& script = view.Add<Countercamera>();
    script.counter = counter;
    counter.counterCamScript = script;
}

// Makes a payment that the shopper holds out in front, hidden at first. Its Paymentmethod
// component records whether it is card or cash.
Object& AddPayment(Object& person, std::string_view name, std::string_view model, PaymentMethod method) {
    Object& payment = person.AddChild(name, {0.2f, 1.26f, 0.66f});
    payment.SetActive(false);
    kit::Dress(payment, model);
    payment.Add<BoxCollider>(Vec3{0.36f, 0.32f, 0.1f}).SetTrigger(true);
    payment.Add<Outline>();
    payment.Add<Paymentmethod>(method);
    return payment;
}

} // namespace

void BuildCheckout(CheckoutCounter& counter, CounterStand& stand, Color colour, float itemScale) {
    Object& desk = counter.GetObject();
    Object& body = stand.GetObject();
    stand.counter = counter;
    // Keep the dressing ahead of BuildTill and of the search for "bagging", as both look up named
    // parts below the desk.
    kit::Dress(body, "checkout_counter", {{"teal", colour}});
    kit::AddColliders(body, "checkout_counter");
    body.Add<Outline>();
    kit::Shadow(desk, {2.7f, 0.9f});

    // The first in the queue stands 0.95 out on the shoppers' side, turned by 180 to face the
    // counter.
    counter.queue = CounterQueue(kit::Queue(desk, {.front = {{0, 0, 0.95f}, 180}, .slots = 3}));
    // There are as many places as the longest wish list has items, so a full cart needs no place
    // twice.
    for (const Vec2& place : kCartLayout) {
        Object& point = desk.AddChild("CartPlace", {place.x, kTop, place.y}, {0, 165, 0});
        // What is spawned under the point inherits its scale, which is how one layout serves
        // groceries at 1 and garments at 0.45.
        point.SetLocalScale(itemScale);
        counter.customerObjectsSpawnPoints.push_back(point);
    }
    counter.CustomerCartItemsDestructionPoint = desk.Find("bagging");
    counter.itemPricePrefab = {"PriceTag", BuildPriceTag};
    counter.itemBarcodeSound = "scanner";
    counter.cardCollectSound = "card";
    counter.cashMachineSound = "till";
    BuildTill(counter);
    BuildRegister(counter, body);
    BuildView(counter);
}

void BuildShopper(Shopper& shopper, const std::string& look, std::string_view bagModel) {
    Object& person = shopper.GetObject();
    person.tag = tags::kCustomer;
    kit::Figure(person, look);
    // As a trigger, the capsule can be touched or aimed at but pushes nobody.
    person.Add<CapsuleCollider>().SetTrigger(true);
    person.Add<Body>(true);
    auto& agent = person.Add<NavAgent>();
    agent.agentType = Navigation::kAllFloors;
    // The agent starts switched off, so it has to be enabled before the shopper can walk by it.
    agent.SetEnabled(false);

    shopper.customerName = look;
    shopper.customerSpeed = 3.4f;
    shopper.satisfactionSoundSound = "shopper_pleased";
    shopper.wrongCheckoutSound = "shopper_vexed";
    shopper.paymentCard = AddPayment(person, "Card", "payment_card", PaymentMethod::Card);
    shopper.paymentCash = AddPayment(person, "Cash", "payment_cash", PaymentMethod::Cash);
    // The hand belongs to the figure, so kit::Figure has to run first, and each look needs a part
    // called LeftHand. The bag, unlike the card and the cash, is left visible here.
    shopper.customerShoppingBag = person.Find("LeftHand")->AddChild("Bag", {0, -0.38f, 0}, {0, 90, 0});
    kit::Dress(*shopper.customerShoppingBag, bagModel);
    // This comes last because it sets the layer of the whole tree, with the payments and the bag
    // in it.
    person.SetLayerOfTree(layers::kFigure);
}
