// Input: the text, a line feed, then the format. The readers report by result and never throw;
// what they accept must be a value the writers can write and (for floats) read back.
#include "platform/core/DateTime.h"
#include "foundation/vstring.h"
#include "foundation/vtool.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Runs the date and number readers on one input under three format settings and writes back what
// they accept. The entry point fixes the clock, splits the input, then tries each reader with each
// settings entry. An accepted date only has to be written, while a float must also read back equal
// or the process aborts.
const TFormatSettings* SettingsUnderTest() {
    static const TFormatSettings settings[] = {
        TFormatSettings::Invariant(),
        [] {
            TFormatSettings german = TFormatSettings::Invariant();
            german.DecimalSeparator = u',';
            german.ThousandSeparator = u'.';
            // The full stop now both groups thousands and separates date parts.
            german.DateSeparator = u'.';
            german.ShortDateFormat = QStringLiteral("dd.mm.yyyy");
            german.TimePMString = QStringLiteral("nachm.");
            return german;
        }(),
        [] {
            TFormatSettings iso = TFormatSettings::Invariant();
            iso.DateSeparator = u' ';
            iso.ShortDateFormat = QStringLiteral("yyyy mmm d");
            return iso;
        }(),
    };
    return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool pinned = [] {
        // Adding 0.5 of a day gives noon on 15 March 2024; with a fixed clock, a saved input does
        // not depend on the day it is run.
        SetClock([] { return EncodeDate(2024, 3, 15) + 0.5; });
        return true;
    }();
    (void)pinned;

    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = input.indexOf(u'\n');
    const QString text = split < 0 ? input : input.left(split);
    const QString format = split < 0 ? QString() : input.mid(split + 1);

    // The bound must match the entries in settings, as the returned pointer carries no length.
    for (int i = 0; i < 3; ++i) {
        const TFormatSettings& settings = SettingsUnderTest()[i];
        TDateTime value;
        if (ParseDateTimeByFormat(text, format, value, settings))
            FormatDateTime(format, value, settings);
        if (ParseShortDateInput(text, value, 0, settings))
            DateTimeToStr(value, settings);
        if (TryStrToDateTime(input, value, settings))
            DateTimeToStr(value, settings);

        double number;
        if (TryStrToFloat(input, number, settings)) {
            double again;
            // NaN compares unequal even to itself, so a pair of NaNs is accepted separately.
            if (!TryStrToFloat(FloatToStr(number, settings), again, settings) ||
                !(again == number || (std::isnan(again) && std::isnan(number))))
                abort();
        }
        NormalizeDecimalText(input, settings);
    }
    return 0;
}
