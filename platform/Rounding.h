#pragma once

#include <cmath>
#include <cstdint>

// Every real-to-integer rounding in the program goes through these: halves go to the even
// neighbour (the default floating-point rounding mode). qRound and std::round round halves
// away from zero, which gives different figures on exact halves.
inline int RoundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

inline std::int64_t RoundHalfEven64(double value)
{
    return static_cast<std::int64_t>(std::nearbyint(value));
}
