#pragma once

#include "platform/MessageBoxes.h"

class QtMessageBoxes : public MessageBoxes
{
public:
    void error(QWidget *parent, const QString &text) override;
    bool confirm(QWidget *parent, const QString &text) override;
    bool question(QWidget *parent, const QString &text) override;
    void information(QWidget *parent, const QString &title, const QString &text) override;
    QString input(QWidget *parent, const QString &title, const QString &prompt) override;
    QString secret(QWidget *parent, const QString &title, const QString &prompt, bool *accepted) override;
    QString saveFileName(QWidget *parent, const QString &title, const QString &suggestedPath,
                         const QString &filter) override;
    QString openFileName(QWidget *parent, const QString &title, const QString &folder, const QString &filter) override;
};
