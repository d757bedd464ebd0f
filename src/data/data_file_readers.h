#pragma once

// The readers of the five required start-up files. Each takes the decoded JSON
// text and builds the records, or throws DataFormatError naming the file, the
// element and the key. Start-up and the data-checking tool share them.

#include "models/app_config.h"
#include "models/breed.h"
#include "models/career_stats.h"
#include "models/cross_result.h"
#include "models/horse.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

namespace sorvane {

inline constexpr char kHorsesFile[] = "horses.json";
inline constexpr char kBreedFile[] = "breed.json";
inline constexpr char kCareersFile[] = "careers.json";
inline constexpr char kAppConfigFile[] = "app_config.json";
inline constexpr char kCrossesFile[] = "crosses.json";

using CareerMap = QHash<QString, CareerStats>;

// The text is released once parsed: pass it moved to free it early.
std::vector<Horse> readHorses(QByteArray jsonText);
std::vector<BreedGroup> readBreed(QByteArray jsonText);
CareerMap readCareers(QByteArray jsonText);
AppConfig readAppConfig(const QByteArray &jsonText);
// Read as a stream: the largest required file, kept close to its text in memory.
std::vector<CrossResult> readCrosses(QByteArray jsonText);

} // namespace sorvane
