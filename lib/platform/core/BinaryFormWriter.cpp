/*
 * Parses the text of a form token by token and appends the matching binary stream to one buffer.
 * Each header and property is first encoded from its text; if its lines are unchanged, the new
 * bytes are then cut off again and replaced by those it was read from. This keeps encodings the
 * text cannot express, such as a double or a wider integer than needed. The records that link
 * lines to bytes come from the reader and must be sorted by first line. A resource header is put
 * in front last, because it holds the size of the finished stream.
 */
#include "platform/core/BinaryFormWriter.h"

#include "platform/core/BinaryFormFormat.h"
#include "platform/core/Exception.h"
#include "platform/core/Extended80.h"
#include "platform/core/FormTokenCursor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

using namespace BinaryFormFormat;

namespace {

// The same limit as the reader's; it is handed to the token cursor, whose EnterNesting is called
// for objects, lists and collections.
constexpr int kMaxNesting = 128;
// The length of these strings is held in a single byte.
constexpr qsizetype kMaxShortString = 255;

bool IsAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
}

// Serves one form. The layout and the callback are held by reference and have to outlive the
// encoder.
class BinaryFormEncoder : FormTokenCursor {
public:
    BinaryFormEncoder(QStringView text, const QString& formName, const BinaryFormLayout& layout,
                      QByteArrayView original, const std::function<bool(int)>& lineUnchanged)
        : FormTokenCursor(text, formName, kMaxNesting),
          layout_(layout),
          original_(original),
          lineUnchanged_(lineUnchanged) {}

    // The first token has to open the root object, and nothing may follow its "end"; the stream is
    // complete before the header is considered.
    QByteArray Encode() {
        out_ = kSignature;
        if (!ObjectKind())
            tokens_.Fail(current_.line, QStringLiteral("Expected \"object\", \"inherited\" or \"inline\""));
        const QString rootClass = EncodeObject();
        if (current_.kind != FormToken::EndOfText)
            tokens_.Fail(current_.line, QStringLiteral("Unexpected text after the final \"end\""));
        if (!layout_.resourceHeader)
            return out_;
        // The resource name is kept while the root class is the same apart from case. If TForm1
        // was renamed to TMainForm, the header gets the name TMAINFORM instead.
        const bool sameRoot =
            !layout_.rootClass.isEmpty() && rootClass.compare(layout_.rootClass, Qt::CaseInsensitive) == 0;
        QByteArray file = kResourceMark;
        file += sameRoot ? layout_.resourceName : rootClass.toUpper().toUtf8();
        file += '\0';
        AppendUnsigned(file, layout_.resourceFlags, 2);
        // The signature is counted, as the reader compares this with all the bytes after the
        // header.
        AppendUnsigned(file, quint64(out_.size()), 4);
        return file + out_;
    }

private:
    // Lowest byte first, cutting off what is above size: 10,000 in two bytes is 10 27. Negative
    // numbers arrive in two's complement, so -1 in one byte is FF.
    static void AppendUnsigned(QByteArray& bytes, quint64 value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += char(value >> (8 * i));
    }

    // The child position's flag is not decided by the keyword; EncodeObject adds it when an index
    // follows.
    static quint8 FlagsOf(FormObject::Kind kind) {
        return kind == FormObject::Inherited ? ffInherited : kind == FormObject::Inline ? ffInline : 0;
    }

    void WriteShortString(const QString& text, int line) {
        const QByteArray bytes = text.toUtf8();
        // The limit counts UTF-8 bytes, not characters: 128 letters of two bytes each make 256 and
        // are refused.
        if (bytes.size() > kMaxShortString)
            tokens_.Fail(line, u"Name longer than 255 bytes: \"" + text.left(40) + u"...\"");
        out_ += char(bytes.size());
        out_ += bytes;
    }

    // Takes the narrowest type that holds the value: 127 fits vaInt8, 128 needs vaInt16, 40,000
    // needs vaInt32. A number stored wider than that keeps its width only through KeepOriginal.
    void WriteInteger(qint64 value) {
        if (value >= -128 && value <= 127) {
            out_ += char(vaInt8);
            AppendUnsigned(out_, quint64(value), 1);
        } else if (value >= -32768 && value <= 32767) {
            out_ += char(vaInt16);
            AppendUnsigned(out_, quint64(value), 2);
        } else if (value >= std::numeric_limits<qint32>::min() &&
                   value <= std::numeric_limits<qint32>::max()) {
            out_ += char(vaInt32);
            AppendUnsigned(out_, quint64(value), 4);
        } else {
            out_ += char(vaInt64);
            AppendUnsigned(out_, quint64(value), 8);
        }
    }

    // The bytes a part of the text was read from, when its lines are those it was read into.
    const BinaryFormRecord* Unchanged(int firstLine) const {
        // Without a callback nothing counts as unchanged, and the whole form is encoded anew.
        if (!lineUnchanged_)
            return nullptr;
        const auto& records = layout_.records;
        // Tokens count lines from 1, records from 0, hence the - 1. The binary search needs the
        // records in the order of their lines.
        const auto at =
            std::lower_bound(records.begin(), records.end(), firstLine - 1,
                             [](const BinaryFormRecord& r, int line) { return r.firstLine < line; });
        // A record counts only if it starts on this very line, the text read so far does not reach
        // past its last line, and its bytes lie within the original.
        if (at == records.end() || at->firstLine != firstLine - 1 || lastLine_ - 1 > at->lastLine ||
            at->end > original_.size() || at->begin > at->end)
            return nullptr;
        for (int line = at->firstLine; line <= at->lastLine; ++line)
            if (!lineUnchanged_(line))
                return nullptr;
        return &*at;
    }

    // What was written from start on is replaced by the bytes of an unchanged part.
    void KeepOriginal(qsizetype start, int firstLine) {
        // The part has to be encoded before this, as that is what moves the cursor past its
        // tokens; only the bytes are exchanged. A double, for instance, is first written as
        // vaExtended and gets its own type back here.
        if (const BinaryFormRecord* record = Unchanged(firstLine)) {
            out_.truncate(start);
            out_ += original_.sliced(record->begin, record->end - record->begin);
        }
    }

    // At the keyword: the header, the properties, the child objects and "end". Returns the class.
    QString EncodeObject() {
        EnterNesting();
        // Marks where the header begins in the output, for KeepOriginal to cut back to.
        const qsizetype start = out_.size();
        const int line = current_.line;
        quint8 flags = FlagsOf(*ObjectKind());
        Advance();
        QString className = ExpectPlainName(QStringLiteral("an object name or class name"));
        QString objectName;
        if (IsSymbol(u':')) {
            Advance();
            // The first name is taken for the class until a colon shows that it was the object's.
            // The new class name is read first, then exchanged for the old one. Without a colon
            // the object name stays empty, and is written as a zero length.
            objectName = std::exchange(className, ExpectPlainName(QStringLiteral("a class name")));
        }
        std::optional<qint64> position;
        if (IsSymbol(u'[')) {
            Advance();
            if (current_.kind != FormToken::Literal || current_.literal.type != FormValue::Integer)
                tokens_.Fail(current_.line, QStringLiteral("Invalid child index"));
            // Copied out before Advance replaces the current token.
            position = current_.literal.integer;
            Advance();
            Expect(u']');
            flags |= ffChildPos;
        }
        // A plain object has no prefix byte at all. "inherited" with the index [2] gives F0 | 1 |
        // 2 = F3, followed by 02 02, the type vaInt8 and the value.
        if (flags != 0) {
            out_ += char(kPrefixMark | flags);
            if (position)
                WriteInteger(*position);
        }
        WriteShortString(className, line);
        WriteShortString(objectName, line);
        // Done before any property is written, since it cuts off everything after start; later it
        // would take the properties with it.
        KeepOriginal(start, line);
        while (!IsKeyword(u"end") && !ObjectKind()) {
            if (current_.kind != FormToken::Name)
                tokens_.Fail(current_.line,
                             current_.kind == FormToken::EndOfText
                                 ? QStringLiteral("Expected \"end\"")
                                 : QStringLiteral("Expected a property, an object or \"end\""));
            EncodeProperty();
        }
        out_ += char(vaNull);
        // Once children have begun, only further children or "end" may come. A property here falls
        // through to the error below.
        while (ObjectKind())
            EncodeObject();
        if (!IsKeyword(u"end"))
            tokens_.Fail(current_.line,
                         current_.kind == FormToken::EndOfText
                             ? QStringLiteral("Expected \"end\"")
                             : QStringLiteral("Properties must come before the child objects"));
        Advance();
        out_ += char(vaNull);
        LeaveNesting();
        return className;
    }

    // At the name: `Name = value`.
    void EncodeProperty() {
        const qsizetype start = out_.size();
        const int line = current_.line;
        // Moved out because Advance overwrites the current token, and the name is still needed for
        // the output and the messages.
        const QString name = std::move(current_.name);
        Advance();
        if (!IsSymbol(u'='))
            tokens_.Fail(line, u"Expected \"=\" after \"" + name + u'"');
        Advance();
        WriteShortString(name, line);
        EncodeValue(name);
        // Properties of collection items inside the value have been through this already. If the
        // outer property is unchanged its bytes replace them all; if one item changed, the other
        // items' properties still keep theirs.
        KeepOriginal(start, line);
    }

    // Starts at the value's first token and leaves the cursor on the one after it. propertyName
    // serves the messages.
    void EncodeValue(const QString& propertyName) {
        if (current_.kind == FormToken::Literal) {
            switch (current_.literal.type) {
            case FormValue::Integer: WriteInteger(current_.literal.integer); break;
            case FormValue::Float: EncodeFloat(); break;
            // Returns without the Advance below, as EncodeString has to look past its last piece
            // for a "+" and is already on the next token.
            case FormValue::String: EncodeString(); return;
            case FormValue::Binary: {
                const QByteArray& bytes = current_.literal.binary;
                out_ += char(vaBinary);
                AppendUnsigned(out_, quint64(bytes.size()), 4);
                out_ += bytes;
                break;
            }
            default: tokens_.Fail(current_.line, u"Invalid property value for \"" + propertyName + u'"');
            }
            Advance();
            return;
        }
        // Structure keywords are not values, so a missing value before "end" is reported instead
        // of being stored as an identifier.
        if (current_.kind == FormToken::Name && !IsStructureKeyword()) {
            EncodeIdentifier();
            Advance();
            return;
        }
        if (IsSymbol(u'['))
            return EncodeSet(propertyName);
        if (IsSymbol(u'('))
            return EncodeList(propertyName);
        if (IsSymbol(u'<'))
            return EncodeCollection();
        tokens_.Fail(current_.line, u"Invalid property value for \"" + propertyName + u'"');
    }

    void EncodeIdentifier() {
        const QString& name = current_.name;
        // Case does not matter for these four words, each of which becomes a lone type byte. Any
        // other identifier is stored with its spelling.
        const auto is = [&](QStringView word) { return name.compare(word, Qt::CaseInsensitive) == 0; };
        if (is(u"False"))
            out_ += char(vaFalse);
        else if (is(u"True"))
            out_ += char(vaTrue);
        else if (is(u"nil"))
            out_ += char(vaNil);
        else if (is(u"Null"))
            out_ += char(vaNull);
        else {
            out_ += char(vaIdent);
            WriteShortString(name, current_.line);
        }
    }

    // The number as written: a letter after it says single, currency or date; else extended.
    void EncodeFloat() {
        QStringView source = current_.source;
        const char16_t suffix = source.isEmpty() ? 0 : QChar::toLower(source.back().unicode());
        // An "f" is cut off like the other letters but has no branch of its own, so the number is
        // stored as extended.
        if (suffix == u's' || suffix == u'c' || suffix == u'd' || suffix == u'f')
            source.chop(1);
        const QByteArray digits = source.toLatin1();
        // std::from_chars takes a minus sign but no plus sign, so a leading plus is skipped.
        const char* first = digits.constData() + (digits.startsWith('+') ? 1 : 0);
        long double value = 0;
        const auto result = std::from_chars(first, digits.constData() + digits.size(), value);
        if (result.ec != std::errc() || !std::isfinite(value))
            tokens_.Fail(current_.line, QStringLiteral("Number out of range"));
        if (suffix == u's') {
            const float single = float(value);
            quint32 bits = 0;
            std::memcpy(&bits, &single, sizeof bits);
            out_ += char(vaSingle);
            AppendUnsigned(out_, bits, 4);
        } else if (suffix == u'c') {
            // The text is 10,000 times the currency value, as it is held.
            if (std::fabs(value) >= 9.2e18L)
                tokens_.Fail(current_.line, QStringLiteral("Number out of range"));
            out_ += char(vaCurrency);
            AppendUnsigned(out_, quint64(std::llround(value)), 8);
        } else if (suffix == u'd') {
            const double date = double(value);
            quint64 bits = 0;
            std::memcpy(&bits, &date, sizeof bits);
            out_ += char(vaDate);
            AppendUnsigned(out_, bits, 8);
        } else {
            unsigned char bytes[Extended80::kSize];
            Extended80::Encode(value, bytes);
            out_ += char(vaExtended);
            out_.append(reinterpret_cast<const char*>(bytes), Extended80::kSize);
        }
    }

    // Pieces joined by "+".
    void EncodeString() {
        // The pieces are joined before a type is chosen, because the length and the characters of
        // the whole string decide it.
        QString text = std::move(current_.literal.text);
        Advance();
        while (IsSymbol(u'+')) {
            Advance();
            if (current_.kind != FormToken::Literal || current_.literal.type != FormValue::String)
                tokens_.Fail(current_.line, QStringLiteral("Expected a string after \"+\""));
            text += current_.literal.text;
            Advance();
        }
        // ASCII needs no code page, so one byte per character is enough: up to 255 with a length
        // byte, as in 06 03 61 62 63 for 'abc', beyond that with a four-byte length.
        if (IsAscii(text)) {
            const QByteArray bytes = text.toLatin1();
            if (bytes.size() <= kMaxShortString) {
                out_ += char(vaString);
                out_ += char(bytes.size());
            } else {
                out_ += char(vaLString);
                AppendUnsigned(out_, quint64(bytes.size()), 4);
            }
            out_ += bytes;
            return;
        }
        out_ += char(vaWString);
        // The count is in UTF-16 units, not bytes, and each unit follows as two bytes.
        AppendUnsigned(out_, quint64(text.size()), 4);
        for (const QChar c : text)
            AppendUnsigned(out_, c.unicode(), 2);
    }

    void EncodeSet(const QString& propertyName) {
        Advance();
        out_ += char(vaSet);
        // A comma is required before every element but the first, and an element after every
        // comma, so "[a,]" is refused.
        for (bool first = true; !IsSymbol(u']'); first = false) {
            if (!first)
                Expect(u',');
            if (current_.kind != FormToken::Name || current_.name.contains(u'.'))
                tokens_.Fail(current_.line, u"Invalid set element in \"" + propertyName + u'"');
            WriteShortString(current_.name, current_.line);
            Advance();
        }
        Advance();
        // An empty name ends the set; the reader stops at it.
        out_ += char(0);
    }

    void EncodeList(const QString& propertyName) {
        EnterNesting();
        Advance();
        out_ += char(vaList);
        while (!IsSymbol(u')')) {
            // Gives a list that is never closed its own message, ahead of the general one for a
            // bad value.
            if (current_.kind == FormToken::EndOfText)
                tokens_.Fail(current_.line, QStringLiteral("Expected \")\""));
            // Elements follow each other without separators, and may be lists or collections
            // themselves.
            EncodeValue(propertyName);
        }
        Advance();
        out_ += char(vaNull);
        LeaveNesting();
    }

    // `< item [n] Name = value ... end ... >`
    void EncodeCollection() {
        EnterNesting();
        Advance();
        out_ += char(vaCollection);
        while (!IsSymbol(u'>')) {
            if (!IsKeyword(u"item"))
                tokens_.Fail(current_.line, QStringLiteral("Expected \"item\" or \">\""));
            Advance();
            if (IsSymbol(u'[')) {
                Advance();
                if (current_.kind != FormToken::Literal || current_.literal.type != FormValue::Integer)
                    tokens_.Fail(current_.line, QStringLiteral("Invalid item index"));
                // The index goes before the vaList byte, where the reader looks for it.
                WriteInteger(current_.literal.integer);
                Advance();
                Expect(u']');
            }
            out_ += char(vaList);
            while (!IsKeyword(u"end")) {
                if (current_.kind != FormToken::Name || IsStructureKeyword())
                    tokens_.Fail(current_.line, QStringLiteral("Expected a property or \"end\""));
                EncodeProperty();
            }
            Advance();
            // Ends the item's properties; the zero after the loop ends the collection. "<item A =
            // 1 end>" becomes 0E 01 01 41 02 01 00 00.
            out_ += char(vaNull);
        }
        Advance();
        out_ += char(vaNull);
        LeaveNesting();
    }

    const BinaryFormLayout& layout_;
    // The file the layout was read from: the byte offsets in its records apply to this and to no
    // other data.
    QByteArrayView original_;
    // Asked with 0-based line numbers, as the records hold them.
    const std::function<bool(int)>& lineUnchanged_;
    QByteArray out_;
};

}  // namespace

// An empty lineUnchanged is allowed, and then original is not used. Otherwise layout and original
// have to come from the same reading of the file.
QByteArray WriteBinaryForm(QStringView text, const QString& formName, const BinaryFormLayout& layout,
                           QByteArrayView original, const std::function<bool(int line)>& lineUnchanged) {
    return BinaryFormEncoder(text, formName, layout, original, lineUnchanged).Encode();
}
