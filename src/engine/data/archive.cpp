/*
 * Carries values between records and Value trees, in either direction, through the same list of
 * fields: an archive with a source reads, and one with a target writes. Member and Item make a
 * child archive for each field or entry, which inherits the mode of reading and points back to its
 * parent, so that Path can spell out where a problem lies. Holds and OutOfRange decide whether a
 * bad value throws or, when kept is set for a saved record, is only noted while the field stays as
 * it was.
 */
#include "engine/data/archive.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

using Kind = Value::Kind;

void Archive::Transfer(bool& value) {
    if (!IsReading()) {
        *target = value;
    } else if (Holds(Kind::Bool, "true or false")) {
        value = source->AsBool();
    }
}

void Archive::Transfer(int& value) {
    // Read at full width first, so that 3000000000 is seen as too large for an int instead of
    // being cut down to some other number.
    int64_t wide = value;
    const size_t keptBefore = kept ? kept->size() : 0;
    Transfer(wide);
    // The wider transfer has already noted this field, so its value stays and its path is not
    // listed twice.
    if (kept && kept->size() != keptBefore) {
        return;
    }
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        OutOfRange();
        return;
    }
    if (IsReading()) {
        value = int(wide);
    }
}

void Archive::Transfer(int64_t& value) {
    // Outside strict reading, a whole-number field also takes a number stored as a real.
    if (!IsReading()) {
        *target = value;
    } else if (!strict && source->GetKind() == Kind::Real) {
        const double real = source->AsReal();
        // The bound lies a little under 2^63, about 9.22e18, so AsInt is asked only for what an
        // int64_t can hold. Written as a negation, the test also catches NaN, which fails every
        // comparison.
        if (!(std::abs(real) < 9e18)) {
            OutOfRange();
            return;
        }
        value = source->AsInt();
    } else if (Holds(Kind::Int, "a whole number")) {
        value = source->AsInt();
    }
}

void Archive::Transfer(float& value) {
    if (!IsReading()) {
        *target = value;
        return;
    }
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Starts from the present value, so that a null, which transfers nothing, ends up assigning
    // the field to itself.
    double wide = value;
    Transfer(wide);
    // Past what the field can hold is out of range, as a whole number too large for its field is.
    if (!(std::abs(wide) <= kLargest)) {
        OutOfRange();
        return;
    }
    value = float(wide);
}

void Archive::Transfer(double& value) {
    // A whole number is fine for a real field, as 2 for 2.0, and has to be let through before
    // Holds, which would refuse it.
    if (!IsReading()) {
        *target = value;
    } else if (source->GetKind() == Kind::Int || Holds(Kind::Real, "a number")) {
        value = source->AsReal();
    }
}

void Archive::Transfer(std::string& value) {
    if (!IsReading()) {
        *target = value;
    } else if (Holds(Kind::String, "a text")) {
        value = source->AsString();
    }
}

void Archive::Transfer(Vec2& value) {
    TransferFloats({&value.x, &value.y}, "xy");
}

void Archive::Transfer(Vec3& value) {
    TransferFloats({&value.x, &value.y, &value.z}, "xyz");
}

void Archive::Transfer(Quat& value) {
    TransferFloats({&value.x, &value.y, &value.z, &value.w}, "xyzw");
}

void Archive::Transfer(Color& value) {
    // Text is tried only when reading; writing always gives the four parts as a record.
    if (!IsReading() || source->GetKind() != Kind::String) {
        TransferFloats({&value.r, &value.g, &value.b, &value.a}, "rgba");
    } else if (const std::optional<Color> color = Color::Parse(source->AsString())) {
        value = *color;
    } else {
        Refuse("is not a colour");
    }
}

void Archive::Transfer(Value& value) {
    if (IsReading()) {
        value = *source;
    } else {
        *target = value;
    }
}

void Archive::Transfer(std::vector<bool>& list) {
    const size_t count = BeginList(list.size());
    if (IsReading()) {
        list.assign(count, false);
    }
    for (size_t i = 0; i < count; ++i) {
        // The elements of a vector<bool> are packed bits that no bool& can bind to, so each goes
        // through a local.
        bool flag = list[i];
        Item(i).Transfer(flag);
        list[i] = flag;
    }
}

void Archive::TransferFloats(std::initializer_list<float*> parts, std::string_view names) {
    // A list must have exactly one number for each part, and a wrong count throws even in a saved
    // record. A record may leave parts out, and those keep their values. Writing takes the record
    // form.
    if (IsReading() && source->GetKind() == Kind::List) {
        if (source->Items().size() != parts.size()) {
            Refuse(fmt::format("needs {} numbers", parts.size()));
        }
        for (size_t i = 0; i < parts.size(); ++i) {
            Item(i).Transfer(*parts.begin()[i]);
        }
    } else if (BeginRecord()) {
        for (size_t i = 0; i < parts.size(); ++i) {
            (*this)(names.substr(i, 1), *parts.begin()[i]);
        }
    }
}

int Archive::TransferNamed(std::string_view field, int value, std::initializer_list<std::string_view> names) {
    std::optional<Archive> member = Member(field);
    if (!member) {
        return value;
    }
    // Writing gives the number, not the name, and reading takes either.
    if (!IsReading() || member->source->GetKind() != Kind::String) {
        member->Transfer(value);
        return value;
    }
    const auto found = std::ranges::find(names, member->source->AsString());
    if (found == names.end()) {
        member->Refuse(fmt::format("has the unknown value \"{}\"", member->source->AsString()));
    }
    // The place in the list is the value, so the names must stand in the order of the enumeration:
    // "square" is third among the waves and gives 2.
    return int(found - names.begin());
}

std::optional<Archive> Archive::Member(std::string_view field) {
    Archive member(IsReading() ? source->Find(field) : nullptr, IsReading() ? nullptr : &target->Set(field, {}));
    if (IsReading() && !member.source) {
        return std::nullopt;
    }
    if (strict) {
        // Remembers which member was asked for; EndRecord refuses those that never were.
        membersRead.push_back(member.source);
    }
    // The child keeps a pointer to this archive and a view of the field's name, so it must not
    // outlive either.
    member.parent = this;
    member.name = field;
    member.strict = strict;
    member.kept = kept;
    member.shortened = shortened;
    member.isOldFile = isOldFile;
    return member;
}

Archive Archive::Item(size_t at) {
    // When writing, each call appends an entry, so callers must ask once for each index, in order.
    // When reading, the index must be below the count from BeginList.
    Archive item(IsReading() ? &source->Items()[at] : nullptr, IsReading() ? nullptr : &target->Push({}));
    item.parent = this;
    item.index = at;
    item.strict = strict;
    item.kept = kept;
    item.shortened = shortened;
    item.isOldFile = isOldFile;
    return item;
}

bool Archive::BeginRecord() {
    if (!IsReading()) {
        *target = Value::Record();
        return true;
    }
    return Holds(Kind::Record, "a record");
}

void Archive::EndRecord() const {
    if (!strict) {
        return;
    }
    // Has to run after the record's Fields, when all the members it wants have been asked for.
    // They are matched by address, not by name.
    for (const Value::Member& member : source->Members()) {
        if (std::ranges::find(membersRead, &member.value) == membersRead.end()) {
            Refuse(fmt::format("has the unknown field \"{}\"", member.name));
        }
    }
}

size_t Archive::BeginList(size_t count) {
    if (!IsReading()) {
        *target = Value::List();
        return count;
    }
    return Holds(Kind::List, "a list") ? source->Items().size() : 0;
}

/// False for null, which leaves a field alone; throws for any other wrong kind, except where a saved record is read:
/// there a field of the wrong kind costs only itself, and is noted as a number out of range is.
bool Archive::Holds(Kind kind, std::string_view what) const {
    if (source->GetKind() == kind) {
        return true;
    }
    // A whole document of the wrong kind has no parent and so always throws: there is no field
    // whose old value could stand in for it.
    if (parent && (source->IsNull() || kept)) {
        if (!source->IsNull()) {
            kept->push_back(Path());
        }
        return false;
    }
    Refuse(fmt::format("should be {}", what));
}

std::string Archive::Path() const {
    if (!parent) {
        return "";
    }
    const std::string above = parent->Path();
    // Builds the path from the outermost record inwards: a field in the third entry of a list
    // reads "layers[2].from".
    return name.empty() ? fmt::format("{}[{}]", above, index)
                        : fmt::format("{}{}{}", above, above.empty() ? "" : ".", name);
}

void Archive::OutOfRange() const {
    if (!kept) {
        Refuse("is out of range");
    }
    kept->push_back(Path());
}

void Archive::NoteShortened(size_t leftOut, size_t count) const {
    // Needs shortened to be set, which TransferList makes sure of before it takes the path that
    // leads here.
    shortened->push_back(fmt::format("{} left out {} of its {} entries", Path(), leftOut, count));
}

void Archive::Refuse(std::string_view why) const {
    // Thrown inside an entry of a saved list, this costs only that entry, as TransferList catches
    // it; elsewhere it ends the whole reading.
    throw DataError(fmt::format("{} {}", parent ? Path() : "the whole", why));
}
