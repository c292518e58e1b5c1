// Input: a settings file's content. A form with the persistence components, as designed, reads
// it as the window does at start (its position and window state, control bounds, the values of
// standard controls, three grids' look, counts, row heights, column widths and cells), then
// every key of the file is read as every type, every section as a string list and as a font.
// Nothing may crash or throw, and a value read must write and read back as itself, so what the
// window read it can also save. The form then goes back to its designed values, so no input
// leaves anything behind for the next.
#include "platform/gui/FormLoader.h"
#include "FuzzSupport.h"
#include "grid/GridComponents.h"
#include "persistence/PersistenceComponents.h"
#include "persistence/PropSaveFile.h"
#include "persistence/PropSaveMain.h"
#include "platform/core/FormReader.h"
#include "platform/gui/StandardControls.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TForm.h"

#include <QBuffer>
#include <QHash>
#include <cmath>
#include <cstdint>

namespace {

using FuzzSupport::Check;

const char kDescription[] = R"(object Main: TFuzzForm
  Left = 120
  Top = 90
  Width = 640
  Height = 480
  object PSFile: TPropSaveFile
    DisableAll = True
    OnLoadContent = LoadNothing
  end
  object PSMain: TPropSaveMain
    PropSaveFile = PSFile
    CtrlPosition.Components.Strings = (
      'pnTools'
      'gr')
    StdCtrl.Components.Strings = (
      'mNotes'
      'lbNames'
      'clbFlags'
      'cbMode'
      'chBackup'
      'rgSort'
      'rbFirst'
      'eDir'
      'tcView'
      'pcPages'
      'clrMark'
      'dtpSince')
  end
  object pnTools: TPanel
    Left = 8
    Top = 8
    Width = 200
    Height = 40
  end
  object mNotes: TMemo
  end
  object lbNames: TListBox
    Items.Strings = (
      'Anna'
      'Bert')
  end
  object clbFlags: TCheckListBox
    Items.Strings = (
      'one'
      'two')
  end
  object cbMode: TComboBox
    Style = csDropDownList
    Items.Strings = (
      'fast'
      'slow')
  end
  object chBackup: TCheckBox
  end
  object rgSort: TRadioGroup
    Items.Strings = (
      'Name'
      'Date')
  end
  object rbFirst: TRadioButton
  end
  object eDir: TEdit
  end
  object tcView: TTabControl
    Tabs.Strings = (
      'List'
      'Details')
  end
  object pcPages: TPageControl
    object tsOne: TTabSheet
    end
    object tsTwo: TTabSheet
    end
  end
  object clrMark: TColorBox
  end
  object dtpSince: TDateTimePicker
    ShowCheckbox = True
  end
  object gr: TvStringGridEd
    Width = 400
    Height = 120
    ColCount = 7
    RowCount = 2
    AutoAddNewRow = True
    Columns = <
      item
        DataType = sgdNumber
      end
      item
        DataType = sgdDate
      end
      item
      end
      item
      end
      item
        ButtonStyle = sgbCheckbox
      end
      item
      end
      item
      end>
  end
  object grFree: TStringGrid
    Width = 200
    Height = 100
  end
  object grLib: TvStringGridEd
    Width = 200
    Height = 100
  end
  object GridsPropSave1: TGridsPropSave
    PropSaveMain = PSMain
    Components.Strings = (
      'gr')
    KeepColCount = True
  end
  object GridsPropSave2: TGridsPropSave
    PropSaveMain = PSMain
    Components.Strings = (
      'grFree'
      'grLib')
  end
end
)";

// The settings file never touches the disk: it starts empty and is never saved.
class TFuzzForm : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
    Q_INVOKABLE void LoadNothing(QObject*) {}
};

void RegisterClasses() {
    static const bool registered = [] {
        RegisterStandardControls();
        RegisterGridComponents();
        RegisterPersistenceComponents();
        return true;
    }();
    (void)registered;
}

using SectionKeys = QList<std::pair<QString, QStringList>>;

// The sections of the store and, for each, its keys.
SectionKeys SectionsAndKeys(TPropSaveFile& file) {
    TStringList lines;
    file.GetStrings(lines);
    SectionKeys sections;
    for (const QString& line : lines.Lines()) {
        if (line.startsWith(u'[') && line.endsWith(u']'))
            sections.append({line.mid(1, line.size() - 2), {}});
        else if (!sections.isEmpty() && line.contains(u'='))
            sections.last().second.append(line.left(line.indexOf(u'=')));
    }
    return sections;
}

const QString kCheck = QStringLiteral("fuzz.check");
const QString kKey = QStringLiteral("value");

bool SameDouble(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

void ReadEveryType(TPropSaveFile& file, const QString& section, const QString& key) {
    const int integer = file.ReadInteger(section, key, -7);
    file.WriteInteger(kCheck, kKey, integer);
    Check(file.ReadInteger(kCheck, kKey, 0) == integer, "an integer read does not write back");

    const quint16 word = file.ReadWord(section, key, 7);
    file.WriteWord(kCheck, kKey, word);
    Check(file.ReadWord(kCheck, kKey, 0) == word, "a word read does not write back");

    const bool flag = file.ReadBool(section, key, true);
    file.WriteBool(kCheck, kKey, flag);
    Check(file.ReadBool(kCheck, kKey, !flag) == flag, "a flag read does not write back");

    const double number = file.ReadFloat(section, key, 0.5);
    file.WriteFloat(kCheck, kKey, number);
    Check(SameDouble(file.ReadFloat(kCheck, kKey, 0), number), "a float read does not write back");

    const TDateTime date = file.ReadDateTime(section, key, 45366.5);
    file.WriteDateTime(kCheck, kKey, date);
    Check(std::abs(file.ReadDateTime(kCheck, kKey, 0) - date) < 1e-6, "a date read does not write back");

    const QString text = file.ReadString(section, key, QString());
    file.WriteString(kCheck, kKey, text);
    Check(file.ReadString(kCheck, kKey, QStringLiteral("x")) == text, "a text read does not write back");
}

void ReadSectionAsListAndFont(TPropSaveFile& file, const QString& section) {
    TStringList list;
    file.ReadStrings(section, list);
    file.WriteStrings(kCheck, list);
    TStringList again;
    file.ReadStrings(kCheck, again);
    Check(again.Lines() == list.Lines(), "a list read does not write back");
    file.EraseSection(kCheck);

    for (const double ratio : {1.0, 1.5}) {
        TFont font;
        file.ReadFont(section, font, ratio);
        file.WriteFont(kCheck, font, ratio);
        TFont readBack;
        file.ReadFont(kCheck, readBack, ratio);
        Check(readBack.Name() == font.Name() && readBack.Color() == font.Color() &&
                  readBack.Style() == font.Style() && readBack.Charset() == font.Charset(),
              "a font read does not write back");
        file.EraseSection(kCheck);
    }
}

// One form for the whole run, with what it saves as designed, section by section.
struct TFormUnderTest {
    TFuzzForm* form;
    TPropSaveFile* file;
    TPropSaveMain* main;
    QHash<QString, QStringList> designed;  // folded section name -> its lines, header first
};

TFormUnderTest& FormUnderTest() {
    static TFormUnderTest* built = [] {
        RegisterClasses();
        auto* test = new TFormUnderTest{new TFuzzForm(nullptr), nullptr, nullptr, {}};
        test->form->SetName(QStringLiteral("Main"));
        LoadFormDescription(test->form,
                            ReadFormDescriptionText(QString::fromLatin1(kDescription), "fuzz.dfm"),
                            QStringLiteral("fuzz.dfm"));
        test->file = dynamic_cast<TPropSaveFile*>(test->form->FindComponent(QStringLiteral("PSFile")));
        test->main = dynamic_cast<TPropSaveMain*>(test->form->FindComponent(QStringLiteral("PSMain")));
        test->file->Clear();
        test->main->SaveProperties();
        TStringList lines;
        test->file->GetStrings(lines);
        QStringList* section = nullptr;
        for (const QString& line : lines.Lines()) {
            if (line.startsWith(u'[') && line.endsWith(u']'))
                section = &test->designed[line.mid(1, line.size() - 2).toCaseFolded()];
            if (section)
                section->append(line);
        }
        return test;
    }();
    return *built;
}

// Back to the form as designed, with an empty store: the readers change a component only
// through the sections that name it, so reading the designed values of the sections an input
// held undoes it (whole-form reads are what made this target slow). Nothing of the input is
// left, and what it allocated is freed.
void ReadDesignedValuesOf(TFormUnderTest& test, const SectionKeys& sections) {
    QStringList designed;
    for (const auto& [section, keys] : sections)
        designed += test.designed.value(section.toCaseFolded());
    test.file->SetStrings(TStringList(designed));
    test.main->ReadProperties();
    test.file->Clear();
    FuzzSupport::DeliverPostedEvents();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::EnsureGuiApplication();
    TFormUnderTest& test = FormUnderTest();
    QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    test.file->LoadFromStream(buffer);
    test.main->ReadProperties();
    const SectionKeys sections = SectionsAndKeys(*test.file);

    for (const auto& [section, keys] : sections) {
        for (const QString& key : keys)
            ReadEveryType(*test.file, section, key);
        ReadSectionAsListAndFont(*test.file, section);
    }
    // What was read saves again.
    test.main->SaveProperties();
    ReadDesignedValuesOf(test, sections);
    return 0;
}

#include "settings_values_fuzz.moc"
