/*
 * Edits the store below the typed values: whole sections, single keys, the complete text, and
 * searches by mask. Each operation fetches the store through Store() and changes memory only, so
 * an edit reaches the disk with the next save.
 */
#include "persistence/PropSaveFile.h"

#include "platform/core/MatchesMask.h"

#include <vector>

bool TPropSaveFile::SectionExists(const QString& Section) {
    return Store().SectionExists(Section);
}

bool TPropSaveFile::ValueExists(const QString& Section, const QString& Ident) {
    return Store().ValueExists(Section, Ident);
}

void TPropSaveFile::ReadSection(const QString& Section, TStringList& Strings) {
    Store().ReadSectionValues(Section, Strings);
}

void TPropSaveFile::WriteSection(const QString& Section, const TStringList& Strings) {
    TMemIniFileEx& store = Store();
    for (const QString& line : Strings.Lines()) {
        // Only the first equals sign separates: "a=b=c" becomes key "a" with value "b=c".
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            store.WriteString(Section, line, QString());
        else
            store.WriteString(Section, line.left(eq), line.mid(eq + 1));
    }
}

void TPropSaveFile::EraseSection(const QString& Section) {
    Store().EraseSection(Section);
}

void TPropSaveFile::DeleteKey(const QString& Section, const QString& Ident) {
    Store().DeleteKey(Section, Ident);
}

void TPropSaveFile::Clear() {
    Store().Clear();
}

void TPropSaveFile::EraseSectionWithMasks(const QStringList& SectionMasks) {
    EraseSectionsByMasks(SectionMasks, true);
}

void TPropSaveFile::EraseSectionExceptMasks(const QStringList& SectionMasks) {
    EraseSectionsByMasks(SectionMasks, false);
}

// A section goes when its match result equals eraseMatching. With the mask "Main" and the sections
// Main and Grid, true erases Main and false erases Grid. An empty mask list matches nothing, so
// true erases nothing and false erases every section.
void TPropSaveFile::EraseSectionsByMasks(const QStringList& SectionMasks, bool eraseMatching) {
    std::vector<TMask> masks;
    masks.reserve(size_t(SectionMasks.size()));
    for (const QString& mask : SectionMasks)
        masks.emplace_back(mask);
    TMemIniFileEx& store = Store();
    TStringList sections;
    // The names are copied into a list of their own first, so erasing from the store does not
    // disturb the loop.
    store.ReadSections(sections);
    for (int i = sections.Count() - 1; i >= 0; --i) {
        bool matches = false;
        for (const TMask& mask : masks)
            matches = matches || mask.Matches(sections[i]);
        if (matches == eraseMatching)
            store.EraseSection(sections[i]);
    }
}

void TPropSaveFile::GetStrings(TStringList& List) {
    Store().GetStrings(List);
}

void TPropSaveFile::SetStrings(const TStringList& List) {
    Store().SetStrings(List);
}

// The mask is held against the complete stored line, so it has to cover key, equals sign and
// value, the value in its escaped form. Sections are tried in the order the store lists them.
QString TPropSaveFile::GetSectionFromLine(const QString& Line) {
    const TMask mask(Line);
    TMemIniFileEx& store = Store();
    TStringList sections;
    store.ReadSections(sections);
    TStringList lines;
    for (const QString& section : sections.Lines()) {
        store.ReadSectionValues(section, lines);
        for (const QString& line : lines.Lines())
            if (mask.Matches(line))
                return section;
    }
    return QString();
}
