/*
 * Orders cell texts in two steps: MakeGridSortKey converts a text once, to a collation key or a
 * number depending on the data type, and CompareGridSortKeys works on the finished keys. Keys to
 * be compared must come from the same type, format and collator.
 */
#include "grid/GridSortKey.h"

#include "foundation/vstring.h"
#include "foundation/vtool.h"
#include "platform/core/DateTime.h"
#include "platform/core/NumberText.h"

namespace {

// A cast to int would turn a difference of 0.4 into 0 and make different values equal.
int Sign(double difference) {
    return difference < 0 ? -1 : difference > 0 ? 1 : 0;
}

// The platform's text-to-time: a time of day and nothing else.
bool ReadTime(const QString& text, double& value) {
    return TryStrToDateTime(text, value) && value >= 0 && value < 1;
}

}  // namespace

QCollator MakeGridCollator() {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    return collator;
}

TGridSortKey MakeGridSortKey(const QString& text, TvStringGridEdDataType type, const QString& format,
                             const QCollator& collator) {
    TGridSortKey key;
    key.text = text;
    if (text.isEmpty())
        return key;
    switch (type) {
    case sgdText: key.collated = collator.sortKey(text); break;
    case sgdNumber:
    case sgdInteger:
    case sgdDataBar:
    case sgdStatusBar: key.converted = TryStrToFloat(RemoveThousandSeparators(text), key.value); break;
    case sgdDate:
    case sgdDateTime:
        // Unreadable text gets the default 0 and still counts as converted, so it sorts as that
        // date.
        key.value = StrToDateTimeByFormatDef(text, format, type == sgdDate, 0);
        key.converted = true;
        break;
    case sgdTime: key.converted = ReadTime(text, key.value); break;
    }
    return key;
}

int CompareGridSortKeys(const TGridSortKey& a, const TGridSortKey& b, int direction) {
    if (a.text == b.text)
        return 0;
    // Multiplied by the same direction, 1 or -1, this result is 1 both times, which keeps empty
    // cells last in either order.
    if (a.text.isEmpty())
        return direction;
    if (b.text.isEmpty())
        return -direction;
    if (a.collated && b.collated)
        return Sign(a.collated->compare(*b.collated));
    if (!a.converted || !b.converted)
        return 0;
    return Sign(a.value - b.value);
}
