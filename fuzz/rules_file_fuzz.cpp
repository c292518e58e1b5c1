// Input: a rules file as "quorvane run --rules FILE" reads it: INI text in any encoding, or one
// zlib stream; decoded, parsed, read as directory, options and rule table, and the rules
// compiled as a run would. Anything wrong must end in an Exception; the rules read may never
// outnumber what the bytes can hold, however large the counts they claim; and the same content
// saved compressed reads as the same rules.
#include "platform/core/AnsiCodePage.h"
#include "core/FormUpdater.h"
#include "core/RunSettings.h"
#include "FuzzSupport.h"
#include "persistence/core/SettingsCodec.h"
#include "persistence/core/zlib_interface.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <cstdint>

namespace {

using FuzzSupport::Check;

const QString kName = QStringLiteral("rules.ini");

bool SameRule(const UpdateRule& a, const UpdateRule& b) {
    return a.ClassMask == b.ClassMask && a.PropMask == b.PropMask && a.OldValueMask == b.OldValueMask &&
           a.NewValue == b.NewValue && a.DeleteProp == b.DeleteProp && a.CompMask == b.CompMask &&
           a.NewClass == b.NewClass;
}

bool SameSettings(const RunSettings& a, const RunSettings& b) {
    return a.directory == b.directory && a.createBackup == b.createBackup && a.logFiles == b.logFiles &&
           std::equal(a.rules.begin(), a.rules.end(), b.rules.begin(), b.rules.end(), SameRule);
}

RunSettings Read(const QByteArray& bytes, QString* text = nullptr) {
    const std::unique_ptr<TMemIniFile> store = SettingsCodec::ReadSettingsBytes(bytes, kName);
    if (text)
        *text = store->Text();
    return ReadRunSettings(*store, kName);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::PinFormatsAndClock();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    RunSettings settings;
    QString text;
    try {
        settings = Read(bytes, &text);
        TFormUpdater updater;
        updater.SetRules(settings.rules);
    } catch (const Exception&) {
        // Not a settings file, or a rule a run would refuse.
        return 0;
    }
    // A count stands up to twice the entries present plus 256; compressed input holds at most
    // the inflating limit's worth of entries, which the store's text shows.
    const qsizetype held = text.size() + 1;
    Check(settings.rules.size() <= 2 * held + 257, "more rules than the file can hold");
    // The compressed form holds the ANSI code page only.
    if (!AnsiCodePage::CanEncode(text))
        return 0;
    Check(SameSettings(Read(CompressStringToFile(text, QString())), settings),
          "the compressed form reads as other rules");
    return 0;
}
