#include "HunspellDictionary.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {

constexpr int kTimeoutMs = 60000;

} // namespace

HunspellDictionary::HunspellDictionary(QString program, QString dictionary)
    : m_program(std::move(program))
    , m_dictionary(std::move(dictionary))
{
}

bool HunspellDictionary::isAvailable()
{
    if (!m_available) {
        // A missing program fails to start; a missing dictionary makes hunspell
        // exit with an error. A known word must come back as found ("*").
        const auto out = run("-a", {QStringLiteral("maison")});
        m_available = out && out->contains(QStringLiteral("*"));
    }
    return *m_available;
}

QSet<QString> HunspellDictionary::unknownWords(const QStringList &words)
{
    QSet<QString> unknown;
    if (words.isEmpty() || !isAvailable())
        return unknown;
    const auto out = run("-a", words);
    if (!out)
        return unknown;
    // Pipe mode answers each input line with one result per token and then an
    // empty line; "&" (near misses) and "#" (nothing close) mark an unknown token.
    qsizetype word = 0;
    bool first = true;
    for (const QString &line : *out) {
        if (first && line.startsWith(QLatin1String("@(#)"))) {
            first = false;
            continue;
        }
        first = false;
        if (line.isEmpty()) {
            ++word;
            continue;
        }
        if (word < words.size() && (line.startsWith(QLatin1Char('&')) || line.startsWith(QLatin1Char('#'))))
            unknown.insert(words.at(word));
    }
    return unknown;
}

QHash<QString, QStringList> HunspellDictionary::analyses(const QStringList &words)
{
    QHash<QString, QStringList> result;
    if (words.isEmpty() || !isAvailable())
        return result;
    const auto out = run("-m", words);
    if (!out)
        return result;
    // Each reading is "word  st:stem po:nom is:fem is:sg"; an unknown word is echoed alone.
    for (const QString &line : *out) {
        const qsizetype gap = line.indexOf(QLatin1Char(' '));
        if (gap <= 0)
            continue;
        result[line.left(gap)].append(line.mid(gap).trimmed());
    }
    return result;
}

std::optional<QStringList> HunspellDictionary::run(const char *mode, const QStringList &words) const
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(env);
    process.start(m_program, {QStringLiteral("-d"), m_dictionary, QStringLiteral("-i"), QStringLiteral("UTF-8"),
                              QString::fromLatin1(mode)});
    if (!process.waitForStarted(kTimeoutMs))
        return std::nullopt;
    const bool pipeMode = qstrcmp(mode, "-a") == 0;
    QByteArray input;
    for (const QString &word : words) {
        // "^" makes pipe mode take the rest of the line as text, never as a command.
        if (pipeMode)
            input.append('^');
        input.append(word.toUtf8()).append('\n');
    }
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(kTimeoutMs)) {
        process.kill();
        process.waitForFinished(kTimeoutMs);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
}
