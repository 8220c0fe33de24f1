/*
 * Gives each caller of create() its own uniform generator of doubles in [0, 1), seeded from the
 * clock in milliseconds.
 */
#include "RandomSource.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <atomic>

namespace {

class ClockSeededRandom : public RandomSource
{
public:
    explicit ClockSeededRandom(quint64 seed)
        : m_generator(seed)
    {
    }
    double next() override { return m_generator.generateDouble(); }

private:
    QRandomGenerator64 m_generator;
};

} // namespace

std::unique_ptr<RandomSource> ClockSeededRandomFactory::create()
{
    static std::atomic<quint64> counter{0};
    // The atomic counter grows on each call, so two sources made in the same millisecond still get
    // different seeds.
    const quint64 seed = quint64(QDateTime::currentMSecsSinceEpoch()) * 6364136223846793005ULL + ++counter;
    return std::make_unique<ClockSeededRandom>(seed);
}
