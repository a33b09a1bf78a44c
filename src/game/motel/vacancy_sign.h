#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene.h"

class Text;

/// The street sign's lower line: "VACANCY" while a room stands ready for a guest, "NO VACANCY" while none does, so the
/// sign says what the reception's panel says.
class VacancySign : public Component {
public:
    /// One for each face of the sign.
    std::vector<Ref<Text>> lines;

    void OnUpdate() override;

private:
    std::optional<bool> shownVacant;
    /// The rooms' statuses as last looked at; the sign looks again only when one may have changed.
    std::optional<unsigned> statusesSeen;
};
