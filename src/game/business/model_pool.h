#pragma once

#include <vector>

#include "engine/scene/object.h"

/// Makes customers or cars from templates, and keeps those whose visit is over for the next one.
class ModelPool {
public:
    std::vector<Prefab> templates;
    /// Where new models are created.
    Ref<Object> parent;

    int TemplateCount() const { return int(templates.size()); }
    /// The template of this name, which its models bear too, or -1.
    int IndexOf(std::string_view name) const;

    /// An active model of this template, standing at `pose`. An index outside the templates is clamped.
    Object& Take(int index, Pose pose);
    /// Deactivates the model and keeps it; a customer's visit ends with it. Returning one twice does no harm.
    void Return(Object& model);

private:
    std::vector<Ref<Object>> idle;
};
