// The reception's room panel, the decor preview with its dialogs, and the shop of furniture sets.

#include "content/goods/goods_content.h"
#include "content/kit/shapes.h"
#include "content/kit/widgets.h"
#include "content/motel/motel_parts.h"
#include "content/ui/ui_content.h"
#include "engine/data/assets.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/game_manager.h"
#include "game/core/sound_controller.h"
#include "game/motel/reception_computer.h"
#include "game/motel/reception_ui_manager.h"
#include "game/motel/room_collection_ui_manager.h"
#include "game/motel/room_decor_ui_manager.h"
#include "game/ui/toast_placement.h"

namespace {

constexpr std::string_view kFurnitureSets = "motel/furniture_sets.json";

constexpr Vec2 kRoomCell{152, 68};
constexpr float kRoomGap = 8;
// Used for both the panel and the monitor on the desk, so that a room has the same row and column
// in each.
constexpr int kRoomsPerRow = 6;

// Every button wired through here clicks before it acts. The action is copied into the handler, so
// a temporary may be passed, but whatever it captures by reference has to live as long as the
// button.
void OnPress(Button& button, std::function<void()> action) {
    button.onClick.Connect(&button, [action] {
        PlayClick();
        action();
    });
}

Object& HiddenRect(Object& parent, std::string_view name, Place place = Place::Fill()) {
    Object& object = AddRect(parent, name, place);
    object.SetActive(false);
    return object;
}

// Builds one tile of the room panel as a template. Texts and icon start empty, and the parts are
// stored in ReceptionRoomButton so that they can be filled in for a given room.
void BuildRoomButton(Object& object) {
    kit::AsRect(object);
    auto& parts = object.Add<ReceptionRoomButton>();
    parts.background = object.Add<Image>(theme::kRow, Sprite::Rounded(12));
    parts.button = object.Add<Button>();
    // Only the click sound is connected here. What a press does to the room is not decided by the
    // template.
    parts.button->onClick.Connect(&parts, PlayClick);
    parts.stateImage = kit::Icon(object, "StateIcon", Sprite(), at::Left(8, 0, 34, 34));
    parts.number = kit::Readout(object, "Number", "", at::TopLeft(48, 6, 50, 32), {.size = 25, .align = Anchor::kLeft});
    parts.rent = kit::Readout(object, "Rent", "", at::TopRight(7, 5, 54, 24), {.size = 18, .align = Anchor::kRight});
    // So that a room for sale, which earns nothing yet, does not seem to cost nothing.
    kit::Label(parts.rent->GetObject(), "Caption", "Rent", at::BottomRight(0, -13, 54, 13),
               {.size = 12, .color = Color::Hex(0xfff6e2, 0.75f), .align = Anchor::kRight});
    parts.state = kit::Label(object, "State", "", at::BottomLeft(48, 6, 100, 24),
                             {.size = theme::kSmallSize, .align = Anchor::kLeft});
    // The negative offsets let the badge stick out by 4 over the tile's top left corner.
    parts.doubleRentBadge = kit::Card(object, "DoubleRent", at::TopLeft(-4, -4, 34, 22), theme::kGold, 8);
    kit::Readout(*parts.doubleRentBadge, "Text", "2x", Place::Fill(),
                 {.size = theme::kSmallSize, .color = theme::kInk});
}

// Builds the controls of the decor preview and stores those that change in the manager. The
// buttons hold no state of their own: each one calls a method of decor, which has to outlive them.
void BuildDecorPanel(MapSite& map, RoomDecorUIManager& decor) {
    Object& panel = HiddenRect(map.panels, "DecorPanel");
    decor.collectionPreviewPanel = panel;
    Object& card = kit::FloatingCard(panel, "Card", at::Bottom(0, theme::kEdge, 620, 140));
    decor.collectionNameText = kit::Label(card, "Name", "", at::Top(0, 12, 440, 44), {.size = theme::kTitleSize});

    Button& previous = kit::IconButton(card, "PreviousCollection", "<", at::Left(14, 0, 60, 108));
    Button& next = kit::IconButton(card, "NextCollection", ">", at::Right(14, 0, 60, 108));
    // In the walking view the HUD shows too, so these keys are ones that it leaves free.
    kit::BindKey(previous, Key::O);
    kit::BindKey(next, Key::P);
    // The argument is the step through the collections: -1 goes back, 1 goes on.
    OnPress(previous, [&decor] { decor.OnChangeCollection(-1); });
    OnPress(next, [&decor] { decor.OnChangeCollection(1); });

    Object& ways = kit::Row(card, "Ways", at::Bottom(0, 16, 440, 56));
    const kit::ButtonParts buy = kit::PriceButton(ways, "BuyCollection", "", Place::Sized(210, 56));
    kit::BindKey(buy.button, Key::Y);
    // The argument says which of the two purchase buttons was pressed: 0 for the price button, 1
    // for the video button below.
    OnPress(buy.button, [&decor] { decor.OnPurchasePress(0); });
    decor.collectionPriceText = buy.label;
    decor.collectionPriceImg = buy.icon;
    for (const char* icon : {theme::kCashIcon, theme::kBlitzIcon, "🎁", theme::kVideoIcon}) {
        decor.collectionPriceIcons.push_back(Sprite::Pictogram(icon));
    }

    const kit::ButtonParts watch = kit::VideoButton(ways, "WatchForCollection", "Free", Place::Sized(210, 56));
    OnPress(watch.button, [&decor] { decor.OnPurchasePress(1); });
    decor.secondaryPurchaseButton = watch.button.GetObject();
    decor.secondaryPurchaseImage = watch.icon.GetObject();
    decor.secondaryPurchaseText = watch.label;
    decor.secondaryAdsCountText = kit::Badge(watch.button.GetObject(), "VideosLeft");
    // Finds the badge made on the line before by its name, so the two strings must stay the same.
    decor.secondaryAdsCountCntnr = watch.button.GetObject().Find("VideosLeft");

    // The card is 620 wide, so it ends 310 from the middle. A button 72 wide at 362 begins at 326,
    // which leaves 16 between them, and the close button mirrors this on the right.
    const kit::ButtonParts view =
        kit::HudButton(panel, "SwitchView", "🚶", "View", Key::Z, at::Bottom(-362, 50, 72, 72));
    const kit::ButtonParts close =
        kit::HudButton(panel, "CloseDecor", "❌", "Close", Key::Escape, at::Bottom(362, 50, 72, 72));
    OnPress(view.button, [&decor] { decor.OnSwitchViewPoint(); });
    OnPress(close.button, [&decor] { decor.OnCloseDecorPreview(); });
    decor.previewModeIcon = view.icon;
    // The first picture is the one that the button starts with, the second stands for the other
    // mode.
    decor.previewModeImgs = {Sprite::Pictogram("🚶"), Sprite::Pictogram("🎥")};

    // A child of the panel, so it disappears with the preview. At 168 from the bottom it floats
    // above the card, which is 140 high.
    Object& loading = kit::Card(panel, "Decorating", at::Bottom(0, 168, 220, 40), theme::kGlass);
    kit::Label(loading, "Text", "Decorating...", Place::Fill());
    decor.collectionLoadingPanel = loading;
}

// Builds two dialogs: one asks for confirmation before redecorating, the other offers a video when
// the player's cash falls short.
void BuildDecorDialogs(MapSite& map, RoomDecorUIManager& decor) {
    const kit::DialogParts confirm =
        kit::Dialog(map.dialogs, "DecorConfirm", "Redecorate?", {540, 280}, {.icon = "🛋️"});
    decor.collectionConfirmPanel = confirm.object;
    decor.confirmText = confirm.body.AddChild("Text").Add<Text>("", theme::kBodySize + 2, theme::kText);
    // The text was added to a bare child, so it is given its rectangle here, the top 100 of the
    // dialog's body.
    kit::AsRect(decor.confirmText->GetObject(), Place::Top(100));
    OnPress(kit::TextButton(confirm.body, "Confirm", "Confirm", at::Bottom(0, 0, 220, theme::kButtonHeight)),
            [&decor] { decor.OnConfirmPurchase(); });

    const kit::DialogParts offer =
        kit::Dialog(map.dialogs, "DecorNoCash", "Almost There!", {540, 330}, {.icon = theme::kCashIcon});
    // Makes a row with fixed words on the left and returns the empty amount on the right, which
    // the manager fills in. Rows are 56 high, so those at 8 and 72 have 8 between them.
    const auto line = [&](std::string_view name, std::string_view words, float y) -> Text& {
        Object& row = kit::Card(offer.body, name, Place::Top(56, y), theme::kWell);
        kit::Label(row, "Words", words, at::Left(16, 0, 300, 40), {.align = Anchor::kLeft});
        return kit::Readout(row, "Amount", "", at::Right(16, 0, 150, 40),
                            {.size = theme::kHeadingSize, .color = theme::kCashText, .align = Anchor::kRight});
    };
    decor.noCashRVPanel = offer.object;
    decor.currentCashText = line("Yours", "You pay all your cash", 8);
    decor.rvCashValTxt = line("Rest", "A video pays the rest", 72);
    decor.noCashRVBtn =
        kit::VideoButton(offer.body, "Watch", "Watch", at::Bottom(0, 0, 220, theme::kButtonHeight)).button;
    OnPress(*decor.noCashRVBtn, [&decor] { decor.OnNoCashRVPressed(); });
    // Closing the offer with its cross also goes through the manager, so that it learns that the
    // player has declined.
    offer.close->onClick.Connect(&decor, &RoomDecorUIManager::CloseNoCashPanel);
}

// Template for a set in the shop's list on the left. Its width of 0 is left to the list, and only
// the height of 84 is fixed.
void BuildSetButton(Object& object) {
    kit::AsRect(object, Place::Sized(0, 84));
    auto& row = object.Add<RoomCollectionRow>();
    object.Add<Image>(theme::kRow, Sprite::Rounded(theme::kRadius));
    row.button = object.Add<Button>();
    row.button->onClick.Connect(&row, PlayClick);
    row.picture = kit::Portrait(object, "Picture", Sprite(), at::Left(10, 0, 66, 66));
    row.name = kit::Label(object, "Name", "", Place::Fill({88, 6, 8, 6}), {.align = Anchor::kLeft});
    // Drawn as a border 4 wide over the whole row, and hidden until the set is chosen.
    row.selectionMarker = HiddenRect(object, "Selected");
    row.selectionMarker->Add<Image>(theme::kAccent, Sprite::Rounded(theme::kRadius, 4));
}

// Template for a piece within a set. It shares RoomCollectionRow with BuildSetButton but fills
// only picture, name and count, so button and selectionMarker are unset in these rows.
void BuildSetItemRow(Object& object) {
    const kit::ListRowParts parts = kit::ListRow(object, 52, 70);
    parts.detail.SetActive(false);
    // With the detail line hidden, the title may take the full height. It keeps 60 free on the
    // left for the picture and 80 on the right for the count.
    parts.title.Get<UiRect>()->place = Place::Fill({60, 0, 80, 0});
    auto& row = object.Add<RoomCollectionRow>();
    row.picture = parts.icon;
    row.name = parts.title;
    row.count = kit::Readout(parts.trailing, "Count", "", Place::Sized(60, 36), {.color = theme::kGold});
}

/// Gives a set the picture of its first piece, and boxes in its own colour.
void DressSet(RoomCollection& set) {
    // Every piece is looked up before one is used, so a wrong id in the data is reported with the
    // name of its set. GameManager must already hold the furniture catalogue.
    for (const RoomCollectionItems& used : set.usedItems) {
        if (!GameManager::instance->GetItem(CategoryName::Furniture, used.subCatId, used.itemId)) {
            Assets::Reject(kFurnitureSets, fmt::format("the set {} names furniture {} of group {}, which the catalogue "
                                                       "lacks",
                                                       set.collectionName, used.itemId, used.subCatId));
        }
    }
    // The code below counts on Reject not returning, because front() on an empty list is
    // undefined.
    if (set.usedItems.empty()) {
        Assets::Reject(kFurnitureSets, fmt::format("the set {} has no furniture", set.collectionName));
    }
    const RoomCollectionItems& first = set.usedItems.front();
    set.displayImage =
        GameManager::instance->GetItem(CategoryName::Furniture, first.subCatId, first.itemId)->itemSprite;
    set.box = DeliveryBox(set.boxColor);
}

/// The desk's monitor shows the rooms as the panel does: a tile for each room, a row for each floor, in the colour of
/// the room's status.
void AddMonitorTiles(ReceptionUIManager& reception, Object& monitor, int rooms) {
    // Size and centre of the monitor's visible screen, in the monitor's own frame. They have to be
    // changed along with the lobby_monitor model.
    constexpr Vec2 kScreen{0.6f, 0.34f};
    constexpr Vec3 kScreenCentre{0, 0.43f, 0.036f};
    // Rounds up, so a row that is only partly filled still counts: 13 rooms give (13 + 5) / 6 = 3
    // rows. The minimum of 1 avoids a division by zero when there are no rooms.
    const int rows = std::max(1, (rooms + kRoomsPerRow - 1) / kRoomsPerRow);
    const Vec2 cell{kScreen.x / kRoomsPerRow, kScreen.y / float(rows)};
    // One mesh serves all the tiles. It is smaller than its cell, 0.82 of the width and 0.78 of
    // the height, which leaves the gaps between rooms.
    auto tile = std::make_shared<Mesh>();
    kit::AddToMesh(*tile, kit::BoxShape({cell.x * 0.82f, cell.y * 0.78f, 0.005f}), Color::Hex(0xffffff), 1);
    for (int i = 0; i < rooms; ++i) {
        // The screen faces the counter, so its first column is on its own right.
        const Vec2 offset{kScreen.x / 2 - (float(i % kRoomsPerRow) + 0.5f) * cell.x,
                          kScreen.y / 2 - (float(i / kRoomsPerRow) + 0.5f) * cell.y};
        // Tile 0 is at x 0.3 - 0.05 = 0.25 and tile 5 at -0.25, and tile 6 starts the next row at
        // 0.25. With 12 rooms the two rows lie at y 0.085 and -0.085.
        Object& object = monitor.AddChild("RoomTile", kScreenCentre + Vec3{offset.x, offset.y, 0});
        // Pushed in the order of the rooms, so a tile's index is the index of its room.
        reception.monitorTiles.push_back(object.Add<MeshRenderer>(tile));
    }
}

} // namespace

// Links three things: the manager with the room data, the computer on the desk, and the panel
// shown while the player works there. The manager keeps a reference to each part that it has to
// update.
void BuildReceptionScreen(MapSite& map, Object& managers, ReceptionComputer& desk) {
    auto& reception = managers.Add<ReceptionUIManager>();
    reception.receptionComputer = desk;
    AddMonitorTiles(reception, desk.GetObject(), int(map.plots.rooms.size()));
    reception.roomDataPrefab = {"RoomButton", BuildRoomButton};
    // Each entry holds an icon, a colour and a word for one state of a room. An entry does not
    // name its state otherwise, so its position is the only key and the order must not change.
    reception.roomsManagementInterfaceList = {{
        {Sprite::Pictogram(theme::kLockIcon), theme::kWell, "Locked"},
        {Sprite::Pictogram("🏷️"), theme::kWell, "For Sale"},
        {Sprite::Pictogram("🛠️"), theme::kDisabled, "Not Ready"},
        {Sprite::Pictogram("🔑"), theme::kCash, "Ready"},
        {Sprite::Pictogram("🧹"), theme::kDanger, "Dirty"},
        {Sprite::Pictogram("😴"), theme::kQuiet, "Occupied"},
    }};

    // One row of buttons for each floor, under the guest's face.
    const int floors = int(map.plots.rooms.size()) / kRoomsPerRow;
    // Each cell counts with its gap, so a floor takes 160 * 6 = 960 by 76. For 12 rooms that makes
    // 2 floors and a grid of 960 by 152. The sum expects whole floors of kRoomsPerRow rooms.
    const Vec2 grid = (kRoomCell + kRoomGap) * Vec2(kRoomsPerRow, floors);
    Object& panel = HiddenRect(map.panels, "ReceptionPanel");
    panel.Add<FreeCursor>();
    reception.ReceptionRoomManagerPanel = panel;
    // The extra 250 in width holds the side column of 210 with its margins, and the extra 58 in
    // height holds the title above the grid.
    Object& card = kit::FloatingCard(panel, "Card", at::Bottom(0, theme::kEdge, grid.x + 250, grid.y + 58));
    card.Add<DialogCard>(); // The toasts and the saving notice keep clear of the rooms.
    reception.titleText =
        kit::Label(card, "Title", map.isBeach ? "Pick a cabin for your guest" : "Pick a room for your guest",
                   at::TopLeft(18, 8, grid.x, 36), {.size = 22, .align = Anchor::kLeft});
    reception.dataParent = kit::Grid(card, "Rooms", at::TopLeft(16, 50, grid.x, grid.y), kRoomCell, kRoomGap);

    Object& side = kit::Column(card, "Side", at::BottomRight(16, 16, 210, 150), 6, Anchor::kBottom);
    reception.freeDeclineText = kit::Readout(side, "FreeDeclines", "", Place::Sized(210, 24),
                                             {.size = theme::kSmallSize, .color = theme::kMuted});
    Button& decline = kit::TextButton(side, "Decline", "Decline", Place::Sized(210, 54), theme::kDanger);
    // The manager gets the button's image and both colours, so that it can switch between the
    // ready and the idle look.
    reception.declineLook = decline.GetObject().Get<Image>();
    reception.declineReadyColor = theme::kDanger;
    reception.declineIdleColor = theme::kDisabled;
    reception.declineBlitzText =
        kit::Readout(decline.GetObject(), "Price", "", at::Right(26, 0, 34, 30), {.size = theme::kSmallSize});
    // A child of the price text, so the icon shows and hides together with the price.
    kit::Icon(reception.declineBlitzText->GetObject(), "Blitz", theme::kBlitzIcon, at::Right(-20, 0, 22, 22));
    OnPress(decline, [&reception] { reception.OnDeclineCustomer(); });
    Button& leave = kit::TextButton(side, "LeaveReception", "Leave", Place::Sized(210, 54), theme::kQuiet);
    kit::BindKey(leave, Key::Escape);
    // Leaving goes through the computer on the desk, since the player has to step away from the
    // counter and not just close a panel.
    OnPress(leave, [&desk] { desk.PlayerLeavesCounter(); });
}

void BuildDecorScreens(MapSite& map, Object& managers) {
    auto& decor = managers.Add<RoomDecorUIManager>();
    decor.decorCollections = Assets::Load<std::vector<RoomDecorCollection>>("motel/decor_collections.json");
    // Needs the collections loaded just above and the rooms already built, as it tells those rooms
    // where the furniture goes.
    AddPlacementPoints(managers, decor.decorCollections);

    Button& open = kit::HudButton(Dock(map, HudDock::Actions), "DecorButton", "🛋️", "Decor", Key::G).button;
    // Hidden at first. The manager holds the button in collectionPreviewBtn and can show it when
    // there is a room to decorate.
    open.SetActive(false);
    OnPress(open, [&decor] { decor.OnDecorCollectionPressed(); });
    decor.collectionPreviewBtn = open.GetObject();

    BuildDecorPanel(map, decor);
    BuildDecorDialogs(map, decor);
}

Object& BuildFurnitureSetShop(MapSite& map, Object& managers) {
    auto& shop = managers.Add<RoomCollectionUIManager>();
    shop.roomCollections = Assets::Load<std::vector<RoomCollection>>(kFurnitureSets);
    // Completes each set with its picture and box before a row can show it. Bad data is thus
    // reported while the map is built, not when the shop is opened.
    std::ranges::for_each(shop.roomCollections, DressSet);
    shop.collectionRoomBtnRef = {"Set", BuildSetButton};
    shop.curCollectionItemBtnRef = {"Piece", BuildSetItemRow};

    const kit::DialogParts dialog = kit::Dialog(map.panels, "SetShop", "Furniture Sets", {1000, 500}, {.icon = "📦"});
    shop.collectionsListCntnr = kit::ScrollList(dialog.body, "Sets", Place::Left(280)).content;
    shop.curCollectionItemsCntnr = kit::ScrollList(dialog.body, "Pieces", Place::Right(370), 6).content;

    // The lists take 280 on the left and 370 on the right, so insets of 296 and 386 leave 16
    // between the details and each of them.
    Object& details = AddRect(dialog.body, "Details", Place::Fill({296, 0, 386, 0}));
    shop.curCollectionName = kit::Label(details, "Name", "", Place::Top(38), {.size = theme::kHeadingSize});
    shop.curCollectionTypeText = kit::Label(details, "Type", "", Place::Top(26, 38), {.color = theme::kMuted});
    // The name takes 38 and the type 26 below it, which makes 64, so a picture at 76 has 12 of
    // space above it.
    shop.curCollectionDisplayImg = kit::Portrait(details, "Picture", Sprite(), at::Top(0, 76, 230, 230));
    const kit::ButtonParts buy = kit::PriceButton(details, "BuySet", "", at::Bottom(0, 0, 230, 56));
    shop.curCollectionPriceText = buy.label;
    OnPress(buy.button, [&shop] { shop.OnPressPurchaseCollection(); });
    return dialog.object;
}
