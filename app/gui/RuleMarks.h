#pragma once

#include "core/RuleStatistics.h"

#include <QHash>
#include <QString>

class TvStringGridEd;

// The marks of the rule grid after a run: the cell of the mask that stopped a rule that changed
// nothing is drawn in its column's colour for invalid data, and a hint over the rule's row
// names the reason. The log is left as it is. A mark lasts while its row holds the rule it was
// made for, so editing or moving rules takes the marks of the rows changed away.
class TRuleMarks {
public:
    // Takes over the grid's cell-params and hint events, and turns its hints on.
    void Attach(TvStringGridEd& grid);
    // The marks of a finished run; rule N is the grid's row N.
    void Show(const RuleStatistics& statistics);
    void Clear();

    // The mark's hint on the row, empty when it has none.
    QString HintOfRow(int row) const;
    // Whether the cell is drawn as marked.
    bool IsMarked(int col, int row) const;

private:
    struct Mark {
        UpdateRule rule;
        int column;
        QString hint;
    };
    // The mark of the row, while the row still holds its rule.
    const Mark* MarkOfRow(int row) const;

    TvStringGridEd* grid_ = nullptr;
    QHash<int, Mark> marks_;
};
