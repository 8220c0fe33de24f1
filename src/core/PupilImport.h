#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A class list as school administration tools, spreadsheets and text
// editors save it, read from its bytes.
//
// Encoding: UTF-8 with a byte order mark, UTF-16 with one, UTF-8 without one
// when the bytes are valid UTF-8 holding accents, otherwise Windows-1252.
// Fields are separated by ";", "," or a tab (the one the first line holds
// most of; ";" then tab then "," on a tie), and may be quoted ("..." with ""
// for a quote, separators and line ends inside).
//
// A first line with a column named "Nom" or "Prénom" (any case, with or
// without accents, also "Nom de famille", "Prénom de l'élève"...) is a
// header: first and family names are read from those columns, other
// columns are ignored. Without a header each line is one name: the fields
// of a ";" or tab separated line joined by a blank, or the whole line (a
// comma there is part of the name). Blanks around and inside names are
// tidied; blank lines are skipped.
namespace pupilimport {

struct Entry
{
    QString firstName;
    QString familyName;
    QString whole; // set when the file has no first-name and family-name columns
};

struct Parsed
{
    QList<Entry> entries; // file order
    // Both a first-name and a family-name column: the name forms apply.
    bool hasNameColumns = false;
    QString encoding; // "UTF-8", "UTF-16" or "Windows-1252"
};

Parsed parse(const QByteArray &bytes);

enum class Form {
    FirstName,        // "Léa"
    FirstNameInitial, // "Léa M"
    FullName,         // "Léa Martin"
};
QString nameOf(const Entry &entry, Form form);

} // namespace pupilimport
