#include "persistence/PositionPropSave.h"

#include "persistence/LimitRect.h"
#include "persistence/PropSaveFile.h"
#include "platform/gui/TForm.h"

#include <QWidget>
#include <algorithm>

namespace {

const QString LeftKey = QStringLiteral("Left");
const QString RightKey = QStringLiteral("Right");
const QString TopKey = QStringLiteral("Top");
const QString BottomKey = QStringLiteral("Bottom");

// A stored coordinate within the range a window can take, so bounds and their sums stay
// integers whatever the file says.
int ReadCoordinate(TPropSaveFile& file, const QString& section, const QString& key, int current) {
    // With both edges within plus or minus QWIDGETSIZE_MAX (16777215), their difference is at most
    // 33554430 and fits an int.
    return std::clamp(file.ReadInteger(section, key, current), -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

}  // namespace

TPositionPropSave::TPositionPropSave(TComponent* owner)
    : TCustomPropSave(owner), FLimitRect(new TLimitRect(this)) {}

QObject* TPositionPropSave::LimitRectObject() const {
    return FLimitRect;
}

bool TPositionPropSave::CanSave(TComponent* Comp) const {
    return dynamic_cast<TControl*>(Comp) != nullptr;
}

void TPositionPropSave::ProcCompProps(TPropSaveAction psAction, TPropSaveFile* PropSaveFile, TComponent* Comp,
                                      const QString& Key) {
    auto* control = dynamic_cast<TControl*>(Comp);
    if (!control || !PropSaveFile)
        return;
    const QString section = Key + QStringLiteral("_XY");
    switch (psAction) {
    case psaSave: {
        // A maximised or minimised window is stored at the place it is restored to.
        const auto* form = dynamic_cast<const TForm*>(control);
        const QRect bounds = form ? form->RestoredBounds() : control->BoundsRect();
        PropSaveFile->WriteInteger(section, LeftKey, bounds.left());
        PropSaveFile->WriteInteger(section, RightKey, bounds.left() + bounds.width());
        PropSaveFile->WriteInteger(section, TopKey, bounds.top());
        PropSaveFile->WriteInteger(section, BottomKey, bounds.top() + bounds.height());
        break;
    }
    case psaDelete:
        for (const QString& key : {LeftKey, RightKey, TopKey, BottomKey})
            PropSaveFile->DeleteKey(section, key);
        break;
    case psaRead: {
        int left = ReadCoordinate(*PropSaveFile, section, LeftKey, control->Left());
        int right = ReadCoordinate(*PropSaveFile, section, RightKey, control->Left() + control->Width());
        int top = ReadCoordinate(*PropSaveFile, section, TopKey, control->Top());
        int bottom = ReadCoordinate(*PropSaveFile, section, BottomKey, control->Top() + control->Height());
        if (FLimitToRect)
            FLimitRect->LimitBounds(left, top, right, bottom);
        control->SetBounds(left, top, right - left, bottom - top);
        break;
    }
    }
}
