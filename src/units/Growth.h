#pragma once

/// A value at level 1, and what each further level adds to it.
struct Growth {
    double base = 0;
    double inc = 0;
};
