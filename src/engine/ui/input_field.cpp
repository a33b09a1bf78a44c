/*
 * Edits one line of text: pointer, typing and key events change `text`, and Show copies the result
 * to the label and switches the placeholder. `focused` is shared by the fields and names the one
 * being edited, so taking the focus first ends the edit of the field that had it. `caret` and
 * `selectionStart` count characters, not UTF-8 bytes, so an edit decodes the text, changes it and
 * encodes it again. A `selectionStart` of -1 means that nothing is selected.
 */
#include "engine/data/format.h"
#include "engine/ui/controls.h"

void InputField::SetText(std::string newText, Notify notify) {
    const std::u32string characters = DecodeUtf8(newText).substr(0, maxLength);
    const std::string before = std::exchange(text, EncodeUtf8(characters));
    caret = int(characters.size());
    selectionStart = -1;
    Show();
    // Compares what was stored after the cut to `maxLength`: with a limit of 3, setting "abcd"
    // over "abc" reports nothing.
    if (text != before && notify == Notify::Yes) {
        onChanged.Emit(text);
    }
}

void InputField::Focus() {
    if (focused && !IsFocused()) {
        // Must come before `focused` is set below, as EndEdit clears it.
        focused->EndEdit();
    }
    focused = this;
    caret = int(DecodeUtf8(text).size());
    selectionStart = -1;
    Show();
}

void InputField::SelectAll() {
    if (!IsFocused()) {
        Focus();
    }
    selectionStart = 0;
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
    // A name that is offered is mostly replaced, so the first click takes all of it; the next one puts the caret at the
    // end.
    if (IsFocused()) {
        Focus();
    } else {
        SelectAll();
    }
}

// Forgets the selection either way, but returns true only if characters went. The caret may be at
// either end: a start of 5 and a caret of 2 erase three characters and leave the caret at 2.
bool InputField::DropSelection(std::u32string& characters) {
    const int start = std::exchange(selectionStart, -1);
    if (start < 0 || start == caret) {
        return false;
    }
    const int from = std::min(start, caret);
    characters.erase(from, std::abs(caret - start));
    caret = from;
    return true;
}

void InputField::Type(const std::string& typed) {
    const std::u32string allowed = DecodeUtf8(allowedCharacters);
    std::u32string accepted;
    for (const char32_t character : DecodeUtf8(typed)) {
        if (character >= U' ' && (allowed.empty() || allowed.find(character) != allowed.npos)) {
            accepted += character;
        }
    }
    if (accepted.empty()) {
        return;
    }
    std::u32string characters = DecodeUtf8(text);
    bool changed = DropSelection(characters);
    for (const char32_t character : accepted) {
        // Checked after the selection has gone, so typing over it gains its room; what doesn't fit
        // is dropped.
        if (int(characters.size()) < maxLength) {
            characters.insert(caret++, 1, character);
            changed = true;
        }
    }
    if (changed) {
        text = EncodeUtf8(characters);
        Show();
        onChanged.Emit(text);
    }
}

void InputField::OnKey(Key key, bool withCtrl) {
    if (key == Key::Enter || key == Key::Escape) {
        // Both keys keep the text, and onEndEdit goes out before onSubmit.
        EndEdit();
        if (key == Key::Enter) {
            onSubmit.Emit(text);
        }
        return;
    }
    if (key == Key::A && withCtrl) {
        SelectAll();
        return;
    }
    std::u32string characters = DecodeUtf8(text);
    const int length = int(characters.size());
    if (key == Key::Left || key == Key::Right) {
        const bool selected = selectionStart >= 0 && selectionStart != caret;
        const int step = selected ? 0 : key == Key::Left ? -1 : 1;
        // Out of a selection, the caret goes to that end of it.
        const int end = selected ? selectionStart : caret;
        // With 2 to 5 selected, Left goes to 2 and Right to 5. Without a selection the caret takes
        // one step.
        caret = std::clamp((key == Key::Left ? std::min(caret, end) : std::max(caret, end)) + step, 0, length);
        selectionStart = -1;
    } else if (key == Key::Home || key == Key::End) {
        caret = key == Key::Home ? 0 : length;
        // DropSelection does its work inside this test: once it has erased a selection, no further
        // character goes.
        selectionStart = -1;
    } else if ((key == Key::Backspace || key == Key::Delete) && !DropSelection(characters)) {
        if (key == Key::Backspace && caret > 0) {
            characters.erase(--caret, 1);
        } else if (key == Key::Delete) {
            // With the caret at the very end this removes nothing, which erase allows.
            characters.erase(caret, 1);
        }
    }
    text = EncodeUtf8(characters);
    Show();
    if (int(characters.size()) != length) {
        onChanged.Emit(text);
    }
}

void InputField::EndEdit() {
    focused = nullptr;
    selectionStart = -1;
    if (label) {
        label->caret = -1;
        label->selectionStart = -1;
    }
    onEndEdit.Emit(text);
}

void InputField::Show() {
    if (label) {
        label->text = text;
        label->markup = false;
        label->wrap = false;
        label->caret = IsFocused() ? caret : -1;
        label->selectionStart = IsFocused() ? selectionStart : -1;
    }
    if (placeholder) {
        placeholder->SetActive(text.empty());
    }
}
