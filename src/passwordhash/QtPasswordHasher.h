/*
 * Implements PasswordHasher with Qt's PBKDF2-SHA-256 and keeps no state.
 */
#pragma once

#include "platform/PasswordHasher.h"

class QtPasswordHasher : public PasswordHasher
{
public:
    QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                            int keyBytes) const override;
};
