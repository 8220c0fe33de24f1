// The teacher's password record as the password dialog reads it. The hasher
// is a stand-in that checks the rounds it is asked for are within bounds.
#include "platform/PasswordHasher.h"
#include "wordlists/PasswordStore.h"

#include <cstdlib>

namespace {
class BoundedHasher : public PasswordHasher
{
public:
    QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                            int keyBytes) const override
    {
        if (iterations < 1 || iterations > PasswordStore::maxIterations || salt.size() > 1024)
            std::abort();
        return (password + salt).leftJustified(keyBytes, 'k', true);
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static BoundedHasher hasher;
    static PasswordStore store(hasher, QStringLiteral("/dev/null"));
    const QString record = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    store.matchesRecord(QStringLiteral("KT47MWXZ"), record);
    return 0;
}
