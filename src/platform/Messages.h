#pragma once

#include <QString>

// Every message the program shows or prints, once, by name: a text is
// changed here and nowhere else. Captions and tool tips of controls belong
// to the window tables that lay the controls out.
namespace messages {

} // namespace messages
