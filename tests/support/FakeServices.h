#pragma once

#include "chart/QtProgressChart.h"
#include "passwordhash/QtPasswordHasher.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/Printer.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "platform/SoundPlayer.h"

#include <QDate>
#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

// Test doubles for every seam. Boxes are recorded and answered from queues;
// nothing ever opens a modal loop.
class FakeMessageBoxes : public MessageBoxes
{
public:
    enum class Kind {
        Error,
        Confirm,
        Question,
        Information,
        Input,
        Secret,
        SaveFileName,
        OpenFileName
    };
    struct Shown
    {
        Kind kind;
        QString title;
        QString text;
    };

    void error(QWidget *, const QString &text) override;
    bool confirm(QWidget *, const QString &text) override;
    bool question(QWidget *, const QString &text) override;
    void information(QWidget *, const QString &title, const QString &text) override;
    QString input(QWidget *, const QString &title, const QString &prompt) override;
    QString secret(QWidget *, const QString &title, const QString &prompt, bool *accepted) override;
    QString saveFileName(QWidget *, const QString &title, const QString &suggestedPath, const QString &filter) override;
    QString openFileName(QWidget *, const QString &title, const QString &folder, const QString &filter) override;

    QList<Shown> shown;
    QQueue<bool> confirmAnswers;     // default: true (OK)
    QQueue<bool> questionAnswers;    // default: true (Oui)
    QQueue<QString> inputAnswers;    // an empty text stands for Cancel
    QQueue<QString> secretAnswers;   // a null QString stands for Cancel
    QQueue<QString> saveFileAnswers; // default: empty (cancelled)
    QQueue<QString> openFileAnswers; // default: empty (cancelled)
    QString lastSuggestedPath;       // of the last file chooser

    QStringList errors() const; // texts of the "Erreur" boxes, in order
    void clear() { shown.clear(); }
};

class FakeSoundPlayer : public SoundPlayer
{
public:
    void play(Sound sound) override { played.append(sound); }
    QList<Sound> played;
};

class FixedClock : public Clock
{
public:
    QDate today() const override { return date; }
    QDate date{2007, 3, 7};
};

// Hands out sources that return the queued values in turn (0 when empty).
// All windows share the one queue, so a test scripts the draws in order.
class ScriptedRandomFactory : public RandomSourceFactory
{
public:
    std::unique_ptr<RandomSource> create() override;
    QQueue<double> values;
    int created = 0;
};

// Records the printer steps as readable text: "font Times New Roman",
// "size 14", "bold on", "text Résultats de Léa|", "end".
class RecordingPrinter : public Printer
{
public:
    void setFontName(const QString &name) override { steps << QStringLiteral("font ") + name; }
    void setFontSize(double points) override { steps << QStringLiteral("size %1").arg(points); }
    void setBold(bool on) override { steps << (on ? QStringLiteral("bold on") : QStringLiteral("bold off")); }
    void setItalic(bool on) override { steps << (on ? QStringLiteral("italic on") : QStringLiteral("italic off")); }
    void setUnderline(bool on) override
    {
        steps << (on ? QStringLiteral("underline on") : QStringLiteral("underline off"));
    }
    void print(const QString &text, bool endLine) override
    {
        steps << QStringLiteral("text ") + text + (endLine ? QStringLiteral("|") : QString());
    }
    bool endDocument(QString *error) override;

    QStringList steps;
    bool failNext = false;
};

// The system printer is the recording one; a PDF file is a real one, so that
// a test can read back what was saved.
class FakePrintService : public PrintService
{
public:
    explicit FakePrintService(Printer &printer)
        : m_printer(printer)
    {
    }
    Printer &systemPrinter() override { return m_printer; }
    std::unique_ptr<Printer> pdfFile(const QString &path) override;

private:
    Printer &m_printer;
};

// All doubles together, with the Services struct pointing at them. The chart
// and the password hash are the real ones: they have no outside effect.
class FakeServices
{
public:
    Services services();

    FakeMessageBoxes boxes;
    FakeSoundPlayer sounds;
    FixedClock clock;
    ScriptedRandomFactory random;
    RecordingPrinter printer;
    FakePrintService printing{printer};
    QtProgressChart charts;
    QtPasswordHasher hasher;
};
