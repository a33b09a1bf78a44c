#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Spells out a binary record stream byte by byte, as old versions wrote them. Its root is the object with id 1.
class OldStream {
public:
    OldStream() { Byte(0).Int(1).Int(-1).Int(1).Int(0).Byte(12).Int(2).Text("OldGame"); }

    OldStream& Byte(int value) {
        bytes += char(value);
        return *this;
    }
    OldStream& Int(int32_t value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    /// Of fewer than 128 bytes.
    OldStream& Text(std::string_view text) {
        Byte(int(text.size())).bytes += text;
        return *this;
    }
    std::string End() { return Byte(11).bytes; }

    using Numbers = std::vector<std::pair<std::string, int>>;

    /// A whole stream: one class record, whose only member is an array of records of whole numbers.
    static std::string OfRows(std::string_view className, std::string_view member, const std::vector<Numbers>& rows) {
        OldStream stream;
        int id = 3;
        stream.Byte(2).Int(1).Text(className).Int(1).Text(member).Byte(16).Int(id).Int(int(rows.size()));
        for (const Numbers& row : rows) {
            stream.Byte(2).Int(++id).Text("Row").Int(int(row.size()));
            for (const auto& field : row) {
                stream.Text(field.first);
            }
            for (const auto& field : row) {
                stream.Byte(8).Byte(8).Int(field.second);
            }
        }
        return stream.End();
    }

    /// A whole stream: one class record of whole numbers.
    static std::string OfNumbers(std::string_view className, const Numbers& members) {
        OldStream stream;
        stream.Byte(5).Int(1).Text(className).Int(int(members.size()));
        for (const auto& member : members) {
            stream.Text(member.first);
        }
        stream.bytes.append(members.size(), 0).append(members.size(), 8);
        stream.Int(2);
        for (const auto& member : members) {
            stream.Int(member.second);
        }
        return stream.End();
    }

private:
    std::string bytes;
};
