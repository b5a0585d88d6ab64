#pragma once

#include <QString>

#include <cstdint>

#include "storage/SettingsFile.h"

namespace fivaro::testing {

// One key of the settings file as the tests look at it, read as the game
// reads its keys: one section at a time.
inline QString StoredText(const SettingsFile& file, const QString& section, const QString& key,
                          const QString& fallback) {
    return file.ReadSection(section, {key}).ReadText(key, fallback);
}

inline std::int16_t StoredInt(const SettingsFile& file, const QString& section, const QString& key,
                              std::int16_t fallback) {
    return file.ReadSection(section, {key}).ReadInt(key, fallback);
}

// An option as stored, 0 when it is missing.
inline std::int16_t StoredOption(const SettingsFile& file, const QString& key) {
    return file.ReadOptions({key}).ReadInt(key, 0);
}

} // namespace fivaro::testing
