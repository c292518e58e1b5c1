/*
 * Turns the bytes of a binary form into text in one forward pass, noting which lines each object
 * header and property became. Decode checks the framing, then ConvertObject, ConvertProperty and
 * ConvertValue call one another as deep as the data nests. They share a byte position, a nesting
 * depth, a line counter and the growing text, so reading a byte and writing its text go in step.
 * The lower Read methods check the bytes left before they touch them, and damage ends the pass
 * with an exception that names the byte reached. The records are sorted by line at the end, which
 * the writer's search relies on.
 */
#include "platform/core/BinaryFormReader.h"

#include "platform/core/AnsiCodePage.h"
#include "platform/core/BinaryFormFormat.h"
#include "platform/core/Exception.h"
#include "platform/core/Extended80.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

using namespace BinaryFormFormat;

namespace {

// Objects, lists and collections nest by recursion; the limit keeps the stack small.
constexpr int kMaxNesting = 128;
// Strings are written in runs of this many characters a line, as the IDE does.
constexpr qsizetype kLineLength = 64;
// Binary data: this many bytes a line; shorter data stays on the property's line.
constexpr qsizetype kBytesPerLine = 32;
// However the bytes nest, the text stays within a bound of the file's size.
constexpr qsizetype kTextPerByte = 64;
// Added to the bound so that small files are not refused: a file of 1,000 bytes may grow to 1,000
// * 64 + 65,536 = 129,536 characters. A bound is needed because one byte can yield a whole
// indented line: a vaTrue in a list at level 128 gives CR LF, 256 blanks and "True", 262
// characters.
constexpr qsizetype kTextAllowance = 65536;

// The decimal digits of value rounded to `digits` significant ones, and the position of the
// decimal point in them (1: after the first).
struct Decimal {
    // Without sign or point; ToDecimal leaves trailing zeros in.
    QByteArray digits;
    int point = 0;
};

// The sign is dropped here and put back by the callers. With 15 digits, 1234.5 prints as
// 1.23450000000000e+03, which gives the digits 123450000000000 and the point 3 + 1 = 4.
Decimal ToDecimal(long double value, int digits) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, digits - 1);
    const QByteArrayView text(buffer, result.ptr - buffer);
    const qsizetype e = text.indexOf('e');
    Decimal decimal;
    decimal.digits = text.first(e).toByteArray().replace(".", "");
    decimal.point = text.sliced(e + 1).toInt() + 1;
    return decimal;
}

// FloatToStr: 15 significant digits, no trailing zeros; scientific ("1.5E-7", "1E20") when the
// integer part has more than 15 digits or the value is below 0.00001.
QString GeneralText(long double value) {
    if (value == 0)
        return QStringLiteral("0");
    Decimal decimal = ToDecimal(value, 15);
    // At least one digit stays, since the branches below take the first one.
    while (decimal.digits.size() > 1 && decimal.digits.endsWith('0'))
        decimal.digits.chop(1);
    QByteArray text = value < 0 ? "-" : "";
    const QByteArray& d = decimal.digits;
    const int point = decimal.point;
    // The point decides the form: 1E15 has point 16 and is written scientifically, 0.00001 has
    // point -4 and is still written out, 0.000001 has point -5 and becomes "1E-6". In the last two
    // branches, 100 (digit "1", point 3) is filled up with zeros and 12.5 (digits "125", point 2)
    // is split.
    if (point > 15 || point < -4) {
        text += d.first(1);
        if (d.size() > 1)
            text += '.' + d.sliced(1);
        text += 'E' + QByteArray::number(point - 1);
    } else if (point <= 0) {
        text += "0." + QByteArray(-point, '0') + d;
    } else if (d.size() <= point) {
        text += d + QByteArray(point - d.size(), '0');
    } else {
        text += d.first(point) + '.' + d.sliced(point);
    }
    return QString::fromLatin1(text);
}

// FloatToStrF(value, ffFixed, 16, 18): 16 significant digits, written with 18 decimals.
QString FixedText(long double value) {
    constexpr int kPrecision = 16;
    constexpr int kDecimals = 18;
    Decimal decimal = ToDecimal(value, kPrecision);
    // More integer digits than the precision holds: the general form writes these as an exponent.
    if (decimal.point > kPrecision)
        return GeneralText(value);
    QByteArray text;
    // With point -2, two leading zeros and 16 digits fill the 18 decimals exactly; a smaller point
    // would need more than 18, and the padding count further down would turn negative.
    if (decimal.point < kPrecision - kDecimals) {
        // The 16th digit lies beyond the 18th decimal: rounded there instead.
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                          std::chars_format::fixed, kDecimals);
        text = QByteArray(buffer, result.ptr - buffer);
    } else {
        const QByteArray& d = decimal.digits;
        const int point = decimal.point;
        const QByteArray integer = point > 0 ? d.first(point) : QByteArray("0");
        // For 1.5 the point is 1, so 15 digits follow it and three zeros make up the 18 decimals.
        QByteArray fraction = point >= 0 ? d.sliced(point) : QByteArray(-point, '0') + d;
        fraction += QByteArray(kDecimals - fraction.size(), '0');
        text = integer + '.' + fraction;
    }
    // The text holds one character that is not a digit, the point. If the others are all zeros the
    // value was rounded to nothing, and a minus sign is left out.
    const bool zero = text.count('0') == text.size() - 1;
    return QString::fromLatin1((value < 0 && !zero ? "-" : "") + text);
}

// Names are UTF-8, as the IDE writes them; those of older files that are not, in the ANSI page.
QString NameText(QByteArrayView bytes) {
    // Decoding puts replacement characters where bytes are not valid UTF-8, so encoding the result
    // again gives other bytes. That difference is the test for the ANSI page.
    const QString utf8 = QString::fromUtf8(bytes);
    return utf8.toUtf8() == bytes ? utf8 : AnsiCodePage::Decode(bytes);
}

// Serves one conversion: Decode starts at byte 0, and moves the text out when it is done.
class BinaryFormDecoder {
public:
    // formName is kept by reference, so the caller's string has to outlive the decoder.
    BinaryFormDecoder(QByteArrayView bytes, const QString& formName)
        : bytes_(bytes), formName_(formName), textLimit_(bytes.size() * kTextPerByte + kTextAllowance) {}

    BinaryFormText Decode() {
        BinaryFormText form;
        // Points into the local result while the conversion runs, so that Record and ConvertObject
        // can fill it.
        layout_ = &form.layout;
        if (bytes_.startsWith(kResourceMark)) {
            layout_->resourceHeader = true;
            pos_ = kResourceMark.size();
            // The name runs up to a zero byte; it is kept as raw bytes so that a writer can put
            // back the same ones.
            const qsizetype zero = bytes_.indexOf('\0', pos_);
            if (zero < 0)
                Fail(QStringLiteral("the resource header's name has no end"));
            layout_->resourceName = bytes_.sliced(pos_, zero - pos_).toByteArray();
            pos_ = zero + 1;
            layout_->resourceFlags = quint16(ReadUnsigned(2));
            // Has to equal the bytes that are left, signature included; both a cut file and one
            // with a tail are refused here.
            const quint64 size = ReadUnsigned(4);
            if (size != quint64(bytes_.size() - pos_))
                Fail(QStringLiteral("the resource header gives %1 bytes, the file holds %2 after it")
                         .arg(size)
                         .arg(bytes_.size() - pos_));
        }
        if (!bytes_.sliced(pos_).startsWith(kSignature))
            Fail(QStringLiteral("no \"TPF0\" signature"));
        pos_ += kSignature.size();
        ConvertObject(true);
        if (pos_ != bytes_.size())
            Fail(QStringLiteral("%1 bytes follow the form's last \"end\"").arg(bytes_.size() - pos_));
        // A part is recorded once it ends, so a property holding collection items comes after theirs.
        std::sort(
            layout_->records.begin(), layout_->records.end(),
            [](const BinaryFormRecord& a, const BinaryFormRecord& b) { return a.firstLine < b.firstLine; });
        form.text = std::move(text_);
        return form;
    }

private:
    // The message gives pos_, which is why callers that have already read the offending byte step
    // back before they fail.
    [[noreturn]] void Fail(const QString& what) const {
        const QString message = QStringLiteral("damaged binary form file: %1 (byte %2)").arg(what).arg(pos_);
        throw Exception(formName_.isEmpty() ? message : formName_ + QStringLiteral(": ") + message);
    }

    void Need(qsizetype count) const {
        // Compared with what is left rather than added to pos_, so a huge count cannot overflow
        // the sum.
        if (count < 0 || count > bytes_.size() - pos_)
            Fail(count < 0 ? QStringLiteral("a negative count")
                           : QStringLiteral("%1 bytes needed, %2 left").arg(count).arg(bytes_.size() - pos_));
    }

    quint8 ReadByte() {
        Need(1);
        return quint8(bytes_[pos_++]);
    }

    // Takes the highest byte first, from the end of the field: the bytes 10 27 give 0x27 and then
    // 0x2710, which is 10,000.
    quint64 ReadUnsigned(int size) {
        Need(size);
        quint64 value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = value << 8 | quint8(bytes_[pos_ + i]);
        pos_ += size;
        return value;
    }

    // Shifts the sign bit of the short value up to bit 63 and back, which copies it into the bits
    // above: the single byte FF is moved by 56 bits and becomes -1.
    qint64 ReadSigned(int size) {
        const quint64 value = ReadUnsigned(size);
        const int unused = 64 - 8 * size;
        return qint64(value << unused) >> unused;
    }

    QByteArrayView ReadBytes(qint64 count) {
        Need(count);
        const QByteArrayView bytes = bytes_.sliced(pos_, count);
        pos_ += count;
        return bytes;
    }

    // A name stands in the text as it is: one holding a control character would break its lines.
    QString ReadName() {
        // Remembered so that a refused name is reported at its length byte, not after its last
        // character.
        const qsizetype at = pos_;
        const QByteArrayView bytes = ReadBytes(ReadByte());
        if (std::any_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 32 || c == 127; })) {
            pos_ = at;
            Fail(QStringLiteral("a name holds a control character"));
        }
        return NameText(bytes);
    }

    // A negative count is refused here, before a caller multiplies it or sizes a string by it.
    qint32 ReadCount() {
        const qint32 count = qint32(ReadSigned(4));
        if (count < 0)
            Fail(QStringLiteral("a negative count"));
        return count;
    }

    // Looks without consuming; ReadListEnd takes the zero. At the end of the data this is false on
    // purpose: the loops then go round once more, and the next read fails with the byte count
    // instead of looping on.
    bool EndOfList() const { return pos_ < bytes_.size() && bytes_[pos_] == 0; }

    void ReadListEnd() {
        if (ReadByte() != vaNull)
            Fail(QStringLiteral("a list does not end"));
    }

    // All text passes through here, so the limit holds for every piece written.
    void Write(QStringView text) {
        text_ += text;
        if (text_.size() > textLimit_)
            Fail(QStringLiteral("its text grows beyond any form's"));
    }

    void Indent() { Write(QString(2 * nesting_, u' ')); }

    // Continues a value on a new, indented line; EndLine leaves the indentation to whatever is
    // written next. Both count the line, and the records go wrong if a line break is written any
    // other way.
    void NewLine() {
        Write(u"\r\n");
        ++line_;
        Indent();
    }

    void EndLine() {
        Write(u"\r\n");
        ++line_;
    }

    // The depth is both the indentation and the guard of the recursion, so each call needs its
    // matching decrement.
    void Nest() {
        if (++nesting_ > kMaxNesting)
            Fail(QStringLiteral("nesting deeper than %1 levels").arg(kMaxNesting));
    }

    // To be called before EndLine, while line_ is still the last line of the part, and once pos_
    // is past its last byte.
    void Record(int firstLine, qsizetype begin) {
        layout_->records.push_back({firstLine, line_, begin, pos_});
    }

    // Accepts the three short integer types, for child positions and item indexes. Anything else
    // is reported at its type byte.
    qint64 ReadInteger() {
        switch (ReadByte()) {
        case vaInt8: return ReadSigned(1);
        case vaInt16: return ReadSigned(2);
        case vaInt32: return ReadSigned(4);
        default: --pos_; Fail(QStringLiteral("an integer expected"));
        }
    }

    // At the object's own level: its header, its properties and children one level in, "end".
    void ConvertObject(bool root) {
        const qsizetype begin = pos_;
        quint8 flags = 0;
        qint64 position = 0;
        // The prefix is optional. A byte whose upper half is not F is already the length of the
        // class name, and is left for ReadName.
        if (pos_ < bytes_.size() && (quint8(bytes_[pos_]) & 0xF0) == kPrefixMark) {
            flags = ReadByte() & 0x0F;
            if (flags & ffChildPos)
                position = ReadInteger();
        }
        // The stream holds the class before the name, while the text shows them as "name: class".
        const QString className = ReadName();
        const QString objectName = ReadName();
        if (root)
            layout_->rootClass = className;
        const int firstLine = line_;
        Indent();
        Write(flags & ffInherited ? u"inherited " : flags & ffInline ? u"inline " : u"object ");
        if (!objectName.isEmpty()) {
            Write(objectName);
            Write(u": ");
        }
        Write(className);
        if (flags & ffChildPos)
            Write(QStringLiteral(" [%1]").arg(position));
        // Covers the header alone, so a changed property or child does not keep the header's bytes
        // from being reused.
        Record(firstLine, begin);
        EndLine();
        Nest();
        // Two lists follow each other, properties and then children, each closed by its own zero.
        // An object with neither ends in 00 00.
        while (!EndOfList())
            ConvertProperty();
        ReadListEnd();
        while (!EndOfList())
            ConvertObject(false);
        ReadListEnd();
        --nesting_;
        Indent();
        Write(u"end");
        EndLine();
    }

    void ConvertProperty() {
        // Taken before the name is read, so the record's bytes include the name as well as the
        // value.
        const qsizetype begin = pos_;
        const int firstLine = line_;
        Indent();
        Write(ReadName());
        Write(u" = ");
        ConvertValue();
        Record(firstLine, begin);
        EndLine();
    }

    void ConvertValue() {
        const qsizetype at = pos_;
        switch (ReadByte()) {
        case vaList:
            Write(u"(");
            Nest();
            // Each element gets a line of its own, and the closing parenthesis follows the last
            // one directly.
            while (!EndOfList()) {
                NewLine();
                ConvertValue();
            }
            ReadListEnd();
            --nesting_;
            Write(u")");
            break;
        case vaInt8: Write(QString::number(ReadSigned(1))); break;
        case vaInt16: Write(QString::number(ReadSigned(2))); break;
        case vaInt32: Write(QString::number(ReadSigned(4))); break;
        case vaInt64: Write(QString::number(ReadSigned(8))); break;
        case vaExtended: {
            const QByteArrayView bytes = ReadBytes(Extended80::kSize);
            long double value = 0;
            if (!Extended80::Decode(reinterpret_cast<const unsigned char*>(bytes.data()), value))
                Fail(QStringLiteral("a float that is not a number"));
            Write(FixedText(value));
            break;
        }
        // Written like an extended float, without a letter. The text does not tell the two apart,
        // so the writer gets a double back only by reusing the original bytes.
        case vaDouble: Write(FixedText(ReadDouble())); break;
        case vaSingle: {
            const quint32 bits = quint32(ReadUnsigned(4));
            float value = 0;
            std::memcpy(&value, &bits, sizeof value);
            if (!std::isfinite(value))
                Fail(QStringLiteral("a float that is not a number"));
            // The float is widened first, so its own rounding shows: 0.1 held as a single reads
            // "0.100000001490116s".
            Write(GeneralText(value));
            Write(u"s");
            break;
        }
        // Currency is held as 10,000 times its value, and the text shows that number.
        case vaCurrency:
            // An amount of 1.5 is held as 15000 and reads "15000c".
            Write(GeneralText(static_cast<long double>(ReadSigned(8))));
            Write(u"c");
            break;
        case vaDate:
            Write(GeneralText(ReadDouble()));
            Write(u"d");
            break;
        case vaString: WriteString(AnsiCodePage::Decode(ReadBytes(ReadByte()))); break;
        case vaLString: WriteString(AnsiCodePage::Decode(ReadBytes(ReadCount()))); break;
        case vaUTF8String: WriteString(QString::fromUtf8(ReadBytes(ReadCount()))); break;
        case vaWString: {
            const qint32 count = ReadCount();
            // The count is in UTF-16 units of two bytes; it is widened before doubling so that the
            // product cannot overflow 32 bits.
            const QByteArrayView bytes = ReadBytes(qint64(count) * 2);
            QString text(count, Qt::Uninitialized);
            for (qint32 i = 0; i < count; ++i)
                text[i] = QChar(char16_t(quint8(bytes[2 * i]) | quint8(bytes[2 * i + 1]) << 8));
            WriteString(text);
            break;
        }
        case vaIdent: Write(ReadName()); break;
        case vaFalse: Write(u"False"); break;
        case vaTrue: Write(u"True"); break;
        case vaNil: Write(u"nil"); break;
        // Reached for a property's value; inside a list the same zero byte ends the list.
        case vaNull: Write(u"Null"); break;
        case vaBinary: ConvertBinary(); break;
        case vaSet: {
            Write(u"[");
            // A set has no count: an empty name, a single zero byte, ends it. "[]" is thus the
            // type byte and one zero.
            for (bool first = true;; first = false) {
                const QString element = ReadName();
                if (element.isEmpty())
                    break;
                if (!first)
                    Write(u", ");
                Write(element);
            }
            Write(u"]");
            break;
        }
        case vaCollection: ConvertCollection(); break;
        default: pos_ = at; Fail(QStringLiteral("unknown value type %1").arg(quint8(bytes_[at])));
        }
    }

    // The bits are copied rather than cast, which keeps them as they are. Infinities and NaN are
    // refused.
    double ReadDouble() {
        const quint64 bits = ReadUnsigned(8);
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value))
            Fail(QStringLiteral("a float that is not a number"));
        return value;
    }

    void ConvertBinary() {
        static constexpr char kHex[] = "0123456789ABCDEF";
        qint32 count = ReadCount();
        // Checked for the whole block at once, since the loop reads bytes_ and moves pos_ without
        // further checks.
        Need(count);
        Write(u"{");
        Nest();
        // 31 bytes stay on the property's line, 32 move to a line of their own, and 40 take two
        // lines of 64 and 16 hex digits.
        const bool multiLine = count >= kBytesPerLine;
        while (count > 0) {
            if (multiLine)
                NewLine();
            const qint32 n = std::min<qint32>(count, kBytesPerLine);
            QString hex(2 * n, Qt::Uninitialized);
            for (qint32 i = 0; i < n; ++i) {
                const quint8 byte = quint8(bytes_[pos_ + i]);
                hex[2 * i] = QChar(kHex[byte >> 4]);
                hex[2 * i + 1] = QChar(kHex[byte & 15]);
            }
            Write(hex);
            pos_ += n;
            count -= n;
        }
        --nesting_;
        Write(u"}");
    }

    void ConvertCollection() {
        Write(u"<");
        Nest();
        while (!EndOfList()) {
            NewLine();
            Write(u"item");
            // An index may stand before the item. The byte is looked at first because without an
            // index it is the vaList that starts the item.
            const quint8 next = pos_ < bytes_.size() ? quint8(bytes_[pos_]) : 0;
            if (next == vaInt8 || next == vaInt16 || next == vaInt32)
                Write(QStringLiteral(" [%1]").arg(ReadInteger()));
            EndLine();
            if (ReadByte() != vaList) {
                --pos_;
                Fail(QStringLiteral("a collection item does not start"));
            }
            // A second level on top of the collection's: the properties stand deeper than "item"
            // and "end", and the depth limit counts both.
            Nest();
            while (!EndOfList())
                ConvertProperty();
            ReadListEnd();
            --nesting_;
            Indent();
            Write(u"end");
        }
        // Every item has closed its own list by now; this zero is the collection's.
        ReadListEnd();
        --nesting_;
        Write(u">");
    }

    // Quoted runs of printable ASCII other than the quote, character codes for the rest; a
    // line of the text holds 64 characters of the string, and a longer string starts on a line
    // of its own.
    void WriteString(const QString& s) {
        const qsizetype length = s.size();
        if (length == 0) {
            Write(u"''");
            return;
        }
        Nest();
        if (length > kLineLength)
            NewLine();
        qsizetype i = 0;
        qsizetype lineStart = 0;
        // Quotes count as not plain, so they are written as a code instead of doubled: it's
        // becomes 'it'#39's'. Other characters go by UTF-16 unit, so one outside the basic plane
        // gives two codes.
        const auto plain = [&](qsizetype k) {
            const char16_t c = s[k].unicode();
            return c >= u' ' && c != u'\'' && c <= 127;
        };
        while (i < length) {
            if (plain(i)) {
                const qsizetype run = i;
                // The first character is taken unconditionally, as plain(i) has just held; the run
                // stops at the line's 64th character even if more plain ones follow.
                do
                    ++i;
                while (i < length && plain(i) && i - lineStart < kLineLength);
                Write(u"'");
                Write(QStringView(s).sliced(run, i - run));
                Write(u"'");
            } else {
                Write(u"#");
                Write(QString::number(s[i].unicode()));
                ++i;
            }
            // Counts characters of the string, not of the text. 100 letters give a line of 64
            // ending in " +" and a line of 36; exactly 64 get no "+", since nothing follows.
            if (i - lineStart >= kLineLength && i < length) {
                Write(u" +");
                NewLine();
                lineStart = i;
            }
        }
        --nesting_;
    }

    QByteArrayView bytes_;
    const QString& formName_;
    const qsizetype textLimit_;
    qsizetype pos_ = 0;
    int nesting_ = 0;
    // 0-based, and equal to the number of CR LF pairs written so far.
    int line_ = 0;
    QString text_;
    BinaryFormLayout* layout_ = nullptr;
};

}  // namespace

// The decoder lives until the end of this statement, so its references to the arguments stay valid
// throughout.
BinaryFormText ReadBinaryForm(QByteArrayView bytes, const QString& formName) {
    return BinaryFormDecoder(bytes, formName).Decode();
}
