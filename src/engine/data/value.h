#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Data that does not have the expected form. The message names the field.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A plain tree of data: what JSON and the old binary files both read into.
class Value {
public:
    enum class Kind { Null, Bool, Int, Real, String, List, Record };
    struct Member;

    Value();
    Value(bool value);
    Value(int value);
    Value(int64_t value);
    Value(float value);
    Value(double value);
    Value(std::string value);
    Value(const char* value);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    static Value List();
    static Value Record();
    /// Throws DataError for text that is not JSON.
    static Value Parse(std::string_view json);
    /// Compact JSON, with members in their order.
    std::string Json() const;

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }

    // Each throws DataError for a value of another kind; whole and real numbers stand in for each other.
    bool AsBool() const;
    int64_t AsInt() const;
    double AsReal() const;
    const std::string& AsString() const;
    const std::vector<Value>& Items() const;
    const std::vector<Member>& Members() const;

    /// Null when this is no record or lacks the member. A record of many members finds it by its index, so that
    /// reading or merging a document costs no more than its size.
    const Value* Find(std::string_view name) const;
    /// Adds or replaces a member, making this a record.
    Value& Set(std::string_view name, Value value);
    /// Appends an item, making this a list.
    Value& Push(Value value);

    bool operator==(const Value& other) const;

private:
    void Expect(Kind wanted) const;
    /// The place of the member in `members`, or -1.
    ptrdiff_t Place(std::string_view name) const;
    Value& Add(std::string name, Value value);
    void Index(size_t place);

    Kind kind = Kind::Null;
    int64_t whole = 0;
    double real = 0;
    std::string text;
    std::vector<Value> items;
    std::vector<Member> members;
    /// Once a record has more than a few members: an open-addressed table of their places plus one, 0 where free,
    /// at most half full.
    std::vector<uint32_t> index;
};

struct Value::Member {
    std::string name;
    Value value;

    bool operator==(const Member&) const = default;
};
