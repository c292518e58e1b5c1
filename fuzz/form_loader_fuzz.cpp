// Input: a form description, built into a form as the window's own is: every registered class,
// enumerations and sets, collections, sub-objects, component references and handlers bound by
// name. Loading gives a form or an Exception, nothing worse; a loaded form paints, and a form
// that failed halfway is freed whole.
#include "platform/gui/ClassRegistry.h"
#include "display/DisplayComponents.h"
#include "FuzzSupport.h"
#include "grid/GridComponents.h"
#include "persistence/PersistenceComponents.h"
#include "persistence/PropSaveFile.h"
#include "platform/core/Exception.h"
#include "platform/core/FormReader.h"
#include "platform/gui/FormLoader.h"
#include "platform/gui/StandardControls.h"
#include "platform/gui/TForm.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

// Handlers of every shape the components bind, under the names the application's forms use.
class TFuzzForm : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
    Q_INVOKABLE void FormCreate(QObject*) {}
    Q_INVOKABLE void btSelDirClick(QObject*) {}
    Q_INVOKABLE void btRunClick(QObject*) {}
    Q_INVOKABLE void btCancelClick(QObject*) {}
    Q_INVOKABLE void btClearClick(QObject*) {}
    Q_INVOKABLE void btLoadClick(QObject*) {}
    Q_INVOKABLE void btSaveClick(QObject*) {}
    Q_INVOKABLE void CellEvent(QObject*, int, int) {}
    Q_INVOKABLE void SelectCell(QObject*, int, int, bool&) {}
    Q_INVOKABLE void GetEditText(QObject*, int, int, QString&) {}
    Q_INVOKABLE void SetEditText(QObject*, int, int, QString) {}
    Q_INVOKABLE void AnchorClick(QObject*, QString) {}
    Q_INVOKABLE void GetKeyString(QObject*, QString&) {}
    Q_INVOKABLE void ProcComponents(QObject*, int) {}
};

void RegisterClasses() {
    static const bool registered = [] {
        RegisterStandardControls();
        RegisterDisplayComponents();
        RegisterGridComponents();
        RegisterPersistenceComponents();
        // Settings stay in memory: a description must not make the run read or write files.
        ClassRegistry::Register(QStringLiteral("TPropSaveFile"), [](TComponent* owner) -> TComponent* {
            auto* file = new TPropSaveFile(owner);
            file->OnLoadContent = [](QObject*) {};
            file->OnSaveContent = [](QObject*) {};
            return file;
        });
        return true;
    }();
    (void)registered;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::EnsureGuiApplication();
    RegisterClasses();
    const auto form = std::make_unique<TFuzzForm>(nullptr);
    try {
        const FormObject description =
            ReadFormDescription(QByteArrayView(data, qsizetype(size)), QStringLiteral("fuzz.dfm"));
        form->SetName(description.name);
        LoadFormDescription(form.get(), description, QStringLiteral("fuzz.dfm"));
        if (form->OnCreate)
            form->OnCreate(form.get());
    } catch (const Exception&) {
        return 0;
    }
    // What a window of that size shows, up to a screenful.
    form->grab(QRect(0, 0, std::min(form->width(), 1024), std::min(form->height(), 768)));
    return 0;
}

#include "form_loader_fuzz.moc"
