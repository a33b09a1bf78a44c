#include <limits>
#include <nlohmann/json.hpp>

#include "engine/data/value.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxDepth = 64;

Json ToLibrary(const Value& value) {
    Json json;
    switch (value.GetKind()) {
        case Value::Kind::Null:
            break;
        case Value::Kind::Bool:
            return value.AsBool();
        case Value::Kind::Int:
            return value.AsInt();
        case Value::Kind::Real:
            return value.AsReal();
        case Value::Kind::String:
            return value.AsString();
        case Value::Kind::List:
            json = Json::array();
            for (const Value& item : value.Items()) {
                json.push_back(ToLibrary(item));
            }
            break;
        case Value::Kind::Record:
            json = Json::object();
            // A value's names are already unique: appending them skips the object's search, which grows with it.
            auto& object = json.get_ref<Json::object_t&>();
            object.reserve(value.Members().size());
            for (const Value::Member& member : value.Members()) {
                object.emplace_back(member.name, ToLibrary(member.value));
            }
            break;
    }
    return json;
}

/// Builds values straight from the parser's events, so that a record of many members costs no more than a list.
class Builder : public nlohmann::json_sax<Json> {
public:
    Value Result() { return std::move(result); }

    bool null() override { return Add(Value()); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(Value(int64_t(value))); }
    bool number_unsigned(number_unsigned_t value) override {
        // Past the largest whole number it is kept as a real one rather than wrapped round.
        return value > uint64_t(std::numeric_limits<int64_t>::max()) ? Add(double(value)) : Add(Value(int64_t(value)));
    }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { throw DataError("binary data in a text"); }

    bool start_object(std::size_t) override { return Open(Value::Record()); }
    bool key(string_t& name) override {
        open.back().name = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Value::List()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        throw DataError(error.what());
    }

private:
    /// A record or list not yet closed, with the name of its next member.
    struct Pending {
        Value value;
        std::string name;
    };

    bool Open(Value container) {
        if (int(open.size()) >= kMaxDepth) {
            throw DataError("nested too deeply");
        }
        open.push_back({std::move(container), {}});
        return true;
    }

    bool Close() {
        Value done = std::move(open.back().value);
        open.pop_back();
        return Add(std::move(done));
    }

    bool Add(Value value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (Pending& parent = open.back(); parent.value.GetKind() == Value::Kind::List) {
            parent.value.Push(std::move(value));
        } else {
            // A repeated name keeps its first place and takes the last value, as it always has.
            parent.value.Set(parent.name, std::move(value));
        }
        return true;
    }

    std::vector<Pending> open;
    Value result;
};

} // namespace

Value Value::Parse(std::string_view json) {
    try {
        Builder builder;
        ::Json::sax_parse(json, &builder);
        return builder.Result();
    } catch (const ::Json::exception& error) {
        throw DataError(error.what());
    }
}

std::string Value::Json() const {
    return ToLibrary(*this).dump(-1, ' ', false, ::Json::error_handler_t::replace);
}
