#pragma once

#include <QByteArray>
#include <QHash>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

// How one generated form file looks: what its root object is, which characters its captions
// use and which Delphi generation wrote it.
struct FormStyle {
    enum class Root { Form, InheritedForm, Frame };
    enum class Charset {
        Ascii,
        Windows1252,  // captions with characters of the bytes 0x80 to 0xFF
        Unicode,      // captions in several scripts, for UTF-8 files
    };

    Root root = Root::Form;
    Charset charset = Charset::Ascii;
    bool explicitBounds = false;  // Delphi 2006 and later write Explicit* properties
    QString fontName = QStringLiteral("'MS Sans Serif'");
};

// Writes form descriptions in the text form of VCL form files, as the Delphi IDE saves them:
// nested panels, group boxes and page controls with labels, edits, buttons and grids; fonts;
// collections; string lists; binary data; long strings joined with '+'; inherited components
// with their index; inline frames; events. Everything comes from the random source given, so a
// seed gives the same text every time.
class FormGenerator {
public:
    explicit FormGenerator(QRandomGenerator& random) : random_(random) {}

    // A form description of about targetChars characters (it stops at the first top-level
    // component past that size), lines ended by "\n".
    QString Generate(const QString& unitName, const FormStyle& style, int targetChars);

    // A form stored in the binary resource format: "TPF0" and its property stream.
    QByteArray GenerateBinary(const QString& unitName, int targetBytes);

private:
    enum class Keyword { Object, Inherited, Inline };

    bool Chance(int percent) { return int(random_.bounded(100)) < percent; }
    int Between(int low, int high) { return int(random_.bounded(low, high + 1)); }
    const QString& Pick(const QStringList& items) { return items[int(random_.bounded(int(items.size())))]; }
    int Remaining() const { return target_ - int(out_.size()); }

    void Line(const QString& text);
    void Property(const QString& name, const QString& value) { Line(name + QStringLiteral(" = ") + value); }
    void Event(const QString& event, const QString& component);
    QString NewName(const QString& prefix);
    QString Words(int count);
    QString Quoted(const QString& text) const;

    void BeginObject(Keyword keyword, const QString& name, const QString& className);
    void EndObject();
    void Bounds(int width, int height);
    void ExplicitBounds(int width, int height);
    void Font(const QString& prefix);
    void LongString(const QString& name);
    void StringList(const QString& name, int count);
    void NumberList(const QString& name, int count);
    void HexData(const QString& name, int bytes);

    void RootObject(const QString& unitName);
    void VisualChildren(Keyword parent);
    void Children(int depth, Keyword parent);
    void Child(int depth, Keyword keyword);
    void Container(Keyword keyword, const QString& className, const QString& prefix, int depth);
    void PageControl(Keyword keyword, int depth);
    void InlineFrame();
    void Label(Keyword keyword);
    void Edit(Keyword keyword);
    void Button(Keyword keyword);
    void BitBtn(Keyword keyword);
    void CheckBox(Keyword keyword);
    void ComboBox(Keyword keyword);
    void Memo(Keyword keyword);
    void StringGrid(Keyword keyword);
    void DBGrid(Keyword keyword);
    void ListView(Keyword keyword);
    void Image(Keyword keyword);
    void NonVisualComponents();
    void Query();
    void ActionList();
    void PopupMenu();
    void ImageList();

    QRandomGenerator& random_;
    FormStyle style_;
    QString out_;
    int target_ = 0;
    int indent_ = 0;
    int tabOrder_ = 0;
    QHash<QString, int> nameCounts_;
    QStringList dataSources_;
};
