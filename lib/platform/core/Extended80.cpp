/*
 * Converts between the ten stored bytes and long double by arithmetic on a 64-bit whole mantissa
 * and a power of two, so the machine's own layout of long double does not matter.
 */
#include "platform/core/Extended80.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr int kBias = 16383;
constexpr int kMantissaBits = 64;

}  // namespace

bool Extended80::Decode(const unsigned char* bytes, long double& value) {
    std::uint64_t mantissa = 0;
    for (int i = 7; i >= 0; --i)
        mantissa = mantissa << 8 | bytes[i];
    const int signExponent = bytes[8] | bytes[9] << 8;
    const int exponent = signExponent & 0x7FFF;
    if (exponent == 0x7FFF)
        return false;
    // A denormal has the exponent of the smallest normal number.
    const int power = (exponent == 0 ? 1 : exponent) - kBias - (kMantissaBits - 1);
    // For 1.0 the mantissa is 2^63 and the exponent 16383, so power is -63 and the product is 1.
    value = std::ldexp(static_cast<long double>(mantissa), power);
    if (signExponent & 0x8000)
        value = -value;
    return true;
}

void Extended80::Encode(long double value, unsigned char* bytes) {
    // signbit also sees the sign of -0.0, which a comparison with zero would miss.
    const bool negative = std::signbit(value);
    long double magnitude = std::fabs(value);
    std::uint64_t mantissa = 0;
    int exponent = 0;
    if (magnitude != 0) {
        int power = 0;
        const long double fraction = std::frexp(magnitude, &power);  // [0.5, 1) * 2^power
        // frexp's fraction starts at 0.5, the stored form at 1, hence the -1: 1.0 is 0.5 * 2^1,
        // giving exponent 16383 and mantissa 2^63.
        exponent = power - 1 + kBias;
        int shift = kMantissaBits;
        if (exponent <= 0) {  // denormal: fewer mantissa bits
            shift += exponent - 1;
            exponent = 0;
        }
        mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, shift));
    }
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<unsigned char>(mantissa >> (8 * i));
    const int signExponent = exponent | (negative ? 0x8000 : 0);
    bytes[8] = static_cast<unsigned char>(signExponent);
    bytes[9] = static_cast<unsigned char>(signExponent >> 8);
}
