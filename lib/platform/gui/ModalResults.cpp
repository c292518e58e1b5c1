#include "platform/gui/ModalResults.h"

#include <array>

bool IdentToModalResult(QStringView name, TModalResult& result) {
    // The position is the value, so the order must hold: "mrCancel" at index 2 gives 2.
    static constexpr std::array<const char16_t*, 15> names = {
        u"mrNone",  u"mrOk",   u"mrCancel",   u"mrAbort",    u"mrRetry", u"mrIgnore",  u"mrYes",     u"mrNo",
        u"mrClose", u"mrHelp", u"mrTryAgain", u"mrContinue", u"mrAll",   u"mrNoToAll", u"mrYesToAll"};
    for (size_t i = 0; i < names.size(); ++i) {
        if (name.compare(QStringView(names[i]), Qt::CaseInsensitive) == 0) {
            result = TModalResult(i);
            return true;
        }
    }
    return false;
}
