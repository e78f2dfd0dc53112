// A private temporary folder for a test (mkdtemp makes it mode 0700), removed with everything in
// it when the object goes. Header only, so that test programs of every layer can use it without
// linking anything.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace test_support {

// Asks CTempDir to make its folder the current directory from the start.
struct CMakeCurrent {};
inline constexpr CMakeCurrent MAKE_CURRENT{};

class CTempDir {
public:
    // Throws when no folder can be made: a test must not go on writing somewhere else.
    CTempDir() {
        std::string strTemplate =
            (std::filesystem::temp_directory_path() / "numora-test-XXXXXX").string();
        if (::mkdtemp(strTemplate.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder from " + strTemplate);
        m_path = strTemplate;
    }
    explicit CTempDir(CMakeCurrent) : CTempDir() { MakeCurrent(); }
    ~CTempDir() {
        std::error_code error;
        if (!m_previous.empty()) std::filesystem::current_path(m_previous, error);
        // A test may have taken away the folder's write permission.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(m_path, error);
    }
    CTempDir(const CTempDir&) = delete;
    CTempDir& operator=(const CTempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string Str() const { return m_path.string(); }
    std::string operator/(const std::string& strName) const { return (m_path / strName).string(); }

    // The folder is the current directory until the object goes; then the one before is again.
    void MakeCurrent() {
        if (m_previous.empty()) m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_path);
    }

private:
    std::filesystem::path m_path;
    std::filesystem::path m_previous;  // set by MakeCurrent
};

}  // namespace test_support
