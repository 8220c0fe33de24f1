/*
 * Checks that the program's assets can be reached as Qt resources. There are five WAV recordings,
 * which appear only once the sound plugin is loaded, and the icon at four sizes. initTestCase
 * first shows that a sound path is missing, then loads the plugin from the build tree, so the
 * sound rows that follow read the plugin's copies. The last test follows the window icon: it is
 * null until the start page first paints, then holds all four sizes.
 */
#include "FakeServices.h"
#include "TestFolder.h"
#include "app/PluginLoader.h"
#include "app/QtServices.h"
#include "app/ScribolineApp.h"
#include "app/StartPage.h"
#include "platform/SoundPlayerFactory.h"

#include <QFile>
#include <QImage>
#include <QtEndian>
#include <QtTest>

// The icon is embedded in a static library, the sounds in the sound plugin;
// a link that drops them leaves a silent program without an icon.
class TestAssets : public QObject
{
    Q_OBJECT
private slots:
    // The recordings are not in the program: they come with the plugin.
    void initTestCase()
    {
        QtServices services;
        QVERIFY(!QFile::exists(QStringLiteral(":/sounds/success.wav")));
        PluginLoader sound(QStringLiteral(SCRIBOLINE_BINARY_DIR "/plugins"), QStringLiteral("sound"));
        // If loading fails, the loader's error string becomes the failure message.
        QVERIFY2(sound.as<SoundPlayerFactory>(), qPrintable(sound.errorString()));
    }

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
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        // These are the first 44 bytes of a canonical WAV file: RIFF at 0, WAVE at 8, the format
        // tag at 20, channels at 22, sample rate at 24 and bits per sample at 34. Every recording
        // must be 16-bit PCM at 22050 Hz.
        const QByteArray header = file.read(44);
        QCOMPARE(header.left(4), QByteArray("RIFF"));
        QCOMPARE(header.mid(8, 4), QByteArray("WAVE"));
        QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 20), quint16(1)); // PCM
        QCOMPARE(int(qFromLittleEndian<quint16>(header.constData() + 22)), channels);
        QCOMPARE(qFromLittleEndian<quint32>(header.constData() + 24), quint32(22050));
        QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 34), quint16(16));
    }

    void iconIsEmbedded_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 48, 64})
            QTest::addRow("%dx%d", size, size) << size;
    }
    void iconIsEmbedded()
    {
        QFETCH(int, size);
        QtServices services;
        // For the 32 row this loads :/icons/scriboline-32.png. A missing resource gives a null
        // image of size 0×0, which fails the comparison.
        const QImage image(QStringLiteral(":/icons/scriboline-%1.png").arg(size));
        QCOMPARE(image.size(), QSize(size, size));
    }

    // Decoding the icon waits for the start page's first paint.
    void windowIconAfterFirstPaint()
    {
        TestFolder folder;
        FakeServices fakes;
        ScribolineApp app(fakes.services());
        QSignalSpy painted(&app.startPage(), &StartPage::firstPainted);
        app.start();
        app.show();
        QVERIFY(QApplication::windowIcon().isNull());
        QVERIFY(painted.wait());
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::windowIcon().availableSizes(),
                 (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)}));
        app.startPage().repaint();
        // Only the first paint is signalled, so the forced repaint above leaves the count at 1.
        QCOMPARE(painted.count(), 1);
    }
};

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
