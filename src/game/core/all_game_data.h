#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// The whole save: the JSON text of every record, by store key and record name, in the order they were added.
class AllGameData {
public:
    /// Reads the current form or the flat one of old versions. Throws DataError for anything else.
    static AllGameData Parse(std::string_view json);
    /// The same, but bytes that are not UTF-8, escapes of lone surrogates and raw control bytes damage at most the
    /// records that hold them; a control byte within a string reads as itself. `mended` tells whether any were found.
    static AllGameData ParseTolerant(std::string_view json, bool& mended);
    std::string Json() const;

    bool IsEmpty() const { return keys.empty(); }
    /// Null when there is no such record.
    const std::string* Find(std::string_view key, std::string_view name) const;
    void Set(std::string_view key, std::string_view name, std::string text);
    void Remove(std::string_view key);
    /// Takes over every record of `newer`, and keeps the others.
    void Merge(const AllGameData& newer);

private:
    struct Record {
        std::string name;
        std::string text;
    };
    struct EnvSpecificData {
        std::string key;
        std::vector<Record> data;
        /// Where each record lies in `data`, so that a store of many records reads in time linear in its size.
        std::unordered_map<std::string, size_t> places;
    };

    EnvSpecificData& Ensure(std::string_view key);

    std::vector<EnvSpecificData> keys;
    std::unordered_map<std::string, size_t> keyPlaces;
};
