// Feeds arbitrary bytes through the settings-file path of TMemIniFile: decoding (byte-order
// mark or a given encoding, else the ANSI code page) and parsing, then checks that the store is
// consistent and that its text is a fixed point: parse(text(parse(x))) == text(parse(x)),
// through SetText, SetStrings and the bytes UpdateFile would write.
#include "FuzzSupport.h"
#include "platform/core/TMemIniFile.h"
#include "platform/core/TStringList.h"

#include <cstdint>
#include <optional>

namespace {

using FuzzSupport::Check;

std::optional<TEncoding> GivenEncoding(uint8_t selector) {
    switch (selector % 6) {
    case 0: return TEncoding::ANSI();
    case 1: return TEncoding::UTF8(false);
    case 2: return TEncoding::UTF8(true);
    case 3: return TEncoding::Unicode();
    case 4: return TEncoding::BigEndianUnicode();
    default: return std::nullopt;
    }
}

void CheckTextIsStable(const TMemIniFile& ini, std::optional<TEncoding> given) {
    const QString text = ini.Text();

    TMemIniFile reparsed;
    reparsed.SetText(text);
    Check(reparsed.Text() == text, "the text does not parse to itself");

    TStringList lines;
    ini.GetStrings(lines);
    Check(lines.Text() == text, "GetStrings and Text differ");
    TMemIniFile fromLines;
    fromLines.SetStrings(lines);
    Check(fromLines.Text() == text, "the lines do not parse to the same text");

    TMemIniFile reread(QString(), given);
    reread.LoadFromBytes(ini.SaveToBytes());
    Check(reread.Text() == text, "the written bytes do not read back to the same text");
}

void CheckLookups(const TMemIniFile& ini) {
    TStringList sections;
    ini.ReadSections(sections);
    TStringList values;
    TStringList keys;
    for (const QString& section : sections.Lines()) {
        ini.ReadSectionValues(section, values);
        ini.ReadSection(section, keys);
        Check(ini.SectionExists(section) == !values.IsEmpty(), "SectionExists disagrees");
        int keyLines = 0;
        for (const QString& line : values.Lines()) {
            const qsizetype eq = line.indexOf(u'=');
            if (eq < 0)
                continue;
            ++keyLines;
            const QString key = line.left(eq);
            const QString value = line.mid(eq + 1);
            Check(ini.ValueExists(section, key), "a stored key is not found");
            Check(ini.ReadString(section, key, QString()) == value, "a stored key reads another value");
            const QString otherSection = section.toUpper();
            const QString otherKey = key.toLower();
            if (otherSection.toCaseFolded() == section.toCaseFolded() &&
                otherKey.toCaseFolded() == key.toCaseFolded())
                Check(ini.ReadString(otherSection, otherKey, QString()) == value,
                      "a stored key reads another value in other case");
        }
        Check(keys.Count() == keyLines, "ReadSection and ReadSectionValues disagree");
    }
}

void Run(QByteArrayView bytes, std::optional<TEncoding> given) {
    TMemIniFile ini(QString(), given);
    ini.LoadFromBytes(bytes);
    CheckLookups(ini);
    CheckTextIsStable(ini, given);

    // Edits keep the store consistent: delete the first key of every section, erase every
    // other section, write a key into each remaining one.
    TStringList sections;
    ini.ReadSections(sections);
    TStringList keys;
    for (int i = 0; i < sections.Count(); ++i) {
        const QString& section = sections[i];
        if (i % 2) {
            ini.EraseSection(section);
            Check(!ini.SectionExists(section), "an erased section still exists");
            continue;
        }
        ini.ReadSection(section, keys);
        if (!keys.IsEmpty()) {
            ini.DeleteKey(section, keys[0]);
            Check(!ini.ValueExists(section, keys[0]), "a deleted key still exists");
        }
        ini.WriteString(section, QStringLiteral("fuzz"), QStringLiteral("v=1"));
        Check(ini.ReadString(section, QStringLiteral("FUZZ"), QString()) == QStringLiteral("v=1"),
              "a written key does not read back");
    }
    CheckLookups(ini);
    CheckTextIsStable(ini, given);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The whole input as a file read without given encoding ...
    Run(bytes, std::nullopt);
    // ... and the rest after the first byte, which selects a given encoding.
    if (size > 0)
        Run(bytes.sliced(1), GivenEncoding(data[0]));
    return 0;
}
