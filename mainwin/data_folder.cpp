// Finding the player's data folder and entering it, made if it is missing.
#include "mainwin/data_folder.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

// The base directory rules accept absolute paths only.
bool usable(const char* value) { return value != nullptr && fs::path(value).is_absolute(); }

}  // namespace

fs::path playerDataFolder(const char* xdgDataHome, const char* home) {
    if (usable(xdgDataHome)) {
        return fs::path(xdgDataHome) / "veltrix";
    }
    if (usable(home)) {
        return fs::path(home) / ".local" / "share" / "veltrix";
    }
    return {};
}

std::optional<std::string> enterDataFolder(const fs::path& folder) {
    if (folder.empty()) {
        return "Cannot find a folder for the high-score tables: neither XDG_DATA_HOME nor HOME "
               "is set to an absolute path";
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) {
        fs::current_path(folder, error);
    }
    if (error) {
        return "Cannot keep the high-score tables in " + folder.string() + ": " + error.message();
    }
    return std::nullopt;
}
