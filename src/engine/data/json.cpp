#include <nlohmann/json.hpp>

#include "engine/data/value.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxDepth = 64;

Value FromLibrary(const Json& json) {
    if (json.is_object()) {
        Value record = Value::Record();
        for (const auto& [name, member] : json.items()) {
            record.Set(name, FromLibrary(member));
        }
        return record;
    }
    if (json.is_array()) {
        Value list = Value::List();
        for (const Json& item : json) {
            list.Push(FromLibrary(item));
        }
        return list;
    }
    if (json.is_string()) {
        return json.get<std::string>();
    }
    if (json.is_boolean()) {
        return json.get<bool>();
    }
    if (json.is_number_float()) {
        return json.get<double>();
    }
    return json.is_number() ? Value(json.get<int64_t>()) : Value();
}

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
            json.get_ref<Json::object_t&>().reserve(value.Members().size());
            for (const Value::Member& member : value.Members()) {
                json[member.name] = ToLibrary(member.value);
            }
            break;
    }
    return json;
}

bool RefuseDeepNesting(int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) {
        throw DataError("nested too deeply");
    }
    return true;
}

} // namespace

Value Value::Parse(std::string_view json) {
    try {
        return FromLibrary(::Json::parse(json, RefuseDeepNesting));
    } catch (const ::Json::exception& error) {
        throw DataError(error.what());
    }
}

std::string Value::Json() const {
    return ToLibrary(*this).dump(-1, ' ', false, ::Json::error_handler_t::replace);
}
