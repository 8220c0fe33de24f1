#include "TeacherFixture.h"
#include "passwordhash/QtPasswordHasher.h"

#include "Snapshot.h"
#include "platform/Twips.h"
#include "widgets/Fonts.h"

#include <QTemporaryDir>

// frmMotDePasse through the real menu, and the change of the password.
class TestPasswordDialog : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settings;

    static QPushButton *button(PasswordDialog *d, const char *name)
    {
        return d->findChild<QPushButton *>(QString::fromLatin1(name));
    }

private slots:
    void initTestCase()
    {
        fonts::installSubstitutions();
        redirectSettings(m_settings.path());
    }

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
        QCOMPARE(d->size(), twips::size(4290, 1770));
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
        QCOMPARE(box->nextInFocusChain(), button(d, "cmdOK"));
        QCOMPARE(button(d, "cmdOK")->nextInFocusChain(), button(d, "cmdAnnuler"));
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
        const bool accepted = way == QLatin1String("ok") || way == QLatin1String("enter");
        QCOMPARE(f.item("mnuChanger")->isEnabled(), accepted);
        QCOMPARE(f.item("mnuSuppRésultatsElèves")->isEnabled(), accepted);
        QCOMPARE(f.fakes.boxes.errors().size(), way == QLatin1String("wrong") ? 1 : 0);
    }

    void everyOpeningStartsEmpty()
    {
        TeacherFixture f;
        f.start();
        f.enterPassword(QStringLiteral("faux"));
        f.item("mnuMotDePasse")->trigger();
        QVERIFY(f.teacher().passwordDialog()->passwordBox()->text().isEmpty());
        QVERIFY(f.teacher().passwordDialog()->isVisible());
    }

    // Changing the password: asked twice, never empty, then the new one only.
    void changePassword_data()
    {
        QTest::addColumn<QStringList>("answers"); // a null entry stands for Cancel
        QTest::addColumn<QString>("works");       // the password in force afterwards
        QTest::addColumn<int>("secrets");         // how many times it was asked
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("told"); // the teacher is told it changed
        QTest::newRow("typed twice the same")
            << QStringList{QStringLiteral("Ecole 24"), QStringLiteral("Ecole 24")} << "Ecole 24" << 2 << false << true;
        QTest::newRow("second one differs")
            << QStringList{QStringLiteral("Ecole 24"), QStringLiteral("Ecole 25")} << "KT47MWXZ" << 2 << true << false;
        QTest::newRow("case differs") << QStringList{QStringLiteral("Ecole"), QStringLiteral("ecole")} << "KT47MWXZ"
                                      << 2 << true << false;
        QTest::newRow("empty") << QStringList{QStringLiteral("")} << "KT47MWXZ" << 1 << true << false;
        QTest::newRow("cancelled first") << QStringList{QString()} << "KT47MWXZ" << 1 << false << false;
        QTest::newRow("cancelled second")
            << QStringList{QStringLiteral("Ecole 24"), QString()} << "KT47MWXZ" << 2 << false << false;
    }

    void changePassword()
    {
        QFETCH(QStringList, answers);
        QFETCH(QString, works);
        QFETCH(int, secrets);
        QFETCH(bool, error);
        QFETCH(bool, told);
        TeacherFixture f;
        f.start();
        f.item("mnuChangerMotDePasse")->trigger(); // locked: nothing is asked
        QVERIFY(f.fakes.boxes.shown.isEmpty());

        f.unlock();
        for (const QString &answer : answers)
            f.fakes.boxes.secretAnswers.enqueue(answer);
        f.item("mnuChangerMotDePasse")->trigger();
        int asked = 0;
        bool informed = false;
        for (const auto &shown : f.fakes.boxes.shown) {
            asked += shown.kind == FakeMessageBoxes::Kind::Secret ? 1 : 0;
            informed |= shown.kind == FakeMessageBoxes::Kind::Information;
        }
        QCOMPARE(asked, secrets);
        QCOMPARE(f.fakes.boxes.errors().size(), error ? 1 : 0);
        QCOMPARE(informed, told);
        QVERIFY(PasswordStore(QtPasswordHasher()).matches(works));
        QFile settings(m_settings.filePath(QStringLiteral("Scriboline/Scriboline.conf")));
        if (settings.open(QIODevice::ReadOnly)) {
            const QByteArray raw = settings.readAll();
            for (const QString &answer : answers)
                QVERIFY(answer.isEmpty() || !raw.contains(answer.toUtf8()));
        }
        if (works != PasswordStore::defaultPassword())
            QVERIFY(!PasswordStore(QtPasswordHasher()).matches(PasswordStore::defaultPassword()));

        // The dialog takes the password in force.
        f.fakes.boxes.clear();
        f.cancelPassword();
        f.enterPassword(works);
        QVERIFY(f.item("mnuChanger")->isEnabled());
        QVERIFY(f.fakes.boxes.errors().isEmpty());
    }
};

QTEST_MAIN(TestPasswordDialog)
#include "tst_passworddialog.moc"
