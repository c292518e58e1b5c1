/*
 * Turns the text of a form description into a tree of objects by recursive descent, looking at one
 * current token. The entry points lead from file to bytes to text, and the text goes to a parser
 * made for that one call. Each parse method starts at the first token of its construct and leaves
 * the cursor on the token after it. Errors end the parse through Fail, and the code behind such a
 * call counts on it not returning.
 */
#include "platform/core/FormReader.h"

#include "platform/core/BinaryFormFormat.h"
#include "platform/core/Exception.h"
#include "platform/core/FileAccess.h"
#include "platform/core/FormTokenCursor.h"
#include "platform/core/TextEncoding.h"

#include <QFileInfo>
#include <limits>
#include <utility>

namespace {

// Objects, lists and collections nest by recursion; the limit keeps the stack small.
constexpr int kMaxNesting = 256;

class FormParser : FormTokenCursor {
public:
    FormParser(QStringView text, const QString& descriptionName)
        : FormTokenCursor(text, descriptionName, kMaxNesting) {}

    // The keyword is checked here because ParseObject uses the result of ObjectKind without a
    // test. A description holds exactly one root object.
    FormObject ParseDescription() {
        if (!ObjectKind())
            tokens_.Fail(current_.line, QStringLiteral("Expected \"object\", \"inherited\" or \"inline\""));
        FormObject root = ParseObject();
        if (current_.kind != FormToken::EndOfText)
            tokens_.Fail(current_.line, QStringLiteral("Unexpected text after the final \"end\""));
        return root;
    }

private:
    // At the keyword: `object [Name:] TClass [[n]]`, properties, child objects, `end`.
    FormObject ParseObject() {
        // Paired with LeaveNesting on the normal way out only; after a failure the parser is not
        // used again.
        EnterNesting();
        FormObject object;
        object.kind = *ObjectKind();
        object.line = current_.line;
        Advance();
        // Whether the first name is the object's or the class's shows only at the colon. For
        // "Button1: TButton" className first holds "Button1", which the exchange moves to name
        // while "TButton" takes its place. Without a colon name stays empty.
        object.className = ExpectPlainName(QStringLiteral("an object name or class name"));
        if (IsSymbol(u':')) {
            Advance();
            object.name = std::exchange(object.className, ExpectPlainName(QStringLiteral("a class name")));
        }
        if (IsSymbol(u'[')) {
            Advance();
            // A reference into the current token, so the number is copied out before Advance moves
            // on. Negative indexes are refused, which leaves -1 to mean that there was none.
            const FormValue& index = current_.literal;
            if (current_.kind != FormToken::Literal || index.type != FormValue::Integer ||
                index.integer < 0 || index.integer > std::numeric_limits<int>::max())
                tokens_.Fail(current_.line, QStringLiteral("Invalid child index"));
            object.childIndex = int(index.integer);
            Advance();
            Expect(u']');
        }
        while (!IsKeyword(u"end")) {
            // Tested before the plain name, so that a nested object's keyword is not taken for a
            // property name. Properties and children go to separate lists; how they were
            // interleaved is not kept.
            if (ObjectKind())
                object.children.append(ParseObject());
            else if (current_.kind == FormToken::Name)
                object.properties.append(ParseProperty());
            else if (current_.kind == FormToken::EndOfText)
                tokens_.Fail(current_.line, QStringLiteral("Expected \"end\""));
            else
                tokens_.Fail(current_.line, QStringLiteral("Expected a property, an object or \"end\""));
        }
        Advance();
        LeaveNesting();
        return object;
    }

    // At the name: `Name = value`.
    FormProperty ParseProperty() {
        FormProperty property;
        // Name and line are taken before Advance replaces the token, so a missing "=" is reported
        // at the line of the name even if the next token is further down.
        property.name = std::move(current_.name);
        property.line = current_.line;
        Advance();
        if (!IsSymbol(u'='))
            tokens_.Fail(property.line, u"Expected \"=\" after \"" + property.name + u'"');
        Advance();
        property.value = ParseValue(property.name);
        return property;
    }

    // The property's name serves only the error messages. It is passed on into nested lists, so a
    // bad item there is reported under the property that holds it.
    FormValue ParseValue(const QString& propertyName) {
        if (current_.kind == FormToken::Literal)
            return current_.literal.type == FormValue::String ? ParseString() : TakeLiteral();
        // A structure keyword is no identifier value. When a value is missing in front of one, the
        // parse fails below instead of swallowing the keyword.
        if (current_.kind == FormToken::Name && !IsStructureKeyword()) {
            FormValue identifier = FormValue::FromIdentifier(std::move(current_.name));
            Advance();
            return identifier;
        }
        if (IsSymbol(u'['))
            return ParseSet(propertyName);
        if (IsSymbol(u'('))
            return ParseList(propertyName);
        if (IsSymbol(u'<'))
            return ParseCollection();
        tokens_.Fail(current_.line, u"Invalid property value for \"" + propertyName + u'"');
    }

    FormValue TakeLiteral() {
        FormValue literal = std::move(current_.literal);
        Advance();
        return literal;
    }

    // Pieces joined by "+", usually at the end of a line.
    FormValue ParseString() {
        // In a list the "+" makes the difference: ('a' + 'b') is one item "ab", ('a' 'b') is two.
        FormValue string = TakeLiteral();
        while (IsSymbol(u'+')) {
            Advance();
            if (current_.kind != FormToken::Literal || current_.literal.type != FormValue::String)
                tokens_.Fail(current_.line, QStringLiteral("Expected a string after \"+\""));
            string.text += current_.literal.text;
            Advance();
        }
        return string;
    }

    // `[a, b]`, possibly empty.
    FormValue ParseSet(const QString& propertyName) {
        Advance();
        QStringList elements;
        // Only "[]" may lack an element. After a comma another one must follow, so "[a,]" fails at
        // the bracket.
        if (!IsSymbol(u']')) {
            elements.append(ExpectSetElement(propertyName));
            while (IsSymbol(u',')) {
                Advance();
                elements.append(ExpectSetElement(propertyName));
            }
        }
        if (!IsSymbol(u']'))
            tokens_.Fail(current_.line, QStringLiteral("Expected \",\" or \"]\""));
        Advance();
        return FormValue::FromSet(std::move(elements));
    }

    QString ExpectSetElement(const QString& propertyName) {
        if (current_.kind != FormToken::Name || current_.name.contains(u'.'))
            tokens_.Fail(current_.line, u"Invalid set element in \"" + propertyName + u'"');
        QString element = std::move(current_.name);
        Advance();
        return element;
    }

    // Items follow each other without a separator and may be of any kind of value, including
    // further lists, so the nesting is counted here as well.
    FormValue ParseList(const QString& propertyName) {
        EnterNesting();
        Advance();
        QVector<FormValue> items;
        while (!IsSymbol(u')')) {
            // Checked here so that an unclosed list is reported as such and not as an invalid
            // value.
            if (current_.kind == FormToken::EndOfText)
                tokens_.Fail(current_.line, QStringLiteral("Expected \")\""));
            items.append(ParseValue(propertyName));
        }
        Advance();
        LeaveNesting();
        return FormValue::FromList(std::move(items));
    }

    // `< item Name = value ... end item ... end >`
    FormValue ParseCollection() {
        EnterNesting();
        Advance();
        QVector<FormCollectionItem> items;
        // "<>" gives no items, and "item end" gives one without properties. The end of the text
        // needs no test of its own, since it is neither "item" nor a name and fails in either
        // loop.
        while (!IsSymbol(u'>')) {
            if (!IsKeyword(u"item"))
                tokens_.Fail(current_.line, QStringLiteral("Expected \"item\" or \">\""));
            Advance();
            FormCollectionItem item;
            while (!IsKeyword(u"end")) {
                if (current_.kind != FormToken::Name || IsStructureKeyword())
                    tokens_.Fail(current_.line, QStringLiteral("Expected a property or \"end\""));
                item.properties.append(ParseProperty());
            }
            Advance();
            items.append(std::move(item));
        }
        Advance();
        LeaveNesting();
        return FormValue::FromCollection(std::move(items));
    }
};

}  // namespace

FormObject ReadFormDescription(QByteArrayView bytes, const QString& descriptionName) {
    // Tested on the raw bytes, before they are decoded as text.
    if (BinaryFormFormat::IsBinaryForm(bytes))
        throw Exception(descriptionName + u": Binary form descriptions are not supported");
    // The decoded text is a temporary that lives until the whole expression is done, so the view
    // passed on stays valid during the parse.
    return ReadFormDescriptionText(DecodeText(bytes).text, descriptionName);
}

FormObject ReadFormDescriptionText(QStringView text, const QString& descriptionName) {
    return FormParser(text, descriptionName).ParseDescription();
}

// Parse errors name the file without its folder, "Main" for "forms/Main"; a failed read throws
// from ReadAll with the path.
FormObject ReadFormDescriptionFile(const QString& path) {
    return ReadFormDescription(FileAccess::ReadAll(path), QFileInfo(path).fileName());
}
