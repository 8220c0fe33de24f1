/*
 * Bodies of the test doubles. Each box call appends a Shown record and takes its answer from the
 * matching queue, or a fixed default when that queue is empty; errors() filters the Error records.
 * QueueRandom reads the factory's queue by reference. services() fills a Services struct with
 * pointers to the members, so the FakeServices object must outlive every use of that struct.
 */
#include "FakeServices.h"

#include "printing/QtPrinter.h"

void FakeMessageBoxes::error(QWidget *, const QString &text)
{
    shown.append({Kind::Error, QStringLiteral("Erreur"), text});
}

bool FakeMessageBoxes::confirm(QWidget *, const QString &text)
{
    shown.append({Kind::Confirm, QStringLiteral("Confirmation"), text});
    // An empty queue means the box was accepted (true).
    return confirmAnswers.isEmpty() ? true : confirmAnswers.dequeue();
}

bool FakeMessageBoxes::question(QWidget *, const QString &text)
{
    shown.append({Kind::Question, QStringLiteral("Question"), text});
    return questionAnswers.isEmpty() ? true : questionAnswers.dequeue();
}

void FakeMessageBoxes::information(QWidget *, const QString &title, const QString &text)
{
    shown.append({Kind::Information, title, text});
}

QString FakeMessageBoxes::input(QWidget *, const QString &title, const QString &prompt)
{
    shown.append({Kind::Input, title, prompt});
    return inputAnswers.isEmpty() ? QString() : inputAnswers.dequeue();
}

// A queued null string means Cancel: accepted becomes false and an empty string comes back. An
// empty but non-null answer counts as accepted, and an empty queue reads as Cancel.
QString FakeMessageBoxes::secret(QWidget *, const QString &title, const QString &prompt, bool *accepted)
{
    shown.append({Kind::Secret, title, prompt});
    const QString answer = secretAnswers.isEmpty() ? QString() : secretAnswers.dequeue();
    if (accepted)
        *accepted = !answer.isNull();
    return answer.isNull() ? QString() : answer;
}

// Records no text; keeps the suggested path for the test and ignores the filter.
QString FakeMessageBoxes::saveFileName(QWidget *, const QString &title, const QString &suggestedPath, const QString &)
{
    shown.append({Kind::SaveFileName, title, QString()});
    lastSuggestedPath = suggestedPath;
    return saveFileAnswers.isEmpty() ? QString() : saveFileAnswers.dequeue();
}

QString FakeMessageBoxes::openFileName(QWidget *, const QString &title, const QString &folder, const QString &)
{
    shown.append({Kind::OpenFileName, title, QString()});
    lastSuggestedPath = folder;
    return openFileAnswers.isEmpty() ? QString() : openFileAnswers.dequeue();
}

QStringList FakeMessageBoxes::errors() const
{
    QStringList texts;
    for (const Shown &s : shown) {
        if (s.kind == Kind::Error)
            texts << s.text;
    }
    return texts;
}

namespace {

class QueueRandom : public RandomSource
{
public:
    // Holds the factory's queue by reference, so every source created draws from the one queue,
    // which must outlive them. next() gives 0.0 once it is empty.
    explicit QueueRandom(QQueue<double> &values)
        : m_values(values)
    {
    }
    double next() override { return m_values.isEmpty() ? 0.0 : m_values.dequeue(); }

private:
    QQueue<double> &m_values;
};

} // namespace

std::unique_ptr<RandomSource> ScriptedRandomFactory::create()
{
    // Counts the sources handed out.
    ++created;
    return std::make_unique<QueueRandom>(values);
}

// "end" is recorded even on failure. failNext fails just this one call with the message and then
// clears itself.
bool RecordingPrinter::endDocument(QString *error)
{
    steps << QStringLiteral("end");
    if (failNext) {
        failNext = false;
        if (error)
            *error = QStringLiteral("Aucune imprimante n'est installée.");
        return false;
    }
    return true;
}

Services FakeServices::services()
{
    Services s;
    s.boxes = &boxes;
    s.sounds = &sounds;
    s.clock = &clock;
    s.random = &random;
    s.printing = &printing;
    s.charts = &charts;
    s.hasher = &hasher;
    return s;
}

// Writes a real PDF through QtPrinter, so the test can read the file back.
std::unique_ptr<Printer> FakePrintService::pdfFile(const QString &path)
{
    return std::make_unique<QtPrinter>(QtPrinter::pdfFile(path));
}
