#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/kit/shapes.h"

struct ContentFile;

namespace kit {

/// A model as its text describes it. Everything is in the model's coordinates; part 0 is the model itself.
struct Model {
    struct Piece {
        Shape shape;
        std::string colour;
        bool glows = false;
        bool isGlass = false;
        size_t part = 0;
    };
    struct Part {
        std::string name;
        Vec3 pivot;
        size_t parent = 0;
    };
    struct Point {
        std::string name;
        Pose pose;
        size_t part = 0;
    };
    struct Solid {
        Pose pose;
        Vec3 size;
    };

    std::string name;
    std::string file;
    std::vector<Piece> pieces;
    std::vector<Part> parts{1};
    std::vector<Point> points;
    std::vector<Solid> solids;
    Bounds bounds;

    int TriangleCount() const;
};

/// Model texts, each turned into triangles when first asked for. A mistake is a FatalError with its file and line.
class ModelLibrary {
public:
    /// All of assets/models, with the models of every package loaded since.
    static ModelLibrary& Shipped();
    /// Why the models of a package cannot join the shipped ones, or nothing when every one of them reads.
    static std::optional<std::string> Check(const std::vector<ContentFile>& files);

    void AddFile(const std::string& file, std::string_view text);
    bool Has(std::string_view name) const { return sources.contains(name); }
    const Model& Get(std::string_view name);
    /// In the order of their files and lines.
    const std::vector<std::string>& Names() const { return names; }

private:
    struct Line {
        int number = 0;
        std::string text;
    };
    struct Source {
        std::string file;
        std::vector<Line> lines;
        bool isBeingRead = false;
    };

    Model Read(std::string_view name, Source& source);

    std::vector<std::string> names;
    std::set<std::string, std::less<>> files;
    std::map<std::string, Source, std::less<>> sources;
    std::map<std::string, Model, std::less<>> models;
};

} // namespace kit
