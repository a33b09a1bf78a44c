/*
 * Keeps the text of models by name and turns it into a Model when one is first asked for. AddFile
 * only sorts lines under their headings; Get reads a model through Read and stores the result, and
 * Read calls Get again for the models that one uses. Shipped holds the shared library and takes in
 * mounted files as they appear, while Check tries new files out in a library of its own.
 */
#include "content/kit/model_library.h"

#include "content/kit/model_reader.h"
#include "engine/data/assets.h"
#include "engine/data/format.h"
#include "engine/data/log.h"
#include "platform/content_package.h"

namespace kit {
namespace {

// A colour starts with # too, but a comment's is first on its line or followed by a space.
std::string_view WithoutComment(std::string_view line) {
    line = Trim(line);
    // Cuts at a # followed by a space, so in "box #ff0000 # lid" the colour stays and the rest
    // goes. Without such a mark, find gives npos and the whole line is kept.
    return line.starts_with('#') ? std::string_view() : Trim(line.substr(0, line.find("# ")));
}

[[noreturn]] void Reject(const std::string& file, int line, std::string_view why) {
    Assets::Reject(file, fmt::format("line {}: {}", line, why));
}

} // namespace

int Model::TriangleCount() const {
    size_t indices = 0;
    for (const Piece& piece : pieces) {
        indices += piece.shape.indices.size();
    }
    return int(indices / 3);
}

ModelLibrary& ModelLibrary::Shipped() {
    static ModelLibrary shipped = [] {
        ModelLibrary library;
        for (const std::string& file : Assets::List("models", ".model")) {
            library.AddFile(file, Assets::ReadText(file));
        }
        return library;
    }();
    // Packages bring their models as they are loaded; the store has checked them by then.
    static size_t mountedSeen = 0;
    // The count is kept between calls, so each mounted file is looked at once. A file that the
    // library already holds is passed over, as adding it again would be rejected for repeating its
    // model names.
    const std::vector<std::string>& mounted = Assets::Mounted();
    for (; mountedSeen < mounted.size(); ++mountedSeen) {
        const std::string& file = mounted[mountedSeen];
        if (file.starts_with("models/") && file.ends_with(".model") && !shipped.files.contains(file)) {
            shipped.AddFile(file, Assets::ReadText(file));
        }
    }
    return shipped;
}

// Returns the first problem found, or nothing. The trial has the shipped sources, so new models
// can use them and a repeated name is noticed, and the shared library is left without the new
// files.
std::optional<std::string> ModelLibrary::Check(const std::vector<ContentFile>& files) {
    const ModelLibrary& shipped = Shipped();
    ModelLibrary trial;
    trial.sources = shipped.sources;
    trial.files = shipped.files;
    std::vector<std::string> added;
    try {
        for (const ContentFile& file : files) {
            if (file.path.ends_with(".model")) {
                if (!file.path.starts_with("models/")) {
                    return fmt::format("{} is a model outside models/", file.path);
                }
                // Only this file's names lie beyond this count, so only new models are read below.
                const size_t before = trial.names.size();
                trial.AddFile(file.path, file.bytes);
                added.insert(added.end(), trial.names.begin() + long(before), trial.names.end());
            }
        }
        // Reading waits until every file has been added, so that a model may use one from a later
        // file.
        for (const std::string& name : added) {
            trial.Get(name);
        }
    } catch (const FatalError& error) {
        return error.what();
    }
    return std::nullopt;
}

void ModelLibrary::AddFile(const std::string& file, std::string_view text) {
    files.insert(file);
    constexpr std::string_view kHeading = "model ";
    Source* source = nullptr;
    int number = 0;
    for (const std::string& written : Split(text, '\n')) {
        // Blank lines and comments count too, so that an error names the line as it stands in the
        // file.
        ++number;
        const std::string_view line = WithoutComment(written);
        if (line.starts_with(kHeading)) {
            const std::string name(Trim(line.substr(kHeading.size())));
            // An existing entry is left as it was, so the message can name the file that had the
            // model first.
            const auto [entry, isNew] = sources.try_emplace(name, Source{file});
            if (!isNew) {
                Reject(file, number, fmt::format("{} already has a model \"{}\"", entry->second.file, name));
            }
            names.push_back(name);
            source = &entry->second;
        } else if (!line.empty()) {
            if (!source) {
                Reject(file, number, "expected \"model NAME\"");
            }
            source->lines.push_back({number, std::string(line)});
        }
    }
}

// A model is read once, at the first request; later calls return the stored one.
const Model& ModelLibrary::Get(std::string_view name) {
    if (const auto known = models.find(name); known != models.end()) {
        return known->second;
    }
    const auto source = sources.find(name);
    if (source == sources.end()) {
        Assets::Reject("models", fmt::format("there is no model \"{}\"", name));
    }
    return models.emplace(name, Read(name, source->second)).first->second;
}

Model ModelLibrary::Read(std::string_view name, Source& source) {
    ModelReader reader([this](const std::string& used) -> const Model& {
        if (!Has(used)) {
            throw ModelError(fmt::format("there is no model \"{}\"", used));
        }
        // Stops endless recursion: if A uses B and B uses A, then A is still marked when B asks
        // for it. The mark has to be checked before Get, which would start reading A again.
        if (sources.at(used).isBeingRead) {
            throw ModelError(fmt::format("\"{}\" would contain itself", used));
        }
        return Get(used);
    });
    source.isBeingRead = true;
    for (const Line& line : source.lines) {
        try {
            reader.Read(line.text);
        } catch (const ModelError& error) {
            // The reader knows only the text of a line, so the file and line number are added
            // here.
            Reject(source.file, line.number, error.what());
        }
    }
    source.isBeingRead = false;
    Model model = reader.Finish();
    model.name = name;
    model.file = source.file;
    return model;
}

} // namespace kit
