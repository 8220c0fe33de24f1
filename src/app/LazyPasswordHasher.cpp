/*
 * Creates the real hasher from the plugin's factory when one is first needed, and forwards every
 * hash to it. hasher() asks the loader only while tried() is false; after a successful creation it
 * calls markReady and keeps the object in m_hasher. Without a factory, pbkdf2Sha256 returns an
 * empty array and unavailableReason names the plugin file.
 */
#include "LazyPasswordHasher.h"

#include "platform/Messages.h"
#include "platform/PasswordHasherFactory.h"

LazyPasswordHasher::LazyPasswordHasher(const QString &pluginFolder)
    : m_plugin(pluginFolder, QStringLiteral("passwordhash"))
{
}

LazyPasswordHasher::~LazyPasswordHasher() = default;

PasswordHasher *LazyPasswordHasher::hasher() const
{
    if (!m_plugin.tried()) {
        if (PasswordHasherFactory *factory = m_plugin.as<PasswordHasherFactory>()) {
            m_hasher = factory->createPasswordHasher();
            m_plugin.markReady();
        }
    }
    // Null when no factory was found, which the callers below check.
    return m_hasher.get();
}

QByteArray LazyPasswordHasher::pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                                            int keyBytes) const
{
    if (PasswordHasher *real = hasher())
        return real->pbkdf2Sha256(password, salt, iterations, keyBytes);
    return {};
}

QString LazyPasswordHasher::unavailableReason() const
{
    return hasher() ? QString() : messages::passwordPartMissing(m_plugin.filePath());
}
