/*
 * Keeps a fill colour and a style, reports changes through OnChange and builds a matching QBrush
 * on request.
 */
#include "platform/gui/TBrush.h"

void TBrush::Changed() {
    if (OnChange)
        OnChange();
}

void TBrush::SetColor(TColor value) {
    // A clear brush goes on even when the colour is the same: setting white on a clear white brush
    // must still make it solid.
    if (color_ == value && style_ != bsClear)
        return;
    color_ = value;
    if (style_ == bsClear)
        style_ = bsSolid;
    Changed();
}

void TBrush::SetStyle(TBrushStyle value) {
    if (style_ == value)
        return;
    style_ = value;
    Changed();
}

void TBrush::Assign(const TBrush& source) {
    // Copies the fields directly, since SetColor would turn a clear brush solid, and reports once,
    // even if nothing differs.
    color_ = source.color_;
    style_ = source.style_;
    Changed();
}

QBrush TBrush::ToQBrush() const {
    switch (style_) {
    case bsClear: return QBrush(Qt::NoBrush);
    case bsSolid: return QBrush(ToQColor(color_));
    case bsHorizontal: return QBrush(ToQColor(color_), Qt::HorPattern);
    case bsVertical: return QBrush(ToQColor(color_), Qt::VerPattern);
    case bsFDiagonal: return QBrush(ToQColor(color_), Qt::FDiagPattern);
    case bsBDiagonal: return QBrush(ToQColor(color_), Qt::BDiagPattern);
    case bsCross: return QBrush(ToQColor(color_), Qt::CrossPattern);
    case bsDiagCross: return QBrush(ToQColor(color_), Qt::DiagCrossPattern);
    }
    return QBrush(Qt::NoBrush);
}
