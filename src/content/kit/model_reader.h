/*
 * Declares a reader that takes a model line by line through Read, gives it up in Finish, and asks
 * a callback for the models that a `use` line names.
 */
#pragma once

#include <functional>
#include <stdexcept>

#include "content/kit/model_library.h"

namespace kit {

class ModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ModelLine;

/// Builds one model from the lines of docs/models.md. A bad line is a ModelError.
class ModelReader {
public:
    using Lookup = std::function<const Model&(const std::string& name)>;

    explicit ModelReader(Lookup findModel) : findModel(std::move(findModel)) {}

    void Read(std::string_view text);
    Model Finish();

private:
    void ReadShape(const std::string& kind, ModelLine& line);
    void ReadUse(ModelLine& line);
    void ReadPoint(ModelLine& line);
    void ReadSolid(ModelLine& line);
    void Grow(size_t newCorners);
    void Include(const Model& other, const Mat4& placement, const std::map<std::string, std::string>& swaps);

    Lookup findModel;
    Model model;
    // The open part, which new pieces and points join; 0 when none is open.
    size_t part = 0;
    // The total over the pieces so far, which Grow keeps within the limit.
    size_t corners = 0;
};

} // namespace kit
