/*
 * Hands each caller a new Qt-based hasher it then owns.
 */
#include "PasswordHashPlugin.h"

#include "QtPasswordHasher.h"

std::unique_ptr<PasswordHasher> PasswordHashPlugin::createPasswordHasher()
{
    return std::make_unique<QtPasswordHasher>();
}
