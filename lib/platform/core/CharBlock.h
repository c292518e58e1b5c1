#pragma once

#include <QtGlobal>

#include <bit>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Searches texts a block of 16 UTF-16 code units (or bytes) at a time: one mask says which units
// of the block are any of a few characters, so the first of them is found without a test per
// unit.
namespace CharBlock {

constexpr int kSize = 16;

// Bit k is set when isMatch(s[k]), tested a unit at a time: what builds without SSE2 use, and
// what the vector forms below must give.
template <typename Unit, typename IsMatch>
inline quint32 MaskEachUnit(const Unit* s, IsMatch isMatch) {
    quint32 mask = 0;
    for (int k = 0; k < kSize; ++k)
        mask |= quint32(isMatch(s[k])) << k;
    return mask;
}

template <typename Unit, Unit... Cs>
inline quint32 MatchesEachUnit(const Unit* s) {
    return MaskEachUnit(s, [](Unit c) { return ((c == Cs) || ...); });
}

// Bit k is set when s[k] is one of Cs; s holds at least kSize units.
template <char16_t... Cs>
inline quint32 Matches(const char16_t* s) {
#if defined(__SSE2__)
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 8));
    __m128i lowHits = _mm_setzero_si128();
    __m128i highHits = _mm_setzero_si128();
    ((lowHits = _mm_or_si128(lowHits, _mm_cmpeq_epi16(low, _mm_set1_epi16(short(Cs)))),
      highHits = _mm_or_si128(highHits, _mm_cmpeq_epi16(high, _mm_set1_epi16(short(Cs))))),
     ...);
    // Each hit is 0xFFFF, which packs to the byte 0xFF.
    return quint32(_mm_movemask_epi8(_mm_packs_epi16(lowHits, highHits)));
#else
    return MatchesEachUnit<char16_t, Cs...>(s);
#endif
}

// The same for 16 bytes.
template <char... Cs>
inline quint32 MatchesBytes(const char* s) {
#if defined(__SSE2__)
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    __m128i hits = _mm_setzero_si128();
    ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, _mm_set1_epi8(Cs)))), ...);
    return quint32(_mm_movemask_epi8(hits));
#else
    return MatchesEachUnit<char, Cs...>(s);
#endif
}

// The position of the first unit in s[from, to) that isMatch accepts, or to; maskOf gives the
// same answer for a whole block, as Matches does.
template <typename Unit, typename MaskOf, typename IsMatch>
inline qsizetype FindFirstWhere(const Unit* s, qsizetype from, qsizetype to, MaskOf maskOf, IsMatch isMatch) {
    qsizetype i = from;
    for (; to - i >= kSize; i += kSize)
        if (const quint32 mask = maskOf(s + i))
            return i + std::countr_zero(mask);
    for (; i < to; ++i)
        if (isMatch(s[i]))
            return i;
    return to;
}

// The position of the first of Cs in s[from, to), or to.
template <char16_t... Cs>
inline qsizetype FindFirst(const char16_t* s, qsizetype from, qsizetype to) {
    return FindFirstWhere(s, from, to, Matches<Cs...>, [](char16_t c) { return ((c == Cs) || ...); });
}

// The position of the first of the bytes Cs in s[from, to), or to.
template <char... Cs>
inline qsizetype FindFirstByte(const char* s, qsizetype from, qsizetype to) {
    return FindFirstWhere(s, from, to, MatchesBytes<Cs...>, [](char c) { return ((c == Cs) || ...); });
}

// Bit k is set when s[k] is above a blank: neither a blank nor a control character.
template <typename Unit>
inline quint32 NonBlanks(const Unit* s) {
#if defined(__SSE2__)
    if constexpr (sizeof(Unit) == 1) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        const __m128i blank = _mm_cmpeq_epi8(_mm_subs_epu8(block, _mm_set1_epi8(32)), _mm_setzero_si128());
        return ~quint32(_mm_movemask_epi8(blank)) & 0xFFFF;
    } else {
        const auto blanks = [](const Unit* half) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(half));
            return _mm_cmpeq_epi16(_mm_subs_epu16(block, _mm_set1_epi16(32)), _mm_setzero_si128());
        };
        return ~quint32(_mm_movemask_epi8(_mm_packs_epi16(blanks(s), blanks(s + 8)))) & 0xFFFF;
    }
#else
    return MaskEachUnit(s, [](Unit c) { return std::make_unsigned_t<Unit>(c) > 32; });
#endif
}

// The position of the first unit in s[from, to) above a blank, or to.
template <typename Unit>
inline qsizetype FindFirstNonBlank(const Unit* s, qsizetype from, qsizetype to) {
    return FindFirstWhere(s, from, to, NonBlanks<Unit>, [](Unit c) { return std::make_unsigned_t<Unit>(c) > 32; });
}

// The position of the first of Cs in s[from, to), or to, for text of either unit: UTF-16, or
// bytes of a single-byte code page (Cs are ASCII).
template <char16_t... Cs, typename Unit>
inline qsizetype FindFirstOf(const Unit* s, qsizetype from, qsizetype to) {
    if constexpr (sizeof(Unit) == 1)
        return FindFirstByte<char(Cs)...>(reinterpret_cast<const char*>(s), from, to);
    else
        return FindFirst<Cs...>(s, from, to);
}

}  // namespace CharBlock
