#include "platform/gui/StandardIdents.h"

#include "platform/gui/IntegerIdents.h"
#include "platform/gui/TColor.h"
#include "platform/gui/TCursor.h"

void RegisterStandardIdents() {
    static const bool registered = [] {
        IntegerIdents::Register([](QStringView name, int& value) {
            TColor color = 0;
            if (!IdentToColor(name, color))
                return false;
            value = color;
            return true;
        });
        IntegerIdents::Register([](QStringView name, int& value) {
            TCursor cursor = 0;
            if (!IdentToCursor(name, cursor))
                return false;
            value = cursor;
            return true;
        });
        return true;
    }();
    (void)registered;
}
