#pragma once

#include "platform/TextFile.h"

// The most a reader takes of each file of the class folder before it refuses
// it with a message. No real class comes near them (a class list of 300
// pupils is about 5 KB, a word list under 8 KB, ten years of daily series
// about 150 KB); they keep a huge or broken file from freezing a window:
// each file at its limit is read and shown in well under a second
// (bench/storage).
namespace storagelimits {

// CLASSES.txt and the pupil lists.
inline constexpr ReadLimits lists{256 * 1024, 5000, 1000};
// Fichier1.txt .. Fichier10.txt: at most 250 items, none longer than 500
// characters (an editor box shows about 30), so every list the editor can
// write is read back.
inline constexpr ReadLimits wordLists{128 * 1024, 2000, 500};
// DEFAUT.txt: two names.
inline constexpr ReadLimits defaultPupil{16 * 1024, 100, 1000};
// A pupil's result file: one short line per series (34 bytes), so about
// 30 000 series: ten a day for fifteen school years.
inline constexpr ReadLimits resultFiles{1024 * 1024, 40000, 1000};

} // namespace storagelimits
