#pragma once

#include "platform/PasswordHasher.h"

#include <QtPlugin>

#include <memory>

// What the password-hash plugin gives the program: PBKDF2 from Qt Network,
// which the start-up does not load.
class PasswordHasherFactory
{
public:
    virtual ~PasswordHasherFactory() = default;
    virtual std::unique_ptr<PasswordHasher> createPasswordHasher() = 0;
};

#define PasswordHasherFactory_iid "org.scriboline.PasswordHasherFactory/1.0"
Q_DECLARE_INTERFACE(PasswordHasherFactory, PasswordHasherFactory_iid)
