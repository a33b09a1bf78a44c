// The till and the card reader of a store's checkout.

#include "game/retail/counter_panel.h"

#include "content/retail/checkout.h"
#include "content/ui/hud_site.h"

namespace {

// Notes and then coins, from largest to smallest. Their order decides the index that each button
// sends, so it has to agree with the order of the till's denominations.
constexpr const char* kNotes[] = {"$50", "$20", "$10", "$5", "$1"};
constexpr const char* kCoins[] = {"50¢", "25¢", "10¢", "5¢", "1¢"};
constexpr Color kCopper = Color::Hex(0xe0975c);
constexpr Color kSilver = Color::Hex(0xdde4e8);
// The leave button stays while the player takes payment, so that Esc always leaves the counter: the till's card
// stands beside it, below the till's screen, and the card reader's taller card above it, beside the screen.
constexpr float kBesideLeave = theme::kEdge + 232;
// The leave button reaches from 24 to 24 + 56 = 80, so the card reader starts 16 above it.
constexpr float kAboveLeave = 96;

/// A pulsing frame that points at what is missing.
Object& AddHint(Object& around) {
    // The negative margin makes the frame reach 5 beyond each side of what it surrounds.
    Object& frame = AddRect(around, "Hint", Place::Fill(-5));
    // Without this, a row would give the frame a slot of its own beside the coins.
    frame.Get<UiRect>()->ignoreLayout = true;
    frame.Add<Image>(theme::kGold, Sprite::Rounded(14, 4));
    kit::Pulses(frame, 0.03f);
    return Hidden(frame);
}

// The slot is as wide as a note's button, 66, and both rows have gaps of 8, so each coin sits
// below a note. The round disc is what can be pressed, not the slot.
Button& AddCoin(Object& row, const char* value, Color metal) {
    Object& slot = AddRect(row, fmt::format("Slot{}", value), Place::Sized(66, 56));
    Image& coin = kit::Disc(slot, value, Place::Sized(56, 56), metal);
    coin.bottomColor = metal.Shaded(0.78f);
    AddRect(coin.GetObject(), "Rim", Place::Fill(4)).Add<Image>(Color{0, 0, 0, 0.2f}, Sprite::Circle(0.07f));
    kit::Readout(coin.GetObject(), "Label", value, Place::Fill(6), {.size = 19, .color = theme::kInk});
    return kit::Pressable(coin.GetObject());
}

// Builds the card for giving change and returns it hidden. Five columns of 66 with four gaps of 8
// make 362, which fills its width of 394 less 16 at each side.
Object& BuildTill(Object& parent, CounterPanel& counter) {
    Object& till =
        Hidden(kit::FloatingCard(parent, "CashPanel", at::BottomRight(kBesideLeave, theme::kEdge, 394, 262)));
    kit::Label(till, "Heading", "Give change", Place::Top(36, 6), {.size = 22, .color = theme::kGold});
    const auto give = [&counter](Button& button) {
        // The index is the number of buttons so far, read before this one is added: "$50" gets 0
        // and "50¢" gets 5. So the list must start empty, and nothing else may be added before the
        // ten pieces are in.
        const int index = int(counter.cashPaymentBtns.size());
        // The handler keeps its own copy of index, while counter refers to the panel component
        // itself.
        button.onClick.Connect(&counter, [&counter, index] { counter.OnExchangeCurrencyPressed(index); });
        counter.cashPaymentBtns.push_back(button.GetObject());
    };
    Object& notes = kit::Row(till, "Notes", Place::Top(60, 48, 16), 8);
    for (const char* note : kNotes) {
        give(kit::IconButton(notes, note, note, Place::Sized(66, 0), theme::kCash));
    }
    Object& coins = kit::Row(till, "Coins", Place::Top(60, 118, 16), 8);
    for (const char* coin : kCoins) {
        // This compares pointers, not text. It works because coin comes from the same array, and
        // it picks out the last entry, "1¢".
        give(AddCoin(coins, coin, coin == std::end(kCoins)[-1] ? kCopper : kSilver));
    }
    counter.centAnimationRef = AddHint(coins);

    Button& confirm = kit::TextButton(till, "Confirm", "Confirm", at::BottomRight(16, 16, 150, 52));
    Button& undo = kit::TextButton(till, "Undo", "Undo", at::BottomLeft(16, 16, 98, 46), theme::kQuiet);
    Button& reset = kit::TextButton(till, "Reset", "Reset", at::BottomLeft(122, 16, 98, 46), theme::kQuiet);
    kit::BindKey(confirm, Key::Enter);
    undo.keys = {Key::Backspace};
    reset.keys = {Key::Delete};
    confirm.onClick.Connect(&counter, &CounterPanel::OnConfirmCash);
    undo.onClick.Connect(&counter, &CounterPanel::OnUndoExchangeCash);
    reset.onClick.Connect(&counter, &CounterPanel::OnResetExchangeCurrency);
    // These follow the ten pieces of money, at 10, 11 and 12, so that a piece's index stays equal
    // to its place in the list.
    for (const Button* button : {&confirm, &undo, &reset}) {
        counter.cashPaymentBtns.push_back(button->GetObject());
    }
    return till;
}

// Builds the card reader and returns it hidden. Its keys all send their text to OnCardBtnPressed,
// where "OK", "Remove" and "Clear" arrive in the same way as digits do.
Object& BuildKeypad(Object& parent, CounterPanel& counter) {
    constexpr Vec2 kKeySize{76, 54};
    constexpr float kKeyGap = 8;
    Object& reader =
        Hidden(kit::FloatingCard(parent, "CardPanel", at::BottomRight(theme::kEdge, kAboveLeave, 276, 444)));
    kit::Label(reader, "Heading", "Type the total", Place::Top(36, 6), {.size = 22, .color = theme::kGold});
    Object& display = kit::Card(reader, "Display", Place::Top(64, 48, 16), Color::Hex(0xc4e3bb), 10);
    counter.cardEnterAmountText = kit::Readout(display, "Entered", "0", Place::Fill({12, 0, 12, 0}),
                                               {.size = 34, .color = theme::kInk, .align = Anchor::kRight});

    // Keys are added in the order that the counters know them by, each at its column and row.
    const auto add = [&](const std::string& input, std::string_view face, Key key, Vec2 cell, int span, Color color) {
        // A cell is a column and a row, with steps of 84 and 62. The 9, in cell (2, 2), starts at
        // (16 + 168, 126 + 124) = (184, 250).
        const Vec2 corner = Vec2(16, 126) + cell * (kKeySize + kKeyGap);
        // A wide key also covers the gap it bridges: two columns give 2 * 84 - 8 = 160.
        const float width = float(span) * (kKeySize.x + kKeyGap) - kKeyGap;
        Button& button =
            kit::IconButton(reader, "Key" + input, face, at::TopLeft(corner.x, corner.y, width, kKeySize.y), color);
        button.keys = {key};
        // The handler copies the text, because input refers to a string that is gone once the call
        // ends.
        button.onClick.Connect(&counter, [&counter, input] { counter.OnCardBtnPressed(input); });
        counter.cardPaymentBtns.push_back(button.GetObject());
    };
    for (int digit = 0; digit <= 9; ++digit) {
        // The 0 goes to the middle of the fourth row, and 1 to 9 fill the three rows above. For 5,
        // 4 % 3 = 1 and 4 / 3 = 1 give the centre.
        const Vec2 cell = digit == 0 ? Vec2(1, 3) : Vec2((digit - 1) % 3, (digit - 1) / 3);
        add(std::to_string(digit), std::to_string(digit), Key(int(Key::Digit0) + digit), cell, 1, theme::kQuiet);
    }
    add(".", ".", Key::Period, {0, 3}, 1, theme::kQuiet);
    // The hint goes round the key added last, the decimal point, so this has to stay right behind
    // that call.
    counter.cardAnimationRef = AddHint(*counter.cardPaymentBtns.back());
    add("OK", "OK", Key::Enter, {1, 4}, 2, theme::kCash);
    add("Remove", "", Key::Backspace, {2, 3}, 1, theme::kRow);
    // The Remove key has no lettering; its arrow, with the tip at the left, is drawn on it here,
    // again through the last key added.
    AddRect(*counter.cardPaymentBtns.back(), "Arrow", Place::Sized(32, 20))
        .Add<Image>(theme::kText, Sprite::Polygon({{0, 0.5f}, {0.35f, 1}, {1, 1}, {1, 0}, {0.35f, 0}}));
    add("Clear", "C", Key::Delete, {0, 4}, 1, theme::kDanger);
    return reader;
}

} // namespace

void BuildCounterPanel(MapSite& map, Object& managers) {
    auto& counter = managers.Add<CounterPanel>();
    Object& panel = Hidden(AddRect(map.panels, "CounterPanel"));
    panel.Add<FreeCursor>();
    counter.counterModePanel = panel;

    Button& leave = kit::TextButton(panel, "LeaveCounter", "Leave counter", at::BottomRight(24, 24, 220, 56));
    kit::BindKey(leave, Key::Escape);
    leave.onClick.Connect(&counter, &CounterPanel::OnLeaveCounter);
    counter.leaveCounterBtn = leave.GetObject();
    // The till and the reader are hidden in their own right, so showing the whole panel brings up
    // just the leave button until one of them is shown too.
    counter.cashBillingPanel = BuildTill(panel, counter);
    counter.cardBillingPanel = BuildKeypad(panel, counter);
}
