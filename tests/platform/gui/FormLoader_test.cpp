/*
 * Loads forms from text descriptions and checks the result. A description is parsed, then turned
 * into components that are built, given their properties and linked to each other, and only then
 * told that loading is done. Small test classes write to a shared journal when they are loaded,
 * clicked or destroyed, so the order of those steps can be compared as a list of strings. Further
 * tests check the exact message for a range of mistakes, with its line, and the numbers accepted
 * for enumerations and sets.
 */
#include "platform/gui/ClassRegistry.h"
#include "platform/core/Exception.h"
#include "platform/core/FormReader.h"
#include "platform/gui/FormLoader.h"
#include "platform/gui/TCollection.h"
#include "platform/gui/TCursor.h"
#include "platform/gui/TForm.h"
#include "platform/gui/TStrings.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Points to the running test's list, or is null between tests, when Note drops its entries. It is
// global because the components have no other way to reach the fixture.
QStringList* gJournal = nullptr;

void Note(const QString& entry) {
    if (gJournal)
        gJournal->append(entry);
}

class TTestPanel : public TWinControl {
    Q_OBJECT
public:
    explicit TTestPanel(TComponent* owner) : TWinControl(owner) {}
    ~TTestPanel() override { Note("destroy " + Name()); }
    void Loaded() override {
        TWinControl::Loaded();
        Note("loaded " + Name());
    }
    using TControl::Click;
};

class TTestItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Width MEMBER width)
public:
    using QObject::QObject;
    int width = 0;
};

class TTestItems : public TCollection {
    Q_OBJECT
public:
    using TCollection::TCollection;
    int Count() const override { return int(items.size()); }
    QObject* Items(int index) const override { return items[index]; }
    QObject* Add() override {
        items.append(new TTestItem(this));
        return items.last();
    }
    void Clear() override {
        // qDeleteAll leaves the pointers in the list, so the list must be emptied right after.
        qDeleteAll(items);
        items.clear();
    }
    QList<TTestItem*> items;
};

// A non-visual component with a reference, a string list and a collection.
class TTestHolder : public TNonVisualComponent {
    Q_OBJECT
    Q_PROPERTY(QObject* Partner READ Partner WRITE SetPartner)
    Q_PROPERTY(QObject* Lines READ Lines)
    Q_PROPERTY(QObject* Columns READ Columns)
public:
    explicit TTestHolder(TComponent* owner) : TNonVisualComponent(owner) {}
    ~TTestHolder() override { Note("destroy " + Name()); }
    void Loaded() override {
        TNonVisualComponent::Loaded();
        Note("loaded " + Name());
    }
    QObject* Partner() const { return partner_ ? partner_->AsObject() : nullptr; }
    void SetPartner(QObject* partner) {
        partner_ = TComponent::From(partner);
        // Asks to be told when the partner is destroyed; Notification then clears partner_, which
        // would otherwise dangle.
        FreeNotification(partner_);
    }
    // Lines and Columns have no WRITE accessor, so loading fills the objects the holder already
    // has.
    QObject* Lines() const { return lines_; }
    QObject* Columns() const { return columns_; }
    void Notification(TComponent* component, TOperation operation) override {
        TNonVisualComponent::Notification(component, operation);
        if (operation == TOperation::opRemove && component == partner_)
            partner_ = nullptr;
    }
    TStrings* lines_ = new TStrings(this);
    TTestItems* columns_ = new TTestItems(this);

private:
    TComponent* partner_ = nullptr;
};

class TTestForm : public TForm {
    Q_OBJECT
public:
    explicit TTestForm(TComponent* owner) : TForm(owner) {}
    Q_INVOKABLE void FormCreate(QObject*) { Note("create"); }
    Q_INVOKABLE void FormDestroy(QObject*) { Note("OnDestroy"); }
    Q_INVOKABLE void PanelClick(QObject* sender) { Note("click " + sender->objectName()); }
    // Exists but takes an int instead of the sender, for the case of a handler that does not fit
    // its event.
    Q_INVOKABLE void WrongShape(int) {}
    void Loaded() override {
        TForm::Loaded();
        Note("loaded form");
    }
};

class FormLoaderTest : public testing::Test {
protected:
    // Once for the suite; TTestForm needs no entry because the tests create it themselves.
    static void SetUpTestSuite() {
        ClassRegistry::Register<TTestPanel>("TTestPanel");
        ClassRegistry::Register<TTestHolder>("TTestHolder");
    }
    void SetUp() override { gJournal = &journal; }
    void TearDown() override { gJournal = nullptr; }

    void Load(TForm* form, const QString& text) {
        LoadFormDescription(form, ReadFormDescriptionText(text, "test.dfm"), "test.dfm");
        // LoadFormDescription does not raise OnCreate itself, so the helper does, after all Loaded
        // calls.
        if (form->OnCreate)
            form->OnCreate(form);
    }

    QStringList journal;
};

// Holder refers to Later, which is only declared after it, so references cannot be resolved while
// a component is being read.
const char* kForm = R"(object TestForm: TTestForm
  Left = 10
  Top = 20
  Caption = 'Test'
  ClientWidth = 300
  ClientHeight = 200
  Constraints.MinWidth = 200
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  object pnTop: TTestPanel
    Width = 300
    Height = 30
    Align = alTop
    Hint = 'Top'#13#10'panel'
    OnClick = PanelClick
    object pnInner: TTestPanel
      Left = 5
      Top = 5
      Width = 50
      Height = 20
      Anchors = [akTop, akRight]
    end
  end
  object pnClient: TTestPanel
    Align = alClient
    Margins.Left = 7
    AlignWithMargins = True
    Tag = 42
    Color = clWindow
    Cursor = crHandPoint
    Font.Style = [fsBold]
  end
  object Holder: TTestHolder
    Partner = Later
    Lines.Strings = (
      'one'
      'two')
    Columns = <
      item
        Width = 5
      end
      item
        Width = 6
      end>
  end
  object Later: TTestHolder
  end
end
)";

TEST_F(FormLoaderTest, BuildsOwnsPlacesAndLoadsInOrder) {
    auto* form = new TTestForm(nullptr);
    Load(form, kForm);
    // The form comes first, then the components in the order they stand in the text, parents
    // before children, and create last.
    EXPECT_EQ(journal, QStringList({"loaded form", "loaded pnTop", "loaded pnInner", "loaded pnClient",
                                    "loaded Holder", "loaded Later", "create"}));
    auto* top = dynamic_cast<TTestPanel*>(form->FindComponent(u"PNTOP"));
    auto* inner = dynamic_cast<TTestPanel*>(form->FindComponent(u"pnInner"));
    auto* client = dynamic_cast<TTestPanel*>(form->FindComponent(u"pnClient"));
    auto* holder = dynamic_cast<TTestHolder*>(form->FindComponent(u"Holder"));
    ASSERT_TRUE(top && inner && client && holder);
    EXPECT_EQ(inner->Owner(), form);
    EXPECT_EQ(inner->Parent(), top);
    EXPECT_EQ(form->Caption(), "Test");
    EXPECT_EQ(form->Constraints()->MinWidth(), 200);
    EXPECT_EQ(top->BoundsRect(), QRect(0, 0, 300, 30));
    // pnTop leaves 300 x 170 below y 30. With a left margin of 7 and 3 on the other sides, that
    // gives x 7, y 33, width 300 - 10 = 290 and height 170 - 6 = 164.
    EXPECT_EQ(client->BoundsRect(), QRect(7, 33, 290, 164));
    EXPECT_EQ(client->Tag(), 42);
    EXPECT_EQ(client->Color(), clWindow);
    EXPECT_EQ(client->Cursor(), crHandPoint);
    EXPECT_TRUE(client->Font()->Style().testFlag(fsBold));
    EXPECT_FALSE(client->ParentFont());
    EXPECT_TRUE(top->ParentFont());
    EXPECT_EQ(top->Hint(), "Top\r\npanel");
    EXPECT_EQ(holder->Partner(), form->FindComponent(u"Later")->AsObject());
    EXPECT_EQ(holder->lines_->Strings(), QStringList({"one", "two"}));
    ASSERT_EQ(holder->columns_->items.size(), 2);
    EXPECT_EQ(holder->columns_->items[1]->width, 6);

    journal.clear();
    top->Click();
    EXPECT_EQ(journal, QStringList{"click pnTop"});

    // Anchored to the right: follows the parent's right edge when it grows.
    form->SetClientWidth(400);
    EXPECT_EQ(top->Width(), 400);
    // Anchored to the right and not to the left, it keeps its width and moves by the 100 pixels
    // gained: 5 + 100.
    EXPECT_EQ(inner->Left(), 105);

    // Holder learns of this through Notification. Later's own destroy entry lands in the journal,
    // which is why it is cleared before the form goes.
    delete form->FindComponent(u"Later");
    EXPECT_EQ(holder->Partner(), nullptr);

    journal.clear();
    delete form;
    // OnDestroy runs while the components still exist; they then go in reverse order of creation,
    // without Later, which is already gone.
    EXPECT_EQ(journal, QStringList({"OnDestroy", "destroy Holder", "destroy pnClient", "destroy pnInner",
                                    "destroy pnTop"}));
}

TEST_F(FormLoaderTest, BeforeLoadedSeesEveryComponentSetAndNoneLoaded) {
    auto form = std::make_unique<TTestForm>(nullptr);
    LoadFormDescription(form.get(), ReadFormDescriptionText(QString::fromUtf8(kForm), "test.dfm"), "test.dfm",
                        [&] {
                            auto* holder = dynamic_cast<TTestHolder*>(form->FindComponent(u"Holder"));
                            // Inside the lambda this returns from the lambda only, not from the
                            // test.
                            ASSERT_TRUE(holder);
                            // Built, set and linked, but not loaded yet.
                            EXPECT_EQ(holder->Partner(), form->FindComponent(u"Later")->AsObject());
                            EXPECT_EQ(holder->lines_->Strings(), QStringList({"one", "two"}));
                            Note("before loaded");
                        });
    // No create at the end, since the form is loaded here without the helper that raises OnCreate.
    EXPECT_EQ(journal, QStringList({"before loaded", "loaded form", "loaded pnTop", "loaded pnInner",
                                    "loaded pnClient", "loaded Holder", "loaded Later"}));
}

TEST_F(FormLoaderTest, ErrorsNameTheDescriptionTheLineAndTheName) {
    // Two of the numbers would pass if cut to 32 bits: 4294967301 is 2^32 + 5 and 4294967297 is
    // 2^32 + 1. -2147483649 is one below the smallest 32-bit integer. P and p differ only in case,
    // which still counts as a duplicate. A missing partner is reported at its own line, although
    // it is only certain after the whole text has been read.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"object F: TTestForm\n  object X: TNoSuchClass\n  end\nend\n",
         "test.dfm(2): Unknown class \"TNoSuchClass\""},
        {"object F: TTestForm\n  object P: TTestPanel\n    Colour = 1\n  end\nend\n",
         "test.dfm(3): Unknown property \"Colour\" of P: TTestPanel"},
        {"object F: TTestForm\n  object P: TTestPanel\n    Margins.Middle = 1\n  end\nend\n",
         "test.dfm(3): Unknown property \"Margins.Middle\" of P: TTestPanel"},
        {"object F: TTestForm\n  object P: TTestPanel\n    OnClick = Missing\n  end\nend\n",
         "test.dfm(3): Unknown handler \"Missing\" for \"OnClick\" of P: TTestPanel"},
        {"object F: TTestForm\n  object P: TTestPanel\n    OnClick = WrongShape\n  end\nend\n",
         "test.dfm(3): Handler \"WrongShape\" does not fit \"OnClick\" of P: TTestPanel"},
        {"object F: TTestForm\n  object P: TTestPanel\n    Align = alMiddle\n  end\nend\n",
         "test.dfm(3): Invalid property value for \"Align\" of P: TTestPanel"},
        {"object F: TTestForm\n  object P: TTestPanel\n    Left = 'x'\n  end\nend\n",
         "test.dfm(3): Invalid property value for \"Left\" of P: TTestPanel"},
        {"object F: TTestForm\n  object P: TTestPanel\n    Left = 4294967301\n  end\nend\n",
         "test.dfm(3): Invalid property value for \"Left\" of P: TTestPanel"},
        {"object F: TTestForm\n  object P: TTestPanel\n    Top = -2147483649\n  end\nend\n",
         "test.dfm(3): Invalid property value for \"Top\" of P: TTestPanel"},
        {"object F: TTestForm\n  object P: TTestPanel\n    Align = 4294967297\n  end\nend\n",
         "test.dfm(3): Invalid property value for \"Align\" of P: TTestPanel"},
        {"object F: TTestForm\n  object P: TTestPanel\n    Align = 7\n  end\nend\n",
         "test.dfm(3): Invalid property value for \"Align\" of P: TTestPanel"},
        {"object F: TTestForm\n  object P: TTestPanel\n    Align = -1\n  end\nend\n",
         "test.dfm(3): Invalid property value for \"Align\" of P: TTestPanel"},
        {"object F: TTestForm\n  object P: TTestPanel\n    Anchors = 16\n  end\nend\n",
         "test.dfm(3): Invalid property value for \"Anchors\" of P: TTestPanel"},
        {"object F: TTestForm\n  object P: TTestPanel\n  end\n  object p: TTestPanel\n  end\nend\n",
         "test.dfm(4): A component named p already exists"},
        {"object F: TTestForm\n  object H: TTestHolder\n    Partner = Nobody\n  end\nend\n",
         "test.dfm(3): Unknown component \"Nobody\""},
        {"object F: TTestForm\n  inherited P: TTestPanel\n  end\nend\n",
         "test.dfm(2): No inherited component named \"P\""},
    };
    for (const auto& c : cases) {
        // A new form for each case, since a load that throws may already have added components.
        TTestForm form(nullptr);
        try {
            Load(&form, QString::fromUtf8(c.text));
            // Unlike FAIL, this does not return, so the remaining cases still run.
            ADD_FAILURE() << c.message;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
        }
    }
}

// Numbers for enumerations and sets are taken when they name a value.
TEST_F(FormLoaderTest, NumbersInAnEnumerationsRangeAreTaken) {
    TTestForm form(nullptr);
    Load(&form, QStringLiteral("object F: TTestForm\n  object P: TTestPanel\n    Align = 5\n"
                               "    Anchors = 15\n  end\nend\n"));
    auto* panel = dynamic_cast<TControl*>(form.FindComponent(u"P"));
    ASSERT_NE(panel, nullptr);
    // 5 is the ordinal of alClient; 15 has the four lowest bits set, one for each anchor, so the
    // 16 refused above is the first value with a bit beyond them.
    EXPECT_EQ(panel->Align(), alClient);
    EXPECT_EQ(panel->Anchors(), TAnchors(akLeft | akTop | akRight | akBottom));
}

}  // namespace

#include "FormLoader_test.moc"
