/*
 * Shows a growing text as lines in a scroll area, with a caret, a selection and copying but no
 * editing. TLogView is the outer control and hands its calls to a LogViewWidget, which keeps the
 * lines in a LogLines and draws only those in sight. The vertical scroll bar counts lines and the
 * horizontal one pixels, and their values are the only record of the scroll position. Keys, mouse
 * and SetCaretPos all move the caret through SetCaret, which clamps it and scrolls to it. After
 * the lines change, the scroll bars must be updated before the view is scrolled to the end.
 */
#include "platform/gui/StdLogView.h"

#include "platform/gui/Clipboard.h"
#include "platform/gui/LogLines.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaObject>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {

// Between the frame and the text.
constexpr int kMargin = 3;

// Double clicks and the Ctrl+arrow steps share this notion of a word: letters and digits of any
// script, and the underscore.
bool IsWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

}  // namespace

// The scroll area that draws the lines in sight and takes the keys and the mouse.
class LogViewWidget : public QAbstractScrollArea {
public:
    explicit LogViewWidget(TLogView& owner) : owner_(owner) {
        setFocusPolicy(Qt::StrongFocus);
        viewport()->setCursor(Qt::IBeamCursor);
        viewport()->setBackgroundRole(QPalette::Base);
        verticalScrollBar()->setSingleStep(1);
    }

    LogLines lines;
    // Both positions hold the column in x and the line in y. The caret is the end that moves and
    // the anchor the end that stays; when they are equal nothing is selected.
    QPoint caret;
    QPoint anchor;

    // At least 1, as VisibleLines and PosAt divide by it.
    int LineHeight() const { return std::max(1, fontMetrics().lineSpacing()); }
    // Counts whole lines only: a viewport of 100 pixels with lines of 15 gives 6.
    int VisibleLines() const { return std::max(1, viewport()->height() / LineHeight()); }
    int TopLine() const { return verticalScrollBar()->value(); }

    void Changed() {
        UpdateScrollBars();
        viewport()->update();
    }

    // Leaves the scroll ranges and the picture as they were, so the caller has to call Changed
    // once the new lines are in.
    void Reset() {
        lines.Clear();
        caret = anchor = QPoint();
        widest_ = 0;
        measuredLongest_ = -1;
        verticalScrollBar()->setValue(0);
        horizontalScrollBar()->setValue(0);
    }

    void FontChanged() {
        // The measured widths belong to the old font; -1 makes UpdateScrollBars measure the
        // longest line again.
        widest_ = 0;
        measuredLongest_ = -1;
        Changed();
    }

    void UpdateScrollBars() {
        QScrollBar* vertical = verticalScrollBar();
        // The highest value puts the last line at the bottom: 100 lines with 20 visible give a
        // range of 0 to 80.
        vertical->setRange(0, std::max(0, lines.Count() - VisibleLines()));
        vertical->setPageStep(VisibleLines());
        // Only the line reported as longest is measured, and only when its index changes, so
        // appending many lines stays cheap. paintEvent may have found a wider one, hence the
        // maximum with widest_.
        if (lines.LongestLine() != measuredLongest_ && lines.LongestLine() >= 0) {
            measuredLongest_ = lines.LongestLine();
            widest_ = std::max(widest_, Advance(lines.Line(measuredLongest_), -1));
        }
        QScrollBar* horizontal = horizontalScrollBar();
        horizontal->setRange(0, std::max(0, widest_ + 2 * kMargin - viewport()->width()));
        horizontal->setPageStep(viewport()->width());
        horizontal->setSingleStep(fontMetrics().averageCharWidth() * 4);
    }

    // Whether the last line is in sight, so new lines should follow it.
    bool AtEnd() const { return verticalScrollBar()->value() >= verticalScrollBar()->maximum(); }

    // The selection as its first and last position.
    std::pair<QPoint, QPoint> Selection() const {
        const bool caretFirst = caret.y() < anchor.y() || (caret.y() == anchor.y() && caret.x() < anchor.x());
        return caretFirst ? std::pair{caret, anchor} : std::pair{anchor, caret};
    }

    QString SelText() const {
        const auto [first, last] = Selection();
        return lines.Text(first.y(), first.x(), last.y(), last.x());
    }

    void SetCaret(QPoint pos, bool extend) {
        if (lines.Count() == 0) {
            caret = anchor = QPoint();
        } else {
            // The line is clamped first, as it sets the limit for the column. The column may equal
            // the line's length, which is the place after the last character.
            pos.setY(std::clamp(pos.y(), 0, lines.Count() - 1));
            pos.setX(std::clamp(pos.x(), 0, int(lines.Line(pos.y()).size())));
            caret = pos;
            // Without extend the anchor goes along, which drops the selection.
            if (!extend)
                anchor = pos;
        }
        EnsureCaretVisible();
        viewport()->update();
    }

    void SelectAll() {
        if (lines.Count() == 0)
            return;
        anchor = QPoint();
        // The caret goes to the end of the text without EnsureCaretVisible, so the view stays
        // where the user was reading.
        caret = QPoint(int(lines.Line(lines.Count() - 1).size()), lines.Count() - 1);
        viewport()->update();
    }

    // Where a line is drawn in the viewport.
    QRect LineRect(int line) const {
        return QRect(0, (line - TopLine()) * LineHeight(), viewport()->width(), LineHeight());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(viewport());
        const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
        const QPalette& colors = palette();
        painter.setFont(font());
        const int height = LineHeight();
        const int ascent = fontMetrics().ascent();
        const int x = kMargin - horizontalScrollBar()->value();
        const auto [first, last] = Selection();
        const bool selecting = first != last;
        int widest = widest_;
        // One line more than the whole ones, for the line cut off at the bottom edge.
        const int end = std::min(lines.Count(), TopLine() + VisibleLines() + 1);
        for (int line = TopLine(); line < end; ++line) {
            const QString text = lines.Line(line);
            const QRect row = LineRect(line);
            // The handler is asked for each drawn line at every repaint, so it should be quick.
            // Its colour fills the row before the text goes over it.
            if (owner_.OnGetLineColor)
                if (const TColor colour = owner_.OnGetLineColor(text); colour != clNone)
                    painter.fillRect(row, ToQColor(colour));
            painter.setPen(colors.color(group, QPalette::Text));
            painter.drawText(x, row.top() + ascent, text);
            const int width = Advance(text, -1);
            widest = std::max(widest, width);
            if (selecting && line >= first.y() && line <= last.y()) {
                const int from = line == first.y() ? Advance(text, first.x()) : 0;
                // A selected line break shows as a space's width.
                const int to = line == last.y() ? Advance(text, last.x())
                                                : width + fontMetrics().horizontalAdvance(u' ');
                const QRect selected(x + from, row.top(), to - from, height);
                painter.fillRect(selected, colors.color(group, QPalette::Highlight));
                painter.save();
                // The whole line is drawn again at the same x and clipped to the selection, so its
                // letters stay exactly where the first drawing put them.
                painter.setClipRect(selected);
                painter.setPen(colors.color(group, QPalette::HighlightedText));
                painter.drawText(x, row.top() + ascent, text);
                painter.restore();
            }
            if (hasFocus() && line == caret.y()) {
                const int at = x + Advance(text, caret.x());
                painter.fillRect(QRect(at, row.top(), 1, height), colors.color(group, QPalette::Text));
            }
        }
        if (hasFocus() && lines.Count() == 0)
            painter.fillRect(QRect(x, 0, 1, height), colors.color(group, QPalette::Text));
        // A line wider than any seen before widens the scroll range, once the painting is done.
        if (widest > widest_) {
            widest_ = widest;
            // Queued because a new range can scroll or lay out the area, which must not happen in
            // the middle of a paint.
            QMetaObject::invokeMethod(
                this, [this] { UpdateScrollBars(); }, Qt::QueuedConnection);
        }
    }

    void resizeEvent(QResizeEvent* event) override {
        QAbstractScrollArea::resizeEvent(event);
        // Must be read before the range changes. When 100 lines go from 20 visible to 10, the
        // maximum rises from 80 to 90 and the old value 80 would no longer count as the end.
        const bool follow = AtEnd();
        UpdateScrollBars();
        if (follow)
            verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    }

    // Everything is drawn from the scroll bar values, so a full repaint is enough and no pixels
    // are moved.
    void scrollContentsBy(int, int) override { viewport()->update(); }

    void focusInEvent(QFocusEvent* event) override {
        QAbstractScrollArea::focusInEvent(event);
        viewport()->update();
    }

    void focusOutEvent(QFocusEvent* event) override {
        QAbstractScrollArea::focusOutEvent(event);
        viewport()->update();
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return QAbstractScrollArea::mousePressEvent(event);
        setFocus(Qt::MouseFocusReason);
        SetCaret(PosAt(event->position().toPoint()), event->modifiers().testFlag(Qt::ShiftModifier));
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        // A drag well above or below the viewport gives a line out of sight, and SetCaret scrolls
        // to it.
        if (event->buttons().testFlag(Qt::LeftButton))
            SetCaret(PosAt(event->position().toPoint()), true);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return QAbstractScrollArea::mouseDoubleClickEvent(event);
        const QPoint at = PosAt(event->position().toPoint());
        if (lines.Count() > 0) {
            const QString text = lines.Line(at.y());
            int from = at.x();
            int to = at.x();
            // In "foo bar" a double click at column 5 widens to columns 4 and 7, which selects
            // "bar". Away from any word both ends stay put and the selection is empty.
            while (from > 0 && IsWordChar(text[from - 1]))
                --from;
            while (to < text.size() && IsWordChar(text[to]))
                ++to;
            SetCaret(QPoint(from, at.y()), false);
            SetCaret(QPoint(to, at.y()), true);
        }
        // Called after the selection is made, so a handler can already read the word from SelText.
        owner_.DblClick();
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::SelectAll))
            return SelectAll();
        if (event->matches(QKeySequence::Copy) ||
            (event->key() == Qt::Key_Insert && event->modifiers() == Qt::ControlModifier))
            return owner_.CopyToClipboard();
        const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
        const bool control = event->modifiers().testFlag(Qt::ControlModifier);
        const int last = std::max(0, lines.Count() - 1);
        const int lineLength = lines.Count() > 0 ? int(lines.Line(caret.y()).size()) : 0;
        // The moves may run past the first or last line, as SetCaret clamps them. A column cut to
        // fit a shorter line is not remembered for the next one.
        QPoint to = caret;
        switch (event->key()) {
        case Qt::Key_Up: to.ry() -= 1; break;
        case Qt::Key_Down: to.ry() += 1; break;
        case Qt::Key_PageUp: to.ry() -= VisibleLines(); break;
        case Qt::Key_PageDown: to.ry() += VisibleLines(); break;
        case Qt::Key_Home: to = control ? QPoint(0, 0) : QPoint(0, caret.y()); break;
        case Qt::Key_End:
            to = control ? QPoint(lines.Count() > 0 ? int(lines.Line(last).size()) : 0, last)
                         : QPoint(lineLength, caret.y());
            break;
        case Qt::Key_Left: to = control ? WordStep(-1) : StepColumn(-1); break;
        case Qt::Key_Right: to = control ? WordStep(1) : StepColumn(1); break;
        default: return QAbstractScrollArea::keyPressEvent(event);
        }
        SetCaret(to, extend);
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        QMenu menu(this);
        QAction* copy = menu.addAction(QStringLiteral("&Copy"), [this] { owner_.CopyToClipboard(); });
        copy->setEnabled(caret != anchor);
        menu.addAction(QStringLiteral("Select &All"), [this] { SelectAll(); });
        menu.exec(event->globalPos());
    }

private:
    // The pixels up to a column of a line; -1: the whole line.
    int Advance(const QString& text, int column) const {
        return fontMetrics().horizontalAdvance(column < 0 ? text : text.left(column));
    }

    QPoint PosAt(QPoint point) const {
        if (lines.Count() == 0)
            return {};
        const int line = std::clamp(TopLine() + point.y() / LineHeight(), 0, lines.Count() - 1);
        const QString text = lines.Line(line);
        const int x = point.x() - kMargin + horizontalScrollBar()->value();
        // The last column that starts at or before x, then the nearer of it and the next.
        int low = 0;
        int high = int(text.size());
        // Rounding the middle up keeps the search moving: with low 3 and high 4 it tries 4,
        // whereas rounding down would try 3 for ever.
        while (low < high) {
            const int middle = (low + high + 1) / 2;
            if (Advance(text, middle) <= x)
                low = middle;
            else
                high = middle - 1;
        }
        // With characters 8 pixels wide, x = 13 finds column 1; it is 5 pixels past that and 3
        // short of the next, so column 2 is taken. A tie stays on the left.
        if (low < text.size() && x - Advance(text, low) > Advance(text, low + 1) - x)
            ++low;
        return QPoint(low, line);
    }

    QPoint StepColumn(int step) const {
        if (lines.Count() == 0)
            return {};
        const int length = int(lines.Line(caret.y()).size());
        // Stepping left from column 0 goes to the end of the line above, and stepping right from
        // the end to the start of the line below. At either end of the text the caret stays.
        if (step < 0 && caret.x() == 0)
            return caret.y() > 0 ? QPoint(int(lines.Line(caret.y() - 1).size()), caret.y() - 1) : caret;
        if (step > 0 && caret.x() >= length)
            return caret.y() + 1 < lines.Count() ? QPoint(0, caret.y() + 1) : caret;
        return QPoint(caret.x() + step, caret.y());
    }

    // To the start of the word before or after the caret, across line ends.
    QPoint WordStep(int step) const {
        QPoint at = StepColumn(step);
        // A step that crosses a line end stops there, so the word search stays within one line.
        if (lines.Count() == 0 || at.y() != caret.y())
            return at;
        const QString text = lines.Line(at.y());
        int column = at.x();
        if (step < 0) {
            // Leftwards the gap is skipped before the word: in "one two" from column 4 the first
            // step gives 3, the gap leads to 2 and the word to 0. That first step also keeps
            // text[column] within the line when the caret was at its end.
            while (column > 0 && !IsWordChar(text[column]))
                --column;
            while (column > 0 && IsWordChar(text[column - 1]))
                --column;
        } else {
            while (column < text.size() && IsWordChar(text[column]))
                ++column;
            while (column < text.size() && !IsWordChar(text[column]))
                ++column;
        }
        return QPoint(column, at.y());
    }

    void EnsureCaretVisible() {
        QScrollBar* vertical = verticalScrollBar();
        if (caret.y() < vertical->value())
            vertical->setValue(caret.y());
        else if (caret.y() >= vertical->value() + VisibleLines())
            vertical->setValue(caret.y() - VisibleLines() + 1);
        if (lines.Count() == 0)
            return;
        QScrollBar* horizontal = horizontalScrollBar();
        const int x = Advance(lines.Line(caret.y()), caret.x());
        const int room = viewport()->width() - 2 * kMargin;
        if (x < horizontal->value())
            horizontal->setValue(x);
        else if (x > horizontal->value() + room)
            horizontal->setValue(x - room);
    }

    TLogView& owner_;
    // The widest line measured so far, in pixels: the horizontal scroll range.
    int widest_ = 0;
    int measuredLongest_ = -1;
};

// The widget receives *this before TLogView's own members exist, so its constructor may keep the
// reference but not use it.
TLogView::TLogView(TComponent* owner) : TWrappedControl(owner, new LogViewWidget(*this), QPalette::Base) {
    SetTabStop(true);
    SetScrollBars(scrollBars_);
}

TLogView::~TLogView() = default;

LogViewWidget* TLogView::View() const {
    // The cast holds because the constructor hands a LogViewWidget to the base class.
    return static_cast<LogViewWidget*>(Widget());
}

int TLogView::LineCount() const {
    return View()->lines.Count();
}

QString TLogView::Line(int index) const {
    return View()->lines.Line(index);
}

QString TLogView::Text() const {
    return View()->lines.Text();
}

void TLogView::SetText(const QString& text) {
    View()->Reset();
    // Splitting an empty text would give one empty line, so it is left out and the view has none.
    // A text ending in a line break does get an empty last line.
    if (!text.isEmpty())
        for (const QStringView line : QStringView(text).split(u'\n'))
            View()->lines.Append(line);
    View()->Changed();
}

void TLogView::Clear() {
    SetText(QString());
}

void TLogView::AppendLines(const QStringList& lines) {
    if (lines.isEmpty())
        return;
    LogViewWidget& view = *View();
    // Read before the lines are added, as the longer range moves the end away. A user who has
    // scrolled up keeps the place.
    const bool follow = view.AtEnd();
    for (const QString& line : lines)
        view.lines.Append(line);
    view.UpdateScrollBars();
    if (follow)
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    view.viewport()->update();
}

QPoint TLogView::CaretPos() const {
    return View()->caret;
}

void TLogView::SetCaretPos(QPoint pos, bool extend) {
    View()->SetCaret(pos, extend);
}

QString TLogView::SelText() const {
    return View()->SelText();
}

void TLogView::SelectAll() {
    View()->SelectAll();
}

void TLogView::CopyToClipboard() const {
    const QString text = SelText();
    // With nothing selected the clipboard keeps what it has.
    if (!text.isEmpty())
        Clipboard::SetAsText(text);
}

int TLogView::TopLine() const {
    return View()->TopLine();
}

int TLogView::VisibleLines() const {
    return View()->VisibleLines();
}

QRect TLogView::LineRect(int line) const {
    const QRect inViewport = View()->LineRect(line);
    // The view's rectangle counts from its viewport, so it is moved by the viewport's place in
    // this control. A line out of sight gets a rectangle outside the viewport.
    return inViewport.translated(View()->viewport()->mapTo(this, QPoint(0, 0)));
}

qint64 TLogView::BytesHeld() const {
    return View()->lines.BytesHeld();
}

void TLogView::SetScrollBars(TScrollStyle value) {
    scrollBars_ = value;
    const bool horizontal = value == ssHorizontal || value == ssBoth;
    const bool vertical = value == ssVertical || value == ssBoth;
    // A hidden bar still keeps its range and value, so scrolling by caret and following the end
    // work without it.
    View()->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    View()->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TLogView::FontChanged() {
    TWrappedControl::FontChanged();
    View()->FontChanged();
}
