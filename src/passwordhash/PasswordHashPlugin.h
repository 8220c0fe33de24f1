#pragma once

#include "platform/PasswordHasherFactory.h"

#include <QObject>

// The plugin that the program loads the first time a password is hashed.
class PasswordHashPlugin : public QObject, public PasswordHasherFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PasswordHasherFactory_iid)
    Q_INTERFACES(PasswordHasherFactory)
public:
    std::unique_ptr<PasswordHasher> createPasswordHasher() override;
};
