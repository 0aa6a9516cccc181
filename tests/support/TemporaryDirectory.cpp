/*
 * Makes a directory with a unique name in the system's temporary folder and removes it with its
 * contents at the end.
 */
#include "tests/support/TemporaryDirectory.h"

#include <cstdlib>
#include <fstream>

TemporaryDirectory::TemporaryDirectory() : m_path(std::filesystem::temp_directory_path() / "zoruma-XXXXXX") {
    // mkdtemp puts the real name over the six X in place.
    if (!mkdtemp(m_path.data())) throw std::runtime_error("cannot make " + m_path);
    m_path += '/';
}

TemporaryDirectory::~TemporaryDirectory() {
    // A destructor must not throw, so a failed removal is ignored.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TemporaryDirectory::write(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path file = m_path + name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}
