#pragma once

#include "theme/SystemColorScheme.h"

// A system preference the test flips by hand.
class FakeSystemScheme : public SystemColorScheme
{
public:
    bool prefersDark() const override { return dark; }
    void flip(bool value)
    {
        dark = value;
        Q_EMIT changed();
    }
    bool dark = false;
};
