// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the player's data folder and entering it, made if it is missing.
#include "mainwin/data_folder.h"

#include <system_error>

#include <QCoreApplication>

namespace fs = std::filesystem;

namespace {

// The base directory rules accept absolute paths only.
bool usable(const char* value) { return value != nullptr && fs::path(value).is_absolute(); }

std::string translated(const char* english) {
    return QCoreApplication::translate("DataFolder", english).toStdString();
}

// "%1" and "%2" of the text become the two values, byte for byte (a folder's name may be any
// bytes). Both places are found before either is filled, so a folder named "%2" stays as it is;
// the later one is filled first, which keeps the earlier one where it was found.
std::string withValues(std::string text, const std::string& first, const std::string& second) {
    const std::size_t at1 = text.find("%1");
    const std::size_t at2 = text.find("%2");
    const auto put = [&text](std::size_t at, const std::string& value) {
        if (at != std::string::npos) {
            text.replace(at, 2, value);
        }
    };
    if (at1 != std::string::npos && at2 != std::string::npos && at1 > at2) {
        put(at1, first);
        put(at2, second);
    } else {
        put(at2, second);
        put(at1, first);
    }
    return text;
}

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
        return translated(QT_TRANSLATE_NOOP("DataFolder",
                                            "Cannot find a folder for the high-score tables: "
                                            "neither XDG_DATA_HOME nor HOME is set to an "
                                            "absolute path"));
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) {
        fs::current_path(folder, error);
    }
    if (error) {
        const std::string text = translated(
            QT_TRANSLATE_NOOP("DataFolder", "Cannot keep the high-score tables in %1: %2"));
        return withValues(text, folder.string(), error.message());
    }
    return std::nullopt;
}
