#include "game/base/names.h"

std::string BoundedName(std::string name) {
    size_t letters = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        // A letter begins at each byte that continues none.
        if ((name[i] & 0xC0) != 0x80 && letters++ == kLongestName) {
            name.resize(i);
            break;
        }
    }
    return name;
}
