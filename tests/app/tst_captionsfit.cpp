#include "FakeServices.h"
#include "Snapshot.h"
#include "TestFolder.h"
#include "Windows.h"
#include "app/ScribolineApp.h"
#include "app/StartPage.h"
#include "core/EditorCatalogue.h"
#include "core/ResultFile.h"
#include "core/Session.h"
#include "core/TeacherMenuState.h"
#include "exercise/BravoWindow.h"
#include "exercise/ExerciseController.h"
#include "exercise/ExerciseWindow.h"
#include "exercise/FinWindow.h"
#include "results/ResultsController.h"
#include "roster/ClassTools.h"
#include "roster/RosterController.h"
#include "widgets/Fonts.h"
#include "widgets/WrappingButton.h"
#include "wordlists/EditorPage.h"
#include "wordlists/TeacherController.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QtTest>

// Every window of the program, with the real fonts (the Liberation fonts
// stand in for Times New Roman and Courier New with the same widths): no
// fixed caption, button text or label text may be cut by its box. The
// texts that hold data (pupil, class, item, numbers) are left out.
class TestCaptionsFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutions(); }
    // A fresh class folder and program for each window: a dialog left open
    // would hold the start page.
    void init();
    void cleanup();

    void window_data();
    void window();
    void editorPages();
    void wrappingButtonBreaksOnlyWhenNeeded_data();
    void wrappingButtonBreaksOnlyWhenNeeded();

private:
    QWidget *open(const QString &name);
    static QStringList misfits(const QWidget *window);

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<ScribolineApp> m_app;
};

namespace {

// Controls whose text is data, not a caption of the design.
const QStringList kDataControls{
    QStringLiteral("lblNomElève"), QStringLiteral("lblClasse"),   QStringLiteral("lblMotDép"),
    QStringLiteral("lblNbEssais"), QStringLiteral("lblNbPoints"), QStringLiteral("lblLignesIgnorées"),
};

QString plainCaption(const QString &text)
{
    QString caption = text;
    return caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

QString describe(const QWidget *control, const QString &text, const QString &why)
{
    return QStringLiteral("%1 « %2 »: %3").arg(control->objectName(), text, why);
}

// One line of text, laid out as Qt draws it in its room: the advance must
// fit the width, and the ink of the glyphs (not the whole line height, whose
// descent a caption without descenders never uses) the height.
QStringList lineMisfits(const QWidget *control, const QString &text, const QFont &font, const QRect &room,
                        Qt::Alignment alignment)
{
    const QFontMetrics metrics(font);
    const QString caption = plainCaption(text);
    const int width = metrics.horizontalAdvance(caption);
    int lineTop = room.top();
    if (alignment & Qt::AlignVCenter)
        lineTop = room.top() + (room.height() - metrics.height()) / 2;
    else if (alignment & Qt::AlignBottom)
        lineTop = room.bottom() + 1 - metrics.height();
    const int baseline = lineTop + metrics.ascent();
    const QRect ink = metrics.tightBoundingRect(caption);
    const int inkTop = baseline + ink.top();
    const int inkBottom = baseline + ink.bottom();
    if (width > room.width() || inkTop < room.top() || inkBottom > room.bottom())
        return {describe(control, text,
                         QStringLiteral("needs %1 px of width and rows %2 to %3, has %4 px and rows %5 to %6")
                             .arg(width)
                             .arg(inkTop)
                             .arg(inkBottom)
                             .arg(room.width())
                             .arg(room.top())
                             .arg(room.bottom()))};
    return {};
}

QStringList labelMisfits(const QLabel *label)
{
    const QString text = label->text();
    if (text.isEmpty() || kDataControls.contains(label->objectName()))
        return {};
    const QSize size = label->size();
    const int oneLine = label->heightForWidth(QWIDGETSIZE_MAX);
    if (label->wordWrap() && label->heightForWidth(size.width()) > oneLine) {
        QStringList found;
        // Lines under lines: every line whole.
        const int height = label->heightForWidth(size.width());
        if (height > size.height())
            found << describe(label, text,
                              QStringLiteral("needs %1 px of height, has %2").arg(height).arg(size.height()));
        // The longest word must fit a line: wrapping never breaks a word.
        const int width = label->minimumSizeHint().width();
        if (width > size.width())
            found << describe(label, text, QStringLiteral("a word needs %1 px, has %2").arg(width).arg(size.width()));
        return found;
    }
    QRect room = label->contentsRect();
    const int margin = label->margin();
    room.adjust(margin, margin, -margin, -margin);
    return lineMisfits(label, text, label->font(), room, label->alignment());
}

QStringList buttonMisfits(const QPushButton *button)
{
    const QString text = button->text();
    if (text.isEmpty())
        return {};
    const QFontMetrics metrics(button->font());
    const auto *wrapping = qobject_cast<const WrappingButton *>(button);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    const QRect room = wrapping ? wrapping->captionRect()
                                : button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QRect lines =
        metrics.boundingRect(QRect(0, 0, room.width(), QWIDGETSIZE_MAX), WrappingButton::captionFlags, text);
    if (!wrapping || lines.height() <= metrics.height())
        return lineMisfits(button, text, button->font(), room, Qt::AlignCenter);
    QSize needed = lines.size();
    // A word longer than the line is not broken, it overflows.
    for (const QString &word : plainCaption(text).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        needed.setWidth(qMax(needed.width(), metrics.horizontalAdvance(word)));
    if (needed.width() > room.width() || needed.height() > room.height())
        return {describe(button, text,
                         QStringLiteral("needs %1×%2 px, has %3×%4")
                             .arg(needed.width())
                             .arg(needed.height())
                             .arg(room.width())
                             .arg(room.height()))};
    return {};
}

QStringList tableMisfits(const QTableWidget *table)
{
    // Columns sized to their contents, with no horizontal scroll bar: all
    // of them must fit the table.
    const QHeaderView *header = table->horizontalHeader();
    if (table->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        return {};
    int needed = 0;
    for (int column = 0; column < header->count(); ++column)
        needed += qMax(header->sectionSize(column), header->sectionSizeHint(column));
    const int room = table->viewport()->width();
    if (needed > room)
        return {QStringLiteral("%1: its columns need %2 px, has %3").arg(table->objectName()).arg(needed).arg(room)};
    return {};
}

} // namespace

void TestCaptionsFit::init()
{
    m_folder = std::make_unique<TestFolder>();
    writeDialogWindowsFolder(*m_folder);
    // A result in every level: the progress window draws ten lines and fills its table.
    QString error;
    for (int level = 1; level <= 10; ++level)
        QVERIFY2(ResultFile(QStringLiteral("Paul")).append(level, 5 * level + 40, QDate(2026, 11, 2 + level), &error),
                 qPrintable(error));
    m_fakes = std::make_unique<FakeServices>();
    m_app = std::make_unique<ScribolineApp>(m_fakes->services());
    m_app->start();
    m_app->show();
}

void TestCaptionsFit::cleanup()
{
    m_app.reset();
    m_fakes.reset();
    m_folder.reset();
}

QWidget *TestCaptionsFit::open(const QString &name)
{
    ScribolineApp &app = *m_app;
    if (name == QStringLiteral("frmDébut"))
        return &app.startPage();
    if (name == QStringLiteral("frmEntréeChoixElève"))
        app.roster().chooseAnotherPupil();
    else if (name.startsWith(QStringLiteral("frmNiv")))
        app.exercises().showLevel(name.mid(name.indexOf(QRegularExpression(QStringLiteral("\\d")))).toInt());
    else if (name == QStringLiteral("frmProgrèsElève, sans résultat")) {
        app.session().setCurrentPupil(QStringLiteral("Zoé"));
        app.results().showProgress();
        return open(QStringLiteral("frmProgrèsElève"));
    } else
        openDialogWindow(app, m_fakes->boxes, m_folder->filePath(QStringLiteral("import.csv")), name);
    const QList<QWidget *> shown = visibleWindows(name);
    return shown.isEmpty() ? nullptr : shown.first();
}

QStringList TestCaptionsFit::misfits(const QWidget *window)
{
    // A hidden control that a layout places has no size before it shows;
    // a hidden control placed by the design has its own.
    const auto placed = [](const QWidget *control) { return !control->isHidden() || !control->size().isEmpty(); };
    QStringList found;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (placed(label))
            found << labelMisfits(label);
    }
    for (const QPushButton *button : window->findChildren<QPushButton *>()) {
        if (placed(button))
            found << buttonMisfits(button);
    }
    // Radio buttons and check boxes: the mark and the caption beside it.
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (qobject_cast<const QPushButton *>(button) || !placed(button) || button->text().isEmpty())
            continue;
        const QSize needed = button->sizeHint();
        if (needed.width() > button->width() || needed.height() > button->height())
            found << describe(button, button->text(),
                              QStringLiteral("needs %1×%2 px, has %3×%4")
                                  .arg(needed.width())
                                  .arg(needed.height())
                                  .arg(button->width())
                                  .arg(button->height()));
    }
    for (const QTableWidget *table : window->findChildren<QTableWidget *>())
        found << tableMisfits(table);
    return found;
}

void TestCaptionsFit::window_data()
{
    QTest::addColumn<QString>("name");
    QStringList names{
        QStringLiteral("frmDébut"),
        QStringLiteral("frmApropos"),
        QStringLiteral("frmEntréeChoixClasse"),
        QStringLiteral("frmEntréeChoixElève"),
        QStringLiteral("frmLecRésElCh"),
        QStringLiteral("frmLectRésultElèves"),
        QStringLiteral("frmProgrèsElève"),
        QStringLiteral("frmProgrèsElève, sans résultat"),
        QStringLiteral("frmMotDePasse"),
        QStringLiteral("frmRenommerElève"),
        QStringLiteral("frmRetirerElève"),
        QStringLiteral("frmImporterElèves"),
    };
    for (int level = 1; level <= 9; ++level)
        names << QStringLiteral("frmNiveau%1").arg(level);
    names << QStringLiteral("frmNiv10");
    for (const QString &name : names)
        QTest::newRow(name.toUtf8().constData()) << name;
}

void TestCaptionsFit::window()
{
    QFETCH(QString, name);
    QWidget *shown = open(name);
    QVERIFY2(shown, "not shown");
    // Every control is checked, the hidden ones too: a window shows them
    // in turn (the exercise window's counters, "Autre élève").
    const QStringList found = misfits(shown);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestCaptionsFit::editorPages()
{
    QStringList found;
    for (const EditorPageInfo &info : editorcatalogue::all()) {
        EditorPage page(info, m_fakes->services());
        page.show();
        for (const QString &misfit : misfits(&page))
            found << info.name + QStringLiteral(": ") + misfit;
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));

    BravoWindow bravo(false, nullptr);
    FinWindow fin(false, nullptr);
    QVERIFY2(misfits(&bravo).isEmpty(), qPrintable(misfits(&bravo).join(QLatin1Char('\n'))));
    QVERIFY2(misfits(&fin).isEmpty(), qPrintable(misfits(&fin).join(QLatin1Char('\n'))));
}

void TestCaptionsFit::wrappingButtonBreaksOnlyWhenNeeded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("lines");

    QTest::newRow("fits one line") << QStringLiteral("&Fermer") << 140 << 1;
    QTest::newRow("two words, narrow") << QStringLiteral("Autre élève") << 73 << 2;
    QTest::newRow("access key does not count") << QStringLiteral("&Autre élève") << 73 << 2;
}

void TestCaptionsFit::wrappingButtonBreaksOnlyWhenNeeded()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, lines);

    WrappingButton button(text);
    button.setFont(fonts::font(fonts::timesNewRoman, 14.25, true));
    button.setGeometry(0, 0, width, 49);
    const QFontMetrics metrics(button.font());
    const QRect drawn = metrics.boundingRect(QRect(0, 0, button.captionRect().width(), QWIDGETSIZE_MAX),
                                             WrappingButton::captionFlags, text);
    QCOMPARE(drawn.height() / metrics.lineSpacing(), lines);
    QVERIFY(buttonMisfits(&button).isEmpty());
    // The same caption on a plain button of that size is cut.
    QPushButton plain(text);
    plain.setFont(button.font());
    plain.setGeometry(button.geometry());
    QCOMPARE(buttonMisfits(&plain).isEmpty(), lines == 1);
}

QTEST_MAIN(TestCaptionsFit)
#include "tst_captionsfit.moc"
