#pragma once

#include <QtGlobal>

// The program's one random generator.
class RandomSource
{
public:
    Q_DISABLE_COPY_MOVE(RandomSource)
    virtual ~RandomSource() = default;

    // Seeds from the clock.
    virtual void seedRandom() = 0;
    // The next draw, in [0, 1).
    virtual double randomUnit() = 0;

protected:
    RandomSource() = default;
};
