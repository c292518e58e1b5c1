#include "GalleryForm.h"

#include "ClassRegistry.h"
#include "DisplayComponents.h"
#include "DrawingSheet.h"
#include "GlyphSheet.h"
#include "StandardControls.h"

TGalleryForm::TGalleryForm(TComponent* owner) : TForm(owner) {
    LoadDescription(QStringLiteral(":/gallery/gallery.dfm"));
}

TGalleryDisplayForm::TGalleryDisplayForm(TComponent* owner) : TForm(owner) {
    LoadDescription(QStringLiteral(":/gallery/gallery_display.dfm"));
}

void RegisterGalleryClasses() {
    RegisterStandardControls();
    RegisterDisplayComponents();
    ClassRegistry::Register<TGlyphSheet>(QStringLiteral("TGlyphSheet"));
    ClassRegistry::Register<TDrawingSheet>(QStringLiteral("TDrawingSheet"));
}

namespace {

QImage Render(TForm& form) {
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.Show();
    return form.grab().toImage();
}

}  // namespace

QImage RenderGallery(GalleryPage page) {
    RegisterGalleryClasses();
    if (page == GalleryPage::Display) {
        TGalleryDisplayForm form(nullptr);
        return Render(form);
    }
    TGalleryForm form(nullptr);
    return Render(form);
}
