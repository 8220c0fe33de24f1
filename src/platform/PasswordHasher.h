#pragma once

#include <QByteArray>

// The slow hash of the teacher's password (PBKDF2 with HMAC-SHA256).
class PasswordHasher
{
public:
    virtual ~PasswordHasher() = default;
    virtual QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                                    int keyBytes) const = 0;
};
