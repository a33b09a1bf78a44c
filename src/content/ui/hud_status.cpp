// The top of the HUD, and the messages that come and go.

#include "content/ui/hud_site.h"
#include "game/core/localization.h"
#include "game/ui/hud_messages.h"
#include "game/ui/slide.h"
#include "game/ui/small_motions.h"
#include "game/ui/status_bar.h"
#include "game/ui/toast_placement.h"

namespace {

constexpr float kBarHeight = 48;
constexpr float kQuestWidth = 330;
/// The saving notice over the computer, as narrow as its list of pages, is tall enough for two lines.
constexpr float kNoticeOverScreens = 64;
constexpr Color kLossText = Color::Hex(0xff9484);
/// The widest a toast grows: between the objectives on the left and the notices on the right, and clear of the
/// amount that the cash changed by, on the narrowest canvas.
constexpr float kWidestToast = 456;
/// The column of notices beside a counter's work, in the type of the objectives' words: narrow enough to leave the
/// till's screen and the shopper's card in sight, and raised so that the first notice stands just under the top bar.
constexpr float kNoticesAtWork = 400;
constexpr float kNoticesTypeAtWork = 18.0f / 22;
constexpr float kNoticesRiseAtWork = 60;
/// Where the first notice, the toast, stands from the top of the window.
constexpr float kFirstNotice = 144;

AmountPopUp& AddPopUp(const HudSite& site, std::string_view name, Place place) {
    // Above the computer and the dialogs, where most things are bought, and by the purse or the level, on whichever
    // side the HUD has them.
    Ref<Object> amounts = site.map.system.Find("Amounts");
    if (!amounts) {
        amounts = AddRect(site.map.system, "Amounts");
        amounts->Add<ReadingDirection>();
    }
    // Its place, which a toast with no room beside a dialog keeps off whether it shows or not.
    AddRect(*amounts, std::string(name) + "Place", place).Add<AmountPlace>();
    Text& text = kit::Readout(*amounts, name, "", place, {.size = 26, .outline = true});
    text.outlineWidth = 3;
    text.outlineColor = theme::kWell;
    kit::PopsIn(Hidden(text));
    text.GetObject().Add<KeptInSight>().overDialogs = true;
    auto& popUp = site.Add<AmountPopUp>();
    popUp.text = text;
    return popUp;
}

void BuildLevel(const HudSite& site, StatusBar& bar) {
    Object& level = AddRect(site.map.hud, "Level", at::TopLeft(theme::kEdge, theme::kEdge, 290, kBarHeight));
    level.Add<KeptInSight>();
    kit::Card(level, "Plate", Place::Fill({20, 4, 0, 4}), theme::kGlass, 20);
    bar.xpBar = kit::Bar(level, "XpBar", at::Left(62, 0, 216, 22), theme::kAccent);
    bar.XPText = kit::Readout(level, "Xp", "", at::Left(62, 0, 216, 22), {.size = 15});
    Object& medal = kit::Disc(level, "Medal", at::Left(0, 0, 56, 56), theme::kGold).GetObject();
    medal.Get<Image>()->bottomColor = Color::Hex(0xf0a02c);
    AddRect(medal, "Rim", Place::Fill(4)).Add<Image>(Color{1, 1, 1, 0.6f}, Sprite::Circle(0.08f));
    bar.motelLevelText = kit::Readout(medal, "LevelNumber", "1", Place::Fill(8), {.size = 28, .color = theme::kInk});

    Object& doubled = kit::Card(level, "DoubleXp", at::Right(-46, 0, 42, 28), theme::kBlitz);
    kit::Readout(doubled, "Label", "2x", Place::Fill(), {.size = 18});
    kit::Pulses(doubled);
    site.hud.xpbooster2xicon = Hidden(doubled);
    bar.XPTextAnimation = AddPopUp(site, "XpChange", at::TopLeft(346, theme::kEdge + 8, 90, 32));
}

void BuildClock(const HudSite& site, StatusBar& bar) {
    Object& clock = kit::Card(site.map.hud, "Clock", at::Top(0, theme::kEdge, 150, kBarHeight), theme::kGlass, 20);
    clock.Add<KeptInSight>();
    bar.timeDisplay = kit::Readout(clock, "Time", "", Place::Top(26, 3), {.size = 22});
    bar.dayDisplay = kit::Label(clock, "Day", "", Place::Bottom(18, 4), {.size = 14, .color = theme::kMuted});
}

/// A counter that leads to the bank. Returns its figure.
Text& AddPurse(Object& parent, std::string_view name, const char* icon, Place place, Color color) {
    Object& purse = kit::Card(parent, std::string(name) + "Container", place, theme::kGlass, 20);
    purse.Add<KeptInSight>();
    kit::Icon(purse, "Icon", icon, at::Left(10, 0, 30, 30));
    Object& plus = kit::Disc(purse, "Plus", at::Right(10, 0, 24, 24), color).GetObject();
    kit::Readout(plus, "Sign", "+", Place::Fill({.bottom = 2}), {.size = 20});
    kit::Pressable(purse);
    return kit::Readout(purse, name, "", Place::Fill({44, 0, 38, 0}), {.size = 23});
}

void BuildPurses(const HudSite& site, StatusBar& bar) {
    const Place cash = at::TopRight(220, theme::kEdge, 190, kBarHeight);
    const Place blitz = at::TopRight(80, theme::kEdge, 130, kBarHeight);
    bar.CashText = AddPurse(site.map.hud, "Cash", theme::kCashIcon, cash, theme::kCash);
    bar.BlitzText = AddPurse(site.map.hud, "Blitz", theme::kBlitzIcon, blitz, theme::kBlitz);
    bar.cashContainer = bar.CashText->GetObject().Parent();
    bar.blitzContainer = bar.BlitzText->GetObject().Parent();
    bar.cashContainer->Get<Button>()->onClick.Connect(&site.hud, &UIController::OnPressCashContainer);
    bar.blitzContainer->Get<Button>()->onClick.Connect(&site.hud, &UIController::OnPressBlitzContainer);
    bar.CashTextAnimation = AddPopUp(site, "CashChange", at::TopRight(220, 56, 190, 32));
    // Short of the key on the computer's button, below it.
    bar.BlitzTextAnimation = AddPopUp(site, "BlitzChange", at::TopRight(96, 56, 114, 32));
}

void BuildPauseButton(const HudSite& site) {
    const Place corner = at::TopRight(theme::kEdge, theme::kEdge, kBarHeight, kBarHeight);
    Button& pause = kit::IconButton(site.map.hud, "PauseButton", "", corner, theme::kGlass);
    for (const float x : {-6.0f, 6.0f}) {
        kit::Card(pause.GetObject(), "Stroke", at::Center(x, -2, 7, 20), theme::kText, 2);
    }
    kit::BindKey(pause, Key::Escape);
    pause.onClick.Connect(&site.hud, &UIController::OnPressPause);
    site.hud.pauseButton = pause;
}

Slide& MakeSlide(Object& card, Vec2 away) {
    auto& slide = card.Add<Slide>();
    slide.away = away;
    return slide;
}

QuestCard& BuildQuestCard(const HudSite& site) {
    auto& quest = site.Add<QuestCard>();
    quest.usualPlace = AddRect(site.map.hud, "QuestPlace", at::TopLeft(theme::kEdge, 84, kQuestWidth, 120));
    quest.placeOnTop =
        AddRect(site.map.system, "QuestPlace", at::BottomLeft(theme::kEdge, theme::kEdge, kQuestWidth, 130));

    Object& card = GlassStack(*quest.usualPlace, "Quest", Place::Top(0), {20, 10, 14, 12}, 4);
    card.Get<Image>()->color = theme::kGlass.WithAlpha(0.92f);
    kit::Card(card, "Stripe", Place::Left(5, 7, 12), theme::kGold, 2).Get<UiRect>()->ignoreLayout = true;
    quest.questHeadingTxt = kit::Label(card, "QuestHeading", "", Place::Sized(0, 0),
                                       {.size = 21, .color = theme::kGold, .align = Anchor::kLeft});
    quest.questInstructionTxt =
        kit::Label(card, "QuestInstruction", "", Place::Sized(0, 0), {.size = 18, .align = Anchor::kTopLeft});
    quest.questInstructionCntnr = MakeSlide(card, {-kQuestWidth, 0});
    return quest;
}

void BuildSavingNotice(const HudSite& site, HudMessages& messages) {
    // On the side where the HUD, or a screen over it, begins: over the computer it then lies by the business's name
    // rather than on the close button at the header's far end. Above the inventory's strip, which reaches this far on
    // the narrowest canvas.
    Object& side = AddRect(site.map.system, "SavingSide");
    side.Add<ReadsAsWhatItLiesOver>();
    Object& place = AddRect(side, "SavingPlace", at::BottomLeft(theme::kEdge, 104, 290, 44));
    // Over the computer, at the foot of its list of pages, clear of its name and its pages' words, on two lines there.
    place.Add<PlaceOverScreens>().overScreens =
        at::BottomLeft(theme::kEdge, theme::kEdge, kComputerSidebarWidth - 2 * theme::kEdge, kNoticeOverScreens);
    // Clear of a dialog's buttons, such as the pause panel's, whose Save brings it in.
    place.Add<ClearOfDialogs>();
    Object& notice = kit::Card(place, "SavingNotice", Place::Fill(), theme::kGlass, 22);
    messages.savingNotificationImg = kit::Icon(notice, "Icon", Sprite(), at::Left(13, 0, 22, 22));
    Object& spinner =
        AddRect(notice, "Spinner",
                Place{.anchorMin = Anchor::kLeft, .anchorMax = Anchor::kLeft, .offset = {24, 0}, .size = {38, 38}});
    auto& arc = spinner.Add<Image>(theme::kGold, Sprite::Circle(0.14f));
    arc.fill = Image::Fill::Radial;
    arc.fillAmount = 0.7f;
    spinner.Add<Rotaterays>().rotationSpeed = -360;
    messages.savingProgressMark = spinner;
    messages.savingNotificationText =
        kit::Label(notice, "SavingText", "", Place::Fill({52, 2, 12, 2}), {.size = 18, .align = Anchor::kLeft});
    messages.savingNotificationText->wrap = true;
    messages.savingNotificationImgs = {Sprite::Pictogram("💾"), Sprite::Pictogram("⚠️"), Sprite::Pictogram("✅")};
    messages.savingNotification = MakeSlide(notice, {-330, 0});
}

void BuildHoverLabel(const HudSite& site, HudMessages& messages) {
    Text& label = kit::Toast(site.firstPerson, "HoverLabel", at::Center(0, -92, 0, 40));
    Object& box = *label.GetObject().Parent();
    box.Get<ClearOfDialogs>()->SetEnabled(false); // It names what is aimed at, beside the crosshair.
    box.Add<HoverLabelPlace>();
    box.Add<DialogCard>(); // The toasts leave it in sight.
    box.Get<Layout>()->padding = {12, 0, 16, 0};
    messages.hoverIcon = kit::Icon(box, "Hint", Sprite(), Place::Sized(24, 24));
    messages.hoverIcon->GetObject().SetSiblingIndex(0);
    messages.hoverItemNameText = label;
    for (const char* hint : {"👆", "⚠️", "🛠️", "🛒"}) {
        messages.hoverInsImgs.push_back(Sprite::Pictogram(hint));
    }
}

/// A toast that grows downwards when its text has two lines.
Text& AddNotice(Object& notices, std::string_view name, float fromTop, Color color, Color textColor) {
    Text& text = kit::Toast(notices, name, at::Top(0, fromTop, 0, 44), color, 22);
    text.color = textColor;
    Object& box = *text.GetObject().Parent();
    box.Get<Layout>()->padding = {24, 9, 24, 9};
    box.Get<Layout>()->fitHeight = true;
    box.Get<ClearOfDialogs>()->widest = kWidestToast;
    kit::PopsIn(box);
    return text;
}

} // namespace

void BuildStatusBar(const HudSite& site) {
    auto& bar = site.Add<StatusBar>();
    site.hud.statusBar = bar;
    bar.gainColor = theme::kCashText;
    bar.lossColor = kLossText;
    BuildLevel(site, bar);
    BuildClock(site, bar);
    BuildPurses(site, bar);
    BuildPauseButton(site);
}

void BuildMessages(const HudSite& site) {
    auto& messages = site.Add<HudMessages>();
    site.hud.messages = messages;
    messages.quest = BuildQuestCard(site);
    BuildHoverLabel(site, messages);
    BuildSavingNotice(site, messages);
    // Across the top of the window; while the player works in a counter's view, in a column at its side, under the
    // top bar, beside the view's work.
    Object& notices = AddRect(site.map.system, "Toasts");
    auto& beside = notices.Add<BesideTheWork>();
    beside.atLeft = Place::Left(kNoticesAtWork, theme::kEdge);
    beside.atLeft.offset.y = kNoticesRiseAtWork;
    beside.widest = kNoticesAtWork;
    beside.typeShare = kNoticesTypeAtWork;
    beside.belowTop = kFirstNotice - kNoticesRiseAtWork;
    // The tutorial's card, at the top left in a counter's view as at the reception's first guest, stands over the
    // column: the notices stand below it there.
    auto& quest = messages.quest->questInstructionCntnr->GetObject().Add<DialogCard>();
    quest.SetEnabled(false);
    beside.cardsAtWork = {quest};
    messages.instructionsText = AddNotice(notices, "Toast", kFirstNotice, theme::kPaper, theme::kInk);
    // Just under the toast, which they keep clear of when both show, as of each other.
    messages.moneyNewsTexts = {AddNotice(notices, "MoneyNews", 196, theme::kCash, theme::kText),
                               AddNotice(notices, "MoneyLoss", 196, theme::kDanger, theme::kText)};
    messages.notificationText = AddNotice(notices, "PopUp", 198, theme::kAccent, theme::kText);
    messages.adsTimerDisplay = AddNotice(notices, "AdCountdown", 252, theme::kVideo, theme::kText);
}
