#include "app/QtServices.h"

#include <QFile>
#include <QtEndian>
#include <QtTest>

// The sounds and the icon are embedded in a static library; a link that
// drops them leaves a silent program without an icon.
class TestAssets : public QObject
{
    Q_OBJECT
private slots:
    void soundsAreEmbedded_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("channels");
        QTest::newRow("success") << QStringLiteral(":/sounds/success.wav") << 2;
        QTest::newRow("syllable narration") << QStringLiteral(":/sounds/syllable.wav") << 1;
        QTest::newRow("word narration") << QStringLiteral(":/sounds/word.wav") << 1;
        QTest::newRow("bravo") << QStringLiteral(":/sounds/bravo.wav") << 1;
        QTest::newRow("fin") << QStringLiteral(":/sounds/fin.wav") << 2;
    }
    void soundsAreEmbedded()
    {
        QFETCH(QString, path);
        QFETCH(int, channels);
        QtServices services;
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray header = file.read(44);
        QCOMPARE(header.left(4), QByteArray("RIFF"));
        QCOMPARE(header.mid(8, 4), QByteArray("WAVE"));
        QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 20), quint16(1)); // PCM
        QCOMPARE(int(qFromLittleEndian<quint16>(header.constData() + 22)), channels);
        QCOMPARE(qFromLittleEndian<quint32>(header.constData() + 24), quint32(22050));
        QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 34), quint16(16));
    }

    void iconIsEmbedded()
    {
        QtServices services;
        QVERIFY(QFile::exists(QStringLiteral(":/icons/scriboline.svg")));
    }
};

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
