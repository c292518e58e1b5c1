#include "core/FormUnitMasks.h"

#include <algorithm>
#include <bit>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define QUORVANE_AVX2 1
#endif

namespace {

constexpr int kWord = 64;

// The masks of words of 64 bytes each.
using MarkWords = void (*)(const uchar* s, int words, FormUnitMasks* masks);

#if !defined(__SSE2__)
bool IsSyntax(uchar c) {
    return uchar(c - '\'') <= 2 || (c | 0x20) == '{' || (c | 0x20) == '}' || (c | 2) == '>';
}

void MarkWordsOneByOne(const uchar* s, int words, FormUnitMasks* masks) {
    for (int w = 0; w < words; ++w, s += kWord) {
        FormUnitMasks word{0, 0, 0};
        for (int k = 0; k < kWord; ++k) {
            const uchar c = s[k];
            word.breaks |= quint64(c == '\n' || c == '\r') << k;
            word.syntax |= quint64(c == '=' || IsSyntax(c)) << k;
            word.nonBlanks |= quint64(c > 32) << k;
        }
        masks[w] = word;
    }
}
#else
// Quotes and brackets among the 16 bytes c, as a byte of all ones each.
__m128i SyntaxOf(__m128i c) {
    // c - "'" <= 2 unsigned: the saturating subtraction of 2 leaves zero.
    const __m128i quoteOrParen = _mm_cmpeq_epi8(
        _mm_subs_epu8(_mm_sub_epi8(c, _mm_set1_epi8('\'')), _mm_set1_epi8(2)), _mm_setzero_si128());
    const __m128i lower = _mm_or_si128(c, _mm_set1_epi8(0x20));
    const __m128i braces =
        _mm_or_si128(_mm_cmpeq_epi8(lower, _mm_set1_epi8('{')), _mm_cmpeq_epi8(lower, _mm_set1_epi8('}')));
    const __m128i angles = _mm_cmpeq_epi8(_mm_or_si128(c, _mm_set1_epi8(2)), _mm_set1_epi8('>'));
    return _mm_or_si128(quoteOrParen, _mm_or_si128(braces, angles));
}

void MarkWordsSse2(const uchar* s, int words, FormUnitMasks* masks) {
    const auto mask = [](__m128i m) { return quint64(quint32(_mm_movemask_epi8(m))); };
    for (int w = 0; w < words; ++w, s += kWord) {
        FormUnitMasks word{0, 0, 0};
        for (int b = 0; b < kWord; b += 16) {
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + b));
            const __m128i breaks =
                _mm_or_si128(_mm_cmpeq_epi8(c, _mm_set1_epi8('\n')), _mm_cmpeq_epi8(c, _mm_set1_epi8('\r')));
            const __m128i blanks = _mm_cmpeq_epi8(_mm_subs_epu8(c, _mm_set1_epi8(32)), _mm_setzero_si128());
            word.breaks |= mask(breaks) << b;
            word.syntax |= mask(_mm_or_si128(SyntaxOf(c), _mm_cmpeq_epi8(c, _mm_set1_epi8('=')))) << b;
            word.nonBlanks |= (~mask(blanks) & 0xFFFF) << b;
        }
        masks[w] = word;
    }
}

#endif

#if defined(QUORVANE_AVX2)
quint64 BothHalves(int low, int high) {
    return quint64(quint32(low)) | quint64(quint32(high)) << 32;
}

// 32 bytes at a time, each byte's class looked up by its two halves: the table of each half gives
// the classes that the characters with that half are in, and a byte is in those of both.
__attribute__((target("avx2"))) void MarkWordsAvx2(const uchar* s, int words, FormUnitMasks* masks) {
    // Classes: 1 line breaks (0x0A, 0x0D), 2 "'()" (0x27 to 0x29), 4 "<>" (0x3C, 0x3E),
    // 8 "[]{}" (0x5B, 0x5D, 0x7B, 0x7D), 16 "=" (0x3D).
    const __m256i lowTable = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 1, 8, 4, 25, 4, 0,  //
                                              0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 1, 8, 4, 25, 4, 0);
    const __m256i highTable = _mm256_setr_epi8(1, 0, 2, 20, 0, 8, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                               1, 0, 2, 20, 0, 8, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m256i halves = _mm256_set1_epi8(0x0F);
    const __m256i syntax = _mm256_set1_epi8(2 | 4 | 8 | 16);
    const __m256i blank = _mm256_set1_epi8(32);
    const __m256i zero = _mm256_setzero_si256();
    // movemask reads each byte's top bit: a class bit moves there by a shift of the 16-bit lanes,
    // which does not carry a byte's bits into the top bit of the byte above.
    for (int w = 0; w < words; ++w, s += kWord) {
        const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
        const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + 32));
        const __m256i lowClasses = _mm256_and_si256(
            _mm256_shuffle_epi8(lowTable, _mm256_and_si256(low, halves)),
            _mm256_shuffle_epi8(highTable, _mm256_and_si256(_mm256_srli_epi16(low, 4), halves)));
        const __m256i highClasses = _mm256_and_si256(
            _mm256_shuffle_epi8(lowTable, _mm256_and_si256(high, halves)),
            _mm256_shuffle_epi8(highTable, _mm256_and_si256(_mm256_srli_epi16(high, 4), halves)));
        FormUnitMasks word;
        word.breaks = BothHalves(_mm256_movemask_epi8(_mm256_slli_epi16(lowClasses, 7)),
                                 _mm256_movemask_epi8(_mm256_slli_epi16(highClasses, 7)));
        word.syntax =
            ~BothHalves(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_and_si256(lowClasses, syntax), zero)),
                        _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_and_si256(highClasses, syntax), zero)));
        word.nonBlanks =
            ~BothHalves(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_subs_epu8(low, blank), zero)),
                        _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_subs_epu8(high, blank), zero)));
        masks[w] = word;
    }
}
#endif

MarkWords Marker(FormUnitMarker kind) {
#if defined(__SSE2__)
    constexpr MarkWords portable = MarkWordsSse2;
#else
    constexpr MarkWords portable = MarkWordsOneByOne;
#endif
#if defined(QUORVANE_AVX2)
    static const MarkWords widest = __builtin_cpu_supports("avx2") ? MarkWordsAvx2 : portable;
    return kind == FormUnitMarker::Widest ? widest : portable;
#else
    Q_UNUSED(kind);
    return portable;
#endif
}

// Marks the word holding the end of the text from a copy: nothing past the end is read.
void MarkLastWord(MarkWords mark, const uchar* s, qsizetype size, FormUnitMasks& masks) {
    uchar tail[kWord] = {};
    std::copy(s, s + size, tail);
    mark(tail, 1, &masks);
}

}  // namespace

void MarkFormUnits(const char* text, qsizetype n, qsizetype from, int words, FormUnitMasks* masks,
                   FormUnitMarker marker) {
    const MarkWords mark = Marker(marker);
    const auto* s = reinterpret_cast<const uchar*>(text);
    const int whole = int(std::min<qsizetype>(words, (n - from) / kWord));
    mark(s + from, whole, masks);
    if (whole < words)
        MarkLastWord(mark, s + from + qsizetype(whole) * kWord, n - from - qsizetype(whole) * kWord,
                     masks[whole]);
}

void MarkFormUnits(const char16_t* text, qsizetype n, qsizetype from, int words, FormUnitMasks* masks,
                   FormUnitMarker marker) {
    const MarkWords mark = Marker(marker);
    // Read as bytes, units above 0xFF as 0xFF.
    uchar bytes[kWord];
    for (int w = 0; w < words; ++w) {
        const qsizetype start = from + qsizetype(w) * kWord;
        const qsizetype size = std::min<qsizetype>(kWord, n - start);
        qsizetype k = 0;
#if defined(__SSE2__)
        for (; size - k >= 8; k += 8) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + start + k));
            const __m128i small =
                _mm_cmpeq_epi16(_mm_subs_epu16(units, _mm_set1_epi16(0xFF)), _mm_setzero_si128());
            const __m128i narrowed =
                _mm_or_si128(_mm_and_si128(small, units), _mm_andnot_si128(small, _mm_set1_epi16(0xFF)));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(bytes + k), _mm_packus_epi16(narrowed, narrowed));
        }
#endif
        for (; k < size; ++k)
            bytes[k] = uchar(std::min<char16_t>(text[start + k], 0xFF));
        if (size == kWord)
            mark(bytes, 1, masks + w);
        else
            MarkLastWord(mark, bytes, size, masks[w]);
    }
}
