#include "GalleryForm.h"

#include "ClassRegistry.h"
#include "DisplayComponents.h"
#include "DrawingSheet.h"
#include "GlyphSheet.h"
#include "StandardControls.h"

TGalleryForm::TGalleryForm(TComponent* owner) : TForm(owner) {
    LoadDescription(QStringLiteral(":/gallery/gallery.dfm"));
}

void RegisterGalleryClasses() {
    RegisterStandardControls();
    RegisterDisplayComponents();
    ClassRegistry::Register<TGlyphSheet>(QStringLiteral("TGlyphSheet"));
    ClassRegistry::Register<TDrawingSheet>(QStringLiteral("TDrawingSheet"));
}

QImage RenderGallery() {
    RegisterGalleryClasses();
    TGalleryForm form(nullptr);
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.Show();
    return form.grab().toImage();
}
