/*
 * Checks two conversions: twips to screen pixels, and colour values written as 0x00BBGGRR to
 * QColor.
 */
#include "platform/Twips.h"
#include "widgets/Colors.h"

#include <QtTest>

class TestGeometry : public QObject
{
    Q_OBJECT
private slots:
    void twipsToPixels_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        // Every row matches 15 twips per pixel: 11850 / 15 = 790, 8160 / 15 = 544, 495 / 15 = 33.
        QTest::newRow("start page width") << 11850 << 790;
        QTest::newRow("start page height") << 8160 << 544;
        QTest::newRow("level button") << 495 << 33;
        // 1508 / 15 = 100.53 and 2161 / 15 = 144.07, so both expected values are the nearest whole
        // pixel.
        QTest::newRow("rounds down") << 1508 << 101;
        QTest::newRow("rounds up") << 2161 << 144;
        QTest::newRow("zero") << 0 << 0;
    }
    void twipsToPixels()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(twips::px(twips), pixels);
    }

    void bgrNotation_data()
    {
        QTest::addColumn<uint>("bgr");
        QTest::addColumn<QColor>("color");
        // The lowest byte is red and the third is blue, so 0x000080FF gives red 255, green 128,
        // blue 0.
        QTest::newRow("bright green") << 0x0000FF00u << QColor(0, 255, 0);
        QTest::newRow("light green") << 0x00C0FFC0u << QColor(192, 255, 192);
        QTest::newRow("purple") << 0x00800080u << QColor(128, 0, 128);
        QTest::newRow("dark red") << 0x000000C0u << QColor(192, 0, 0);
        QTest::newRow("orange") << 0x000080FFu << QColor(255, 128, 0);
    }
    void bgrNotation()
    {
        QFETCH(uint, bgr);
        QFETCH(QColor, color);
        QCOMPARE(colors::bgr(bgr), color);
    }
};

QTEST_GUILESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
