#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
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

    /// Reads a saved record, in which a number out of range leaves its field as it was instead of refusing the whole
    /// record; gives the paths of those fields. Throws DataError for any other damage.
    template <class T>
    static std::vector<std::string> ReadSaved(const Value& value, T& record) {
        std::vector<std::string> keptFields;
        Archive archive(&value, nullptr);
        archive.kept = &keptFields;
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
        const size_t count = BeginList(list.size());
        if (IsReading()) {
            list.clear();
            list.resize(count);
        }
        for (size_t i = 0; i < count; ++i) {
            Item(i).Transfer(list[i]);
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

    const Value* source;
    Value* target;
    const Archive* parent = nullptr;
    std::string_view name;
    size_t index = 0;
    bool strict = false;
    std::vector<const Value*> membersRead;
    std::vector<std::string>* kept = nullptr;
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
