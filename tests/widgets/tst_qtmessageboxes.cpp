/*
 * Tests the real Qt message boxes and file dialogs, each opened over a small test window. answer()
 * catches each box from a zero-delay timer that fires inside the box's own event loop. It records
 * the title, texts, enabled state and transient parent, then closes the box. The checks cover
 * focus going back to the control that had it, a box of a disabled window staying usable, and
 * French texts once initTestCase() installs the translations. They also check that the save dialog
 * adds the suggested ending before deciding whether to ask about replacing a file.
 */
#include "platform/QtTranslations.h"
#include "widgets/QtMessageBoxes.h"
#include "widgets/WindowStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

#include <functional>

// The real boxes, answered from a zero timer once they are open: their Qt
// texts in French, their place among the windows, and the keyboard given
// back to the control that had it when they close.
class TestQtMessageBoxes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void keyboardBack_data();
    void keyboardBack();
    void boxOfADisabledWindowCanBeAnswered();
    void frenchButtons_data();
    void frenchButtons();
    void fileDialogInFrench();
    void savedNameGetsTheSuggestedEnding_data();
    void savedNameGetsTheSuggestedEnding();

private:
    // What answer() reads from the box while it is open, so the checks can run after it has
    // closed.
    struct Seen
    {
        QString title;
        QStringList texts; // of every label and button
        bool enabled = false;
        // The top-level widget of the box's transient parent window; null if the box has no native
        // window or no such parent.
        QWidget *transientFor = nullptr;
    };
    // Runs show() and, once a box is open, records it and closes it with
    // answer(box).
    Seen answer(const std::function<void()> &show, const std::function<void(QDialog *)> &answer);

    QtTranslations m_translations;
    QtMessageBoxes m_boxes;
};

namespace {

// A window with two text boxes, the keyboard in the second.
struct Opener
{
    QWidget window;
    // Both fields are children of window, so they go with it.
    QLineEdit *first = new QLineEdit(&window);
    QLineEdit *second = new QLineEdit(&window);

    Opener()
    {
        window.setObjectName(QStringLiteral("opener"));
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        window.activateWindow();
        // Focus goes to the second field on purpose, so a test can tell that focus came back to it
        // and not just to the window's first field.
        second->setFocus();
    }
};

// Maps a native window back to the top-level widget owning it. The result is null for a null
// window or one that no top-level widget owns.
QWidget *windowOf(QWindow *window)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->windowHandle() == window)
            return w;
    }
    return nullptr;
}

} // namespace

void TestQtMessageBoxes::initTestCase()
{
    // Every French-text check below depends on these translations being installed once, before all
    // tests.
    QVERIFY(m_translations.install());
}

TestQtMessageBoxes::Seen TestQtMessageBoxes::answer(const std::function<void()> &show,
                                                    const std::function<void(QDialog *)> &answer)
{
    Seen seen;
    bool answered = false;
    // The zero timer can fire only once show() has entered the box's modal event loop, so the
    // active modal widget is then the box. If none is active, nothing is recorded and answered
    // stays false.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.title = box->windowTitle();
        for (const QLabel *label : box->findChildren<QLabel *>())
            seen.texts << label->text();
        for (const QAbstractButton *button : box->findChildren<QAbstractButton *>())
            seen.texts << button->text();
        seen.enabled = box->isEnabled();
        seen.transientFor = box->windowHandle() ? windowOf(box->windowHandle()->transientParent()) : nullptr;
        answered = true;
        // The caller's answer runs last, after everything is recorded, because closing the box is
        // what lets show() return.
        answer(box);
    });
    show();
    // This is only a warning. The caller's own checks, such as a non-empty title or the expected
    // transient parent, then fail.
    if (!answered)
        qWarning("no box was shown");
    return seen;
}

void TestQtMessageBoxes::keyboardBack_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("error") << QStringLiteral("error");
    QTest::newRow("confirm") << QStringLiteral("confirm");
    QTest::newRow("question") << QStringLiteral("question");
    QTest::newRow("information") << QStringLiteral("information");
    QTest::newRow("input") << QStringLiteral("input");
    QTest::newRow("secret") << QStringLiteral("secret");
    QTest::newRow("save file") << QStringLiteral("saveFileName");
    QTest::newRow("open file") << QStringLiteral("openFileName");
}

void TestQtMessageBoxes::keyboardBack()
{
    QFETCH(QString, kind);
    Opener opener;
    // Without an active window the focus widget can be null, and the starting focus check would
    // prove nothing.
    QVERIFY(QTest::qWaitForWindowActive(&opener.window));
    QCOMPARE(QApplication::focusWidget(), opener.second);

    const Seen seen = answer(
        [&] {
            QWidget *parent = &opener.window;
            if (kind == QLatin1String("error"))
                m_boxes.error(parent, QStringLiteral("Non."));
            else if (kind == QLatin1String("confirm"))
                m_boxes.confirm(parent, QStringLiteral("Sûr ?"));
            else if (kind == QLatin1String("question"))
                m_boxes.question(parent, QStringLiteral("Déplacer ?"));
            else if (kind == QLatin1String("information"))
                m_boxes.information(parent, QStringLiteral("Scriboline"), QStringLiteral("Prête ?"));
            else if (kind == QLatin1String("input"))
                m_boxes.input(parent, QStringLiteral("Choix du niveau"), QStringLiteral("Niveau :"));
            else if (kind == QLatin1String("secret"))
                m_boxes.secret(parent, QStringLiteral("Mot de passe"), QStringLiteral("Mot :"), nullptr);
            else if (kind == QLatin1String("saveFileName"))
                m_boxes.saveFileName(parent, QStringLiteral("PDF"), QDir::tempPath(), QStringLiteral("PDF (*.pdf)"));
            else
                m_boxes.openFileName(parent, QStringLiteral("Importer"), QDir::tempPath(),
                                     QStringLiteral("Listes (*.csv *.txt)"));
        },
        [](QDialog *box) { box->reject(); });
    QVERIFY(!seen.title.isEmpty());
    // The box must be transient for the opener, which keeps it above that window and ties it to
    // it.
    QCOMPARE(seen.transientFor, &opener.window);
    // Back in the opener (the window system answers the request in its
    // own time), on the second box, not the first one of the window.
    QTRY_COMPARE(QApplication::activeWindow(), &opener.window);
    QCOMPARE(QApplication::focusWidget(), opener.second);
}

// A box for a window that the start page's lock has disabled: as its child
// it would be disabled too, and nobody could answer it.
void TestQtMessageBoxes::boxOfADisabledWindowCanBeAnswered()
{
    Opener opener;
    // Disabled as the start page's lock would disable it.
    opener.window.setEnabled(false);
    const Seen seen =
        answer([&] { m_boxes.error(&opener.window, QStringLiteral("Non.")); }, [](QDialog *box) { box->accept(); });
    // Enabled even though its owner is not, so a click can still answer it.
    QVERIFY(seen.enabled);
    QCOMPARE(seen.transientFor, &opener.window);
}

void TestQtMessageBoxes::frenchButtons_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("texts");

    // Each row lists button texts that must all appear. The question's Yes and No keep Qt's
    // mnemonic ampersand.
    QTest::newRow("confirmation") << QStringLiteral("confirm")
                                  << QStringList{QStringLiteral("OK"), QStringLiteral("Annuler")};
    QTest::newRow("input box") << QStringLiteral("input")
                               << QStringList{QStringLiteral("OK"), QStringLiteral("Annuler")};
    QTest::newRow("change of password") << QStringLiteral("secret")
                                        << QStringList{QStringLiteral("OK"), QStringLiteral("Annuler")};
    QTest::newRow("question") << QStringLiteral("question")
                              << QStringList{QStringLiteral("&Oui"), QStringLiteral("&Non")};
}

void TestQtMessageBoxes::frenchButtons()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, texts);
    Opener opener;
    const Seen seen = answer(
        [&] {
            if (kind == QLatin1String("confirm"))
                m_boxes.confirm(&opener.window, QStringLiteral("Sûr ?"));
            else if (kind == QLatin1String("input"))
                m_boxes.input(&opener.window, QStringLiteral("Choix du niveau"), QStringLiteral("Niveau :"));
            else if (kind == QLatin1String("question"))
                m_boxes.question(&opener.window, QStringLiteral("Déplacer ?"));
            else
                m_boxes.secret(&opener.window, QStringLiteral("Mot de passe"), QStringLiteral("Mot :"), nullptr);
        },
        [](QDialog *box) { box->reject(); });
    for (const QString &text : texts)
        QVERIFY2(seen.texts.contains(text), qPrintable(seen.texts.join(QLatin1Char('|'))));
    // Both the plain and the mnemonic English texts are ruled out.
    QVERIFY(!seen.texts.contains(QStringLiteral("Cancel")));
    QVERIFY(!seen.texts.contains(QStringLiteral("&Cancel")));
}

// The "save as" of the PDF offered when no printer works: Qt's own dialog,
// in French, whatever the desktop.
void TestQtMessageBoxes::fileDialogInFrench()
{
    Opener opener;
    const Seen seen = answer(
        [&] {
            m_boxes.saveFileName(&opener.window, QStringLiteral("Enregistrer en PDF"), QDir::tempPath(),
                                 QStringLiteral("Documents PDF (*.pdf)"));
        },
        [](QDialog *box) { box->reject(); });
    QCOMPARE(seen.title, QStringLiteral("Enregistrer en PDF"));
    // Texts of Qt's own widget-based file dialog: the folder label, the accept button and the
    // cancel button.
    for (const QString &text :
         {QStringLiteral("Voir dans :"), QStringLiteral("&Enregistrer"), QStringLiteral("Annuler")})
        QVERIFY2(seen.texts.contains(text), qPrintable(seen.texts.join(QLatin1Char('|'))));
    for (const QString &text : seen.texts) {
        // A substring test over every label and button, so an English word inside a longer text is
        // caught too.
        for (const char *english : {"Look in", "Save", "Cancel", "File name", "Files of type"})
            QVERIFY2(!text.contains(QLatin1String(english)), qPrintable(text));
    }
}

void TestQtMessageBoxes::savedNameGetsTheSuggestedEnding_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("asked"); // whether to replace a file
    // For "Nouveau", the ".csv" ending is added, giving "Nouveau.csv". No such file exists in the
    // folder, so no question is asked.
    QTest::newRow("a new name") << QStringLiteral("Nouveau") << QStringLiteral("Nouveau.csv") << false;
    // The ending comes before the check, so the existing file is not
    // replaced unasked.
    QTest::newRow("an existing file, typed without its ending")
        << QStringLiteral("Résultats CM1") << QStringLiteral("Résultats CM1.csv") << true;
    // Typed with its ending, the name already matches the existing file, so the replace question
    // appears as in the row above.
    QTest::newRow("with the ending") << QStringLiteral("Résultats CM1.csv") << QStringLiteral("Résultats CM1.csv")
                                     << true;
}

void TestQtMessageBoxes::savedNameGetsTheSuggestedEnding()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(bool, asked);
    QTemporaryDir dir;
    // An empty file that two of the rows collide with.
    QFile existing(dir.filePath(QStringLiteral("Résultats CM1.csv")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    Opener opener;
    bool questionShown = false;
    QString chosen;
    answer(
        [&] {
            // The starting path names the existing file, so the dialog opens in the temporary
            // folder.
            chosen = m_boxes.saveFileName(&opener.window, QStringLiteral("Exporter"),
                                          dir.filePath(QStringLiteral("Résultats CM1.csv")),
                                          QStringLiteral("Tableaux (*.csv)"));
        },
        [&](QDialog *box) {
            auto *dialog = qobject_cast<QFileDialog *>(box);
            QVERIFY(dialog);
            dialog->selectFile(typed);
            // The question, if any, opens within accept(): answered from a
            // timer that looks for it while it runs.
            QTimer lookForQuestion;
            // accept() runs the question's own modal loop, where timers still fire. Polling every
            // 10 ms lets this callback find the question and answer it. The timer is destroyed
            // when this lambda returns.
            connect(&lookForQuestion, &QTimer::timeout, this, [&] {
                if (auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    questionShown = true;
                    // Answering Yes lets accept() finish and the dialog return the chosen name.
                    question->button(QMessageBox::Yes)->click();
                }
            });
            lookForQuestion.start(10);
            box->accept(); // QFileDialog::accept(), through the public QDialog one
        });
    QCOMPARE(questionShown, asked);
    // Only the file name is compared, so the check is that the ending was added once and no more.
    QCOMPARE(QFileInfo(chosen).fileName(), saved);
}

QTEST_MAIN(TestQtMessageBoxes)
#include "tst_qtmessageboxes.moc"
