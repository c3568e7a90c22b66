// SPDX-License-Identifier: GPL-3.0-or-later
// Reading every cue's sound from the game's resources once.
#include "sound/cue_sound_table.h"

#include <QResource>

std::optional<CueSoundTable> CueSoundTable::load() {
    CueSoundTable table;
    for (const CueSound& row : cueSounds) {
        const QResource resource(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(row.name)));
        const std::optional<WavSound> wav =
            readWav(resource.data(), static_cast<std::size_t>(resource.size()));
        if (!resource.isValid() || !wav) {
            return std::nullopt;
        }
        // The resources are compiled in uncompressed: their bytes stay where they are for the run.
        CueSoundData& sound = table.sounds_[static_cast<std::size_t>(row.cue)];
        sound.file = resource.data();
        sound.fileBytes = static_cast<std::size_t>(resource.size());
        sound.wav = *wav;
        sound.length = std::chrono::milliseconds(static_cast<int>(wav->seconds() * 1000));
    }
    return table;
}
