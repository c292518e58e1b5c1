#pragma once

#include "platform/gui/TForm.h"

#include <QImage>

// The gallery window, built from its form description.
class TGalleryForm : public TForm {
    Q_OBJECT
public:
    explicit TGalleryForm(TComponent* owner);
};

// The second gallery window: nested group boxes on a percentage grid, every frame and caption
// position, and markup labels with every tag.
class TGalleryDisplayForm : public TForm {
    Q_OBJECT
public:
    explicit TGalleryDisplayForm(TComponent* owner);
};

// Registers the classes the gallery's descriptions name.
void RegisterGalleryClasses();

enum class GalleryPage { Controls, DisplayComponents, Grid, Rich };

// A gallery window drawn off-screen, as a person would see it.
QImage RenderGallery(GalleryPage page = GalleryPage::Controls);
// A form shown off-screen and drawn; rows that size themselves to their content settle in the
// first of several passes.
QImage RenderForm(TForm& form, int passes = 1);
