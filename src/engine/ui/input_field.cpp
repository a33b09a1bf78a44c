#include "engine/data/format.h"
#include "engine/ui/controls.h"

void InputField::SetText(std::string newText, Notify notify) {
    const std::u32string characters = DecodeUtf8(newText).substr(0, maxLength);
    const std::string before = std::exchange(text, EncodeUtf8(characters));
    caret = int(characters.size());
    Show();
    if (text != before && notify == Notify::Yes) {
        onChanged.Emit(text);
    }
}

void InputField::Focus() {
    if (focused && !IsFocused()) {
        focused->EndEdit();
    }
    focused = this;
    caret = int(DecodeUtf8(text).size());
    Show();
}

bool InputField::IsFocused() const {
    return focused.Get() == this;
}

void InputField::OnEnable() {
    Show();
}

void InputField::OnDisable() {
    if (IsFocused()) {
        EndEdit();
    }
}

void InputField::OnPointerDown(const PointerEvent&) {
    Focus();
}

void InputField::Type(const std::string& typed) {
    const std::u32string allowed = DecodeUtf8(allowedCharacters);
    std::u32string characters = DecodeUtf8(text);
    const size_t lengthBefore = characters.size();
    for (const char32_t character : DecodeUtf8(typed)) {
        const bool accepted = character >= U' ' && (allowed.empty() || allowed.find(character) != allowed.npos);
        if (accepted && int(characters.size()) < maxLength) {
            characters.insert(caret++, 1, character);
        }
    }
    if (characters.size() != lengthBefore) {
        text = EncodeUtf8(characters);
        Show();
        onChanged.Emit(text);
    }
}

void InputField::OnKey(Key key) {
    if (key == Key::Enter || key == Key::Escape) {
        EndEdit();
        if (key == Key::Enter) {
            onSubmit.Emit(text);
        }
        return;
    }
    std::u32string characters = DecodeUtf8(text);
    const int length = int(characters.size());
    if (key == Key::Left || key == Key::Right) {
        caret = std::clamp(caret + (key == Key::Left ? -1 : 1), 0, length);
    } else if (key == Key::Home || key == Key::End) {
        caret = key == Key::Home ? 0 : length;
    } else if (key == Key::Backspace && caret > 0) {
        characters.erase(--caret, 1);
    } else if (key == Key::Delete) {
        characters.erase(caret, 1);
    }
    text = EncodeUtf8(characters);
    Show();
    if (int(characters.size()) != length) {
        onChanged.Emit(text);
    }
}

void InputField::EndEdit() {
    focused = nullptr;
    if (label) {
        label->caret = -1;
    }
    onEndEdit.Emit(text);
}

void InputField::Show() {
    if (label) {
        label->text = text;
        label->markup = false;
        label->wrap = false;
        label->caret = IsFocused() ? caret : -1;
    }
    if (placeholder) {
        placeholder->SetActive(text.empty());
    }
}
