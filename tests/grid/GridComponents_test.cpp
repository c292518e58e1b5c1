/*
 * Loads small form descriptions written as text and checks the string grid that comes out of them:
 * numbers, sets, colours and event handlers. The fixture parses the text, loads it into its own
 * form and hands back the component called gr, from which a test reads everything else. Handlers
 * are looked up by name among the form's invokable methods, and two of them note their calls in a
 * list, which shows that the binding reached them. Descriptions that can't be honoured must end in
 * an Exception.
 */
#include "grid/GridComponents.h"

#include "platform/core/Exception.h"
#include "platform/core/FormReader.h"
#include "platform/grid/TStringGrid.h"
#include "platform/gui/FormLoader.h"
#include "platform/gui/TForm.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

class TGridForm : public TForm {
    Q_OBJECT
public:
    explicit TGridForm(TComponent* owner) : TForm(owner) {}
    Q_INVOKABLE void GridFixedClick(QObject* sender, int col, int row) {
        calls << QStringLiteral("fixed %1 %2 %3").arg(sender->objectName()).arg(col).arg(row);
    }
    // Refuses column 4 alone, through the reference, so a test can see whether the answer gets
    // back to the grid.
    Q_INVOKABLE void GridSelectCell(QObject*, int col, int, bool& canSelect) {
        calls << QStringLiteral("select %1").arg(col);
        canSelect = col != 4;
    }
    Q_INVOKABLE void GridGetEditText(QObject*, int, int, QString& value) { value += "?"; }
    QStringList calls;
};

class GridForm : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGridComponents(); }
    void SetUp() override { QLocale::setDefault(QLocale::c()); }

    // The cast gives null when gr is absent or of another class, which is why the tests assert the
    // pointer before they use it.
    TStringGrid* Load(const QString& text) {
        LoadFormDescription(&form, ReadFormDescriptionText(text, "grid.dfm"), "grid.dfm");
        return dynamic_cast<TStringGrid*>(form.FindComponent(u"gr"));
    }

    TGridForm form{nullptr};
};

TEST_F(GridForm, LoadsTheGridsPropertiesFromADescription) {
    TStringGrid* grid = Load(R"(object GridForm: TGridForm
  object gr: TStringGrid
    Left = 8
    Top = 148
    Width = 712
    Height = 162
    ColCount = 7
    DefaultRowHeight = 18
    FixedCols = 0
    RowCount = 2
    Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goColSizing, goEditing, goTabs]
    TabOrder = 3
  end
end
)");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->BoundsRect(), QRect(8, 148, 712, 162));
    EXPECT_EQ(grid->ColCount(), 7);
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->DefaultRowHeight(), 18);
    EXPECT_EQ(grid->FixedCols(), 0);
    // The description names no fixed rows, so this 1 is the grid's own default. It also explains
    // the current cell below: column 0 is free, but row 0 is fixed and the cell starts in row 1.
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->Options(),
              goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goColSizing | goEditing | goTabs);
    EXPECT_EQ(grid->TabOrder(), 3);
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->parentWidget(), &form);
}

TEST_F(GridForm, LoadsTheLookAndBindsHandlersByName) {
    TStringGrid* grid = Load(R"(object GridForm: TGridForm
  object gr: TStringGrid
    DefaultDrawing = False
    DrawingStyle = gdsGradient
    FixedColor = clRed
    GradientStartColor = clWhite
    GradientEndColor = 12632256
    GridLineWidth = 2
    ScrollBars = ssVertical
    BorderStyle = bsNone
    OnFixedCellClick = GridFixedClick
    OnSelectCell = GridSelectCell
    OnGetEditText = GridGetEditText
  end
end
)");
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->DefaultDrawing());
    EXPECT_EQ(grid->DrawingStyle(), gdsGradient);
    EXPECT_EQ(grid->FixedColor(), clRed);
    EXPECT_EQ(grid->GradientStartColor(), clWhite);
    EXPECT_EQ(grid->GradientEndColor(), 12632256);
    EXPECT_EQ(grid->GridLineWidth(), 2);
    EXPECT_EQ(grid->ScrollBars(), ssVertical);
    EXPECT_EQ(grid->BorderStyle(), bsNone);

    ASSERT_TRUE(grid->OnFixedCellClick);
    grid->OnFixedCellClick(grid, 2, 0);
    // Both moves ask the handler. Column 3 is accepted and 4 refused, so both calls are noted but
    // the current column stays 3.
    grid->SetCol(3);
    grid->SetCol(4);
    EXPECT_EQ(form.calls, (QStringList{"fixed gr 2 0", "select 3", "select 4"}));
    EXPECT_EQ(grid->Col(), 3) << "the handler's answer came back";
    QString value = "text";
    grid->OnGetEditText(grid, 1, 1, value);
    EXPECT_EQ(value, "text?");
}

TEST_F(GridForm, RefusesAnUnknownOptionAndAHandlerOfTheWrongShape) {
    EXPECT_THROW(Load(R"(object GridForm: TGridForm
  object gr: TStringGrid
    Options = [goFixedVertLine, goSomethingElse]
  end
end
)"),
                 Exception);
    // A second form keeps this check apart from whatever the failed load left in the fixture's
    // form.
    TGridForm other(nullptr);
    // GridFixedClick exists, but it lacks the bool& that OnSelectCell passes, so a matching name
    // isn't enough.
    EXPECT_THROW(LoadFormDescription(&other,
                                     ReadFormDescriptionText(QStringLiteral(R"(object GridForm: TGridForm
  object gr: TStringGrid
    OnSelectCell = GridFixedClick
  end
end
)"),
                                                             "grid.dfm"),
                                     "grid.dfm"),
                 Exception);
}

}  // namespace

#include "GridComponents_test.moc"
