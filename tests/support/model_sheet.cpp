/*
 * Lays the entries out in a scene of its own, row by row from the top left, and takes a picture of
 * the screen.
 */
#include "support/model_sheet.h"

#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "support/player.h"

void WriteSheet(std::string_view name, const std::vector<SheetEntry>& entries) {
    const int count = int(entries.size());
    // Needs at least one entry, or there would be 0 columns to divide by. Ten entries give
    // sqrt(19) = 4.4, thus 5 columns, and (10 - 1) / 5 + 1 = 2 rows.
    const int columns = CeilToInt(std::sqrt(float(count) * 1.9f));
    const float cell = Canvas::kReferenceSize.x / float(columns);
    const float captionHeight = std::min(cell / 7, 22.0f);
    const Vec2 pitch{cell, std::min(cell + captionHeight, Canvas::kReferenceSize.y / float((count - 1) / columns + 1))};

    Player player = Player::InScene([&](Object& root) {
        Object& sheet = AddRect(AddCanvas(root, "Screen"), "Sheet");
        sheet.Add<Image>().color = Color::Hex(0xb9c4cc);
        for (int i = 0; i < count; ++i) {
            // Rows go down the sheet, hence the negative y.
            const Vec2 corner = pitch * Vec2(i % columns, -(i / columns));
            Object& entry = AddRect(sheet, "Entry", Place::At(Anchor::kTopLeft, corner, pitch));
            AddRect(entry, "Picture", Place::At(Anchor::kTop, {}, Vec2(pitch.y - captionHeight))).Add<Image>().sprite =
                entries[i].picture;
            AddRect(entry, "Caption", Place::Bottom(captionHeight))
                .Add<Text>(entries[i].caption, captionHeight * 0.75f, Color::Hex(0x1a1c21));
        }
    });
    player.Resize(1920, 1080).Frames().Picture(name);
}
