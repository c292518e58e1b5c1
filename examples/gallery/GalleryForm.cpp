/*
 * Builds gallery windows from their form descriptions and turns a chosen one into an image.
 * RenderGallery registers the component classes first, because the descriptions refer to them by
 * name. RenderPage then creates the form for the page, and RenderForm shows, settles and grabs it.
 * The form is destroyed when RenderPage returns, while the image lives on.
 */
#include "GalleryForm.h"

#include "display/DisplayComponents.h"
#include "display/vGroupBox.h"
#include "DrawingSheet.h"
#include "GalleryGridForm.h"
#include "GalleryRichForm.h"
#include "GlyphSheet.h"
#include "grid/GridComponents.h"
#include "platform/gui/ClassRegistry.h"
#include "platform/gui/StandardControls.h"
#include "richedit/RichEditComponents.h"

TGalleryForm::TGalleryForm(TComponent* owner) : TForm(owner) {
    LoadDescription(QStringLiteral(":/gallery/gallery.dfm"));
}

TGalleryDisplayForm::TGalleryDisplayForm(TComponent* owner) : TForm(owner) {
    LoadDescription(QStringLiteral(":/gallery/gallery_display.dfm"));
}

void RegisterGalleryClasses() {
    RegisterStandardControls();
    RegisterDisplayComponents();
    RegisterGridComponents();
    RegisterRichEditComponents();
    ClassRegistry::Register<TGlyphSheet>(QStringLiteral("TGlyphSheet"));
    ClassRegistry::Register<TDrawingSheet>(QStringLiteral("TDrawingSheet"));
}

// Group boxes lay their children out after a short delay, which the picture does not wait for.
QImage RenderForm(TForm& form, int passes) {
    // Must be set before Show, or a real window would appear.
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.Show();
    for (TvGroupBox* box : form.findChildren<TvGroupBox*>())
        box->FlushAutoPosition();
    // These grabs are thrown away: 2 passes draw once to settle the layout and once for the
    // picture.
    for (int pass = 1; pass < passes; ++pass)
        form.grab();
    return form.grab().toImage();
}

namespace {

template <class TPageForm>
QImage RenderPage(int passes = 1) {
    TPageForm form(nullptr);
    return RenderForm(form, passes);
}

}  // namespace

QImage RenderGallery(GalleryPage page) {
    RegisterGalleryClasses();
    switch (page) {
    case GalleryPage::DisplayComponents: return RenderPage<TGalleryDisplayForm>();
    case GalleryPage::Grid: return RenderPage<TGalleryGridForm>(2);
    case GalleryPage::Rich: return RenderPage<TGalleryRichForm>(2);
    // Leaves the switch for the return below, which also gives every path a result.
    case GalleryPage::Controls: break;
    }
    return RenderPage<TGalleryForm>();
}
