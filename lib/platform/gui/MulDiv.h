#pragma once

// number × numerator ÷ denominator with a 64-bit intermediate, rounded half away from zero;
// -1 for a zero denominator, as the platform's multiply-divide does.
constexpr int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0)
        return -1;
    const long long product = static_cast<long long>(number) * numerator;
    const long long divisor = denominator;
    const bool negative = (product < 0) != (divisor < 0);
    const long long magnitude = product < 0 ? -product : product;
    const long long divisorMagnitude = divisor < 0 ? -divisor : divisor;
    const long long rounded = (magnitude + divisorMagnitude / 2) / divisorMagnitude;
    return static_cast<int>(negative ? -rounded : rounded);
}
