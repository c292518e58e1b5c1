/*
 * Drives two small TCustomControl subclasses through Qt: one is rendered to an image with grab,
 * the other receives key events through sendEvent. Together they show that Paint draws in widget
 * coordinates and that KeyDown can keep a key from KeyPress by setting it to 0.
 */
#include "platform/gui/TCustomControl.h"
#include "platform/gui/TForm.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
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
        // Right and bottom are exclusive: red covers 2 to 5 both ways, so (6, 6) stays white.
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

namespace {

class TKeyRecorder : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    QString typed;
    int swallow = 0;

protected:
    void KeyDown(int& key, TShiftState shift) override {
        TCustomControl::KeyDown(key, shift);
        if (key == swallow)
            key = 0;
    }
    void KeyPress(QChar& key) override { typed += key; }
};

TEST(TCustomControl, KeysReachKeyPressUnlessKeyDownSwallowsThem) {
    TForm form(nullptr);
    auto* recorder = new TKeyRecorder(&form);
    recorder->SetParent(&form);
    // KeyDown gets the code of the key, which is the upper-case letter, while KeyPress gets the
    // typed "b".
    recorder->swallow = 'B';
    for (const auto& [qtKey, text] : {std::pair{Qt::Key_A, "a"}, {Qt::Key_B, "b"}, {Qt::Key_Comma, ","}}) {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, QString::fromLatin1(text));
        QCoreApplication::sendEvent(recorder, &press);
    }
    EXPECT_EQ(recorder->typed, "a,");
}

}  // namespace
