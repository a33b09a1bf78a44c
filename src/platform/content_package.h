#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Archive;

/// One file inside a package, by its path among the assets: "models/cruise/bridge.model".
struct ContentFile {
    std::string path;
    std::string bytes;
};

/// A package as the index lists it.
struct ContentPackage {
    std::string name;
    /// The package's file, beside the index.
    std::string file;
    std::vector<std::string> labels;
    std::vector<std::string> keys;
    int64_t size = 0;
    /// SHA-256 of the file, in lower-case hex.
    std::string checksum;

    void Fields(Archive& archive);
};

/// What a content address names: every package there is.
struct ContentIndex {
    std::vector<ContentPackage> packages;

    void Fields(Archive& archive);
};

/// SHA-256 in lower-case hex.
std::string Sha256(std::string_view bytes);

/// A package's or a file's plain name: letters, digits, '_', '-' and '.', not starting with a '.'.
bool IsPlainName(std::string_view name);
/// A path inside a package: plain names joined by '/', of a model or a table. Nothing that runs, nothing outside.
bool IsContentPath(std::string_view path);

/// The files as one package file.
std::string PackFiles(const std::vector<ContentFile>& files);
/// The files of a package, or why it is not one.
struct Unpacked {
    std::vector<ContentFile> files;
    std::string error;
};
Unpacked UnpackFiles(std::string_view bytes);

/// Why an index cannot be used, or nothing when every name in it is safe and every size is sensible.
std::optional<std::string> CheckIndex(const ContentIndex& index);
