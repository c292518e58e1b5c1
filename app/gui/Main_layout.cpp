#include "gui/Main.h"

#include "display/vAutoResize.h"
#include "display/vGroupBox.h"
#include "display/vHTMLLabel.h"
#include "gui/BandFit.h"
#include "platform/gui/StdButtons.h"
#include "platform/gui/StdEdit.h"
#include "platform/gui/StdLabel.h"

#include <algorithm>

namespace {

// Kept between controls that make room for each other.
constexpr int kGap = 8;
// An edit this wide still shows a mask or two.
constexpr int kLeastEditWidth = 80;

// The narrowest the control can be and still show all it shows: a check box its box and
// caption, a label its text; a help text wraps in half its width; a button keeps its width.
int LeastWidth(const TControl& control) {
    if (dynamic_cast<const TvHTMLLabel*>(&control))
        return control.Width() / 2;
    if (const auto* box = dynamic_cast<const TButtonControl*>(&control);
        box && !dynamic_cast<const TButton*>(&control))
        return std::min(control.Width(), box->Widget()->sizeHint().width());
    if (dynamic_cast<const TEdit*>(&control))
        return std::min(control.Width(), kLeastEditWidth);
    return control.Width();
}

}  // namespace

void TMain::KeepDesignedPlaces() {
    const TStringList& placed = gbClient->AutoResizeChild()->ChildCompsPos();
    for (TControl* control : gbClient->Controls())
        if (placed.IndexOfName(control->Name()) < 0)
            designedPlaces_.append({control, control->BoundsRect(), LeastWidth(*control)});
    gbClient->OnRefreshAutoPosition = [this](QObject*) { FitToWidth(); };
    FitToWidth();
}

void TMain::FitToWidth() {
    QList<BandItem> items;
    for (const DesignedPlace& place : designedPlaces_)
        items.append({place.bounds, place.least});
    const int border = gbClient->ScaleValue(gbClient->AutoResizeChild()->BorderSpacing());
    const QList<QRect> places = FitBand(items, border, gbClient->ClientWidth() - border, kGap);
    for (qsizetype i = 0; i < places.size(); ++i) {
        TControl& control = *designedPlaces_[i].control;
        const QRect& place = places[i];
        auto* help = dynamic_cast<TvHTMLLabel*>(&control);
        // Narrower than its text, a help text wraps: it keeps its width and takes the lines it needs.
        if (help && place.width() < designedPlaces_[i].bounds.width()) {
            help->SetBounds(place.left(), place.top(), place.width(), place.height());
            help->SetWordWrap(true);
        } else {
            if (help)
                help->SetWordWrap(false);
            control.SetBounds(place.left(), place.top(), place.width(), place.height());
        }
    }
}
