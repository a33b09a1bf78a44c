// The reward TV, its panel of steps, and the milestones shown with it.

#include "content/ads/ads_parts.h"
#include "content/kit/map_site.h"
#include "content/kit/models.h"
#include "content/kit/widgets.h"
#include "content/ui/ui_content.h"
#include "engine/data/assets.h"
#include "engine/render/mesh_renderer.h"
#include "game/ads/rewarded_ad_milestone_manager.h"
#include "game/ads/sequential_ad_reward_manager.h"
#include "game/ads/sequential_ad_reward_ui_manager.h"
#include "game/core/rendering_helpers.h"

namespace {

// Used both to build the slots on a card and to check the file, so raising it changes the two
// together. The height of the card must then grow too.
constexpr size_t kRewardsToAStep = 2;
constexpr size_t kRewardsToAMilestone = 3;
// Both the space between the cards and the length of the bar that joins them, so the bar always
// spans the gap exactly.
constexpr float kStepGap = 22;

// Shared by the step cards and the claim panel. Picture and text start empty. The picture ends 36
// units above the bottom, which leaves room for the text, 30 high and 3 up from the edge.
AdRewardContainer AddRewardSlot(Object& parent, Vec2 size, Color color) {
    Object& slot = kit::Card(parent, "Reward", Place::Sized(size.x, size.y), color, 10);
    return {slot, kit::Icon(slot, "Picture", Sprite(), Place::Fill({8, 8, 8, 36})),
            kit::Label(slot, "Text", "", Place::Bottom(30, 3, 4), {.size = 17})};
}

// Runs for each card made from the "Step" prefab. It only gives the component its parts and looks;
// the component decides which to show.
void BuildStepCard(Object& card) {
    auto& step = card.Add<SequentialAdDisplayButton>();
    // These three lists are read side by side, one entry to each state of a step: locked, ready to
    // watch, claimed. A claimed step has no icon on its button, as it has the check mark instead.
    step.backgroundColors = {theme::kRow, Color::Hex(0x1f6f9c), Color::Hex(0x1b5446)};
    step.accentColors = {theme::kDisabled, theme::kVideo, theme::kCash};
    step.btnIcons = {Sprite::Pictogram(theme::kLockIcon), Sprite::Pictogram(theme::kVideoIcon), Sprite()};
    step.background = kit::AsRect(card, Place::Sized(168, 316)).Add<Image>(Color{}, Sprite::Rounded(theme::kRadius));
    // Lies outside the card, in the gap to its left, and so links it to the step before.
    step.rewardChainBar = AddRect(card, "Chain", at::Left(-kStepGap, 0, kStepGap, 8)).Add<Image>();
    step.adNumberText = kit::Readout(card, "Number", "", Place::Top(32, 6), {.size = 24, .color = theme::kGold});

    // The space left between the number and the button is 316 - 42 - 68 = 206 units, which is just
    // two slots of 100 and a gap of 6.
    Object& slots = kit::Column(card, "Rewards", Place::Fill({8, 42, 8, 68}), 6, Anchor::kCenter);
    for (size_t slot = 0; slot < kRewardsToAStep; ++slot) {
        step.adRewards.push_back(AddRewardSlot(slots, {152, 100}, {0, 0, 0, 0.22f}));
    }
    const kit::ButtonParts watch = kit::VideoButton(card, "Watch", "Watch", Place::Bottom(48, 10, 8));
    watch.button.onClick.Connect(&step, &SequentialAdDisplayButton::OnPressAdBtn);
    step.rewardedAdBtn = watch.button.Get<Image>();
    step.rewardedAdBtnIcon = watch.icon;
    // Sits where the Watch button is, to take its place once the step is claimed.
    step.rewardClaimedCheck = kit::Icon(card, "Claimed", "✅", at::Bottom(0, 12, 44, 44)).GetObject();
}

// Checks the whole file before the chain gets its groups. Only the lists "A" and "B" are read;
// others in the file have no effect.
void LoadGroups(SequentialAdRewardManager& chain) {
    constexpr std::string_view kFile = "ads/reward_tv.json";
    auto lists = Assets::Load<std::map<std::string, std::vector<SequentialAdRewardGroup>>>(kFile);
    for (const char* name : {"A", "B"}) {
        // Indexing a map makes an empty list for a name that is not there, so a missing list is
        // rejected just like an empty one.
        if (lists[name].empty()) {
            Assets::Reject(kFile, fmt::format("the list {} has no groups", name));
        }
        for (const SequentialAdRewardGroup& group : lists[name]) {
            // Two rewards pass and three do not, as a card has no slot for the third.
            const auto isTooFull = [](const auto& step) { return step.adRewards.size() > kRewardsToAStep; };
            if (std::ranges::any_of(group.rewardedAdsList, isTooFull)) {
                Assets::Reject(kFile, "a step of " + group.adGroupId + " has more rewards than its card can show");
            }
        }
    }
    chain.adGroupsA = lists["A"];
    chain.adGroupsB = lists["B"];
}

/// A picture at the left of `row`, a bar, and at the right the count or the claim button.
MilestoneAdsUIManager::ProgressView AddProgress(Object& row, float pictureSize) {
    // The fields are filled by position, so this order must follow ProgressView. Count and button
    // share the right edge, to be shown in turn. With a picture of 58 the bar starts at 84, after
    // the picture's end at 70, and stops 134 from the right, clear of the button's 110 + 12 = 122.
    return {kit::Icon(row, "Prize", Sprite(), at::Left(12, 0, pictureSize, pictureSize)),
            kit::Readout(row, "Count", "", at::Right(12, 0, 110, 40), {.size = 26}),
            kit::Bar(row, "Bar", Place::Fill({pictureSize + 26, 44, 134, 14})),
            kit::TextButton(row, "Claim", "Claim", at::Right(12, 0, 110, 46), theme::kCash).GetObject()};
}

// Shows a box first and the rewards after it. All pictures and texts are empty until the manager
// fills them for the milestone being claimed.
void AddClaimPanel(Object& parent, MilestoneAdsUIManager& ui) {
    const kit::DialogParts dialog =
        kit::Dialog(parent, "MilestoneClaim", "Milestone Reached!", {640, 420}, {.closable = false});
    ui.rewardClaimPanel = dialog.object;
    ui.rewardClaimVfx = kit::Rays(dialog.body, at::Top(0, -10, 260, 260));
    ui.rewardClainAnimImg = kit::Icon(dialog.body, "Box", Sprite(), at::Top(0, 40, 160, 160));
    // Takes the same band as the box, 160 high and 40 from the top, so the rewards appear where
    // the box was.
    Object& rewards = kit::Row(dialog.body, "Rewards", Place::Top(160, 40));
    kit::PopsIn(rewards);
    ui.claimedRewardCntnr = rewards;
    for (size_t slot = 0; slot < kRewardsToAMilestone; ++slot) {
        ui.claimedRewardSlots.push_back(AddRewardSlot(rewards, {186, 140}, theme::kRow));
    }
    Button& close = kit::TextButton(dialog.body, "Continue", "Continue", at::Bottom(0, 0, 200, theme::kButtonHeight));
    // The dialog has no close button, so Escape is handled here along with Enter.
    close.keys = {Key::Escape, Key::Enter};
    close.onClick.Connect(&ui, &MilestoneAdsUIManager::OnCloseClaimedRewardPanel);
    ui.claimedPanelCloseBtn = close.GetObject();
}

// The same progress is shown twice: as a bar in the TV's panel, and as a notice that can appear
// while that panel is closed. It returns the manager so that the caller can add the badge, which
// belongs to a button outside this function.
MilestoneAdsUIManager& AddMilestones(MapSite& map, Object& managers, Object& tvBody) {
    managers.Add<RewardedAdMilestoneManager>().milestones =
        Assets::Load<std::vector<RewardedAdMilestone>>("ads/milestones.json");
    auto& ui = managers.Add<MilestoneAdsUIManager>();
    // Puts the words above the bar of AddProgress: 84 is where the bar starts for a picture of 58,
    // and 134 is its margin on the right.
    const Place heading = Place::Fill({84, 8, 134, 42});

    Object& bar = kit::Card(tvBody, "Milestone", Place::Top(78), theme::kWell);
    ui.panelView = AddProgress(bar, 58);
    // The panel and the notice each have a handler of their own for a claim, though both buttons
    // come from AddProgress.
    ui.panelView.claimBtn->Get<Button>()->onClick.Connect(&ui, &MilestoneAdsUIManager::OnPressClaimMilestone);
    ui.milestoneName = kit::Label(bar, "Name", "", heading, {.size = 22, .align = Anchor::kLeft});

    // Hung on `dialogs`, apart from the TV's panel, so it does not depend on that panel being
    // open.
    Object& notice =
        kit::Card(map.dialogs, "MilestoneNotice", at::BottomLeft(theme::kEdge, 110, 380, 76), theme::kGlass, 18);
    notice.SetActive(false);
    kit::PopsIn(notice);
    ui.notification = notice;
    ui.notificationView = AddProgress(notice, 58);
    ui.notificationView.claimBtn->Get<Button>()->onClick.Connect(&ui, &MilestoneAdsUIManager::OnClaimNotification);
    kit::Label(notice, "Heading", "Videos watched", heading, {.size = 18, .align = Anchor::kLeft});

    AddClaimPanel(map.panels, ui);
    return ui;
}

void AddTelevision(MapSite& map) {
    // The constant is a place within the lobby's plot; At turns it into one on the map, so the TV
    // follows when the lobby moves.
    const Spot spot = map.plots.Get(PlotId::Lobby).At(lobby::kRewardTv);
    Object& tv = kit::Prop(map.root, "reward_tv", spot.position, {.yaw = spot.yaw});
    tv.name = "RewardTv";
    tv.Add<Outline>();
    tv.Add<RewardTv>();
    // The model must have a part called "lamps", as the result of Find is used straight away.
    auto& lamps = tv.Find("lamps")->Add<LightBlinker>();
    lamps.colours = {theme::kGold, Color{}, theme::kAccent};
    lamps.switchInterval = 0.5f;

    // Lies 0.16 m in front of the model's middle and is turned by 180 degrees, to be read from
    // that side.
    Object& screen = AddWorldCanvas(tv, "Screen", {0, 1.5f, 0.16f}, {1.5f, 0.84f}, {0, 180, 0});
    AddRect(screen, "Glow").Add<Image>(theme::kVideo).bottomColor = theme::kBlitz;
    kit::Icon(screen, "Gift", "🎁", at::Top(0, 14, 92, 92));
    kit::Label(screen, "Caption", "Free Rewards", Place::Bottom(48, 10, 12), {.size = 38});
}

} // namespace

// Puts the parts together in the order they need each other: the groups are loaded first, the
// dialog exists before the milestones are put in its body, and the button's badge before it is
// given to their manager.
void AddRewardTv(MapSite& map, Object& managers) {
    LoadGroups(managers.Add<SequentialAdRewardManager>());
    auto& ui = managers.Add<SequentialAdRewardUIManager>();

    const kit::DialogParts dialog = kit::Dialog(map.panels, "RewardTvPanel", "Reward TV", {990, 570}, {.icon = "📺"});
    ui.sequentialAdRewardPanel = dialog.object;
    // Closing goes through the manager, as opening does, so it learns of both.
    dialog.close->onClick.Connect(&ui, [&ui] { ui.EnableSequentialAdsPanel(false); });
    // As high as a card, 316. It starts 94 from the top, below the milestone bar, which takes the
    // first 78.
    ui.adRewardsBtnsContainer = kit::Row(dialog.body, "Steps", Place::Top(316, 94), kStepGap);
    ui.adRewardBtnRef = {"Step", BuildStepCard};
    Object& footer = kit::Column(dialog.body, "Footer", Place::Bottom(40), 0, Anchor::kCenter);
    Object& coolDown = kit::Row(footer, "CoolDown", Place::Sized(0, 36));
    kit::Label(coolDown, "Label", "New rewards in", Place::Sized(0, 36), {.size = 22, .color = theme::kMuted});
    // The label and the time are in one row, so the manager can hide the whole line when there is
    // nothing to wait for.
    ui.cooldownTimerCntnr = coolDown;
    ui.cooldownTimerTxt =
        kit::Readout(coolDown, "Time", "", Place::Sized(100, 36), {.size = 26, .color = theme::kGold});

    Button& open = kit::HudButton(Dock(map, HudDock::Offers), "RewardTvButton", "📺", "Rewards", Key::K).button;
    open.onClick.Connect(&ui, [&ui] { ui.EnableSequentialAdsPanel(true); });
    Text& badge = kit::Badge(open.GetObject());
    badge.text = "!";
    // The text is always "!", so what is shown or hidden is its plate, the parent.
    AddMilestones(map, managers, dialog.body).claimBadge = badge.GetObject().Parent();
    AddTelevision(map);
}
