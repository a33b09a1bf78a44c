#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/archive.h"

/// The files that ship with the game. Paths are relative to assets/; a missing or bad file is a FatalError naming it.
namespace Assets {

std::string Version();
/// The full path of an asset.
std::string Path(std::string_view path);
bool Exists(std::string_view path);
std::string ReadText(std::string_view path);
/// The files with this extension in and below a folder, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);
[[noreturn]] void Reject(std::string_view path, std::string_view why);

/// The folder of downloadable packages and their index that is installed beside the assets.
std::string ContentFolder();
/// Adds a file that came in a package. It reads, lists and exists as a shipped one does, until the program ends.
/// A path that is shipped or mounted already is refused: a package adds to the game, it never replaces a part of it.
bool Mount(const std::string& path, std::string text);
/// Whether the path is mounted with exactly this text.
bool IsMountedAs(std::string_view path, std::string_view text);
/// The mounted paths, in the order they came.
const std::vector<std::string>& Mounted();

/// Reads a JSON file into a record, or a list or map of them. Vectors may be written [x, y, z] and colours "#RRGGBB".
template <class T>
T Load(std::string_view path) {
    try {
        T record;
        Archive::Read(Value::Parse(ReadText(path)), record, true);
        return record;
    } catch (const DataError& error) {
        Reject(path, error.what());
    }
}

} // namespace Assets
