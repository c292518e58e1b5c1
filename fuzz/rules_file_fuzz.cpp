// Feeds arbitrary bytes to the command line's reader of rule sets as the contents of a settings
// file: plain or compressed, decoded, parsed, read as directory, options and rule table, and the
// rules compiled as a run would. Anything wrong must end in an Exception; the rules read may
// never outnumber what the bytes can hold, however large the counts they claim.
#include "Exception.h"
#include "FormUpdater.h"
#include "RunSettings.h"
#include "SettingsCodec.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString name = QStringLiteral("rules.ini");
    try {
        const std::unique_ptr<TMemIniFile> store = SettingsCodec::ReadSettingsBytes(bytes, name);
        const RunSettings settings = ReadRunSettings(*store, name);
        // A count stands up to twice the entries present plus 256; compressed input may hold
        // at most the inflating limit's worth of entries, which the store's text shows.
        const qsizetype held = store->Text().size() + 1;
        if (settings.Rules.size() > 2 * held + 257) {
            std::fprintf(stderr, "rules_file_fuzz: %lld rules from %lld characters\n",
                         static_cast<long long>(settings.Rules.size()), static_cast<long long>(held));
            std::abort();
        }
        TFormUpdater updater;
        updater.SetRules(settings.Rules);
    } catch (const Exception&) {
        // A file that is not a settings file, or a rule a run would refuse.
    }
    return 0;
}
