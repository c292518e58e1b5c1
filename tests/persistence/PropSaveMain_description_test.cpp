/*
 * Loads a form from a textual description that sets up a coordinator, a settings file and two
 * savers, with event properties that name invokable methods of the form class. The first test
 * checks the properties, then saves, alters one stored value and reads, while the handlers note
 * their calls in a shared journal. The second test names a handler with other parameters and
 * expects loading to fail.
 */
#include "platform/core/Exception.h"
#include "persistence/LimitRect.h"
#include "persistence/PositionPropSave.h"
#include "persistence/StdCtrlPropSave.h"
#include "platform/gui/StdEdit.h"
#include "platform/gui/TStrings.h"
#include "PropSaveMainFixture.h"

namespace {

// A form with handlers for the persistence events, as a form description names them.
class TEventsForm : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;

    // Q_INVOKABLE puts the method into the meta-object, where it can be found by name; a new name
    // here needs the same change in kDescription.
    Q_INVOKABLE void FormReadProperties(QObject* file, QString key) {
        journal << "read " + key + u' ' + file->objectName();
    }
    Q_INVOKABLE void FormSaveProperties(QObject* file, QString key) {
        journal << "save " + key + u' ' + file->objectName();
    }
    // The key comes in by reference and is changed in place: for eDir "Editor" becomes
    // "Editor.own.eDir".
    Q_INVOKABLE void SaverGetKey(QObject* comp, QString& key) { key = key + ".own." + comp->objectName(); }
    Q_INVOKABLE void SaverDone(QObject* sender, int action) {
        journal << sender->objectName() + u' ' + QString::number(action);
    }
    Q_INVOKABLE void WrongShape(int) {}

    QStringList journal;
};

const char* kDescription = R"(object Main: TEventsForm
  Left = 100
  Top = 80
  Width = 300
  Height = 200
  object PSFile: TPropSaveFile
    FileName = '$(SETTINGS)'
  end
  object PSMain: TPropSaveMain
    PropSaveFile = PSFile
    PropSaveEvents = pseNone
    FormLimitToScreen = False
    FormSavePos = False
    FormKey = 'Editor'
    OnReadProperties = FormReadProperties
    OnSaveProperties = FormSaveProperties
    CtrlPosition.PropSaveMain = PSMain
    CtrlPosition.LimitToRect = True
    CtrlPosition.LimitRect.Right = 400
    CtrlPosition.LimitRect.Bottom = 300
    CtrlPosition.LimitRect.MinWidthHeight = 50
    CtrlPosition.Components.Strings = (
      'eDir')
    StdCtrl.PropSaveMain = PSMain
    StdCtrl.OnGetKeyString = SaverGetKey
    StdCtrl.OnProcComponents = SaverDone
    StdCtrl.Components.Strings = (
      'eDir')
  end
  object eDir: TEdit
    Left = 10
    Top = 10
    Width = 100
    Height = 20
    Text = 'design'
  end
end
)";

using PropSaveMainDescription = PropSaveFormFixture;

TEST_F(PropSaveMainDescription, SetsSaverPropertiesAndBindsTheFormsHandlers) {
    TEventsForm form(nullptr);
    // Load fills the form made here; Create would build a plain TForm, which lacks the handlers.
    Load(form, QString::fromUtf8(kDescription));
    auto* main = Find<TPropSaveMain>(form, "PSMain");
    EXPECT_EQ(main->PropSaveEvents(), pseNone);
    EXPECT_FALSE(main->FormLimitToScreen());
    EXPECT_FALSE(main->FormSavePos());
    EXPECT_EQ(main->PropSaveFile(), Find<TPropSaveFile>(form, "PSFile"));
    TPositionPropSave* positions = main->CtrlPosition();
    EXPECT_TRUE(positions->LimitToRect());
    EXPECT_EQ(positions->LimitRect()->Right(), 400);
    EXPECT_EQ(positions->LimitRect()->MinWidthHeight(), 50);
    EXPECT_EQ(main->StdCtrl()->Components()->Strings(), QStringList{"eDir"});

    main->SaveProperties();
    TPropSaveFile* file = main->PropSaveFile();
    EXPECT_EQ(IniText(*file),
              "[Editor.eDir_XY]\nLeft=10\nRight=110\nTop=10\nBottom=30\n\n"
              "[Editor.own.eDir]\nText=design\n")
        << "the key handler names the sections of its saver only";

    // With Left = 10 this asks for a width of 990. The limits cut it to 400 and move the left edge
    // to 0, because 10 + 400 would pass 400; the height of 20 is raised to the minimum of 50.
    file->WriteInteger("Editor.eDir_XY", "Right", 1000);
    main->ReadProperties();
    EXPECT_EQ(Find<TEdit>(form, "eDir")->BoundsRect(), QRect(0, 10, 400, 50)) << "limited to the rectangle";
    // Action 1 is saving and 0 is reading; in both passes the saver reports before the
    // coordinator's event runs. CtrlPosition is absent because it has no handler.
    EXPECT_EQ(form.journal,
              QStringList({"StdCtrl 1", "save Editor PSFile", "StdCtrl 0", "read Editor PSFile"}));
}

TEST_F(PropSaveMainDescription, HandlerOfTheWrongShapeIsRefused) {
    TEventsForm form(nullptr);
    QString text = QString::fromUtf8(kDescription);
    // The searched text must match the line in kDescription, or nothing is replaced and loading
    // succeeds.
    text.replace("OnReadProperties = FormReadProperties", "OnReadProperties = WrongShape");
    try {
        Load(form, text);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains("does not fit")) << e.Message().toStdString();
    }
}

}  // namespace

#include "PropSaveMain_description_test.moc"
