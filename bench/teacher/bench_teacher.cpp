#include "core/EditorCatalogue.h"
#include "core/WordListFile.h"
#include "passwordhash/QtPasswordHasher.h"
#include "platform/Services.h"
#include "wordlists/EditorPage.h"
#include "wordlists/PasswordStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_teacher
class BenchTeacher : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_previous;

private slots:
    void initTestCase()
    {
        m_previous = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        QFile list(WordListFile::fileName(8));
        QVERIFY(list.open(QIODevice::WriteOnly));
        for (int i = 1; i <= WordListFile::lineCount(8); ++i)
            list.write(QByteArrayLiteral("le petit ch\xE2teau ") + QByteArray::number(i) + "\r\n");
    }

    void cleanupTestCase() { QDir::setCurrent(m_previous); }

    // The pause after OK: one PBKDF2 derivation at the stored iteration count.
    void checkStoredPassword()
    {
        const QtPasswordHasher hasher;
        const PasswordStore store(hasher, {QString(), m_dir.filePath(QStringLiteral("scriboline.ini")),
                                           m_dir.filePath(QStringLiteral("reglages.ini"))});
        QVERIFY(store.change(QStringLiteral("Ecole2024"), nullptr));
        QBENCHMARK
        {
            QVERIFY(store.matches(QStringLiteral("Ecole2024")));
        }
    }

    void openLargestPage()
    {
        const EditorPageInfo &info = *editorcatalogue::find(QStringLiteral("frmChange85"));
        QBENCHMARK
        {
            EditorPage page(info, Services{});
            QVERIFY(page.load(nullptr));
        }
    }

    // A page save rewrites the whole list (250 lines on level 8).
    void saveLargestList()
    {
        const QStringList items = WordListFile::read(8).items;
        QBENCHMARK
        {
            QVERIFY(WordListFile::write(8, items, nullptr));
        }
    }
};

QTEST_MAIN(BenchTeacher)
#include "bench_teacher.moc"
