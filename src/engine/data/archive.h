#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "engine/data/value.h"
#include "engine/math/math.h"

/// Reads or writes a record through its one list of fields:
///
///     void Fields(Archive& archive) { archive("visitors", visitors); }
///
/// How many values a saved enumeration has, from 0 on. Where it is declared, reading refuses any other value as damage,
/// so that no rule ever indexes with one:
///
///     template <> inline constexpr int kEnumValues<RoomStatus> = 6;
template <class Enum>
inline constexpr int kEnumValues = 0;

class Archive;

/// Whether a value of this type, or the one it points to, is read from a record of fields.
template <class T>
inline constexpr bool kIsRecord = requires(T& value, Archive& archive) {
    value.Fields(archive);
};
template <class T>
inline constexpr bool kIsRecord<std::shared_ptr<T>> = kIsRecord<T>;
template <class T>
inline constexpr bool kIsRecord<std::optional<T>> = kIsRecord<T>;

/// The most entries that a saved list keeps where its record declares no bound of its own: far more than any list that
/// play makes, and few enough to cost no time.
inline constexpr size_t kMostSavedEntries = 10'000;

/// What a saved list may hold: no more than `most` entries, and each at most once by its identity, as a list of
/// counters with one to each kind:
///
///     archive("counters", counters, {.most = kMostKinds, .identity = [](const Counter& each) { return each.kind; }});
template <class T>
struct SavedList {
    size_t most = kMostSavedEntries;
    /// Tells an entry from the others; an entry whose identity is empty may come more than once.
    std::function<std::string(const T&)> identity;
    /// Whether an entry holds what the game always writes in one; any other is left out before it counts toward the
    /// bound. The files of old versions, which read what is missing as zeros, are not asked.
    std::function<bool(const T&)> whole;
};

/// Numbers that each stand at most once, as the indices of the counters or the expansions that the player has bought.
inline const SavedList<int> kDistinctNumbers{.identity = [](int number) { return std::to_string(number); }};

/// A field is a number, bool, string, enumeration, vector, rotation, colour, Value or another record, or a vector,
/// optional, shared_ptr or string-keyed map of those. A field that the data lacks keeps its value.
class Archive {
public:
    template <class T>
    void operator()(std::string_view name, T& field) {
        if (std::optional<Archive> member = Member(name)) {
            member->Transfer(field);
        }
    }

    /// A number that must lie within [least, most] when read, as one that money is computed from. Any other is out of
    /// range, like a whole number too large for its field.
    template <class T>
    void operator()(std::string_view name, T& field, T least, T most) {
        if (std::optional<Archive> member = Member(name)) {
            T read = field;
            member->Transfer(read);
            if (IsReading() && !(read >= least && read <= most)) {
                member->OutOfRange();
                return;
            }
            field = read;
        }
    }

    /// A list with a bound of its own. Reading a saved record leaves out every entry past the bound, and every one that
    /// repeats the identity of an entry before it.
    template <class T>
    void operator()(std::string_view name, std::vector<T>& list, const SavedList<std::type_identity_t<T>>& bound) {
        if (std::optional<Archive> member = Member(name)) {
            member->TransferList(list, bound);
        }
    }

    template <class T>
    void operator()(std::string_view name, std::optional<std::vector<T>>& list,
                    const SavedList<std::type_identity_t<T>>& bound) {
        if (std::optional<Archive> member = Member(name)) {
            if (member->IsReading()) {
                list = member->source->IsNull() ? std::nullopt : std::optional(std::vector<T>());
            }
            if (list) {
                member->TransferList(*list, bound);
            }
        }
    }

    /// An enumeration that authored files spell out; `names` are those of its values from 0 on.
    template <class Enum>
    void Named(std::string_view name, Enum& field, std::initializer_list<std::string_view> names) {
        field = Enum(TransferNamed(name, int(field), names));
    }

    bool IsReading() const { return source != nullptr; }

    template <class T>
    static Value Write(const T& record) {
        Value value;
        Archive(nullptr, &value).Transfer(const_cast<T&>(record));
        return value;
    }

    /// Throws DataError naming the field. Strict reading, for authored files, also refuses unknown fields.
    template <class T>
    static void Read(const Value& value, T& record, bool strict = false) {
        Archive archive(&value, nullptr);
        archive.strict = strict;
        archive.Transfer(record);
    }

    /// Whether the record being read holds this field.
    bool Has(std::string_view name) const { return IsReading() && source->Find(name); }

    /// Reads a saved record, in which a number out of range leaves its field as it was instead of refusing the whole
    /// record; gives the paths of those fields. A list leaves out the entries that hold nothing, cannot be read, lie
    /// past its bound or repeat one before them, and says so in `shortened`. Throws DataError for any other damage.
    template <class T>
    static std::vector<std::string> ReadSaved(const Value& value, T& record,
                                              std::vector<std::string>* shortened = nullptr, bool isOldFile = false) {
        std::vector<std::string> keptFields;
        std::vector<std::string> shortenedLists;
        Archive archive(&value, nullptr);
        archive.kept = &keptFields;
        archive.shortened = shortened ? shortened : &shortenedLists;
        archive.isOldFile = isOldFile;
        archive.Transfer(record);
        return keptFields;
    }

private:
    Archive(const Value* source, Value* target) : source(source), target(target) {}

    void Transfer(bool& value);
    void Transfer(int& value);
    void Transfer(int64_t& value);
    void Transfer(float& value);
    void Transfer(double& value);
    void Transfer(std::string& value);
    void Transfer(Vec2& value);
    void Transfer(Vec3& value);
    void Transfer(Quat& value);
    void Transfer(Color& value);
    void Transfer(Value& value);
    void Transfer(std::vector<bool>& list);

    template <class T>
    void Transfer(T& value) {
        if constexpr (std::is_enum_v<T>) {
            int number = int(value);
            Transfer(number);
            if constexpr (kEnumValues < T >> 0) {
                if (IsReading() && (number < 0 || number >= kEnumValues<T>)) {
                    Refuse("is no value it can be");
                }
            }
            value = T(number);
        } else if (BeginRecord()) {
            value.Fields(*this);
            EndRecord();
        }
    }

    template <class T>
    void Transfer(std::vector<T>& list) {
        TransferList(list, SavedList<T>());
    }

    template <class T>
    void TransferList(std::vector<T>& list, const SavedList<T>& bound) {
        const size_t count = BeginList(list.size());
        if (!IsReading() || !shortened) {
            if (IsReading()) {
                list.clear();
                list.resize(count);
            }
            for (size_t i = 0; i < count; ++i) {
                Item(i).Transfer(list[i]);
            }
            return;
        }
        // A saved list is read in one pass, whatever it holds, and keeps only the entries that can be used.
        list.clear();
        list.reserve(std::min(count, bound.most));
        std::unordered_set<std::string> identities;
        for (size_t i = 0; i < count && list.size() < bound.most; ++i) {
            const Value& entry = source->Items()[i];
            if (IsHollow<T>(entry)) {
                continue;
            }
            T read{};
            try {
                Item(i).Transfer(read);
            } catch (const DataError&) {
                continue;
            }
            if (bound.whole && !isOldFile && !bound.whole(read)) {
                continue;
            }
            const std::string identity = bound.identity ? bound.identity(read) : std::string();
            if (identity.empty() || identities.insert(identity).second) {
                list.push_back(std::move(read));
            }
        }
        if (list.size() < count) {
            NoteShortened(count - list.size(), count);
        }
    }

    /// An entry that the game never writes: an empty record, or anything but a record or null where a record belongs.
    template <class T>
    static bool IsHollow(const Value& entry) {
        const bool isEmptyRecord = entry.GetKind() == Value::Kind::Record && entry.Members().empty();
        if constexpr (std::is_same_v<T, Value>) {
            return false;
        } else if constexpr (kIsRecord<T>) {
            return isEmptyRecord || (entry.GetKind() != Value::Kind::Record && !entry.IsNull());
        } else {
            return isEmptyRecord;
        }
    }

    template <class T>
    void Transfer(std::map<std::string, T>& map) {
        if (IsReading()) {
            map.clear();
        }
        if (!BeginRecord()) {
            return;
        }
        if (IsReading()) {
            for (const Value::Member& member : source->Members()) {
                map[member.name];
            }
        }
        for (auto& [key, item] : map) {
            (*this)(key, item);
        }
    }

    template <class T>
    void Transfer(std::optional<T>& value) {
        if (IsReading()) {
            value = source->IsNull() ? std::nullopt : std::optional<T>(T());
        }
        if (value) {
            Transfer(*value);
        }
    }

    template <class T>
    void Transfer(std::shared_ptr<T>& value) {
        if (IsReading()) {
            value = source->IsNull() ? nullptr : std::make_shared<T>();
        }
        if (value) {
            Transfer(*value);
        }
    }

    std::optional<Archive> Member(std::string_view name);
    Archive Item(size_t index);
    bool BeginRecord();
    void EndRecord() const;
    size_t BeginList(size_t count);
    int TransferNamed(std::string_view name, int value, std::initializer_list<std::string_view> names);
    void TransferFloats(std::initializer_list<float*> parts, std::string_view names);
    bool Holds(Value::Kind kind, std::string_view what) const;
    std::string Path() const;
    [[noreturn]] void Refuse(std::string_view why) const;
    /// Refuses the number, or notes it where a saved record is read; the caller then leaves the field alone.
    void OutOfRange() const;
    void NoteShortened(size_t leftOut, size_t count) const;

    const Value* source;
    Value* target;
    const Archive* parent = nullptr;
    std::string_view name;
    size_t index = 0;
    bool strict = false;
    std::vector<const Value*> membersRead;
    std::vector<std::string>* kept = nullptr;
    std::vector<std::string>* shortened = nullptr;
    bool isOldFile = false;
};

template <class T>
std::string ToJson(const T& record) {
    return Archive::Write(record).Json();
}

/// Throws DataError for text that is not JSON or does not fit the record.
template <class T>
T FromJson(std::string_view json) {
    T record;
    Archive::Read(Value::Parse(json), record);
    return record;
}
