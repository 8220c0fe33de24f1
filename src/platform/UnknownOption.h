#pragma once

#include <QString>
#include <QStringList>

class QCommandLineParser;

// The option a command line was refused for, as the user wrote it: "-x",
// "--plein-ecran", or a known option given a value ("--help=x").
QString unknownOptionShown(const QCommandLineParser &parser, const QStringList &arguments);
