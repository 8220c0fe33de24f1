#pragma once

#include <QString>

// Every message the program shows or prints, once, by name: a text is
// changed here and nowhere else. Captions and tool tips of controls belong
// to the window tables that lay the controls out.
namespace messages {

// "deux", "trois"... for the numbers a message may spell out (0 to 20);
// other numbers in digits.
QString numberInWords(int n);

} // namespace messages
