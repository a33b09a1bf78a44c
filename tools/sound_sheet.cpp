// Writes the sounds whose name starts with one of the arguments, or all of them, as WAV files into build/sounds/, to
// be looked at and listened to.

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/sound_recipe.h"
#include "engine/data/assets.h"
#include "engine/data/log.h"
#include "platform/content_store.h"

namespace {

// Writes the lowest bytes of the value, least significant first, as WAV requires on any machine:
// 300 in two bytes becomes 2C 01.
void Put(std::ofstream& file, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        file.put(char(value >> (8 * i) & 0xff));
    }
}

void WriteWave(const std::filesystem::path& path, const std::vector<int16_t>& samples) {
    const auto bytes = uint32_t(samples.size() * sizeof(int16_t));
    constexpr uint32_t kRate = SoundRecipe::kSampleRate;
    std::ofstream file(path, std::ios::binary);
    file.write("RIFF", 4);
    // This size leaves out the first 8 bytes of the file. The 36 are 4 for "WAVE", 24 for the
    // format chunk and 8 for the data chunk's header, so 1000 samples give 2000 bytes of data and
    // 2036 here.
    Put(file, 36 + bytes, 4);
    file.write("WAVEfmt ", 8);
    Put(file, 16, 4);
    Put(file, 1, 2); // whole numbers
    Put(file, 1, 2); // one channel
    Put(file, kRate, 4);
    // Bytes per second, then bytes per sample frame, then bits per sample. All three follow from
    // one channel of 16 bits and must change together with it.
    Put(file, kRate * 2, 4);
    Put(file, 2, 2);
    Put(file, 16, 2);
    file.write("data", 4);
    Put(file, bytes, 4);
    for (const int16_t sample : samples) {
        Put(file, uint16_t(sample), 2);
    }
}

// Starts from the running program's own path, so the working directory doesn't matter. A program
// in build/ or in a folder directly below it gets the same build/sounds; anywhere else, sounds is
// made beside the program.
std::filesystem::path Folder() {
    std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    if (build.parent_path().filename() == "build") {
        build = build.parent_path();
    }
    std::filesystem::create_directories(build / "sounds");
    return build / "sounds";
}

} // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> words(argv + 1, argv + argc);
    // The packages' sounds are written too, as the game has them once they are loaded.
    for (const auto& entry : std::filesystem::directory_iterator(Assets::ContentFolder())) {
        if (entry.path().extension() == ".pack") {
            // A package that can't be loaded is reported and passed over, and the other sounds are
            // still written.
            if (const auto why = LoadInstalledPackage(entry.path().stem().string())) {
                fmt::print(stderr, "{}\n", *why);
            }
        }
    }
    const std::filesystem::path folder = Folder();
    int count = 0;
    for (const std::string& name : SoundRecipe::Names()) {
        if (words.empty() ||
            std::ranges::any_of(words, [&](const std::string& word) { return name.starts_with(word); })) {
            const SoundRecipe& recipe = *SoundRecipe::Find(name);
            WriteWave(folder / (name + ".wav"), recipe.Synthesize());
            fmt::print("{:24} {:6.2f} s{}\n", name, recipe.length, recipe.loop ? "  loop" : "");
            ++count;
        }
    }
    if (!count) {
        fmt::print(stderr, "No sound matches.\n");
        return 1;
    }
    fmt::print("{} sounds in {}\n", count, folder.string());
} catch (const FatalError& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
