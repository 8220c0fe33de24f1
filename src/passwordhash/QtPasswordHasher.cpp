/*
 * Derives keyBytes bytes of PBKDF2 over HMAC-SHA-256 from password and salt, the whole computation
 * left to QPasswordDigestor.
 */
#include "QtPasswordHasher.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>

QByteArray QtPasswordHasher::pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                                          int keyBytes) const
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password, salt, iterations,
                                              quint64(keyBytes));
}
