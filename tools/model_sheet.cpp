// Draws the models whose name or file starts with one of the arguments, or all of them, into build/pictures/models.png.

#include "support/model_sheet.h"

#include <fmt/core.h>

#include <filesystem>

#include "content/kit/model_library.h"
#include "content/kit/models.h"
#include "engine/data/assets.h"
#include "engine/data/log.h"
#include "platform/content_package.h"
#include "platform/files.h"

namespace {

// With no words every model is wanted; otherwise one matching word is enough. A word may begin the
// model's name or its file name, but must equal the name of the folder holding the file in full.
// Case counts in all three.
bool IsWanted(const kit::Model& model, const std::vector<std::string>& words) {
    const std::filesystem::path file = model.file;
    return words.empty() || std::ranges::any_of(words, [&](const std::string& word) {
               return model.name.starts_with(word) || file.filename().string().starts_with(word) ||
                      file.parent_path().filename() == word;
           });
}

/// The packages' models are drawn too, as the game has them once they are loaded.
void MountPackages() {
    for (const auto& entry : std::filesystem::directory_iterator(Assets::ContentFolder())) {
        if (entry.path().extension() == ".pack") {
            // The loop's range is a member of a temporary, which keeps the whole unpacked result
            // alive until the loop ends.
            for (const ContentFile& file : UnpackFiles(Files().Read(entry.path())).files) {
                Assets::Mount(file.path, file.bytes);
            }
        }
    }
}

} // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> words(argv + 1, argv + argc);
    // Mounting comes before the library is asked for, so that the packages' files are among the
    // assets by then.
    MountPackages();
    kit::ModelLibrary& library = kit::ModelLibrary::Shipped();
    std::vector<SheetEntry> entries;
    for (const std::string& name : library.Names()) {
        const kit::Model& model = library.Get(name);
        if (IsWanted(model, words)) {
            const Vec3 size = model.bounds.Size();
            fmt::print("{:28} {:5.2f} x {:5.2f} x {:5.2f} m {:5} triangles\n", name, size.x, size.y, size.z,
                       model.TriangleCount());
            // The callback takes its own copy of the name, so it doesn't depend on the loop's
            // reference however long it is kept.
            entries.push_back({name, Sprite::OfModel(name, [name](Object& object) { kit::Dress(object, name); },
                                                     {.width = 384, .height = 384})});
        }
    }
    // Words that match nothing count as a failure: the exit code is 1 and no sheet is written.
    if (entries.empty()) {
        fmt::print(stderr, "No model matches.\n");
        return 1;
    }
    WriteSheet("models", entries);
} catch (const FatalError& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
