#pragma once

#include "PluginLoader.h"
#include "platform/PasswordHasher.h"

#include <memory>

// The password hash of the program: loads its plugin (Qt Network) the first
// time a password is hashed, which is never while the original password is
// in force. Without the plugin every hash is empty and unavailableReason()
// says why: a typed password then never matches a stored one, and no new one
// is stored.
class LazyPasswordHasher : public PasswordHasher
{
public:
    explicit LazyPasswordHasher(const QString &pluginFolder);
    ~LazyPasswordHasher() override;

    QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                            int keyBytes) const override;
    QString unavailableReason() const override;

    const PluginLoader &plugin() const { return m_plugin; }

private:
    PasswordHasher *hasher() const;

    // Hashing is const to its callers; loading on first use is not.
    mutable PluginLoader m_plugin;
    mutable std::unique_ptr<PasswordHasher> m_hasher;
};
