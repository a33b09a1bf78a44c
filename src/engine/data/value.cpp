#include "engine/data/value.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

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
bool Value::operator==(const Value& other) const = default;

Value::Value(float value) : kind(Kind::Real) {
    // By way of its shortest digits, so that 0.1f is written 0.1.
    char digits[32];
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

const Value* Value::Find(std::string_view name) const {
    for (const Member& member : members) {
        if (member.name == name) {
            return &member.value;
        }
    }
    return nullptr;
}

Value& Value::Set(std::string_view name, Value value) {
    kind = Kind::Record;
    if (const Value* existing = Find(name)) {
        return const_cast<Value&>(*existing) = std::move(value);
    }
    return members.emplace_back(std::string(name), std::move(value)).value;
}

Value& Value::Append(std::string name, Value value) {
    kind = Kind::Record;
    return members.emplace_back(std::move(name), std::move(value)).value;
}

Value& Value::Push(Value value) {
    kind = Kind::List;
    return items.emplace_back(std::move(value));
}
