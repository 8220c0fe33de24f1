#include "Messages.h"

#include <array>

namespace messages {

QString numberInWords(int n)
{
    static const std::array<const char *, 21> words = {
        "zéro", "un",    "deux",     "trois",    "quatre",   "cinq",    "six",
        "sept", "huit",  "neuf",     "dix",      "onze",     "douze",   "treize",
        "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf", "vingt"};
    if (n < 0 || n >= int(words.size()))
        return QString::number(n);
    return QString::fromUtf8(words[std::size_t(n)]);
}

} // namespace messages
