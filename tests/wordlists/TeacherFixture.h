#pragma once

#include "FakeServices.h"
#include "TestFolder.h"
#include "Windows.h"
#include "app/ScribolineApp.h"
#include "app/StartPage.h"
#include "core/Session.h"
#include "wordlists/EditorPage.h"
#include "wordlists/PasswordDialog.h"
#include "wordlists/PasswordStore.h"
#include "wordlists/TeacherController.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <memory>

// Points the program's settings, the account's and the system-wide ones, at
// a folder of the test, so a test never reads or changes a real password.
inline void redirectSettings(const QString &folder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, folder + QStringLiteral("/system"));
}

// The administrator's record of this PC, in the redirected system-wide settings.
inline QString systemSettingsFile()
{
    return PasswordStore::programPlaces().systemFile;
}

inline void forgetStoredPassword()
{
    QSettings(QStringLiteral("Scriboline"), QStringLiteral("Scriboline"))
        .remove(QString::fromLatin1(PasswordStore::settingsKey));
    QFile::remove(systemSettingsFile());
}

// A whole program in a fresh working folder, with doubles in the seams.
class TeacherFixture
{
public:
    TestFolder folder;
    FakeServices fakes;
    std::unique_ptr<ScribolineApp> app;

    void start()
    {
        app = std::make_unique<ScribolineApp>(fakes.services());
        app->start();
    }

    StartPage &page() { return app->startPage(); }
    Session &session() { return app->session(); }
    TeacherController &teacher() { return app->teacher(); }
    QAction *item(const char *name) { return menuItem(page(), QString::fromUtf8(name)); }

    // Types into frmMotDePasse opened from the menu, then presses OK.
    void enterPassword(const QString &typed)
    {
        item("mnuMotDePasse")->trigger();
        PasswordDialog *dialog = teacher().passwordDialog();
        QVERIFY(dialog);
        QTest::keyClicks(dialog->passwordBox(), typed);
        dialog->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
    }

    void unlock() { enterPassword(PasswordStore::defaultPassword()); }

    void cancelPassword()
    {
        item("mnuMotDePasse")->trigger();
        QVERIFY(teacher().passwordDialog());
        teacher().passwordDialog()->findChild<QPushButton *>(QStringLiteral("cmdAnnuler"))->click();
    }

    // The switched items of the start page that are on, in the menu table's
    // column order: "mnuChanger mnuLectRésultElève cmd Label10".
    QString enabledItems()
    {
        static const char *const names[] = {
            "mnuChanger",
            "mnuLectRésultElève",
            "mnuImpRésultElèveChoisi",
            "mnuLectRésultElèves",
            "mnuImpRésultatsElèves",
            "mnuSupRésultElevChoisi",
            "mnuSuppRésultatsElèves",
            "mnuEleveDefaut",
            "mnuEnleverEleveDefaut",
        };
        QStringList on;
        for (const char *name : names) {
            if (item(name)->isEnabled())
                on << QString::fromUtf8(name);
        }
        int buttons = 0;
        for (int level = 1; level <= 10; ++level)
            buttons += page().levelButton(level)->isEnabled() ? 1 : 0;
        if (buttons == 10)
            on << QStringLiteral("cmd");
        else if (buttons != 0)
            on << QStringLiteral("cmd(%1 of 10)").arg(buttons);
        if (!page().findChild<QLabel *>(QStringLiteral("Label10"))->isHidden())
            on << QStringLiteral("Label10");
        return on.join(QLatin1Char(' '));
    }

    // Fichier<level>.txt with K items "<prefix>1" .. "<prefix>K".
    QStringList writeList(int level, int lines, const QString &prefix = QStringLiteral("mot"))
    {
        QStringList items;
        for (int i = 1; i <= lines; ++i)
            items << prefix + QString::number(i);
        folder.writeLines(QStringLiteral("Fichier%1.txt").arg(level), items);
        return items;
    }
};
