// The main menu: a ship at sea, the choice of map, the account, and the first-run choice of graphics.

#include "content/kit/models.h"
#include "content/kit/surfaces.h"
#include "content/ui/hud_site.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/game_manager.h"
#include "game/ui/addressable_assets_download_manager.h"
#include "game/ui/main_menu.h"
#include "game/ui/pop_up_queue.h"
#include "game/ui/small_motions.h"
#include "game/ui/smooth_canvas_slideshow.h"
#include "platform/device.h"
#include "platform/services.h"

namespace {

// Width and height of one map card. The whole menu is measured by it: the area in BuildSidebar has
// room for two cards side by side, so a third map in kMaps also needs a wider area.
constexpr Vec2 kMapCard{300, 330};
constexpr float kSidebarWidth = 210;
/// Where the camera stands for each picture of a map's miniature.
constexpr Vec3 kMiniatureViews[] = {{0.35f, 0.45f, 1}, {-0.6f, 0.4f, 1}, {0, 0.9f, 1}};

// What a card shows of a map. A plan carries no number of its own: its position in kMaps is the
// index that goes to OnPressMapCard and is cast to GameEnvironment.
struct MapPlan {
    const char* name;
    const char* description;
    Color sky;
    /// The map's scene comes as downloadable content, under its name as the key.
    bool isAddressable;
};

// The order must follow GameEnvironment, since BuildMapCard turns the position into that type to
// choose the miniature. The name "Beach" is fixed as well: BuildMapsPage looks for the object
// "BeachCard" to put the unlock button on it.
constexpr MapPlan kMaps[] = {
    {"Desert", "A roadside motel among the mesas", Color::Hex(0xffb878), false},
    {"Beach", "A cruise ship bound for the world", Color::Hex(0x7cc8f2), true},
};

/// The manager outlives the menu; a menu built again makes a copy, which gives way to it.
void BuildDownloadManager(Object& root) {
    auto& downloads = root.AddChild("SceneDownloadManager").Add<AddressableAssetsDownloadManager>();
    for (const MapPlan& plan : kMaps) {
        // One name fills all three strings, so renaming a map on its card also renames the key of
        // its downloadable scene.
        downloads.maps.emplace_back(plan.name, plan.name, plan.name, plan.isAddressable);
    }
}

/// The badge on a card whose map has still to be downloaded; pressing it downloads the map.
void BuildDownloadBadge(Object& card, MainMenu& menu, int index) {
    // Sits 10 units inside the picture's lower right corner: the window spans 12 to 232 from the
    // card's top, the badge 182 to 222.
    Object& badge = kit::Card(card, "Download", at::TopRight(22, 182, 176, 40), theme::kAccent, 20);
    // The badge lies on a card that can itself be pressed. Both lead to OnPressMapCard with the
    // same index, so a press means the same wherever it lands.
    kit::Pressable(badge).onClick.Connect(&menu, [&menu, index] { menu.OnPressMapCard(index); });
    kit::Icon(badge, "Icon", "⬇️", at::Left(8, 0, 28, 28));
    Text& text = kit::Label(badge, "Text", "Download", Place::Fill({40, 0, 10, 0}), {.size = 18});
    // The busy sign covers the arrow while the download runs.
    Object& busy = kit::Disc(badge, "Busy", at::Left(6, 0, 32, 32), theme::kAccent).GetObject();
    kit::Pulses(kit::Icon(busy, "Hourglass", "⏳", Place::Fill(2)).GetObject(), 0.2f);
    busy.SetActive(false);
    // Added even for a map that needs no download, so that entry i of mapsDownloadUI belongs to
    // kMaps[i].
    menu.mapsDownloadUI.push_back({.downloadingText = text, .downloadingTag = badge, .downloadingAnim = busy});
}

// The ship and the ocean are siblings under the backdrop, and CruiseMenuMotion gets a reference to
// each. Moving the ocean therefore leaves the ship and the camera where they are.
void BuildBackdrop(Object& root) {
    Object& backdrop = root.AddChild("Backdrop");
    Object& eye = backdrop.AddChild("Camera", {58, 17, -110});
    eye.SetLocalEuler({0, -57.5f, 0});
    eye.Add<Camera>().fieldOfView = 46;

    auto& motion = backdrop.Add<CruiseMenuMotion>();
    motion.ship = kit::Prop(backdrop, "steered_ship", {0, 0, 0}, {.yaw = 180, .solid = false, .shadow = false});
    // The water and the scenery share this parent, so one move carries the sea, the islands and
    // the boats together.
    motion.ocean = backdrop.AddChild("Ocean");
    motion.ocean->Add<MeshRenderer>(kit::SeaMesh(1800), kit::NewWaterMaterial(Color::Hex(0x2b9fd6)));
    // The islands repeat at the distance by which the ocean jumps back, so that the jump is not seen.
    const float period = 2 * motion.oceanTileLength;
    // After a jump of one period, the copy at z = 60 + period stands where the one at 60 stood. A
    // prop placed outside this loop would be seen to jump, while the offsets 60, 250 and 160 may
    // change freely, as the four copies share them.
    for (const float z : {-period, 0.0f, period, 2 * period}) {
        kit::Prop(*motion.ocean, "sea_island", {-120, 0, z + 60}, {.solid = false, .shadow = false});
        kit::Prop(*motion.ocean, "sea_peak_island", {-230, 0, z + 250}, {.solid = false, .shadow = false});
        kit::Prop(*motion.ocean, "sea_sailboat", {-50, 0, z + 160}, {.solid = false, .shadow = false});
    }
}

void BuildTitle(Object& screen) {
    Text& title = kit::Readout(screen, "GameTitle", "Velloran", at::TopLeft(40, 26, 520, 110),
                               {.size = 92, .align = Anchor::kLeft});
    title.outlineWidth = 6;
    title.outlineColor = theme::kCard;
    Object& ribbon = kit::Card(screen, "Ribbon", at::TopLeft(44, 136, 330, 38), theme::kAccent, 19);
    kit::Label(ribbon, "Tagline", "Run a motel. Sail a ship.", Place::Fill({12, 0, 12, 0}), {.size = 22});
}

// Makes one picture of a map's model. The view indexes kMiniatureViews directly, so it must be
// below 3. The sprite's name joins model and view, such as "miniature_ship 2", which keeps the
// pictures apart.
Sprite MiniatureFrom(bool isBeach, size_t view) {
    const std::string model = isBeach ? "miniature_ship" : "miniature_motel";
    // The lambda holds its own copy of the model's name, since the local string is gone if the
    // lambda runs after this function has returned.
    return Sprite::OfModel(fmt::format("{} {}", model, view), [model](Object& object) { kit::Dress(object, model); },
                           {.width = 512,
                            .height = 400,
                            .direction = kMiniatureViews[view],
                            .frame = Bounds::Around({0, 2.5f, 0}, {17, 6, 17})});
}

// Two images of the window's full size lie on each other, both empty at first. The slides are the
// same model seen from the three places in kMiniatureViews.
void BuildMapViews(Object& window, bool isBeach) {
    auto& slideshow = window.Add<SmoothCanvasSlideshow>();
    slideshow.currentImage = kit::Icon(window, "CurrentImage", Sprite(), Place::Fill());
    slideshow.nextImage = kit::Icon(window, "NextImage", Sprite(), Place::Fill());
    for (size_t view = 0; view < std::size(kMiniatureViews); ++view) {
        slideshow.slides.push_back(MiniatureFrom(isBeach, view));
    }
}

// Call it in index order, from 0: menuEnvDisplays and mapsDownloadUI grow by one entry per call,
// and the entry's position is what ties it to the map.
void BuildMapCard(Object& row, MainMenu& menu, int index) {
    const MapPlan& plan = kMaps[index];
    Object& card = kit::FloatingCard(row, fmt::format("{}Card", plan.name), Place::Sized(kMapCard.x, kMapCard.y));
    kit::Pressable(card).onClick.Connect(&menu, [&menu, index] { menu.OnPressMapCard(index); });
    Object& window = kit::Card(card, "Window", Place::Top(220, 12, 12), plan.sky, 12);
    window.Get<Image>()->bottomColor = theme::kPaper;
    BuildMapViews(window, GameEnvironment(index) == GameEnvironment::Beach);
    kit::Label(card, "Name", plan.name, Place::Top(42, 238, 16), {.size = 32});
    kit::Label(card, "Description", plan.description, Place::Bottom(36, 12, 10), {.size = 16, .color = theme::kMuted});

    // The negative margin makes the ring reach 3 units beyond the card on each side.
    Object& chosen = AddRect(card, "Selected", Place::Fill(-3));
    chosen.Add<Image>(theme::kGold, Sprite::Rounded(23, 5));
    Object& tick = kit::Disc(chosen, "Tick", at::TopRight(-12, -12, 50, 50), theme::kGold).GetObject();
    // The tick's outline in fractions of its rectangle, y counted upwards: from the short arm's
    // end at (0, 0.48) through the inner bend at (0.38, 0.42) to the long arm's end at (1, 0.74),
    // then back by the lowest point at (0.38, 0.1).
    AddRect(tick, "Mark", Place::Fill(12))
        .Add<Image>(
            theme::kInk,
            Sprite::Polygon({{0, 0.48f}, {0.16f, 0.64f}, {0.38f, 0.42f}, {0.84f, 0.9f}, {1, 0.74f}, {0.38f, 0.1f}}));
    menu.menuEnvDisplays.push_back({chosen});
    BuildDownloadBadge(card, menu, index);
}

void BuildMapsPage(Object& page, MainMenu& menu) {
    Object& row = kit::Row(page, "Maps", Place::Top(kMapCard.y), 24, Anchor::kLeft);
    for (int i = 0; i < int(std::size(kMaps)); ++i) {
        BuildMapCard(row, menu, i);
    }
    // The card is found by name and used at once, so the loop above must have built the row, with
    // a map named "Beach" in it.
    Button& unlock =
        kit::VideoButton(*row.Find("BeachCard"), "UnlockBeach", "Unlock", at::TopLeft(20, 20, 120, 36)).button;
    unlock.onClick.Connect(&menu, &MainMenu::UnlockBeachModeRV);
    menu.beachModeRvBtn = unlock.GetObject();

    // The cards take the top 330 units of the page and this button the bottom 76. Of the area's
    // 430 that leaves 24 between them, the same gap as between the cards.
    Button& play = kit::TextButton(page, "Play", "PLAY", Place::Bottom(76), theme::kCash);
    play.GetObject().Find("Label")->Get<Text>()->size = 40;
    kit::BindKey(play, Key::Enter);
    play.onClick.Connect(&menu, &MainMenu::OnPressPlay);
}

/// A row of the account page; what acts goes at its right end.
Object& AddAccountRow(Object& list, std::string_view name, std::string_view pictogram, std::string_view caption) {
    // The icon ends at 18 + 52 = 70 and the caption starts at 88, as does the value that
    // BuildAccountPage adds. From the top, the caption takes 14 to 40 and the value 42 to 82 of
    // the row's 96.
    Object& row = kit::Card(list, name, Place::Sized(0, 96), theme::kRow);
    kit::Icon(row, "Icon", pictogram, at::Left(18, 0, 52, 52));
    kit::Label(row, "Caption", caption, at::TopLeft(88, 14, 260, 26),
               {.size = 17, .color = theme::kMuted, .align = Anchor::kLeft});
    return row;
}

/// A link whose address is not set has no button.
void BuildLinks(Object& row, MainMenu& menu) {
    // The addresses are read while the menu is being built, so one that is set later gets its
    // button when the menu is next built.
    const Addresses& addresses = Services::Current().addresses;
    const Place size = Place::Sized(240, theme::kButtonHeight);
    if (!addresses.community.empty()) {
        // The manager is looked up at the press, so the button holds on to none from the time of
        // building.
        kit::TextButton(row, "Community", "Community", size, theme::kQuiet).onClick.Connect(&menu, [] {
            GameManager::instance->OnDiscordLinkPressed();
        });
    }
    if (!addresses.otherGamePage.empty()) {
        kit::TextButton(row, "OtherGame", "Try our other game!", size, theme::kQuiet)
            .onClick.Connect(&menu, &MainMenu::OrvikGameLink);
    }
}

void BuildAccountPage(Object& page, MainMenu& menu) {
    Object& card = kit::FloatingCard(page, "Account", Place::Top(kMapCard.y));
    // The rows must fit what the margins leave: 330 - 2 * 20 = 290. Two rows of 96 and the
    // explanation of 64 take 256, which leaves 34 for the gaps, so another row needs a taller
    // card.
    Object& list = kit::Column(card, "Rows", Place::Fill(20));
    const Place value = at::BottomLeft(88, 14, 260, 40);
    const Place action = at::Right(18, 0, 200, theme::kButtonHeight);
    const kit::TextStyle large{.size = 28, .align = Anchor::kLeft};

    Object& who = AddAccountRow(list, "Player", "🙂", "Playing as");
    menu.accountText = kit::Readout(who, "PlayerName", "", value, large);
    Button& signIn = kit::TextButton(who, "SignIn", "Sign in", action);
    signIn.onClick.Connect(&menu, &MainMenu::SignInBtnClicked);
    menu.signInBtn = signIn.GetObject();

    Object& purse = AddAccountRow(list, "Purse", theme::kCashIcon, "Profile cash");
    menu.CashText = kit::Readout(purse, "ProfileCash", "", value, large);
    // A price button reused for the video reward: its colour and icon are replaced, and the label
    // meant for a price becomes rvRewardText.
    const kit::ButtonParts video = kit::PriceButton(purse, "FreeCash", "", action);
    video.button.Get<Image>()->color = theme::kVideo;
    video.icon.sprite = Sprite::Pictogram(theme::kVideoIcon);
    video.button.onClick.Connect(&menu, &MainMenu::OnPressRV);
    menu.rvRewardText = video.label;

    kit::Label(list, "Explanation", "Once you have signed in, every save is also kept with your account.",
               Place::Sized(0, 64), {.size = 18, .color = theme::kMuted});
    BuildLinks(kit::Row(page, "Links", Place::Bottom(76)), menu);
}

void BuildSidebar(Object& screen, MainMenu& menu) {
    // The width adds up to 210 + 24 + 600 + 24 = 858: the sidebar, a gap, two cards and the gap
    // between them.
    Object& area = AddRect(screen, "Menu", at::BottomLeft(44, 44, kSidebarWidth + 24 + 2 * kMapCard.x + 24, 430));
    Object& sidebar = kit::Column(area, "Sidebar", Place::Left(kSidebarWidth), 10);
    const Place size = Place::Sized(0, 58);
    const auto addTab = [&](std::string_view name, std::string_view label, std::string_view pictogram) -> Object& {
        // Read before the push below, so it is the place the new entry will take: 0 for Maps, 1
        // for Account.
        const int index = int(menu.menuSideBarButtons.size());
        Button& button = kit::TabButton(sidebar, fmt::format("{}Tab", name), label, size, pictogram);
        // The index is copied because the handler outlives this call of addTab.
        button.onClick.Connect(&menu, [&menu, index] { menu.OnSelectSidebarButton(index); });
        Object& page = AddRect(area, fmt::format("{}Page", name), Place::Fill({.left = kSidebarWidth + 24}));
        menu.menuSideBarButtons.push_back({button.GetObject(), Hidden(page)});
        return page;
    };
    BuildMapsPage(addTab("Maps", "Maps", "🗺️"), menu);
    BuildAccountPage(addTab("Account", "Account", "🙂"), menu);
    // Settings and Quit look like tabs but stay out of menuSideBarButtons, so they have neither a
    // page nor an index.
    kit::TabButton(sidebar, "SettingsButton", "Settings", size, "⚙️")
        .onClick.Connect(&menu, &MainMenu::OnPressSettingBtn);
    kit::TabButton(sidebar, "Quit", "Quit", size, "🚪").onClick.Connect(&menu, [] { Scene::Quit(); });
}

void BuildDebugControls(Object& screen, MainMenu& menu) {
    // The height of 0 is just a start: GlassStack sets fitHeight, so the plate grows with the
    // lines added to it.
    Object& column =
        Hidden(GlassStack(screen, "Debug", at::TopRight(theme::kEdge, theme::kEdge, 230, 0), Margins::All(10), 6));
    menu.debugControls = column;
    const auto add = [&](std::string_view label, std::function<void()> act) {
        kit::TextButton(column, label, label, Place::Sized(0, 34), theme::kQuiet)
            .onClick.Connect(&menu, std::move(act));
    };
    add("Read Beach flags", [&menu] { menu.ShowBeachModeABData(); });
    menu.beachABText = BillLine(column, "BeachRemote", "Remote", theme::kText, 16);
    menu.beachUnlockText = BillLine(column, "BeachUnlocked", "Unlocked", theme::kText, 16);
    add("Next test group", [&menu] { menu.ABTestNow(); });
    menu.abTestText = BillLine(column, "TestGroup", "Group", theme::kText, 16);
    const std::pair<const char*, Haptic> vibrations[] = {
        {"Light Vibration", Haptic::Light}, {"Medium Vibration", Haptic::Medium}, {"Hard Vibration", Haptic::Heavy}};
    for (const auto& vibration : vibrations) {
        // Captures the pair by value, since the array is gone once this function returns. The text
        // inside stays good, as it points to a string literal.
        add(vibration.first, [vibration] {
            Log::Info(vibration.first);
            Device::Current().Vibrate(vibration.second);
        });
    }
    add("Delete all data", [&menu] { menu.DeleteServicesDataBtnClicked(); });
}

void BuildQualityPanel(Object& screen, MainMenu& menu) {
    const kit::DialogParts dialog = kit::Dialog(screen, "QualityPanel", "Graphics", {480, 420},
                                                {.closable = false, .icon = "🎨", .unrequested = true});
    menu.qualityPanel = dialog.object;
    // The 240 units hold the advice, three switches and the gaps: 64 + 3 * 46 + 3 * 6 = 220. A
    // fourth switch would not fit.
    Object& list = kit::Column(dialog.body, "Tiers", Place::Top(240, 0, 24), 6);
    menu.qltyInsText = kit::Label(list, "Advice", "", Place::Sized(0, 64), {.color = theme::kMuted});
    for (const char* tier : {"Low", "Medium", "High"}) {
        const int index = int(menu.qltyToggles.size());
        menu.qltyToggles.push_back(kit::Switch(list, tier, tier, Place::Sized(0, 46)));
        // The switch's new state is dropped, so OnChooseQuality cannot tell from the call whether
        // its tier went on or off.
        menu.qltyToggles.back()->onChanged.Connect(&menu, [&menu, index](bool) { menu.OnChooseQuality(index); });
    }
    Button& confirm = kit::TextButton(dialog.body, "Confirm", "Confirm", at::Bottom(0, 0, 220, 56));
    // The dialog is not closable, so Enter and Escape go the same way as the button and
    // OnCloseQltyPnael runs for each.
    confirm.keys = {Key::Enter, Key::Escape};
    confirm.onClick.Connect(&menu, &MainMenu::OnCloseQltyPnael);
}

void BuildAccountChangePanel(Object& screen, MainMenu& menu) {
    const kit::DialogParts dialog =
        kit::Dialog(screen, "AccountChangePanel", "Another account", {520, 240}, {.icon = "👥", .unrequested = true});
    kit::Label(dialog.body, "Explanation",
               "The game on this device belonged to another account, so your account's game was loaded.",
               Place::Fill());
    menu.accountChangePanel = dialog.object;
}

} // namespace

// Gives the first of the card's slides, under the same sprite name, such as "miniature_motel 0".
Sprite MapMiniature(bool isBeach) {
    return MiniatureFrom(isBeach, 0);
}

// MainMenu must exist before the screen builders that take it, since they store references in it
// and connect buttons to its methods. The two panels come after the sidebar so that they lie over
// it.
void BuildMainMenu(Object& root) {
    BuildDownloadManager(root);
    auto& menu = root.AddChild("MainMenu").Add<MainMenu>();
    root.AddChild("PopUpQueue").Add<PopUpQueue>().waitsForOpenScreens = false;
    BuildBackdrop(root);
    Object& screen = AddCanvas(root, "MenuScreen");
    BuildTitle(screen);
    BuildSidebar(screen, menu);
    BuildDebugControls(screen, menu);
    BuildQualityPanel(screen, menu);
    BuildAccountChangePanel(screen, menu);
    menu.rvResponseText = kit::Toast(screen, "Toast", at::Top(0, 80, 0, 60), theme::kAccent, 22);
    // Toast returns just the text. Its parent is kept too, so that the plate can be shown or
    // hidden along with the words.
    menu.rvResponseContianer = menu.rvResponseText->GetObject().Parent();
}
