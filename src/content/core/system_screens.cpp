/*
 * Builds the settings dialog and the notices that lie over every scene, and connects their
 * controls to the managers that act on them. Small helpers make the parts: AddNotice and AddChoice
 * for the dialogs, AddLine and AddLabelledLine for the rows of the settings. AddSettings stores
 * the SettingsPanel in GameManager and AddNotices reads it from there, so AddSettings has to run
 * first.
 */
#include "content/core/system_screens.h"

#include "content/kit/widgets.h"
#include "engine/data/assets.h"
#include "game/core/checkforupdate.h"
#include "game/core/game_manager.h"
#include "game/core/graphics_quality.h"
#include "game/core/internet_connectivity.h"
#include "game/core/localization.h"
#include "game/core/play_services_manager.h"
#include "game/core/settings_panel.h"
#include "game/core/sound_controller.h"
#include "platform/services.h"

namespace {

constexpr float kRowHeight = 48;
constexpr float kControlWidth = 250;

// Holds references into a finished dialog. A Notice may be a local that ends with the function
// building it, since the objects themselves live on under the canvas.
struct Notice {
    Object& object;
    Text& message;
    Object& buttons;
};

/// A dialog with one message above a row of buttons.
Notice AddNotice(Object& canvas, std::string_view name, std::string_view title, std::string_view icon,
                 std::string_view message) {
    // Without a close button, a notice goes away only through one of its choices or through a
    // manager that holds its object. The message stops 68 above the bottom to clear the row of
    // buttons.
    const kit::DialogParts dialog = kit::Dialog(canvas, name, title, {600, 300}, {.closable = false, .icon = icon});
    return {dialog.object, kit::Label(dialog.body, "Message", message, Place::Fill({0, 0, 0, 68}), {.size = 22}),
            kit::Row(dialog.body, "Buttons", Place::Bottom(theme::kButtonHeight))};
}

// The button comes without a handler. The caller connects one, and a press closes the notice only
// if that handler does so.
Button& AddChoice(const Notice& notice, std::string_view name, std::string_view english, Color color) {
    return kit::TextButton(notice.buttons, name, english, Place::Sized(200, theme::kButtonHeight), color);
}

/// A button that only closes the notice, as Esc does.
Button& AddDismiss(const Notice& notice, std::string_view name, std::string_view english) {
    Button& button = AddChoice(notice, name, english, theme::kQuiet);
    button.keys = {Key::Escape};
    // The object is captured by itself, because the Notice that refers to it may be gone by the
    // time the button is pressed.
    button.onClick.Connect(&notice.object, [&object = notice.object] {
        PlayClick();
        object.SetActive(false);
    });
    return button;
}

/// A line of the settings: a pictogram, and room for the rest.
Object& AddLine(Object& list, std::string_view name, std::string_view icon) {
    Object& line = kit::Card(list, std::string(name) + "Line", Place::Sized(0, kRowHeight + 8), theme::kRow, 12);
    kit::Icon(line, "Icon", icon, at::Left(12, 0, 30, 30));
    // The room starts at 54, past the icon that ends at 12 + 30 = 42. The line is 56 high, so
    // taking 4 off the top and the bottom leaves exactly kRowHeight.
    return AddRect(line, "Room", Place::Fill({54, 4, 14, 4}));
}

Object& AddLabelledLine(Object& list, std::string_view name, std::string_view icon, std::string_view english) {
    Object& room = AddLine(list, name, icon);
    // The label gives up 250 + 16 = 266 on the right, which keeps it clear of a control up to
    // kControlWidth wide.
    kit::Label(room, "Label", english, Place::Fill({0, 0, kControlWidth + 16, 0}), {.align = Anchor::kLeft});
    return room;
}

void AddSoundAndLook(Object& list, SettingsPanel& settings) {
    settings.soundBtn = kit::Switch(AddLine(list, "Sound", "🔊"), "Sound", "Sound", Place::Fill());
    settings.soundBtn->onChanged.Connect(&settings, &SettingsPanel::OnChangeSound);
    settings.musicBtn = kit::Switch(AddLine(list, "Music", "🎵"), "Music", "Music", Place::Fill());
    settings.musicBtn->onChanged.Connect(&settings, &SettingsPanel::OnChangeMusic);
    Object& look = AddLabelledLine(list, "Sensitivity", "🖱️", "Look Sensitivity");
    // At 226 wide and 12 in from the right, the slider keeps the same 12 free on both sides of the
    // 250 wide control column. Its values run from 1 to 20.
    settings.sensitivitySlider = kit::SliderBar(look, "Sensitivity", at::Right(12, 0, kControlWidth - 24, 40), 1, 20);
    settings.sensitivitySlider->onChanged.Connect(&settings, &SettingsPanel::OnUpdateSlider);
}

void AddLanguageAndGraphics(Object& list, SettingsPanel& settings, GraphicsQuality& quality) {
    const Place control = at::Right(0, 0, kControlWidth, 42);
    Object& language = AddLabelledLine(list, "Language", "🌍", "Language");
    settings.availableLanguages = kit::DropDown(language, "Language", control);
    settings.availableLanguages->onChanged.Connect(&settings, &SettingsPanel::OnChangeLanguage);
    // Takes the drop-down's own rectangle and is added after it, so it lies over the drop-down
    // while both are active.
    settings.languageLoadingTxt =
        kit::Label(language, "LanguageStatus", "Loading...", control, {.color = theme::kMuted});

    Object& graphics = AddLabelledLine(list, "Graphics", "🖼️", "Graphics");
    quality.avlQualityStngs = kit::DropDown(graphics, "Graphics", control);
    quality.avlQualityStngs->onChanged.Connect(&quality, &GraphicsQuality::UpdateQualitySettings);
    // A child of the list and not of the graphics line, so it gets a row of its own right below.
    // It starts inactive, and GraphicsQuality holds it.
    quality.qualityStngMsg = kit::Label(list, "QualityRefusal", "Your device doesn't support higher graphic settings",
                                        Place::Sized(0, 24), {.size = theme::kSmallSize, .color = theme::kGold})
                                 .GetObject();
    quality.qualityStngMsg->SetActive(false);
}

void AddFooter(Object& body, SettingsPanel& settings, GameManager& game) {
    Object& buttons = kit::Row(body, "Buttons", Place::Bottom(44, 22), 10);
    const Place size = Place::Sized(176, 44);
    const Addresses& addresses = Services::Current().addresses;
    // Without a web address the button is not made at all. With all three present the row needs 3
    // * 176 + 2 * 10 = 548, which fits the 600 wide dialog.
    if (IsWebAddress(addresses.privacyPolicy)) {
        kit::TextButton(buttons, "Privacy", "Privacy Policy", size, theme::kQuiet)
            .onClick.Connect(&settings, &SettingsPanel::OnPrivacyPress);
    }
    if (IsWebAddress(addresses.community)) {
        kit::TextButton(buttons, "Community", "Community", size, theme::kQuiet)
            .onClick.Connect(&game, &GameManager::OnDiscordLinkPressed);
    }
    // Only opens the question; clearing the progress starts from the Yes button of
    // AddResetQuestion.
    kit::TextButton(buttons, "Reset", "Reset Progress", size, theme::kDanger).onClick.Connect(&settings, [&settings] {
        settings.OpenResetDataPanel(true);
    });
    kit::Readout(body, "Version", "v " + Assets::Version(), Place::Bottom(20, -8), {.size = 14, .color = theme::kMuted})
        .westernDigits = true; // As it is written in a report.
}

void AddResetQuestion(Object& canvas, SettingsPanel& settings, GameManager& game) {
    const Notice reset = AddNotice(canvas, "ResetPanel", "Reset All Game Progress", "⚠️",
                                   "Tapping Yes Will Remove All Your Game Progress");
    AddDismiss(reset, "No", "No");
    // Unlike No, Yes gets no handler here that closes the panel; the failure message belongs to
    // this same dialog.
    AddChoice(reset, "Yes", "Yes", theme::kDanger).onClick.Connect(&game, &GameManager::OnClearDataBtnClicked);
    settings.ResetDataPanel = reset.object;
    settings.resetFailureMsg =
        kit::Label(*reset.buttons.Parent(), "Failure", "The reset failed. Your progress is kept.",
                   Place::Bottom(24, 60), {.size = 18, .color = theme::kGold})
            .GetObject();
}

} // namespace

void AddSettings(Object& managers, Object& canvas, GameManager& game) {
    auto& settings = managers.Add<SettingsPanel>();
    auto& quality = managers.Add<GraphicsQuality>();
    game.settings = settings;
    game.quality = quality;

    const kit::DialogParts dialog = kit::Dialog(canvas, "SettingsPanel", "Settings", {600, 524}, {.icon = "⚙️"});
    settings.SettingPanel = dialog.object;
    // Beside the pause panel it keeps to the side that the pause leaves it.
    dialog.object.Add<ReadingDirection>();
    settings.card = dialog.card.Get<UiRect>();
    // Reads the close button, so this dialog has to stay closable, in contrast to the notices.
    settings.closeBtn = dialog.close->GetObject();
    Object& list = kit::Column(dialog.body, "Lines", Place::Fill(), 8);
    AddSoundAndLook(list, settings);
    AddLanguageAndGraphics(list, settings, quality);
    AddFooter(dialog.body, settings, game);
    AddResetQuestion(canvas, settings, game);
}

void AddNotices(Object& managers, Object& canvas, GameManager& game) {
    game.notificationMsgText = kit::Toast(canvas, "Announcement", at::Bottom(0, 2, 0, 26), theme::kAccent, 15);

    const Notice languages = AddNotice(canvas, "LanguagesUnavailable", "No Internet!", "🌍",
                                       "The other languages could not be loaded, so the game stays in English.");
    AddDismiss(languages, "Continue", "Continue");
    game.settings->noInternetPanel = languages.object;

    const Notice damage = AddNotice(canvas, "DamagedSave", "Saved Game", "💾", "");
    AddDismiss(damage, "Continue", "Continue");
    // The PlayServicesManager must already be on the managers' object. The notice is built with an
    // empty message, and the manager is given the Text so that it can put the words in.
    managers.Get<PlayServicesManager>()->damagedSavePanel = damage.object;
    managers.Get<PlayServicesManager>()->damagedSaveText = damage.message;

    auto& updates = managers.Add<Checkforupdate>();
    const Notice update = AddNotice(canvas, "UpdatePanel", "Update Available", "🆕", "");
    updates.updateRequiredPanel = update.object;
    updates.updateText = update.message;
    // Kept as an object of its own, so Checkforupdate can switch Later apart from the rest of the
    // notice.
    updates.laterButton = AddDismiss(update, "Later", "Later").GetObject();
    // Without a web address for the store page, Later is the only choice.
    if (IsWebAddress(Services::Current().addresses.storePage)) {
        AddChoice(update, "Update", "Update", theme::kAccent).onClick.Connect(&updates, &Checkforupdate::OnUpdateClick);
    }

    const Notice offline = AddNotice(canvas, "OfflineOverlay", "No Internet!", "📡",
                                     "The game will go on as soon as the connection is back.");
    // This notice has no dismiss button, and so no Escape key. The press opens the device's
    // network settings and leaves the overlay up; InternetConnectivity is given the overlay to
    // control it.
    AddChoice(offline, "NetworkSettings", "Settings", theme::kQuiet).onClick.Connect(&offline.object, [] {
        Device::Current().OpenNetworkSettings();
    });
    managers.Add<InternetConnectivity>().overlay = offline.object;
}
