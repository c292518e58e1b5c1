/*
 * Checks the reader that turns a form description into a tree of FormObject nodes, each with
 * properties and child objects. Input enters in three ways: as a file path, as raw bytes or as
 * decoded text, and most tests use the text entry because it keeps the cases short. Good input is
 * compared field by field with FormValue objects built in the test. Bad input raises an Exception,
 * which ErrorOf turns into a string so that messages can stand in a table. Render and PrintTo take
 * no part in the checks; they shape what a failed comparison prints.
 */
#include "platform/core/Exception.h"
#include "platform/core/FormReader.h"
#include "platform/core/TextEncoding.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

// Failure messages show values in the form's own notation.
static QString Render(const FormValue& value) {
    // The switch has no default branch, so a compiler that warns about unhandled enumerators can
    // point here when a new kind of value is added.
    switch (value.type) {
    case FormValue::Integer: return QString::number(value.integer);
    // Seventeen significant digits tell any two different doubles apart. The trailing f keeps a
    // Float 1 (1f) distinct from an Integer 1, which would otherwise print the same.
    case FormValue::Float: return QString::number(value.real, 'g', 17) + u'f';
    // Quotes inside the text are not doubled, so it's prints as 'it's'. The output is meant for
    // reading and not for parsing again.
    case FormValue::String: return u'\'' + value.text + u'\'';
    case FormValue::Identifier: return value.text;
    case FormValue::Set: return u'[' + value.set.join(u", ") + u']';
    case FormValue::Binary: return u'{' + QString::fromLatin1(value.binary.toHex()) + u'}';
    case FormValue::List: {
        QStringList items;
        // Calls itself for each element, so a list within a list prints with its own parentheses,
        // as in ((1) ('xy')).
        for (const FormValue& item : value.list)
            items.append(Render(item));
        return u'(' + items.join(u' ') + u')';
    }
    case FormValue::Collection: {
        QString text = QStringLiteral("<");
        for (const FormCollectionItem& item : value.collection) {
            text += u" item";
            for (const FormProperty& property : item.properties)
                text += u' ' + property.name + u" = " + Render(property.value) + u" @" +
                        QString::number(property.line);
            text += u" end";
        }
        return text + u" >";
    }
    }
    // Reached only when the type holds a value that has no case above.
    return {};
}

// GoogleTest finds this overload through the namespace of its argument type, so it has to stand
// outside the unnamed namespace below. Without it a failed EXPECT_EQ on form values would not show
// them in readable form.
static void PrintTo(const FormValue& value, std::ostream* out) {
    *out << Render(value).toStdString();
}

namespace {

// No file of this name is opened. It is handed over with the text and comes back as the prefix of
// messages, as in f.dfm(3).
const QString kName = QStringLiteral("f.dfm");

// Returns the message of the Exception the reader throws. A text that reads without error gives a
// marker string, so a case that should have failed shows up as an ordinary mismatch. Exceptions of
// other types pass through and fail the test.
QString ErrorOf(const QString& text) {
    try {
        ReadFormDescriptionText(text, kName);
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("(no error)");
}

QString NestedObjects(int depth) {
    return QStringLiteral("object A: T\n").repeated(depth) + QStringLiteral("end\n").repeated(depth);
}

FormProperty Property(const QString& name, FormValue value, int line) {
    return {name, std::move(value), line};
}

// Walks one larger file from the root down to its children. The expected line numbers belong to
// the layout of settings_form.dfm, so adding or removing a line there shifts every number after it
// and this test has to change with it.
TEST(FormReaderTest, ReadsAFormWithInheritedObjectsFramesCollectionsListsAndBinaryData) {
    // QUORVANE_TEST_DATA must be a string literal defined by the build, because it is joined with
    // the rest of the path at compile time.
    const FormObject form =
        ReadFormDescriptionFile(QStringLiteral(QUORVANE_TEST_DATA "/forms/settings_form.dfm"));

    EXPECT_EQ(form.kind, FormObject::Inherited);
    EXPECT_EQ(form.name, u"SettingsForm");
    EXPECT_EQ(form.className, u"TSettingsForm");
    // -1 stands for a header without an index in brackets. Zero is a real index, as the first
    // child shows, so the two must not be mixed up.
    EXPECT_EQ(form.childIndex, -1);
    // The count is asserted, not just expected, because the indexing below would run past the end
    // of a shorter list. The other ASSERT_EQ checks on sizes serve the same purpose.
    ASSERT_EQ(form.properties.size(), 6);
    EXPECT_EQ(form.properties[2].value, FormValue::FromString(u"Settings \u2013 Quorvane"_qs));
    EXPECT_EQ(form.properties[3], Property(u"Font.Height"_qs, FormValue::FromInteger(-11), 5));
    EXPECT_EQ(form.properties[5].value, FormValue::FromIdentifier(u"FormCreate"_qs));
    ASSERT_EQ(form.children.size(), 4);

    const FormObject& buttons = form.children[0];
    EXPECT_EQ(buttons.kind, FormObject::Inherited);
    EXPECT_EQ(buttons.childIndex, 0);
    EXPECT_EQ(buttons.line, 8);
    ASSERT_EQ(buttons.children.size(), 1);
    EXPECT_EQ(buttons.children[0].name, u"btOk");
    EXPECT_EQ(buttons.children[0].line, 10);

    const FormObject& options = form.children[1];
    EXPECT_EQ(options.kind, FormObject::Object);
    // The index is the number written in the header and not the place in the list: this object is
    // second among the children yet carries 2.
    EXPECT_EQ(options.childIndex, 2);
    ASSERT_EQ(options.properties.size(), 3);
    EXPECT_EQ(options.properties[1].value, FormValue::FromSet({u"akLeft"_qs, u"akTop"_qs, u"akRight"_qs}));
    EXPECT_EQ(options.properties[2].value,
              FormValue::FromList({FormValue::FromString(u"eDir=C;1;1;88;0;0"_qs),
                                   FormValue::FromString(u"btSelDir=R;1;1;0;0;0"_qs)}));
    ASSERT_EQ(options.children.size(), 3);

    const FormObject& grid = options.children[0];
    ASSERT_EQ(grid.properties.size(), 2);
    // The outer braces hold the items, the next pair is one item and the innermost pair its list
    // of properties. Each property also carries its own line in the file.
    EXPECT_EQ(grid.properties[0].value,
              FormValue::FromCollection(
                  {{{Property(u"TitleCaption"_qs, FormValue::FromString(u"Class name"_qs), 23),
                     Property(u"Width"_qs, FormValue::FromInteger(107), 24)}},
                   {{Property(u"ButtonStyle"_qs, FormValue::FromIdentifier(u"sgbCheckbox"_qs), 27),
                     Property(u"TitleCaption"_qs, FormValue::FromString(u"Delete"_qs), 28)}}}));
    EXPECT_EQ(grid.properties[1].line, 30);

    const FormObject& help = options.children[1];
    ASSERT_EQ(help.properties.size(), 1);
    // value(1) gives a default value when the list is too short, so a missing line fails the
    // comparison and does not index out of range.
    EXPECT_EQ(help.properties[0].value.list.value(1),
              FormValue::FromString(u"- mask chars * and ? can be used for Class name, Property name, "
                                    "Old value and Component name"_qs));

    const FormObject& logo = options.children[2];
    ASSERT_EQ(logo.properties.size(), 1);
    // The data holds a zero byte before its last byte. fromHex keeps the length apart from the
    // content, so a reader that cut the data at that zero would fail here.
    EXPECT_EQ(logo.properties[0].value, FormValue::FromBinary(QByteArray::fromHex("07544269746D61700A00FF")));

    const FormObject& frame = form.children[2];
    EXPECT_EQ(frame.kind, FormObject::Inline);
    EXPECT_EQ(frame.className, u"TPathsFrame");
    EXPECT_EQ(frame.line, 44);
    ASSERT_EQ(frame.children.size(), 1);
    EXPECT_EQ(frame.children[0].kind, FormObject::Inherited);
    EXPECT_EQ(frame.children[0].properties.value(0).value, FormValue::FromString(u"C:\\Forms"_qs));

    const FormObject& holder = form.children[3];
    EXPECT_EQ(holder.name, u"");
    EXPECT_EQ(holder.className, u"TvStringsHolder");
    EXPECT_TRUE(holder.properties.isEmpty());
}

// Keywords match in any mix of case, spaces around the colon are allowed, and a line break before
// the end is optional. When there is no colon, the single word is the class name and the object
// name stays empty; an index in brackets may still follow, as in Object TImage [2].
TEST(FormReaderTest, ReadsObjectHeaders) {
    struct Case {
        const char* text;
        FormObject::Kind kind;
        const char* name;
        const char* className;
        int childIndex;
    };
    const Case cases[] = {
        {"object Main: TMain\nend", FormObject::Object, "Main", "TMain", -1},
        {"INHERITED pnButtons : TPanel [0]\nEnd", FormObject::Inherited, "pnButtons", "TPanel", 0},
        {"inline frPaths: TPathsFrame [12] end", FormObject::Inline, "frPaths", "TPathsFrame", 12},
        {"object TvStringsHolder\nend", FormObject::Object, "", "TvStringsHolder", -1},
        {"Object TImage [2]\nEND", FormObject::Object, "", "TImage", 2},
    };
    for (const Case& c : cases) {
        // All cases run through the same checks, so the trace is what tells which text failed.
        SCOPED_TRACE(c.text);
        const FormObject object = ReadFormDescriptionText(QString::fromUtf8(c.text), kName);
        EXPECT_EQ(object.kind, c.kind);
        EXPECT_EQ(object.name, QString::fromUtf8(c.name));
        EXPECT_EQ(object.className, QString::fromUtf8(c.className));
        EXPECT_EQ(object.childIndex, c.childIndex);
        EXPECT_EQ(object.line, 1);
    }
}

// Each value is placed in a complete object and followed by its end. A case thus also checks that
// the reader stops at the right place, because a value read too far or not far enough would upset
// what follows.
TEST(FormReaderTest, ReadsEachKindOfValue) {
    using V = FormValue;
    struct Case {
        QString valueText;
        FormValue expected;
    };
    // A point, an exponent or the suffix s makes a number a Float, so 1e3 is 1000 as a Float and
    // not an Integer. Both ends of the qint64 range must be read exactly. Quoted parts and # codes
    // that touch form one string, while a + is needed to join strings across lines. Inside a list
    // this matters: 'a' and 'b' on two lines are two elements, but 'x' + and 'y' are the one
    // element xy.
    const Case cases[] = {
        {u"42"_qs, V::FromInteger(42)},
        {u"-11"_qs, V::FromInteger(-11)},
        {u"+5"_qs, V::FromInteger(5)},
        {u"$00FF"_qs, V::FromInteger(255)},
        {u"-$10"_qs, V::FromInteger(-16)},
        {u"9223372036854775807"_qs, V::FromInteger(std::numeric_limits<qint64>::max())},
        {u"-9223372036854775808"_qs, V::FromInteger(std::numeric_limits<qint64>::min())},
        {u"1.5"_qs, V::FromFloat(1.5)},
        {u"-2.25E-3"_qs, V::FromFloat(-2.25E-3)},
        {u"1e3"_qs, V::FromFloat(1000)},
        {u"0.5s"_qs, V::FromFloat(0.5)},
        {u"clBtnFace"_qs, V::FromIdentifier(u"clBtnFace"_qs)},
        {u"Frame1.Button1"_qs, V::FromIdentifier(u"Frame1.Button1"_qs)},
        {u"'it''s'"_qs, V::FromString(u"it's"_qs)},
        {u"''"_qs, V::FromString({})},
        {u"'a'#13#10'b'"_qs, V::FromString(u"a\r\nb"_qs)},
        {u"#1234"_qs, V::FromString(QString(QChar(1234)))},
        {u"#$41'B'"_qs, V::FromString(u"AB"_qs)},
        {u"'Gr\u00fc\u00dfe \u4e2d'"_qs, V::FromString(u"Gr\u00fc\u00dfe \u4e2d"_qs)},
        {u"'abc' +\n    'def'"_qs, V::FromString(u"abcdef"_qs)},
        {u"'a' + #9 + 'b'"_qs, V::FromString(u"a\tb"_qs)},
        {u"\n    'on the next line'"_qs, V::FromString(u"on the next line"_qs)},
        {u"[akLeft, akTop]"_qs, V::FromSet({u"akLeft"_qs, u"akTop"_qs})},
        {u"[]"_qs, V::FromSet({})},
        {u"[\n  akLeft ]"_qs, V::FromSet({u"akLeft"_qs})},
        {u"(\n  'a'\n  'b')"_qs, V::FromList({V::FromString(u"a"_qs), V::FromString(u"b"_qs)})},
        {u"()"_qs, V::FromList({})},
        {u"(1 -2.5 alNone [a] {00})"_qs,
         V::FromList({V::FromInteger(1), V::FromFloat(-2.5), V::FromIdentifier(u"alNone"_qs),
                      V::FromSet({u"a"_qs}), V::FromBinary(QByteArray(1, '\0'))})},
        {u"((1) ('x' +\n 'y'))"_qs,
         V::FromList({V::FromList({V::FromInteger(1)}), V::FromList({V::FromString(u"xy"_qs)})})},
        {u"{0A1b\n   FF}"_qs, V::FromBinary(QByteArray::fromHex("0a1bff"))},
        {u"{}"_qs, V::FromBinary({})},
        {u"<>"_qs, V::FromCollection({})},
        {u"< item A = 1 B = 'x' end item end >"_qs,
         V::FromCollection(
             {{{Property(u"A"_qs, V::FromInteger(1), 2), Property(u"B"_qs, V::FromString(u"x"_qs), 2)}},
              {}})},
        {u"<ITEM Items.Strings = ('a') END>"_qs,
         V::FromCollection({{{Property(u"Items.Strings"_qs, V::FromList({V::FromString(u"a"_qs)}), 2)}}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.valueText.toStdString());
        const FormObject object =
            ReadFormDescriptionText(QString(u"object A: T\n  P = " + c.valueText + u"\nend\n"), kName);
        // A wrong count leaves the whole test and not just this case, so the cases after it do not
        // run.
        ASSERT_EQ(object.properties.size(), 1);
        EXPECT_EQ(object.properties[0].value, c.expected);
    }
}

// Messages are compared in full, so the wording, the quoted names and the line number are all
// fixed here. Changing a message in the reader means changing its case in this table.
TEST(FormReaderTest, ReportsWhatIsWrongAndOnWhichLine) {
    struct Case {
        QString text;
        const char* message;
    };
    const Case cases[] = {
        {u""_qs, "f.dfm(1): Expected \"object\", \"inherited\" or \"inline\""},
        {u"\n\nLeft = 1"_qs, "f.dfm(3): Expected \"object\", \"inherited\" or \"inline\""},
        {u"object A: T\n  Left = 1\n\n"_qs, "f.dfm(2): Expected \"end\""},
        {u"object A: T\nend\nobject B: T\nend\n"_qs, "f.dfm(3): Unexpected text after the final \"end\""},
        {u"object : T\nend"_qs, "f.dfm(1): Expected an object name or class name"},
        {u"object A: 5\nend"_qs, "f.dfm(1): Expected a class name"},
        {u"object A: T [x]\nend"_qs, "f.dfm(1): Invalid child index"},
        {u"object A: T [-1]\nend"_qs, "f.dfm(1): Invalid child index"},
        {u"object A: T [1\nend"_qs, "f.dfm(2): Expected \"]\""},
        {u"object A: T\n  Left 1\nend"_qs, "f.dfm(2): Expected \"=\" after \"Left\""},
        {u"object A: T\n  = 1\nend"_qs, "f.dfm(2): Expected a property, an object or \"end\""},
        {u"object A: T\n  Font.Height = )\nend"_qs, "f.dfm(2): Invalid property value for \"Font.Height\""},
        {u"object A: T\n  Caption =\nend"_qs, "f.dfm(3): Invalid property value for \"Caption\""},
        {u"object A: T\n  Caption = 'abc\n  end'\nend"_qs, "f.dfm(2): Unterminated string"},
        {u"object A: T\n  Caption = 'abc' +\nend"_qs, "f.dfm(3): Expected a string after \"+\""},
        {u"object A: T\n  Caption = #\nend"_qs, "f.dfm(2): Invalid character code"},
        {u"object A: T\n  Caption = 'a'#65536\nend"_qs, "f.dfm(2): Invalid character code"},
        {u"object A: T\n  Left = 12ab\nend"_qs, "f.dfm(2): Invalid number"},
        {u"object A: T\n  Left = 1.\nend"_qs, "f.dfm(2): Invalid number"},
        {u"object A: T\n  Left = $\nend"_qs, "f.dfm(2): Invalid number"},
        {u"object A: T\n  Left = 9223372036854775808\nend"_qs, "f.dfm(2): Number out of range"},
        {u"object A: T\n  Left = 1e999\nend"_qs, "f.dfm(2): Number out of range"},
        {u"object A: T\n  Left = 1 ~\nend"_qs, "f.dfm(2): Unexpected character \"~\""},
        {u"object A: T\n  Left = 1"_qs + QChar(0), "f.dfm(2): Unexpected character #0"},
        {u"object A: T\n  Font. = 1\nend"_qs, "f.dfm(2): Invalid name \"Font.\""},
        {u"object A: T\n  Anchors = [akLeft akTop]\nend"_qs, "f.dfm(2): Expected \",\" or \"]\""},
        {u"object A: T\n  Anchors = [akLeft,]\nend"_qs, "f.dfm(2): Invalid set element in \"Anchors\""},
        {u"object A: T\n  Lines.Strings = (\n    'a'\n"_qs, "f.dfm(3): Expected \")\""},
        {u"object A: T\n  Lines.Strings = (\n    end)"_qs,
         "f.dfm(3): Invalid property value for \"Lines.Strings\""},
        {u"object A: T\n  Data = {\n    0A0\n  }\nend"_qs,
         "f.dfm(4): Odd number of hex digits in binary data"},
        {u"object A: T\n  Data = {0A\n  0G}\nend"_qs, "f.dfm(3): Invalid character in binary data: \"G\""},
        {u"object A: T\n  Data = {0A\n"_qs, "f.dfm(2): Unterminated binary data"},
        {u"object A: T\n  Columns = <\n    Width = 1>\nend"_qs, "f.dfm(3): Expected \"item\" or \">\""},
        {u"object A: T\n  Columns = <\n    item\n      Width = 1\n  >\nend"_qs,
         "f.dfm(5): Expected a property or \"end\""},
        {u"object A: T\r\n  Left = 1\r\n  Top = )\r\nend"_qs, "f.dfm(3): Invalid property value for \"Top\""},
        {u"object A: T\r  Left = 1\r\r  Top = )\rend"_qs, "f.dfm(4): Invalid property value for \"Top\""},
        {u"object A: T\n\r  Top = )\nend"_qs, "f.dfm(3): Invalid property value for \"Top\""},
        {NestedObjects(257), "f.dfm(257): Nesting deeper than 256 levels"},
        {u"object A: T\n  Lines = "_qs + QStringLiteral("(").repeated(100000),
         "f.dfm(2): Nesting deeper than 256 levels"},
        {u"object A: T\n  Items = "_qs + QStringLiteral("<item P = ").repeated(100000),
         "f.dfm(2): Nesting deeper than 256 levels"},
    };
    for (const Case& c : cases) {
        // Some texts run to 100000 characters and more, so the trace keeps just the first 80.
        SCOPED_TRACE(c.text.left(80).toStdString());
        EXPECT_EQ(ErrorOf(c.text), QString::fromUtf8(c.message));
    }
}

// The counterpart of the 257-level case in the error table: together they fix the limit at exactly
// 256.
TEST(FormReaderTest, AcceptsNestingUpToTheLimit) {
    const FormObject root = ReadFormDescriptionText(NestedObjects(256), kName);
    // Follows the first child from level to level, starting at depth 1 for the root. Three nested
    // objects would count 1, 2, 3 and stop at the one without children. The pointer refers into
    // root, which therefore has to stay alive during the loop.
    const FormObject* object = &root;
    int depth = 1;
    for (; !object->children.isEmpty(); object = &object->children[0])
        ++depth;
    EXPECT_EQ(depth, 256);
}

TEST(FormReaderTest, DecodesBytesByTheirByteOrderMarkElseAsAnsi) {
    const QString text = u"object A: T\r\n  Caption = 'Gr\u00fc\u00dfe'\r\nend\r\n"_qs;
    for (const TEncoding& encoding :
         {TEncoding::ANSI(), TEncoding::UTF8(), TEncoding::Unicode(), TEncoding::BigEndianUnicode()}) {
        SCOPED_TRACE(int(encoding.kind));
        const FormObject object = ReadFormDescription(EncodeText(text, encoding), kName);
        ASSERT_EQ(object.properties.size(), 1);
        EXPECT_EQ(object.properties[0].value, FormValue::FromString(u"Gr\u00fc\u00dfe"_qs));
    }
}

TEST(FormReaderTest, RefusesTheBinaryForm) {
    // The second array passes its length of 9 because it contains a zero byte, at which the
    // constructor without a length would stop.
    for (const QByteArray& bytes : {QByteArray("TPF0\x05TMain"), QByteArray("\xFF\x0A\x00\x05TMAIN", 9)}) {
        try {
            ReadFormDescription(bytes, kName);
            // Reached only when the call above returned normally. It records the failure and lets
            // the loop go on to the next array.
            ADD_FAILURE() << "no error for " << bytes.toHex().toStdString();
        } catch (const Exception& e) {
            // This message has no line number, unlike the errors found while reading text.
            EXPECT_EQ(e.Message(), u"f.dfm: Binary form descriptions are not supported");
        }
    }
}

TEST(FormReaderTest, ReportsAFileThatCannotBeRead) {
    // A new temporary directory is empty, so the file is certain to be missing.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing.dfm"));
    try {
        ReadFormDescriptionFile(path);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        // Just the beginning is compared, which leaves the text after the quoted path free to
        // vary.
        EXPECT_TRUE(e.Message().startsWith(u"Cannot open file \"" + path + u"\".")) << e.what();
    }
}

}  // namespace
