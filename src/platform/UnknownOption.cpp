/*
 * Names the option a command line was refused for: the parser's first unknown name with its dash
 * or dashes put back, else the first dash argument carrying '=' before any "--".
 */
#include "UnknownOption.h"

#include <QCommandLineParser>

QString unknownOptionShown(const QCommandLineParser &parser, const QStringList &arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        const QString &name = unknown.first();
        return name.size() == 1 ? QLatin1Char('-') + name : QStringLiteral("--") + name;
    }
    // The first argument is the program itself and is skipped.
    for (const QString &arg : arguments.mid(1)) {
        if (arg == QLatin1String("--"))
            break;
        if (arg.startsWith(QLatin1Char('-')) && arg.contains(QLatin1Char('=')))
            return arg;
    }
    return {};
}
