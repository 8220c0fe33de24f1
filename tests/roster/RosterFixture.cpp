/*
 * Implements the roster fixture. The constructor starts and shows a ScribolineApp built on the
 * fake services. The dialogs are reached through the app's roster controller, which returns null
 * once a dialog has closed. run() reads each step as a word and an argument split at the first
 * colon and turns it into a key, a click or a direct call on the dialog, stopping as soon as the
 * dialog is gone. choose() uses these steps to pick a class and then a pupil, adding each one
 * first when it is not yet listed.
 */
#include "RosterFixture.h"
#include "Windows.h"

#include "app/StartPage.h"
#include "core/ListFile.h"
#include "core/Session.h"
#include "roster/ChoiceDialog.h"
#include "roster/ChoiceDialogLayout.h"
#include "roster/ClassDialog.h"
#include "roster/PupilDialog.h"
#include "roster/RosterController.h"
#include "roster/SimpleComboBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

// fakes is declared before app in the class, so it is already built when its services are passed
// here.
RosterFixture::RosterFixture()
    : app(fakes.services())
{
    app.start();
    app.show();
}

ChoiceDialog *RosterFixture::dialog(NameKind kind) const
{
    // roster() is not const, hence the cast. The result is null when no dialog of that kind is
    // open.
    RosterController &roster = const_cast<ScribolineApp &>(app).roster();
    if (kind == NameKind::Class)
        return roster.classDialog();
    return roster.pupilDialog();
}

ChoiceDialog *RosterFixture::openClassDialog()
{
    menuItem(app.startPage(), QStringLiteral("mnuEntChoixClasse"))->trigger();
    return dialog(NameKind::Class);
}

ChoiceDialog *RosterFixture::openPupilDialog(const QString &className)
{
    // The class is set before the menu is triggered because the pupil dialog works on the list of
    // the current class.
    app.session().setCurrentClass(className);
    menuItem(app.startPage(), QStringLiteral("mnuEntChoixElève"))->trigger();
    return dialog(NameKind::Pupil);
}

void RosterFixture::run(NameKind kind, const QStringList &steps)
{
    // A QPointer, so a dialog deleted by one step is noticed before the next step runs.
    QPointer<ChoiceDialog> d = dialog(kind);
    // On failure QVERIFY2 returns from run at once.
    QVERIFY2(d, "the dialog is not open");
    const ChoiceDialogLayout &layout = choicelayout::of(kind);
    for (const QString &step : steps) {
        if (!d)
            return;
        QLineEdit *edit = d->combo()->lineEdit();
        // The word is what comes before the first colon and the argument is everything after it,
        // so "type:a:b" types "a:b". A step with no colon has an empty argument.
        const QString word = step.section(QLatin1Char(':'), 0, 0);
        const QString arg = step.section(QLatin1Char(':'), 1);
        if (word == QStringLiteral("type")) {
            // Key by key with the text each key makes: QTest::keyClicks knows ASCII only.
            for (const QChar c : arg) {
                // The key code is 0 and the text carries the character, so the line edit inserts
                // whatever character it is given.
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(edit, &press);
                QCoreApplication::sendEvent(edit, &release);
            }
        } else if (word == QStringLiteral("paste")) {
            edit->insert(arg);
        } else if (word == QStringLiteral("click")) {
            QListWidget *list = d->combo()->list();
            // The match is exact and case-sensitive. The first matching entry is clicked at the
            // centre of its rectangle, on the viewport where the items are painted.
            const QList<QListWidgetItem *> found = list->findItems(arg, Qt::MatchExactly | Qt::MatchCaseSensitive);
            QVERIFY2(!found.isEmpty(), qPrintable(QStringLiteral("no entry ") + arg));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
        } else if (word == QStringLiteral("down")) {
            QTest::keyClick(edit, Qt::Key_Down);
        } else if (word == QStringLiteral("nouveau")) {
            QTest::mouseClick(d->button(layout.newButton.name), Qt::LeftButton);
        } else if (word == QStringLiteral("ajouter")) {
            QTest::mouseClick(d->button(layout.addButton.name), Qt::LeftButton);
        } else if (word == QStringLiteral("ok")) {
            QTest::mouseClick(d->button(layout.ok.name), Qt::LeftButton);
        } else if (word == QStringLiteral("enter")) {
            QTest::keyClick(edit, Qt::Key_Return);
        } else if (word == QStringLiteral("escape")) {
            QTest::keyClick(edit, Qt::Key_Escape);
        } else if (word == QStringLiteral("close")) {
            d->close();
        } else if (word == QStringLiteral("elsewhere-remove")) {
            QString error;
            // Removes the name from the dialog's list file without going through the dialog. A
            // negative result is a failure and fails the test with the error text.
            QVERIFY2(d->listFile().removeName(arg, &error) >= 0, qPrintable(error));
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
}

void RosterFixture::choose(const QString &className, const QString &pupil)
{
    openClassDialog();
    QStringList steps{QStringLiteral("type:") + className};
    // When the name is not listed, it is typed, added, and then typed again, because Ajouter
    // leaves the field empty.
    if (!dialog(NameKind::Class)->choice().names().contains(className))
        steps = QStringList{QStringLiteral("type:") + className, QStringLiteral("ajouter"),
                            QStringLiteral("type:") + className};
    run(NameKind::Class, steps + QStringList{QStringLiteral("ok")});
    // A successful OK must have closed the class dialog.
    QVERIFY(!dialog(NameKind::Class));

    // The pupil dialog opens on the class that was just chosen.
    menuItem(app.startPage(), QStringLiteral("mnuEntChoixElève"))->trigger();
    steps = QStringList{QStringLiteral("type:") + pupil};
    if (!dialog(NameKind::Pupil)->choice().names().contains(pupil))
        steps =
            QStringList{QStringLiteral("type:") + pupil, QStringLiteral("ajouter"), QStringLiteral("type:") + pupil};
    run(NameKind::Pupil, steps + QStringList{QStringLiteral("ok")});
    QVERIFY(!dialog(NameKind::Pupil));
}
