// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds kept in the tree, as sox's stats measure them: one for each cue the game plays, each
// short and small, its peaks at -3 dBFS or below, and all of them of even loudness (RMS levels
// within 6 dB of each other). scripts/make-sounds makes them so; a recorded sound put in a
// sound's place must keep to the same.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "tests/support/missing.h"

namespace {

struct Stats {
    double lengthS = 0;
    double peakDb = 0;
    double rmsDb = 0;
};

// sox's stats of one file: "Length s", "Pk lev dB" and "RMS lev dB", read from its report.
std::optional<Stats> soxStats(const QString& file) {
    QProcess sox;
    sox.start("sox", {file, "-n", "stats"});
    if (!sox.waitForFinished(10000) || sox.exitCode() != 0) {
        return std::nullopt;
    }
    const QString report = QString::fromUtf8(sox.readAllStandardError());
    const auto value = [&](const char* name) -> std::optional<double> {
        const QRegularExpression line(QStringLiteral("^%1\\s+(-?[0-9.]+)").arg(QLatin1String(name)),
                                      QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = line.match(report);
        if (!m.hasMatch()) {
            return std::nullopt;
        }
        return m.captured(1).toDouble();
    };
    const auto length = value("Length s");
    const auto peak = value("Pk lev dB");
    const auto rms = value("RMS lev dB");
    if (!length || !peak || !rms) {
        return std::nullopt;
    }
    return Stats{*length, *peak, *rms};
}

}  // namespace

TEST(SoundsTest, EachCueHasAShortSmallSoundOfEvenLoudnessWithHeadroom) {
    if (!onPath("sox")) {
        VELTRIX_SKIP_MISSING("sox (package sox), to measure the sounds");
    }
    const QDir folder(QStringLiteral(VELTRIX_SOUNDS_DIR));
    QStringList listed = QString(VELTRIX_SOUND_NAMES).split(',');
    QStringList kept = folder.entryList({"*.wav", "*.ogg"}, QDir::Files);
    for (QString& name : kept) {
        name = QFileInfo(name).completeBaseName();
    }
    listed.sort();
    kept.sort();
    EXPECT_EQ(kept, listed) << "a sound for each cue, and no other";

    std::map<std::string, double> rms;
    for (const QString& name : listed) {
        const QString file = folder.filePath(name + ".wav");
        const std::optional<Stats> stats = soxStats(file);
        ASSERT_TRUE(stats.has_value()) << "sox cannot read " << file.toStdString();
        EXPECT_GT(stats->lengthS, 0.05) << name.toStdString();
        EXPECT_LE(stats->lengthS, 1.5) << name.toStdString();
        EXPECT_LE(stats->peakDb, -3.0) << name.toStdString();
        EXPECT_LE(QFileInfo(file).size(), 160 * 1024) << name.toStdString();
        rms[name.toStdString()] = stats->rmsDb;
    }
    ASSERT_FALSE(rms.empty());
    const auto [quietest, loudest] = std::minmax_element(
        rms.begin(), rms.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_LE(loudest->second - quietest->second, 6.0)
        << loudest->first << " at " << loudest->second << " dB RMS, " << quietest->first << " at "
        << quietest->second;
}
