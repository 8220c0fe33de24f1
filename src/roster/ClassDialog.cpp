/*
 * The shared choice dialog, set up for classes and filled from the class list.
 */
#include "ClassDialog.h"

ClassDialog::ClassDialog(const Services &services, QWidget *startPage)
    : ChoiceDialog(NameKind::Class, services, startPage)
{
    loadList(ListFile::classes());
}
