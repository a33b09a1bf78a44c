/*
 * Defines the package format and the checks on what a package or an index may name. A package is a
 * heading line followed by files, each with its path and size on a line before its bytes; packing
 * and unpacking mirror each other. The name rules serve both the paths inside a package and the
 * index entries, which later become file names. The SHA-256 here yields the same lower-case hex
 * that the index check demands, so checksums can be compared as plain text.
 */
#include "platform/content_package.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

#include "engine/data/archive.h"
#include "engine/data/format.h"

namespace {

constexpr std::string_view kHeading = "velloran package 1\n";
/// Far above any package the game has; a larger one is taken for damage.
constexpr int64_t kLargestPackageBytes = 64 << 20;
constexpr size_t kLongestPath = 200;

constexpr std::array<uint32_t, 64> kRounds = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// The count must lie between 1 and 31, since a shift by 32 is undefined.
uint32_t Rotate(uint32_t value, int bits) {
    return (value >> bits) | (value << (32 - bits));
}

// Mixes one block of exactly 64 bytes into the state. The blocks of a message must come in order,
// because each starts from the state the last one left.
void Compress(std::array<uint32_t, 8>& state, const unsigned char* block) {
    std::array<uint32_t, 64> words{};
    for (int i = 0; i < 16; ++i) {
        // The first byte is the highest: 01 02 03 04 becomes 0x01020304 on any machine. Each byte
        // is widened before its shift, so that the top one does not run into the sign bit of an
        // int.
        words[i] = uint32_t(block[i * 4]) << 24 | uint32_t(block[i * 4 + 1]) << 16 | uint32_t(block[i * 4 + 2]) << 8 |
                   uint32_t(block[i * 4 + 3]);
    }
    for (int i = 16; i < 64; ++i) {
        const uint32_t s0 = Rotate(words[i - 15], 7) ^ Rotate(words[i - 15], 18) ^ (words[i - 15] >> 3);
        const uint32_t s1 = Rotate(words[i - 2], 17) ^ Rotate(words[i - 2], 19) ^ (words[i - 2] >> 10);
        words[i] = words[i - 16] + s0 + words[i - 7] + s1;
    }
    // The rounds change a copy, because the state from before the block is added back at the end.
    std::array<uint32_t, 8> v = state;
    for (int i = 0; i < 64; ++i) {
        const uint32_t s1 = Rotate(v[4], 6) ^ Rotate(v[4], 11) ^ Rotate(v[4], 25);
        const uint32_t choice = (v[4] & v[5]) ^ (~v[4] & v[6]);
        const uint32_t first = v[7] + s1 + choice + kRounds[i] + words[i];
        const uint32_t s0 = Rotate(v[0], 2) ^ Rotate(v[0], 13) ^ Rotate(v[0], 22);
        const uint32_t majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
        const uint32_t second = s0 + majority;
        v = {first + second, v[0], v[1], v[2], v[3] + first, v[4], v[5], v[6]};
    }
    for (int i = 0; i < 8; ++i) {
        state[i] += v[i];
    }
}

} // namespace

void ContentPackage::Fields(Archive& archive) {
    archive("name", name);
    archive("file", file);
    archive("labels", labels);
    archive("keys", keys);
    archive("size", size);
    archive("checksum", checksum);
}

void ContentIndex::Fields(Archive& archive) {
    archive("packages", packages);
}

std::string Sha256(std::string_view bytes) {
    std::array<uint32_t, 8> state = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                     0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // Full blocks are hashed in place: 150 bytes give 128 here and leave 22 for the tail.
    size_t whole = bytes.size() / 64 * 64;
    for (size_t at = 0; at < whole; at += 64) {
        Compress(state, data + at);
    }
    std::array<unsigned char, 128> tail{};
    const size_t rest = bytes.size() - whole;
    std::copy(data + whole, data + bytes.size(), tail.begin());
    tail[rest] = 0x80;
    // The tail must hold the rest, the 0x80 marker and eight bytes of length. A rest of 55 just
    // fits one block with 55 + 9 = 64; a rest of 56 needs two.
    const size_t tailSize = rest + 9 <= 64 ? 64 : 128;
    const uint64_t bits = uint64_t(bytes.size()) * 8;
    for (int i = 0; i < 8; ++i) {
        // The length in bits fills the last eight bytes, highest byte first. Between it and the
        // marker the tail stays zero, as it was initialized.
        tail[tailSize - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
    }
    for (size_t at = 0; at < tailSize; at += 64) {
        Compress(state, tail.data() + at);
    }
    std::string hex;
    for (const uint32_t word : state) {
        // Padding keeps leading zeros, so the result has 8 * 8 = 64 characters, the length that
        // CheckIndex asks for.
        hex += fmt::format("{:08x}", word);
    }
    return hex;
}

bool IsPlainName(std::string_view name) {
    // Refusing a leading dot also rules out "." and "..", so a name joined to a folder cannot
    // climb out of it.
    if (name.empty() || name.size() > kLongestPath || name.front() == '.') {
        return false;
    }
    return std::ranges::all_of(name, [](char letter) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can have.
        return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == '-' || letter == '.';
    });
}

bool IsContentPath(std::string_view path) {
    if (path.size() > kLongestPath || !(path.ends_with(".model") || path.ends_with(".json"))) {
        return false;
    }
    const std::vector<std::string> names = Split(path, '/');
    // Each part must be a plain name, so an empty part or ".." refuses the whole path. Only the
    // first folder is compared with "shaders". The ending tested above guarantees that the path is
    // not empty here.
    return std::ranges::all_of(names, [](const std::string& name) { return IsPlainName(name); }) &&
           names.front() != "shaders";
}

// A file "a.json" holding "{}" becomes "a.json 2", a line break, "{}" and another line break.
// Paths are not checked here; UnpackFiles refuses the whole package for one it does not accept.
std::string PackFiles(const std::vector<ContentFile>& files) {
    std::string package(kHeading);
    for (const ContentFile& file : files) {
        package += fmt::format("{} {}\n", file.path, file.bytes.size());
        package += file.bytes;
        package += '\n';
    }
    return package;
}

Unpacked UnpackFiles(std::string_view bytes) {
    Unpacked unpacked;
    // Drops the files read so far, so a result with an error never carries half a package.
    const auto refuse = [&unpacked](std::string why) {
        unpacked.files.clear();
        unpacked.error = std::move(why);
        return std::move(unpacked);
    };
    if (!bytes.starts_with(kHeading)) {
        return refuse("it is no package");
    }
    bytes.remove_prefix(kHeading.size());
    while (!bytes.empty()) {
        const size_t lineEnd = bytes.find('\n');
        // The last space of the line separates the size, so a space within the path still leaves
        // the path whole for the message that refuses it.
        const size_t gap = bytes.substr(0, lineEnd).rfind(' ');
        if (lineEnd == std::string_view::npos || gap == std::string_view::npos) {
            return refuse("a file's heading is cut off");
        }
        const std::string_view path = bytes.substr(0, gap);
        const std::string_view count = bytes.substr(gap + 1, lineEnd - gap - 1);
        size_t size = 0;
        const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), size);
        // The number must reach the end of the line: "12x" stops at the x and is refused, as is an
        // empty size.
        if (error != std::errc() || end != count.data() + count.size()) {
            return refuse(fmt::format("\"{}\" has no size", path));
        }
        if (!IsContentPath(path)) {
            return refuse(fmt::format("\"{}\" is no model or table of the game", path));
        }
        bytes.remove_prefix(lineEnd + 1);
        if (bytes.size() < size + 1 || bytes[size] != '\n') {
            return refuse(fmt::format("\"{}\" is cut off", path));
        }
        // Two files with one path would leave it to the order of loading which one counts.
        if (std::ranges::any_of(unpacked.files, [path](const ContentFile& file) { return file.path == path; })) {
            return refuse(fmt::format("\"{}\" is there twice", path));
        }
        unpacked.files.push_back({std::string(path), std::string(bytes.substr(0, size))});
        bytes.remove_prefix(size + 1);
    }
    return unpacked;
}

// Reports the first objection it finds. An index without packages passes.
std::optional<std::string> CheckIndex(const ContentIndex& index) {
    for (const ContentPackage& package : index.packages) {
        if (!IsPlainName(package.name) || !IsPlainName(package.file)) {
            return fmt::format("\"{}\" in \"{}\" is no plain name", package.name, package.file);
        }
        if (package.size <= 0 || package.size > kLargestPackageBytes) {
            return fmt::format("{} has a size of {} bytes", package.name, package.size);
        }
        // Capitals are refused because the checksum is compared as text with the output of Sha256,
        // which has none.
        if (package.checksum.size() != 64 || !std::ranges::all_of(package.checksum, [](char letter) {
                return std::isdigit(static_cast<unsigned char>(letter)) || (letter >= 'a' && letter <= 'f');
            })) {
            return fmt::format("{} has no checksum", package.name);
        }
        for (const ContentPackage& other : index.packages) {
            // Name and file must each be unique: the store remembers loaded packages by name and
            // keeps them in its cache by file, so a shared one would mix two packages up.
            if (&other != &package && (other.name == package.name || other.file == package.file)) {
                return fmt::format("{} is listed twice", package.name);
            }
        }
    }
    return std::nullopt;
}
