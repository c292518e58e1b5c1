// Input: a number as a user types it, a line feed, then a number picture. Typed numbers are
// read as a number cell reads them and written back by the picture, as finishing a cell does;
// the picture is also applied to values at the edges of the double range.
#include "platform/core/FormatFloat.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/NumberText.h"

#include <cmath>
#include <cstdint>
#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = input.indexOf(u'\n');
    const QString text = split < 0 ? input : input.left(split);
    const QString format = split < 0 ? QString() : input.mid(split + 1);

    TFormatSettings german = TFormatSettings::Invariant();
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    for (const TFormatSettings& settings : {TFormatSettings::Invariant(), german}) {
        double typed = 0;
        if (TryStrToFloat(text, typed, settings))
            FormatFloat(format, typed, settings);
        for (const double edge :
             {0.0, -0.0, 0.5, -2.675, 1e-320, 1e21, -1e300, std::numeric_limits<double>::max(),
              std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
            FormatFloat(format, edge, settings);
    }
    return 0;
}
