#pragma once

#include <QByteArray>
#include <QString>

// The slow hash of the teacher's password (PBKDF2 with HMAC-SHA256).
class PasswordHasher
{
public:
    virtual ~PasswordHasher() = default;
    // An empty key when the hash cannot be made: unavailableReason() says why.
    virtual QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                                    int keyBytes) const = 0;
    // Empty when hashing works; else the French reason (a part of the
    // program is missing), for the one box the teacher sees.
    virtual QString unavailableReason() const { return {}; }
};
