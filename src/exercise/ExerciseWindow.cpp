#include "ExerciseWindow.h"

#include "LevelTable.h"

ExerciseWindow::ExerciseWindow(int level, StartPage &startPage, QWidget *parent)
    : QWidget(parent), m_level(level), m_startPage(startPage)
{
    setObjectName(QString::fromLatin1(levels::info(level).windowName));
}
