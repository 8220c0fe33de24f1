#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QtTest>

// Qt's own texts come out French whatever the session's language: the tests
// run with LANG=C.UTF-8, where the system locale would find no translation.
class TestQtTranslations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(m_translations.install(), "qtbase_fr.qm missing: apt-get install qt6-translations-l10n");
    }

    void frenchLocale() { QCOMPARE(QLocale().language(), QLocale::French); }

    void qtTexts_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("french");

        // Standard buttons of message boxes and input boxes.
        QTest::newRow("Cancel") << QStringLiteral("QPlatformTheme") << QStringLiteral("Cancel")
                                << QStringLiteral("Annuler");
        QTest::newRow("Yes") << QStringLiteral("QPlatformTheme") << QStringLiteral("&Yes") << QStringLiteral("&Oui");
        QTest::newRow("Save") << QStringLiteral("QPlatformTheme") << QStringLiteral("Save")
                              << QStringLiteral("Enregistrer");
        // The file dialog of the PDF offered when no printer works.
        QTest::newRow("Look in") << QStringLiteral("QFileDialog") << QStringLiteral("Look in:")
                                 << QStringLiteral("Voir dans :");
        // The context menu of every text box.
        QTest::newRow("Paste") << QStringLiteral("QLineEdit") << QStringLiteral("&Paste") << QStringLiteral("Co&ller");
    }

    void qtTexts()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, french);
        QCOMPARE(QCoreApplication::translate(context.toLatin1().constData(), source.toLatin1().constData()), french);
    }

private:
    QtTranslations m_translations;
};

QTEST_GUILESS_MAIN(TestQtTranslations)
#include "tst_qttranslations.moc"
