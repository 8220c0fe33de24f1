#pragma once

#include "NameChoice.h"

#include "platform/Twips.h"

#include <QtGlobal>

#include <array>

// The class and pupil dialogs are twins: the same controls in the same tab
// order, with their own texts, colours and places. One row each; the dialog
// window builds itself from its row. Positions in twips, colours &H00BBGGRR&.

struct ChoiceLabel
{
    const char *name;
    const char *text;
    TwipsRect at;
    quint32 foreground; // on the light green of the labels
};

struct ChoiceButton
{
    const char *name;
    const char *caption;
    const char *toolTip;
    TwipsRect at;
};

struct ChoiceDialogLayout
{
    const char *windowName;
    const char *caption; // the pupil dialog adds five blanks and the class at load
    int clientWidth, clientHeight;
    quint32 background;
    std::array<ChoiceLabel, 3> labels; // Label1, Label3, Label4
    TwipsRect combo;
    const char *comboToolTip;
    ChoiceButton newButton; // default button (Enter)
    ChoiceButton addButton;
    ChoiceButton ok; // cancel button (Escape)
};

namespace choicelayout {

constexpr quint32 labelBackground = 0x00C0FFC0; // light green
constexpr double pointSize = 12;

const ChoiceDialogLayout &of(NameKind kind);

} // namespace choicelayout
