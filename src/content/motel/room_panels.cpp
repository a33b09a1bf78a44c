// The guest who asks for a room at reception, and the rent of the room that the player is in.

#include "game/motel/room_panels.h"

#include "content/motel/motel_parts.h"
#include "content/ui/hud_site.h"
#include "game/ui/toast_placement.h"

namespace {

void BuildGuestRequest(MapSite& map, RoomPanels& panels) {
    // Over the reception's own screen, where the room is given, and below the voyage's dial; wide enough for the
    // receptionist's news of a guest, which takes its two lines.
    Object& card = kit::Card(map.panels, "GuestRequest", at::Top(0, 70, 380, 70), theme::kGlass);
    card.Add<DialogCard>(); // The toasts keep clear of it.
    card.Add<BelowReadouts>();
    // The labels over people step out from under it, such as the receptionist's time on duty behind the desk.
    card.Add<KeptInSight>();
    // Under every other panel, such as one opened while a guest waits.
    card.SetSiblingIndex(0);
    kit::Icon(card, "Icon", "🧳", at::Left(14, 0, 44, 44));
    panels.customerName =
        kit::Readout(card, "GuestName", "", Place::Fill({70, 8, 12, 36}), {.size = 22, .align = Anchor::kLeft});
    panels.stayTimeTxt = kit::Readout(card, "Stay", "", Place::Fill({70, 38, 12, 8}),
                                      {.size = 17, .color = theme::kMuted, .align = Anchor::kLeft});
    panels.customerRequestPanel = Hidden(card);
}

void BuildRoomRent(MapSite& map, RoomPanels& panels) {
    Object& plate = kit::Card(Dock(map, HudDock::Notices), "RoomRent", Place::Sized(190, 42), theme::kGlass);
    kit::Icon(plate, "Icon", "🛏️", at::Left(12, 0, 26, 26));
    kit::Label(plate, "Words", "Rent", Place::Fill({46, 0, 80, 0}), {.size = 17, .align = Anchor::kLeft});
    panels.roomRentText = kit::Readout(plate, "Rent", "", Place::Right(72, 12),
                                       {.size = 21, .color = theme::kCashText, .align = Anchor::kRight});
    panels.roomRentContainer = Hidden(plate);
}

} // namespace

void BuildRoomPanels(MapSite& map, Object& managers) {
    auto& panels = managers.Add<RoomPanels>();
    BuildGuestRequest(map, panels);
    BuildRoomRent(map, panels);
}
