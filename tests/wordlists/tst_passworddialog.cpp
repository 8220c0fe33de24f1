/*
 * Drives the teacher's password dialog through TeacherFixture, which opens it from the real menu
 * and stands in fake message boxes for the real ones. The cases check the dialog's designed layout
 * and tab order, that the start page is disabled while the dialog is open, and how the teacher
 * menu items unlock. They also cover the change of password through queued answers to the fake
 * secret boxes. Settings are redirected once into a temporary folder, and init forgets the stored
 * password before each case. After a change, the results are read from the boxes shown, from the
 * folder's scriboline.ini and from a second PasswordStore standing for another PC.
 */
#include "TeacherFixture.h"
#include "passwordhash/QtPasswordHasher.h"

#include "Snapshot.h"
#include "platform/Twips.h"
#include "widgets/Fonts.h"

#include <QDir>
#include <QTemporaryDir>

// frmMotDePasse through the real menu, and the change of the password.
class TestPasswordDialog : public QObject
{
    Q_OBJECT

private:
    // Lives for the whole run and receives the redirected settings. It also holds the other PC's
    // account file used in changePassword.
    QTemporaryDir m_settings;

    // Looks a button up by object name among the dialog's children and returns null when there is
    // none.
    static QPushButton *button(PasswordDialog *d, const char *name)
    {
        return d->findChild<QPushButton *>(QString::fromLatin1(name));
    }

private slots:
    void initTestCase()
    {
        // Done once, before any dialog is built, so that the size checks and the snapshot use the
        // same fonts in every case.
        fonts::installSubstitutions();
        redirectSettings(m_settings.path());
    }

    // Runs before each case, so a password changed by one case does not carry into the next.
    void init() { forgetStoredPassword(); }

    void looksAsDesigned()
    {
        TeacherFixture f;
        f.start();
        f.item("mnuMotDePasse")->trigger();
        PasswordDialog *d = f.teacher().passwordDialog();
        QVERIFY(d);
        QCOMPARE(d->objectName(), QStringLiteral("frmMotDePasse"));
        QCOMPARE(d->windowTitle(), QStringLiteral("Mot de passe"));
        // The size is given in twips, as designed, and converted by twips::size. The dialog must
        // match it exactly.
        QCOMPARE(d->size(), twips::size(4290, 1770));
        // The dialog has no close button in its title bar.
        QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("lblMotDePasse"))->text(),
                 QStringLiteral("Tapez le mot de passe :"));
        QLineEdit *box = d->passwordBox();
        QCOMPARE(box->objectName(), QStringLiteral("txtMotDePasse"));
        QCOMPARE(box->echoMode(), QLineEdit::Password);
        QCOMPARE(box->geometry(), twips::rect(480, 960, 2055, 405));
        QVERIFY(box->text().isEmpty());
        QCOMPARE(button(d, "cmdOK")->text(), QStringLiteral("&OK"));
        QCOMPARE(button(d, "cmdOK")->toolTip(), QStringLiteral("Cliquez ici pour aller à la suite."));
        QCOMPARE(button(d, "cmdAnnuler")->text(), QStringLiteral("&Annuler"));
        QCOMPARE(button(d, "cmdAnnuler")->toolTip(), QStringLiteral("Cliquez ici pour annuler."));
        // Tab order: the box, then OK, then Annuler.
        QCOMPARE(box->nextInFocusChain(), button(d, "cmdOK"));
        QCOMPARE(button(d, "cmdOK")->nextInFocusChain(), button(d, "cmdAnnuler"));
        // Typed before the snapshot, so the saved image shows the masked characters.
        QTest::keyClicks(box, QStringLiteral("KT47"));
        QVERIFY(saveSnapshot(d, QStringLiteral("frmMotDePasse")));
    }

    // The page takes no input while the dialog is open; either button gives it back.
    void startPageDisabledWhileOpen_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("OK, right password") << "ok";
        QTest::newRow("OK, wrong password") << "wrong";
        QTest::newRow("Annuler") << "annuler";
        QTest::newRow("Enter in the box") << "enter";
        QTest::newRow("Escape in the box") << "escape";
        QTest::newRow("closed by the window system") << "close";
    }

    void startPageDisabledWhileOpen()
    {
        QFETCH(QString, way);
        TeacherFixture f;
        f.folder.writeLines(QStringLiteral("DEFAUT.txt"), {QStringLiteral("CM1"), QStringLiteral("Léa")});
        f.start();
        f.item("mnuMotDePasse")->trigger();
        PasswordDialog *d = f.teacher().passwordDialog();
        QVERIFY(!f.page().isEnabled());
        QVERIFY(d->isVisible());
        // Typing goes into the box, shown as stars.
        QTest::keyClicks(d->passwordBox(),
                         way == QLatin1String("wrong") ? QStringLiteral("KT47MWXZ ") : QStringLiteral("KT47MWXZ"));
        if (way == QLatin1String("ok") || way == QLatin1String("wrong"))
            button(d, "cmdOK")->click();
        else if (way == QLatin1String("annuler"))
            button(d, "cmdAnnuler")->click();
        else if (way == QLatin1String("enter"))
            QTest::keyClick(d->passwordBox(), Qt::Key_Return);
        else if (way == QLatin1String("escape"))
            QTest::keyClick(d->passwordBox(), Qt::Key_Escape);
        else
            d->close();

        QVERIFY(f.page().isEnabled());
        QVERIFY(d->isHidden());
        // Only OK and Enter with the right password unlock the teacher items. Annuler, Escape,
        // closing and a wrong password all leave them disabled.
        const bool accepted = way == QLatin1String("ok") || way == QLatin1String("enter");
        QCOMPARE(f.item("mnuChanger")->isEnabled(), accepted);
        QCOMPARE(f.item("mnuSuppRésultatsElèves")->isEnabled(), accepted);
        // Only the wrong password raises an error box; cancelling in any way raises none.
        QCOMPARE(f.fakes.boxes.errors().size(), way == QLatin1String("wrong") ? 1 : 0);
    }

    void everyOpeningStartsEmpty()
    {
        TeacherFixture f;
        f.start();
        // A wrong password goes in first, so the box would still hold "faux" if reopening did not
        // clear it.
        f.enterPassword(QStringLiteral("faux"));
        f.item("mnuMotDePasse")->trigger();
        QVERIFY(f.teacher().passwordDialog()->passwordBox()->text().isEmpty());
        QVERIFY(f.teacher().passwordDialog()->isVisible());
    }

    // Changing the password: the current one first, then the new one twice,
    // never empty; afterwards the new one only, for the whole folder.
    void changePassword_data()
    {
        QTest::addColumn<QStringList>("answers"); // a null entry stands for Cancel
        QTest::addColumn<QString>("works");       // the password in force afterwards
        QTest::addColumn<int>("secrets");         // how many times it was asked
        QTest::addColumn<QString>("error");       // the start of the error box, if any
        QTest::addColumn<bool>("told");           // the teacher is told it changed
        // With the stored password forgotten by init, this is the password in force when each row
        // starts.
        const QString current = QStringLiteral("KT47MWXZ");
        const QString none;
        // The normal path: three questions, the new password in force and the teacher told.
        QTest::newRow("typed twice the same")
            << QStringList{current, "Ecole 24", "Ecole 24"} << "Ecole 24" << 3 << none << true;
        QTest::newRow("second one differs")
            << QStringList{current, "Ecole 24", "Ecole 25"} << "KT47MWXZ" << 3 << "Les deux mots de passe" << false;
        // The two new entries are compared with case, so "Ecole" and "ecole" count as different.
        QTest::newRow("case differs") << QStringList{current, "Ecole", "ecole"} << "KT47MWXZ" << 3
                                      << "Les deux mots de passe" << false;
        // An empty new password stops after the second question, so only two secrets are asked.
        QTest::newRow("empty") << QStringList{current, ""} << "KT47MWXZ" << 2 << "Le mot de passe ne peut" << false;
        // The current password is compared with case, so the lower-case form fails at the first
        // question and nothing more is asked.
        QTest::newRow("wrong current password")
            << QStringList{"kt47mwxz", "Ecole 24", "Ecole 24"} << "KT47MWXZ" << 1
            << "Vous n'avez pas tapé le bon mot de passe ! Le mot de passe n'a pas été changé." << false;
        QTest::newRow("empty current password")
            << QStringList{""} << "KT47MWXZ" << 1 << "Vous n'avez pas tapé" << false;
        // A null QString in the answers stands for Cancel, while "" is an empty answer; cancelling
        // shows no error.
        QTest::newRow("cancelled at the current one") << QStringList{QString()} << "KT47MWXZ" << 1 << none << false;
        QTest::newRow("cancelled first") << QStringList{current, QString()} << "KT47MWXZ" << 2 << none << false;
        QTest::newRow("cancelled second")
            << QStringList{current, "Ecole 24", QString()} << "KT47MWXZ" << 3 << none << false;
    }

    void changePassword()
    {
        QFETCH(QStringList, answers);
        QFETCH(QString, works);
        QFETCH(int, secrets);
        QFETCH(QString, error);
        QFETCH(bool, told);
        TeacherFixture f;
        f.start();
        f.item("mnuChangerMotDePasse")->trigger(); // locked: nothing is asked
        QVERIFY(f.fakes.boxes.shown.isEmpty());

        f.unlock();
        // The answers are queued before the trigger, since the fake boxes take them from the queue
        // while the menu action runs.
        for (const QString &answer : answers)
            f.fakes.boxes.secretAnswers.enqueue(answer);
        f.item("mnuChangerMotDePasse")->trigger();
        int asked = 0;
        QString information;
        // Counts the secret questions and keeps the text of the last information box.
        for (const auto &shown : f.fakes.boxes.shown) {
            asked += shown.kind == FakeMessageBoxes::Kind::Secret ? 1 : 0;
            if (shown.kind == FakeMessageBoxes::Kind::Information)
                information = shown.text;
        }
        QCOMPARE(asked, secrets);
        // In every row, the first box shown is the question for the current password.
        QCOMPARE(f.fakes.boxes.shown.first().text, QStringLiteral("Tapez le mot de passe actuel :"));
        QCOMPARE(f.fakes.boxes.errors().size(), error.isEmpty() ? 0 : 1);
        if (!error.isEmpty())
            QVERIFY2(f.fakes.boxes.errors().first().startsWith(error), qPrintable(f.fakes.boxes.errors().first()));
        QCOMPARE(!information.isEmpty(), told);
        if (told) {
            QCOMPARE(information,
                     QStringLiteral("Le mot de passe a été changé. Il vaut pour tous les ordinateurs qui utilisent "
                                    "le dossier de classe « %1 ». Il faudra taper le nouveau mot de passe pour les "
                                    "commandes de l'enseignant.")
                         .arg(QDir::toNativeSeparators(f.folder.path())));
        }
        // The folder's file holds the record, never the password itself.
        const QByteArray raw = f.folder.read(QStringLiteral("scriboline.ini"));
        // The folder file is written only when the change went through.
        QCOMPARE(raw.isEmpty(), !told);
        for (const QString &answer : answers)
            QVERIFY(answer.isEmpty() || !raw.contains(answer.toUtf8()));

        // Another PC of the folder (a second program with its own account
        // settings would see the same file) takes the password in force.
        const PasswordStore otherPc(f.fakes.hasher, {QString(), QStringLiteral("scriboline.ini"),
                                                     m_settings.filePath(QStringLiteral("autre-poste.conf"))});
        QVERIFY(otherPc.matches(works));
        // After a real change, the default password must stop working.
        if (works != PasswordStore::defaultPassword())
            QVERIFY(!otherPc.matches(PasswordStore::defaultPassword()));

        // The dialog takes the password in force.
        f.fakes.boxes.clear();
        f.cancelPassword();
        // Enters the password in force through the dialog; it must unlock mnuChanger without any
        // error box.
        f.enterPassword(works);
        QVERIFY(f.item("mnuChanger")->isEnabled());
        QVERIFY(f.fakes.boxes.errors().isEmpty());
    }

    // An administrator's record on this PC: it holds, and the program says it
    // cannot be changed here before asking anything.
    void systemRecordCannotBeChanged()
    {
        TeacherFixture f;
        {
            // The inner block destroys the QSettings object, which writes the system file, before
            // the fixture starts.
            QSettings system(systemSettingsFile(), QSettings::IniFormat);
            system.setValue(
                QString::fromLatin1(PasswordStore::settingsKey),
                PasswordStore(f.fakes.hasher, {}).makeRecord(QStringLiteral("Admin"), "0123456789abcdef", 1000));
        }
        f.start();
        f.enterPassword(PasswordStore::defaultPassword());
        // With the system record in force, the default password is refused.
        QCOMPARE(f.fakes.boxes.errors(), QStringList{QStringLiteral("Vous n'avez pas tapé le bon mot de passe !")});
        f.fakes.boxes.clear();
        f.enterPassword(QStringLiteral("Admin"));
        QVERIFY(f.fakes.boxes.errors().isEmpty());

        // Answers that would make a full change are queued, yet only one box is shown: the error,
        // before any question.
        f.fakes.boxes.secretAnswers << QStringLiteral("Admin") << QStringLiteral("x") << QStringLiteral("x");
        f.item("mnuChangerMotDePasse")->trigger();
        QCOMPARE(f.fakes.boxes.shown.size(), 1);
        QCOMPARE(f.fakes.boxes.errors(),
                 QStringList{QStringLiteral("Sur cet ordinateur, le mot de passe est fixé par l'administrateur dans "
                                            "le fichier « %1 » : il ne peut pas être changé depuis Scriboline.")
                                 .arg(systemSettingsFile())});
        // The folder file is not even created.
        QVERIFY(!f.folder.exists(QStringLiteral("scriboline.ini")));
    }
};

QTEST_MAIN(TestPasswordDialog)
#include "tst_passworddialog.moc"
