// Input: a name or number as form descriptions, settings and the application write colours,
// cursors, modal results and shortcuts. Every reader answers without crashing, and what one
// reads its writer writes back to the same value.
#include "FuzzSupport.h"
#include "display/vDrawTools.h"
#include "platform/gui/IntegerIdents.h"
#include "platform/gui/ModalResults.h"
#include "platform/gui/ShortCuts.h"
#include "platform/gui/StandardIdents.h"
#include "platform/gui/TColor.h"
#include "platform/gui/TCursor.h"

#include <cstdint>

namespace {

using FuzzSupport::Check;

// A name one of the identifier tables reads writes back as a name that reads the same.
template <class T>
void CheckIdent(QStringView text, bool (*toValue)(QStringView, T&), bool (*toName)(T, QString&),
                const char* what) {
    T value = 0;
    if (!toValue(text, value))
        return;
    QString name;
    T again = 0;
    Check(toName(value, name) && toValue(name, again) && again == value, what);
}

// Table colours come back by name, any other as its RGB value.
void CheckColorText(QStringView text) {
    const TColor color = TextToColor(text);
    if (color == clNone)
        return;
    const TColor expected = IndexOfColor(color) >= 0 ? color : ColorToRGB(color);
    for (const bool displayName : {false, true})
        Check(TextToColor(ColorToText(color, displayName)) == expected, "a colour text does not read back");
    const int index = IndexOfColorName(text);
    Check(index < 0 || ColorFromIndex(index) == color, "a colour name reads as another colour");
}

void CheckShortCut(const QString& text) {
    const TShortCut shortCut = KeySequenceToShortCut(QKeySequence::fromString(text));
    if (shortCut == scNone)
        return;
    Check(KeySequenceToShortCut(ShortCutToKeySequence(shortCut)) == shortCut,
          "a shortcut does not read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::EnsureGuiApplication();
    RegisterStandardIdents();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    CheckIdent<TColor>(text, IdentToColor, ColorToIdent, "a colour name does not read back");
    CheckIdent<TCursor>(text, IdentToCursor, CursorToIdent, "a cursor name does not read back");
    CheckColorText(text);
    CheckShortCut(text);
    TModalResult result = mrNone;
    IdentToModalResult(text, result);
    int value = 0;
    IntegerIdents::Resolve(text, value);
    quint32 hex = 0;
    if (ReadHexNumber(text, hex)) {
        const QString dollar = u'$' + text;
        Check(TextToColor(dollar) == TColor(hex) || IndexOfColorName(dollar) >= 0,
              "a hexadecimal colour reads as another");
    }
    return 0;
}
