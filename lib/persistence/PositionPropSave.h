#pragma once

#include "persistence/CustomPropSave.h"

class TLimitRect;

// Stores the bounds of controls ("Left", "Right", "Top", "Bottom", in the parent's
// coordinates; for a form the screen's) in the component's section followed by "_XY".
// With LimitToRect, bounds read are pulled into LimitRect.
class TPositionPropSave : public TCustomPropSave {
    Q_OBJECT
    Q_PROPERTY(bool LimitToRect READ LimitToRect WRITE SetLimitToRect)
    Q_PROPERTY(QObject* LimitRect READ LimitRectObject)
public:
    explicit TPositionPropSave(TComponent* owner);

    bool LimitToRect() const { return FLimitToRect; }
    void SetLimitToRect(bool value) { FLimitToRect = value; }
    TLimitRect* LimitRect() const { return FLimitRect; }
    QObject* LimitRectObject() const;

    // Every control.
    bool CanSave(TComponent* Comp) const override;
    void ProcCompProps(TPropSaveAction psAction, TPropSaveFile* PropSaveFile, TComponent* Comp,
                       const QString& Key) override;

private:
    bool FLimitToRect = false;
    TLimitRect* FLimitRect;
};
