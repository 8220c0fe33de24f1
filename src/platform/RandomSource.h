#pragma once

#include <memory>

// A uniform source of r with 0 <= r < 1. Every exercise window gets its own,
// freshly seeded when the window is created.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

class RandomSourceFactory
{
public:
    virtual ~RandomSourceFactory() = default;
    virtual std::unique_ptr<RandomSource> create() = 0;
};

// Seeded from the clock (and a counter, so two windows opened in the same
// instant still draw differently).
class ClockSeededRandomFactory : public RandomSourceFactory
{
public:
    std::unique_ptr<RandomSource> create() override;
};
