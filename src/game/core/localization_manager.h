#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "game/core/translation_table.h"

/// Fetches the translation table, and keeps every text in the selected language.
class LocalizationManager : public Component {
public:
    static inline Ref<LocalizationManager> instance;

    Signal<> tableLoaded;
    /// There is neither a download nor a cached table.
    Signal<> fetchingFailed;

    /// Does nothing while a fetch runs, or once one has succeeded.
    void InitializeLocalization();
    /// Empty until there is a table.
    const std::vector<std::string>& GetLanguagesList() const { return table.Languages(); }
    /// An index outside the list changes nothing.
    void OnUpdateLocalization(int selectedLanguage);
    std::string LocalizeText(std::string_view english) const;
    bool ReadsFromTheRight() const { return table.IsRightToLeft(curSelectedLanguage); }

    void OnCreate() override;

private:
    Routine GetLocalizationData();
    Routine GetSavedLocalization();
    /// False for a text without rows.
    bool SortLanguagesData(const std::string& text);
    void UpdateAllTexts();

    /// The English of the texts as the motel says them, where the ship's words would not fit it.
    std::string InTheMapsWords(std::string_view english) const;

    TranslationTable table;
    /// The ship's words in the first column, the motel's in the second.
    TranslationTable motelWords;
    int curSelectedLanguage = 0;
    bool isFetched = false;
    RoutineHandle fetch;
};
