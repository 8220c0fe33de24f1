// A word list as scriboline-check-lists reads it, byte by byte.
#include "core/WordListFile.h"
#include "wordlists/WordListBytes.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<ListFinding> findings;
    // The scan uses level 10's line count. Findings are collected but not checked.
    const WordListBytes::Lines lines = WordListBytes::scan(bytes, WordListFile::lineCount(10), &findings);
    // Each garbled line must be a 1-based index within the scanned items. Both 0 and items.size()
    // + 1 abort.
    for (const int line : lines.garbledLines) {
        if (line < 1 || line > lines.items.size())
            std::abort();
    }
    return 0;
}
