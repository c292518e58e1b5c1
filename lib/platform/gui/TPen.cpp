/*
 * Holds the pen's colour, mode, style and width and translates them for QPainter. The setters go
 * through Set, which calls OnChange for real changes; ToQPen gives the line and CompositionMode
 * the way it mixes with the pixels beneath.
 */
#include "platform/gui/TPen.h"

#include <algorithm>

template <typename T>
void TPen::Set(T& field, T value) {
    if (field == value)
        return;
    field = value;
    if (OnChange)
        OnChange();
}

void TPen::SetColor(TColor value) {
    Set(color_, value);
}
void TPen::SetMode(TPenMode value) {
    Set(mode_, value);
}
void TPen::SetStyle(TPenStyle value) {
    Set(style_, value);
}
void TPen::SetWidth(int value) {
    // Negative widths are stored as 0, which ToQPen draws one pixel wide.
    Set(width_, std::max(value, 0));
}

void TPen::Assign(const TPen& source) {
    color_ = source.color_;
    mode_ = source.mode_;
    style_ = source.style_;
    width_ = source.width_;
    // One notification covers the four fields, and it comes even if they were equal. The source's
    // OnChange is not taken over.
    if (OnChange)
        OnChange();
}

QPen TPen::ToQPen() const {
    if (style_ == psClear)
        return QPen(Qt::NoPen);
    const int width = std::max(width_, 1);
    // A flat cap adds nothing to the ends of a one-pixel line; wider lines get round ends and
    // joins.
    QPen pen(ToQColor(color_), width, Qt::SolidLine, width == 1 ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin);
    switch (style_) {
    case psDash: pen.setStyle(Qt::DashLine); break;
    case psDot: pen.setStyle(Qt::DotLine); break;
    case psDashDot: pen.setStyle(Qt::DashDotLine); break;
    case psDashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
    // Dash lengths count in pen widths, so at width 1 this is one pixel drawn and one skipped.
    case psAlternate: pen.setDashPattern({1.0, 1.0}); break;
    default: break;
    }
    return pen;
}

QPainter::CompositionMode TPen::CompositionMode() const {
    // Source is the pen's colour and destination the pixels already there. With bits 1100 and
    // 1010, pmMask gives 1000, pmMerge 1110 and pmXor 0110; drawing the same pmXor line twice
    // restores the pixels.
    switch (mode_) {
    case pmBlack: return QPainter::RasterOp_ClearDestination;
    case pmWhite: return QPainter::RasterOp_SetDestination;
    case pmNot: return QPainter::RasterOp_NotDestination;
    case pmNotCopy: return QPainter::RasterOp_NotSource;
    case pmMergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
    case pmMaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
    case pmMergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
    case pmMaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
    case pmMerge: return QPainter::RasterOp_SourceOrDestination;
    case pmNotMerge: return QPainter::RasterOp_NotSourceAndNotDestination;
    case pmMask: return QPainter::RasterOp_SourceAndDestination;
    case pmNotMask: return QPainter::RasterOp_NotSourceOrNotDestination;
    case pmXor: return QPainter::RasterOp_SourceXorDestination;
    case pmNotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case pmNop: return QPainter::CompositionMode_Destination;
    // Plain copying uses SourceOver, so a colour with alpha is still blended.
    case pmCopy: break;
    }
    return QPainter::CompositionMode_SourceOver;
}
