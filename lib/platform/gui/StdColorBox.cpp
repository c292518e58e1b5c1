#include "platform/gui/StdColorBox.h"

#include <QComboBox>
#include <QPainter>
#include <QPixmap>
#include <array>

namespace {

constexpr std::array<TColor, 16> kStandardColors = {clBlack, clMaroon,  clGreen,  clOlive, clNavy, clPurple,
                                                    clTeal,  clGray,    clSilver, clRed,   clLime, clYellow,
                                                    clBlue,  clFuchsia, clAqua,   clWhite};
constexpr std::array<TColor, 4> kExtendedColors = {clMoneyGreen, clSkyBlue, clCream, clMedGray};
constexpr std::array<TColor, 30> kSystemColors = {clScrollBar,
                                                  clBackground,
                                                  clActiveCaption,
                                                  clInactiveCaption,
                                                  clMenu,
                                                  clWindow,
                                                  clWindowFrame,
                                                  clMenuText,
                                                  clWindowText,
                                                  clCaptionText,
                                                  clActiveBorder,
                                                  clInactiveBorder,
                                                  clAppWorkSpace,
                                                  clHighlight,
                                                  clHighlightText,
                                                  clBtnFace,
                                                  clBtnShadow,
                                                  clGrayText,
                                                  clBtnText,
                                                  clInactiveCaptionText,
                                                  clBtnHighlight,
                                                  cl3DDkShadow,
                                                  cl3DLight,
                                                  clInfoText,
                                                  clInfoBk,
                                                  clHotLight,
                                                  clGradientActiveCaption,
                                                  clGradientInactiveCaption,
                                                  clMenuHighlight,
                                                  clMenuBar};

}  // namespace

TColorBox::TColorBox(TComponent* owner) : TWrappedControl(owner, new QComboBox, QPalette::Base) {
    RegisterNotifyEvent(QStringLiteral("OnChange"), OnChange);
    RegisterNotifyEvent(QStringLiteral("OnSelect"), OnSelect);
    SetTabStop(true);
    SetColor(clWindow);
    // The first fill comes before the signal is connected.
    ShowColors();
    QObject::connect(ComboBox(), &QComboBox::currentIndexChanged, this, [this](int index) {
        // An index below 0 means no entry is current, so there is no colour to take over.
        if (updating_ || index < 0)
            return;
        // Stored before the handlers run, so Selected already gives the new colour in OnSelect and
        // then OnChange.
        selected_ = Colors(index);
        if (OnSelect)
            OnSelect(this);
        if (OnChange)
            OnChange(this);
    });
}

QComboBox* TColorBox::ComboBox() const {
    return static_cast<QComboBox*>(Widget());
}

int TColorBox::Count() const {
    return ComboBox()->count();
}

TColor TColorBox::Colors(int index) const {
    // The colour travels as the entry's user data. An index outside the list yields an invalid
    // variant and therefore colour 0.
    return TColor(ComboBox()->itemData(index).toInt());
}

QString TColorBox::ColorNames(int index) const {
    return ComboBox()->itemText(index);
}

void TColorBox::SetSelected(TColor color) {
    // Updates the box without firing OnSelect or OnChange, as ShowSelected works under updating_.
    selected_ = color;
    ShowSelected();
}

void TColorBox::SetStyle(TColorBoxStyle value) {
    style_ = value;
    ShowColors();
}

void TColorBox::SetDefaultColorColor(TColor value) {
    defaultColorColor_ = value;
    ShowColors();
}

void TColorBox::SetNoneColorColor(TColor value) {
    noneColorColor_ = value;
    ShowColors();
}

void TColorBox::AddColor(int index, TColor color, const QString& name) {
    QString shown = name;
    // "clRed" is shown as "Red"; a hex name such as "$00A1B2C3" has no prefix to lose. ColorNames
    // returns this shortened text too.
    if (style_.testFlag(cbPrettyNames) && shown.startsWith(u"cl"))
        shown = shown.mid(2);
    // Only the picture uses the substitute colour. The entry's data stays clDefault or clNone, so
    // picking it selects that value.
    const TColor swatch = color == clDefault ? defaultColorColor_ : color == clNone ? noneColorColor_ : color;
    QPixmap pixmap(16, 12);
    pixmap.fill(ToQColor(swatch));
    // drawRect reaches one pixel beyond the given width and height, so 15 by 11 frames the full 16
    // by 12 pixmap.
    QPainter(&pixmap).drawRect(0, 0, 15, 11);
    ComboBox()->insertItem(index, QIcon(pixmap), shown, int(color));
}

void TColorBox::ShowColors() {
    // Clearing and refilling moves Qt's current index. Unguarded, the handler would replace
    // selected_ with whichever entry became current.
    updating_ = true;
    ComboBox()->clear();
    const auto addAll = [this](const auto& colors) {
        for (const TColor color : colors) {
            QString name;
            ColorToIdent(color, name);
            AddColor(Count(), color, name);
        }
    };
    if (style_.testFlag(cbIncludeDefault))
        AddColor(Count(), clDefault, QStringLiteral("clDefault"));
    if (style_.testFlag(cbIncludeNone))
        AddColor(Count(), clNone, QStringLiteral("clNone"));
    if (style_.testFlag(cbStandardColors))
        addAll(kStandardColors);
    if (style_.testFlag(cbExtendedColors))
        addAll(kExtendedColors);
    if (style_.testFlag(cbSystemColors))
        addAll(kSystemColors);
    // ShowSelected sets and clears the flag for itself. It must run after the refill, since
    // clear() also removed the extra entry of an unlisted colour.
    updating_ = false;
    ShowSelected();
}

void TColorBox::ShowSelected() {
    updating_ = true;
    int index = ComboBox()->findData(int(selected_));
    // Choosing a listed colour later leaves the extra entry in place; it goes when another
    // unlisted colour comes or the list is rebuilt.
    if (index < 0) {
        // One entry of its own for a colour outside the lists, replaced by the next such colour.
        if (Count() > 0 && ComboBox()->itemData(0, Qt::UserRole + 1).toBool())
            ComboBox()->removeItem(0);
        QString name;
        // The unsigned cast keeps a minus sign out of the text, and the padding gives eight
        // digits: 0xA1B2C3 becomes "$00A1B2C3".
        if (!ColorToIdent(selected_, name))
            name = QStringLiteral("$%1").arg(quint32(selected_), 8, 16, QLatin1Char('0')).toUpper();
        AddColor(0, selected_, name);
        // This second role marks the entry as the extra one, which the test above looks for before
        // removing entry 0.
        ComboBox()->setItemData(0, true, Qt::UserRole + 1);
        index = 0;
    }
    ComboBox()->setCurrentIndex(index);
    updating_ = false;
}
