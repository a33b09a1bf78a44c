/*
 * Keeps a tree of data in which the kind decides what each value may be read as; the readers throw
 * DataError through Expect for a wrong kind. Set finds a name through Place and appends a new one
 * through Add, which has Index keep the hash table in step. Members are appended or given new
 * values but not removed or moved singly, so the places in the table stay right.
 */
#include "engine/data/value.h"

#include <fmt/core.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <functional>

Value::Value() = default;
Value::Value(bool value) : kind(Kind::Bool), whole(value) {}
Value::Value(int value) : kind(Kind::Int), whole(value) {}
Value::Value(int64_t value) : kind(Kind::Int), whole(value) {}
Value::Value(double value) : kind(Kind::Real), real(value) {}
Value::Value(std::string value) : kind(Kind::String), text(std::move(value)) {}
Value::Value(const char* value) : Value(std::string(value)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

// The kinds must agree, so a whole 1 differs from a real 1.0. Members are compared in order.
bool Value::operator==(const Value& other) const {
    // The index follows from the members.
    return kind == other.kind && whole == other.whole && real == other.real && text == other.text &&
           items == other.items && members == other.members;
}

Value::Value(float value) : kind(Kind::Real) {
    // By way of its shortest digits, so that 0.1f is written 0.1.
    char digits[32];
    // Widening 0.1f directly would give 0.10000000149011612.
    std::from_chars(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr, real);
}

Value Value::List() {
    Value value;
    value.kind = Kind::List;
    return value;
}

Value Value::Record() {
    Value value;
    value.kind = Kind::Record;
    return value;
}

void Value::Expect(Kind wanted) const {
    // In the order of Kind, which indexes it.
    constexpr const char* kNames[] = {"nothing", "a flag", "a number", "a number", "a text", "a list", "a record"};
    if (kind != wanted) {
        throw DataError(fmt::format("expected {}, found {}", kNames[int(wanted)], kNames[int(kind)]));
    }
}

bool Value::AsBool() const {
    Expect(Kind::Bool);
    return whole != 0;
}

int64_t Value::AsInt() const {
    // Drops the fraction, so 2.9 reads as 2. The bound keeps the cast within int64_t; larger
    // numbers and NaN go on to Expect, which throws.
    if (kind == Kind::Real && std::abs(real) < 9e18) {
        return int64_t(real);
    }
    Expect(Kind::Int);
    return whole;
}

double Value::AsReal() const {
    return kind == Kind::Real ? real : double(AsInt());
}

const std::string& Value::AsString() const {
    Expect(Kind::String);
    return text;
}

const std::vector<Value>& Value::Items() const {
    Expect(Kind::List);
    return items;
}

const std::vector<Value::Member>& Value::Members() const {
    Expect(Kind::Record);
    return members;
}

namespace {

/// Below this many members a record is searched from the start, which is quicker than hashing.
constexpr size_t kIndexedFrom = 16;

size_t HashOf(std::string_view name) {
    return std::hash<std::string_view>()(name);
}

} // namespace

ptrdiff_t Value::Place(std::string_view name) const {
    // Small records have no table. Other kinds normally have no members either, and so give -1.
    if (index.empty()) {
        for (size_t place = 0; place < members.size(); ++place) {
            if (members[place].name == name) {
                return ptrdiff_t(place);
            }
        }
        return -1;
    }
    const size_t mask = index.size() - 1;
    // Ends because at least half the slots are free. Names can share a slot, so the name itself is
    // compared.
    for (size_t slot = HashOf(name) & mask;; slot = (slot + 1) & mask) {
        if (index[slot] == 0) {
            return -1;
        }
        if (members[index[slot] - 1].name == name) {
            return ptrdiff_t(index[slot] - 1);
        }
    }
}

void Value::Index(size_t place) {
    if (members.size() < kIndexedFrom) {
        return;
    }
    // The 16th member makes a table of 64 slots, and the 33rd a new one of 256. The size is a
    // power of two, so that the mask can stand in for a division.
    if (members.size() * 2 > index.size()) {
        // Grown past half full, or not yet made: laid out anew from every member.
        index.assign(std::bit_ceil(members.size() * 4), 0);
        for (size_t each = 0; each < members.size(); ++each) {
            const size_t mask = index.size() - 1;
            size_t slot = HashOf(members[each].name) & mask;
            while (index[slot] != 0) {
                slot = (slot + 1) & mask;
            }
            index[slot] = uint32_t(each + 1);
        }
        return;
    }
    const size_t mask = index.size() - 1;
    size_t slot = HashOf(members[place].name) & mask;
    while (index[slot] != 0) {
        slot = (slot + 1) & mask;
    }
    index[slot] = uint32_t(place + 1);
}

// Does not look for the name, so the caller must know it is new. The returned reference holds only
// until another member is added, which may move them all.
Value& Value::Add(std::string name, Value value) {
    kind = Kind::Record;
    members.emplace_back(std::move(name), std::move(value));
    Index(members.size() - 1);
    return members.back().value;
}

const Value* Value::Find(std::string_view name) const {
    const ptrdiff_t place = Place(name);
    return place < 0 ? nullptr : &members[size_t(place)].value;
}

Value& Value::Set(std::string_view name, Value value) {
    kind = Kind::Record;
    if (const ptrdiff_t place = Place(name); place >= 0) {
        // The member keeps its place, so the table needs no change.
        return members[size_t(place)].value = std::move(value);
    }
    return Add(std::string(name), std::move(value));
}

Value& Value::Push(Value value) {
    kind = Kind::List;
    return items.emplace_back(std::move(value));
}
