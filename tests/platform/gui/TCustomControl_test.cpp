#include "TCustomControl.h"
#include "TForm.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

class TRedSquare : public TCustomControl {
public:
    using TCustomControl::TCustomControl;

protected:
    void Paint() override {
        Canvas()->Brush()->SetColor(clWhite);
        Canvas()->FillRect(TRect{0, 0, Width(), Height()});
        Canvas()->Brush()->SetColor(clRed);
        Canvas()->FillRect(TRect{2, 2, 6, 6});
    }
};

TEST(TCustomControl, PaintDrawsOnTheCanvasOfTheWidget) {
    TForm form(nullptr);
    auto* square = new TRedSquare(&form);
    square->SetParent(&form);
    square->SetBounds(0, 0, 10, 10);
    const QImage image = square->grab().toImage();
    EXPECT_EQ(image.pixelColor(3, 3), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(6, 6), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
}

}  // namespace
