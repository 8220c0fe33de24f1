#pragma once

#include "ChoiceDialog.h"

// frmEntréeChoixClasse: chooses the current class from CLASSES.txt, or adds
// one to it. chosen(name) carries NomClasse.
class ClassDialog : public ChoiceDialog
{
    Q_OBJECT
public:
    ClassDialog(const Services &services, QWidget *startPage);
};
