#pragma once

#include "TForm.h"

#include <QImage>

// The gallery window, built from its form description.
class TGalleryForm : public TForm {
    Q_OBJECT
public:
    explicit TGalleryForm(TComponent* owner);
};

// Registers the classes the gallery's description names.
void RegisterGalleryClasses();

// The gallery drawn off-screen, as a person would see the window.
QImage RenderGallery();
