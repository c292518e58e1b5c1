/*
 * Translates cursor numbers to Qt cursors and to and from their names. The three functions search
 * one table from the top, so a cursor added there is known to them all.
 */
#include "platform/gui/TCursor.h"

#include <array>

namespace {

struct CursorEntry {
    TCursor cursor;
    // Views a literal, which lives as long as the program, so the table can be constexpr.
    QStringView name;
    Qt::CursorShape shape;
};

// The size must grow with the rows. Numbers may share a shape, as crHourGlass and crSQLWait do, so
// a shape does not lead back to one number.
constexpr std::array<CursorEntry, 22> kCursors = {{
    {crDefault, u"crDefault", Qt::ArrowCursor},
    {crNone, u"crNone", Qt::BlankCursor},
    {crArrow, u"crArrow", Qt::ArrowCursor},
    {crCross, u"crCross", Qt::CrossCursor},
    {crIBeam, u"crIBeam", Qt::IBeamCursor},
    {crSizeNESW, u"crSizeNESW", Qt::SizeBDiagCursor},
    {crSizeNS, u"crSizeNS", Qt::SizeVerCursor},
    {crSizeNWSE, u"crSizeNWSE", Qt::SizeFDiagCursor},
    {crSizeWE, u"crSizeWE", Qt::SizeHorCursor},
    {crUpArrow, u"crUpArrow", Qt::UpArrowCursor},
    {crHourGlass, u"crHourGlass", Qt::WaitCursor},
    {crDrag, u"crDrag", Qt::DragMoveCursor},
    {crNoDrop, u"crNoDrop", Qt::ForbiddenCursor},
    {crHSplit, u"crHSplit", Qt::SplitHCursor},
    {crVSplit, u"crVSplit", Qt::SplitVCursor},
    {crMultiDrag, u"crMultiDrag", Qt::DragCopyCursor},
    {crSQLWait, u"crSQLWait", Qt::WaitCursor},
    {crNo, u"crNo", Qt::ForbiddenCursor},
    {crAppStart, u"crAppStart", Qt::BusyCursor},
    {crHelp, u"crHelp", Qt::WhatsThisCursor},
    {crHandPoint, u"crHandPoint", Qt::PointingHandCursor},
    {crSizeAll, u"crSizeAll", Qt::SizeAllCursor},
}};

}  // namespace

QCursor ToQCursor(TCursor cursor) {
    for (const CursorEntry& entry : kCursors) {
        if (entry.cursor == cursor)
            return QCursor(entry.shape);
    }
    // Reached by numbers without a row, such as -5.
    return QCursor(Qt::ArrowCursor);
}

// On failure cursor keeps its old value; "CRHANDPOINT" gives -21.
bool IdentToCursor(QStringView name, TCursor& cursor) {
    for (const CursorEntry& entry : kCursors) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0) {
            cursor = entry.cursor;
            return true;
        }
    }
    return false;
}

// Leaves name untouched for a number without a row.
bool CursorToIdent(TCursor cursor, QString& name) {
    for (const CursorEntry& entry : kCursors) {
        if (entry.cursor == cursor) {
            name = entry.name.toString();
            return true;
        }
    }
    return false;
}
