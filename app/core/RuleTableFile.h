#pragma once

#include "core/UpdateRule.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

// Rule tables as table text files, one rule a line, so a change to a rule reads as a change to
// its line: the first line holds the seven column titles in the grid's order, every further
// line is a rule (rule N is line N + 1), with the grid's quoting and line breaks. Tab-separated
// in ".tsv" files, comma-separated in ".csv" files (a semicolon is read too, as spreadsheets
// in many locales write it).
namespace RuleTableFile {

// The titles of the seven columns, as the grid shows them.
const QStringList& ColumnTitles();

// Whether fileName names a table text file (".tsv" or ".csv", in any letter case).
bool IsTableFile(const QString& fileName);

// The table text of the rules with their title line; trailing rules that are blank (every cell
// empty, such as the grid's new row) are left out.
QString Text(const RuleTable& rules, QChar separator);
// The bytes of a table file: UTF-8 without byte-order mark, CR LF after every line. Throws
// Exception "Cannot create file ..." for a rule holding what is no text (bytes a damaged
// settings file held that were not valid in its encoding).
QByteArray FileBytes(const RuleTable& rules, const QString& fileName);

// The rules of table text whose cells are separated by one of separators (the first that
// reads the title line as the seven titles). fileName names the file in messages.
// Throws Exception naming the file and line of what cannot be read.
RuleTable Parse(QStringView text, const QString& fileName, QStringView separators);
// The rules of a table file's bytes: UTF-8 or UTF-16 with a byte-order mark (and then valid
// in it), else UTF-8 when the bytes are valid UTF-8, else the ANSI code page.
RuleTable ParseFile(const QByteArray& bytes, const QString& fileName);

// Throws Exception "Cannot open file ..." or one naming what cannot be read.
RuleTable Read(const QString& fileName);
// Written safely; throws Exception "Cannot create file ...".
void Write(const QString& fileName, const RuleTable& rules);

}  // namespace RuleTableFile
