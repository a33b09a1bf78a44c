/*
 * Hands out models by template and reuses returned ones, matching them by name, so a model must
 * keep its template's name while it is out.
 */
#include "game/business/model_pool.h"

#include "engine/data/log.h"
#include "game/business/customer.h"

int ModelPool::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(templates, name, &Prefab::name);
    return found == templates.end() ? -1 : int(found - templates.begin());
}

Object& ModelPool::Take(int index, Pose pose) {
    if (templates.empty()) {
        throw std::logic_error("A pool has no templates");
    }
    // The -1 that IndexOf gives for an unknown name becomes the first template here.
    const Prefab& prefab = templates[std::clamp(index, 0, TemplateCount() - 1)];
    const auto kept =
        std::ranges::find_if(idle, [&](const Ref<Object>& model) { return model && model->name == prefab.name; });
    if (kept == idle.end()) {
        return prefab.Spawn(pose, parent);
    }
    // The reference is taken before the erase, which invalidates the iterator.
    Object& model = **kept;
    idle.erase(kept);
    model.SetPose(pose);
    model.SetActive(true);
    return model;
}

void ModelPool::Return(Object& model) {
    if (const Ref<Customer> customer = model.Get<Customer>()) {
        // Without this the customer would keep its name in the roster, and its next OnEnable would
        // return early without naming it anew.
        customer->EndVisit();
    }
    model.SetActive(false);
    if (std::ranges::find(idle, Ref<Object>(model)) == idle.end()) {
        idle.push_back(model);
    }
}
