/*
 * Feeds pupilimport::parse the raw bytes of class lists and checks three things it returns: the
 * entries found, whether first-name and family-name columns were recognised, and the name of the
 * encoding it picked. render() flattens each entry into one string, so a whole-list comparison
 * covers both kinds of entry, split names and whole names. forms() then checks nameOf on a single
 * entry for the first-name, first-name-with-initial and full-name forms.
 */
#include "core/PupilImport.h"

#include <QStringEncoder>
#include <QtTest>

using namespace Qt::StringLiterals;
using pupilimport::Form;

namespace {

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

// The literal's bytes are kept as they are, so \xE9 in these rows is é in Windows-1252.
QByteArray cp1252(const char *latin1)
{
    return QByteArray(latin1);
}

QByteArray utf16le(const QString &text)
{
    // WriteBom puts the UTF-16LE byte order mark, FF FE, ahead of the encoded text.
    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return encoder.encode(text);
}

// "Léa|Martin" for columns, "=Léa Martin" for a whole name.
QStringList render(const pupilimport::Parsed &parsed)
{
    // An entry with a whole name renders as "=whole"; any other joins first and family name with
    // '|', even when one of them is empty, as in "|Martin".
    QStringList out;
    for (const pupilimport::Entry &e : parsed.entries)
        out << (e.whole.isEmpty() ? e.firstName + u'|' + e.familyName : u'=' + e.whole);
    return out;
}

} // namespace

// Class lists as teachers get them: from the school's administration
// software, a spreadsheet, or typed in a text editor.
class TestPupilImport : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void forms_data();
    void forms();
};

void TestPupilImport::parse_data()
{
    // columns is the expected hasNameColumns and encoding the name parse must report for the
    // bytes.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("columns");
    QTest::addColumn<QString>("encoding");

    // First name always comes first here, whatever order the columns have in the file.
    const QStringList leaTom{u"Léa|Martin"_s, u"Tom|Dupré"_s};
    const QString u8 = u"UTF-8"_s;
    const QString w = u"Windows-1252"_s;

    // Separators, with a header.
    QTest::newRow("semicolon") << utf8(u"Nom;Prénom\r\nMartin;Léa\r\nDupré;Tom\r\n"_s) << leaTom << true << u8;
    QTest::newRow("comma") << utf8(u"Nom,Prénom\nMartin,Léa\nDupré,Tom\n"_s) << leaTom << true << u8;
    QTest::newRow("tab") << utf8(u"Prénom\tNom\r\nLéa\tMartin\r\nTom\tDupré"_s) << leaTom << true << u8;
    // Encodings.
    QTest::newRow("UTF-8 with BOM") << "\xEF\xBB\xBF" + utf8(u"NOM;PRÉNOM\r\nMartin;Léa\r\nDupré;Tom\r\n"_s) << leaTom
                                    << true << u8;
    QTest::newRow("Windows-1252") << cp1252("Nom;Pr\xE9nom\r\nMartin;L\xE9"
                                            "a\r\nDupr\xE9;Tom\r\n")
                                  << leaTom << true << w;
    // With no byte above 0x7F the text is reported as Windows-1252, as the empty file below is
    // too.
    QTest::newRow("plain ASCII is read as Windows-1252")
        << cp1252("nom;prenom\r\nMartin;Lea\r\n") << QStringList{u"Lea|Martin"_s} << true << w;
    QTest::newRow("UTF-16 with BOM (spreadsheets' Unicode text)")
        << utf16le(u"Nom\tPrénom\r\nMartin\tLéa\r\nDupré\tTom\r\n"_s) << leaTom << true << u"UTF-16"_s;
    // Headers as the tools spell them.
    QTest::newRow("header words, other columns ignored")
        << utf8(u"N° ;Nom de famille;Prénom de l'élève;Né(e) le\r\n1;Martin;Léa;03/04/2016\r\n2;Dupré;Tom;\r\n"_s)
        << leaTom << true << u8;
    // Nom responsable matches a family-name header as well, but Nom élève comes first and is the
    // one used.
    QTest::newRow("first matching column wins")
        << utf8(u"Nom élève;Prénom élève;Nom responsable\r\nMartin;Léa;Durand\r\nDupré;Tom;Petit\r\n"_s) << leaTom
        << true << u8;
    // A first-name column alone does not count as name columns: each value becomes a whole name.
    QTest::newRow("only a first-name column")
        << utf8(u"Prénom;Classe\r\nLéa;CM1\r\nTom;CM1\r\n"_s) << QStringList{u"=Léa"_s, u"=Tom"_s} << false << u8;
    // A single name column holds first and family name together, so each value is kept whole.
    QTest::newRow("only a name column holds whole names")
        << utf8(u"Nom de l'élève\r\nLéa Martin\r\nTom Dupré\r\n"_s) << QStringList{u"=Léa Martin"_s, u"=Tom Dupré"_s}
        << false << u8;
    // Nominoë begins like Nom but is not taken as a header, so it stays as a pupil.
    QTest::newRow("a word that is not a header")
        << utf8(u"Nominoë\r\nLéa\r\n"_s) << QStringList{u"=Nominoë"_s, u"=Léa"_s} << false << u8;
    // One name a line.
    QTest::newRow("one name a line") << utf8(u"Léa Martin\nTom\n"_s) << QStringList{u"=Léa Martin"_s, u"=Tom"_s}
                                     << false << u8;
    QTest::newRow("blank lines and blanks tidied") << cp1252("\r\n  L\xE9"
                                                             "a   Martin \r\n\r\n \t \r\nTom\r\n\r\n")
                                                   << QStringList{u"=Léa Martin"_s, u"=Tom"_s} << false << w;
    // Without a header, a line's fields are joined by one space and empty fields dropped:
    // "Dupré;;Tom" gives "Dupré Tom".
    QTest::newRow("no header, fields joined")
        << utf8(u"Martin;Léa\r\nDupré;;Tom\r\n"_s) << QStringList{u"=Martin Léa"_s, u"=Dupré Tom"_s} << false << u8;
    // Without a header, a comma followed by text is kept as part of the name rather than read as a
    // separator.
    QTest::newRow("no header, a comma belongs to the name")
        << utf8(u"Zoé, la grande\r\nTom\r\n"_s) << QStringList{u"=Zoé, la grande"_s, u"=Tom"_s} << false << u8;
    // A lone CR ends a line just as CRLF or LF does.
    QTest::newRow("lone CR line ends") << cp1252("Nom;Prenom\rMartin;Lea\rDupre;Tom\r")
                                       << QStringList{u"Lea|Martin"_s, u"Tom|Dupre"_s} << true << w;
    // Quoted fields.
    QTest::newRow("quoted separators, quotes and line ends")
        << utf8(u"\"Nom\";\"Prénom\"\r\n\"Martin; dite Lou\";\"Léa\"\r\n\"Du \"\"Pré\"\"\";\"Tom\r\nJunior\"\r\n"_s)
        << QStringList{u"Léa|Martin; dite Lou"_s, u"Tom Junior|Du \"Pré\""_s} << true << u8;
    // Blanks between the separator and an opening quote are skipped, so the quoted comma stays
    // inside the first name.
    QTest::newRow("blanks before a quote")
        << utf8(u"Nom, Prénom\nMartin, \"Léa, Marie\"\n"_s) << QStringList{u"Léa, Marie|Martin"_s} << true << u8;
    // A row with neither name is dropped, while Martin with an empty first name is kept.
    QTest::newRow("a row without a first name keeps its family name")
        << utf8(u"Nom;Prénom\r\nMartin;\r\n;\r\n"_s) << QStringList{u"|Martin"_s} << true << u8;
    // No bytes give no entries, no name columns and Windows-1252 as the encoding.
    QTest::newRow("empty file") << QByteArray() << QStringList() << false << w;
    QTest::newRow("header only") << utf8(u"Nom;Prénom\r\n"_s) << QStringList() << true << u8;
}

void TestPupilImport::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    QFETCH(bool, columns);
    QFETCH(QString, encoding);
    const pupilimport::Parsed parsed = pupilimport::parse(bytes);
    QCOMPARE(render(parsed), entries);
    QCOMPARE(parsed.hasNameColumns, columns);
    QCOMPARE(parsed.encoding, encoding);
}

void TestPupilImport::forms_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QStringList>("names"); // Prénom, Prénom N, Prénom Nom

    // The initial is upper-cased, while the full form keeps the family name as typed.
    QTest::newRow("both") << u"Léa"_s << u"martin"_s << QString() << QStringList{u"Léa"_s, u"Léa M"_s, u"Léa martin"_s};
    QTest::newRow("accented initial") << u"Tom"_s << u"élie"_s << QString()
                                      << QStringList{u"Tom"_s, u"Tom É"_s, u"Tom élie"_s};
    // When one part is missing, all three forms come down to the part that exists.
    QTest::newRow("no family name") << u"Léa"_s << QString() << QString() << QStringList{u"Léa"_s, u"Léa"_s, u"Léa"_s};
    QTest::newRow("no first name") << QString() << u"Martin"_s << QString()
                                   << QStringList{u"Martin"_s, u"Martin"_s, u"Martin"_s};
    QTest::newRow("a whole name") << QString() << QString() << u"Léa Martin"_s
                                  << QStringList{u"Léa Martin"_s, u"Léa Martin"_s, u"Léa Martin"_s};
}

void TestPupilImport::forms()
{
    QFETCH(QString, first);
    QFETCH(QString, family);
    QFETCH(QString, whole);
    QFETCH(QStringList, names);
    const pupilimport::Entry entry{first, family, whole};
    QCOMPARE(
        (QStringList{pupilimport::nameOf(entry, Form::FirstName), pupilimport::nameOf(entry, Form::FirstNameInitial),
                     pupilimport::nameOf(entry, Form::FullName)}),
        names);
}

QTEST_GUILESS_MAIN(TestPupilImport)
#include "tst_pupilimport.moc"
