// Fichier1.txt as an exercise window reads it, and the draw over its items.
#include "FuzzFolder.h"
#include "core/WordListFile.h"
#include "exercise/ItemDraw.h"
#include "platform/RandomSource.h"

#include <cstdlib>

namespace {
class SteppingRandom : public RandomSource
{
public:
    // Yields 0.7, 0.4, 0.1, 0.8, 0.5, 0.2, 0.9, 0.6, 0.3, 0.0 and then repeats, so every run draws
    // the same sequence.
    double next() override { return (m_step = (m_step + 7) % 10) / 10.0; }

private:
    int m_step = 0;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzfolder::enter();
    fuzzfolder::put(WordListFile::fileName(1), QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const WordList list = WordListFile::read(1);
    // However short or long the input, the read must always give exactly the level's line count of
    // items.
    if (list.items.size() != WordListFile::lineCount(1))
        std::abort();
    ItemDraw::problemWith(1, list);
    // The draw reloads the same file by itself. Ten draws in one series then run over whatever
    // items that file produced.
    ItemDraw draw(WordListFile::lineCount(1));
    draw.loadWordList(1);
    draw.startSeries();
    SteppingRandom random;
    for (int trial = 0; trial < 10; ++trial)
        draw.drawItem(random);
    return 0;
}
