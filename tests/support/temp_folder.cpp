/*
 * Creates the folder in the constructor, or throws if it cannot, and deletes it in the destructor,
 * ignoring errors.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "velloran-test-XXXXXX") {
    // mkdtemp overwrites the X's inside path itself, so path then holds the real name.
    if (!mkdtemp(path.data())) {
        throw std::runtime_error("cannot make a temporary folder");
    }
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
