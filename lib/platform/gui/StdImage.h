#pragma once

#include "platform/gui/StdControlBase.h"
#include "platform/gui/TPicture.h"

// Shows a picture: at its own size from the top left, centred (Center), or scaled to the
// control (Stretch), keeping its proportions with Proportional. Proportional alone only
// shrinks a picture that does not fit.
class TImage : public TStdControl {
    Q_OBJECT
    Q_PROPERTY(QObject* Picture READ PictureObject)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(bool Center READ Center WRITE SetCenter)
    Q_PROPERTY(bool Proportional READ Proportional WRITE SetProportional)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
public:
    explicit TImage(TComponent* owner);

    TPicture* Picture() const { return picture_; }
    QObject* PictureObject() const { return picture_; }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool value) {
        stretch_ = value;
        update();
    }
    bool Center() const { return center_; }
    void SetCenter(bool value) {
        center_ = value;
        update();
    }
    bool Proportional() const { return proportional_; }
    void SetProportional(bool value) {
        proportional_ = value;
        update();
    }
    // The graphic's transparent parts let the parent show through.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);

    // Where the picture goes, in client coordinates.
    QRect DestRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TPicture* picture_;
    bool stretch_ = false;
    bool center_ = false;
    bool proportional_ = false;
    bool transparent_ = false;
};
