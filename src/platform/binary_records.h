#pragma once

#include <string>
#include <string_view>

#include "engine/data/value.h"

// Streams in the published binary record format [MS-NRBF], which the save folder's files have always had.

/// The root object of a stream.
struct BinaryObject {
    /// Empty when the root is no class record.
    std::string className;
    Value value;
};

/// Class records become records, arrays and lists become lists, and enumerations their numbers. Throws DataError for a
/// damaged stream; time and memory are bounded by the stream's size whatever it claims to hold.
BinaryObject ReadBinaryRecords(std::string_view bytes);

/// A stream whose root is a text.
std::string WriteBinaryText(std::string_view text);
/// A stream whose root is a class record with one text member.
std::string WriteBinaryWrapper(std::string_view className, std::string_view member, std::string_view text);
