#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

class Text;

/// Shows an English text in the player's language, now and after every change of language.
void Localize(Ref<Text> text, std::string_view english);

/// The text in the player's language, or as it stands when the table lacks it.
std::string Translate(std::string_view english);

/// A part of a composed line, such as a seat between a hall and a price, kept apart from its neighbours so that it
/// reads whole and in its place whichever way the player's language runs. In one that reads from the right, a Latin
/// part would otherwise run on into the figures around it and read with them from the left.
std::string Apart(std::string_view part);

/// Lays its panel out from the right, as in a mirror, while the player's language reads from the right.
class ReadingDirection : public Component {
public:
    using Cloneable = void;

    void Apply();

    void OnCreate() override { Apply(); }
};

/// Keeps the Text on its object translated. Until it is given a source, the text as authored is the source.
class LocalizeText : public Component {
public:
    using Cloneable = void;

    void UpdateText(std::string_view english);
    /// The English text last set.
    const std::string& TextToDisplay() const { return textToDisplay; }

    /// Translates its source again.
    void OnUpdateLanguage();

    void OnCreate() override { OnUpdateLanguage(); }

private:
    std::string textToDisplay;
    std::string shown;
    bool isInitialized = false;
};
