#include "game/core/all_game_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/data/archive.h"
#include "game/base/game_types.h"
#include "game/base/saved_record.h"
#include "game/core/player_data.h"
#include "game/progression/tutorial_types.h"

namespace {

constexpr std::array<std::string_view, 6> kAreasSharedByOldSaves = {
    "Quest_Instruction", "Controls", "Serve_MotelCustomer", "Room_Cleaning", "Receptionist", "SuperStore"};

std::string RecordText(const Value& record) {
    return record.GetKind() == Value::Kind::String ? record.AsString() : record.Json();
}

/// Nothing when the tutorial's record cannot be read.
std::optional<std::string> CreateSharedTutorialData(const std::string& tutorialText) {
    SharedTutorialSavable shared;
    try {
        for (const TutorialSavableArea& area : FromJson<TutorialSavable>(tutorialText).areas) {
            if (area.isTutorialCompleted && std::ranges::count(kAreasSharedByOldSaves, area.areaId)) {
                shared.areas.push_back({.areaId = area.areaId});
            }
        }
    } catch (const DataError&) {
        return std::nullopt;
    }
    return ToJson(shared);
}

/// Old versions had one map, and kept the profile among its records.
AllGameData FromFlatForm(const Value& records) {
    AllGameData store;
    if (const Value* profile = records.Find(PlayerData::kRecordName)) {
        store.Set(kProfileKey, PlayerData::kRecordName, RecordText(*profile));
    }
    if (const Value* tutorial = records.Find(TutorialSavable::kFileName)) {
        if (const std::optional<std::string> shared = CreateSharedTutorialData(RecordText(*tutorial))) {
            store.Set(kProfileKey, SharedTutorialSavable::kFileName, *shared);
        }
    }
    for (const Value::Member& record : records.Members()) {
        if (record.name != PlayerData::kRecordName) {
            store.Set(NameOf(GameEnvironment::Desert), record.name, RecordText(record.value));
        }
    }
    return store;
}

/// The length of the UTF-8 sequence at `at`, or 0 where none begins: a sequence is the shortest form of a character
/// up to U+10FFFF that is no surrogate.
size_t SequenceLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const size_t length = lead < 0x80                   ? 1
                          : lead >= 0xc2 && lead < 0xe0 ? 2
                          : lead >= 0xe0 && lead < 0xf0 ? 3
                          : lead >= 0xf0 && lead < 0xf5 ? 4
                                                        : 0;
    if (length == 0 || at + length > text.size()) {
        return 0;
    }
    // The second byte's range is narrower after these leads: the rest would be too long a form (E0, F0), a surrogate
    // (ED) or past the last character (F4).
    const unsigned char second = byte(at + 1);
    if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second >= 0xa0) || (lead == 0xf0 && second < 0x90) ||
        (lead == 0xf4 && second >= 0x90)) {
        return 0;
    }
    for (size_t i = at + 1; i < at + length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) {
            return 0;
        }
    }
    return length;
}

/// The surrogate that the escape at `at` ("\\uD800") stands for, or 0 where it stands for none.
unsigned SurrogateEscape(std::string_view text, size_t at) {
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') {
        return 0;
    }
    unsigned code = 0;
    for (size_t i = at + 2; i < at + 6; ++i) {
        const char digit = char(std::tolower(static_cast<unsigned char>(text[i])));
        if (!std::isxdigit(static_cast<unsigned char>(digit))) {
            return 0;
        }
        code = code * 16 + unsigned(digit <= '9' ? digit - '0' : digit - 'a' + 10);
    }
    return code >= 0xd800 && code < 0xe000 ? code : 0;
}

bool IsControlByte(char byte) {
    return static_cast<unsigned char>(byte) < 0x20;
}

/// Each byte that begins no UTF-8 sequence, and each escape of a surrogate that is not half of a pair, becomes an
/// escaped control character: within a record's text it makes that record unreadable, and so damaged, without
/// touching the records around it. A raw control byte, which the store's writer always escapes, is escaped in turn:
/// within a string of a record's text it reads as the character it is, and elsewhere in the record makes only that
/// record unreadable; between the records it is taken for a space.
std::string MarkInvalidText(std::string_view text, bool& marked) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    for (size_t at = 0; at < text.size();) {
        if (text[at] == '\\' && at + 1 < text.size() && IsControlByte(text[at + 1])) {
            // An escape of nothing: the byte after it is seen to on its own.
            out += "\\u0001";
            marked = true;
            ++at;
        } else if (text[at] == '\\' && at + 1 < text.size()) {
            // An escape: a pair of surrogates stands for one character, and a lone one for none.
            const unsigned high = SurrogateEscape(text, at);
            const unsigned low = high ? SurrogateEscape(text, at + 6) : 0;
            if (high >= 0xd800 && high < 0xdc00 && low >= 0xdc00) {
                out.append(text.substr(at, 12));
                at += 12;
            } else if (high) {
                out += "\\u0001";
                marked = true;
                at += 6;
            } else {
                out.append(text.substr(at, 2));
                at += 2;
            }
        } else if (IsControlByte(text[at]) && inString) {
            // Escaped for the record's text inside this string.
            out += fmt::format("\\\\u{:04x}", static_cast<unsigned char>(text[at]));
            marked = true;
            ++at;
        } else if (IsControlByte(text[at]) && std::string_view("\t\n\r").find(text[at]) == std::string_view::npos) {
            out += ' ';
            marked = true;
            ++at;
        } else if (const size_t length = SequenceLength(text, at)) {
            inString = inString != (text[at] == '"');
            out.append(text.substr(at, length));
            at += length;
        } else {
            out += "\\u0001";
            marked = true;
            ++at;
        }
    }
    return out;
}

} // namespace

AllGameData AllGameData::ParseTolerant(std::string_view json, bool& mended) {
    mended = false;
    try {
        return Parse(json);
    } catch (const DataError&) {
        bool marked = false;
        const std::string markedText = MarkInvalidText(json, marked);
        if (!marked) {
            throw;
        }
        mended = true;
        return Parse(markedText);
    }
}

AllGameData AllGameData::Parse(std::string_view json) {
    const Value root = Value::Parse(json);
    const Value* gameData = root.Find("gameData");
    if (!gameData) {
        return FromFlatForm(root);
    }
    AllGameData store;
    for (const Value::Member& key : gameData->Members()) {
        store.Ensure(key.name);
        if (const Value* data = key.value.Find("data")) {
            for (const Value::Member& record : data->Members()) {
                store.Set(key.name, record.name, RecordText(record.value));
            }
        }
    }
    return store;
}

std::string AllGameData::Json() const {
    Value gameData = Value::Record();
    for (const EnvSpecificData& entry : keys) {
        Value records = Value::Record();
        for (const Record& record : entry.data) {
            records.Set(record.name, record.text);
        }
        Value wrapped;
        wrapped.Set("data", std::move(records));
        gameData.Set(entry.key, std::move(wrapped));
    }
    Value root;
    root.Set("gameData", std::move(gameData));
    return root.Json();
}

const std::string* AllGameData::Find(std::string_view key, std::string_view name) const {
    const auto entry = keyPlaces.find(std::string(key));
    if (entry == keyPlaces.end()) {
        return nullptr;
    }
    const EnvSpecificData& records = keys[entry->second];
    const auto place = records.places.find(std::string(name));
    return place == records.places.end() ? nullptr : &records.data[place->second].text;
}

void AllGameData::Set(std::string_view key, std::string_view name, std::string text) {
    EnvSpecificData& entry = Ensure(key);
    const auto [place, isNew] = entry.places.try_emplace(std::string(name), entry.data.size());
    if (isNew) {
        entry.data.push_back({std::string(name), std::move(text)});
    } else {
        entry.data[place->second].text = std::move(text);
    }
}

void AllGameData::Remove(std::string_view key) {
    std::erase_if(keys, [key](const EnvSpecificData& entry) { return entry.key == key; });
    keyPlaces.clear();
    for (size_t place = 0; place < keys.size(); ++place) {
        keyPlaces.emplace(keys[place].key, place);
    }
}

void AllGameData::Merge(const AllGameData& newer) {
    for (const EnvSpecificData& entry : newer.keys) {
        for (const Record& record : entry.data) {
            Set(entry.key, record.name, record.text);
        }
    }
}

AllGameData::EnvSpecificData& AllGameData::Ensure(std::string_view key) {
    const auto [place, isNew] = keyPlaces.try_emplace(std::string(key), keys.size());
    return isNew ? keys.emplace_back(EnvSpecificData{.key = std::string(key)}) : keys[place->second];
}
