#include "ExerciseWindow.h"

ExerciseWindow::ExerciseWindow(int level, StartPage &startPage, QWidget *parent)
    : QWidget(parent), m_level(level), m_startPage(startPage)
{
}
