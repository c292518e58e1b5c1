#pragma once

// The 80-bit extended float of the binary form: a 64-bit mantissa with its integer bit, then a
// word of sign and exponent (bias 16383), little endian.
namespace Extended80 {

constexpr int kSize = 10;

// False for infinities and not-a-numbers, which no form holds.
bool Decode(const unsigned char* bytes, long double& value);
void Encode(long double value, unsigned char* bytes);

}  // namespace Extended80
