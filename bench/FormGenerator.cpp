/*
 * Writes random Delphi form descriptions for the benchmarks, as indented text with Generate() or
 * in the binary layout with GenerateBinary(). The text path resets the state, writes the root
 * object and then adds controls recursively until the wanted size is reached. The control writers
 * append to out_ and take part in a shared bookkeeping: indent_ follows the nesting, nameCounts_
 * numbers the components, tabOrder_ runs through the whole form and dataSources_ links grids to
 * queries. BeginObject() and EndObject() have to be called in pairs, with an object's properties
 * written before its children.
 */
#include "FormGenerator.h"

#include <algorithm>
#include <climits>

namespace {

// An entry may hold a space or a hyphen, so one pick is not always one word: Words(1) can return
// "Zip code". ActionList() also builds component names from the first letters, which have to stay
// plain ASCII letters for that.
const QStringList kAsciiWords = {
    "Customer", "Invoice",  "Order",    "Address",     "Name",     "Street",   "City",     "Amount",
    "Date",     "Total",    "Search",   "Filter",      "Options",  "Settings", "Print",    "Preview",
    "Export",   "Import",   "Number",   "Description", "Quantity", "Price",    "Discount", "Notes",
    "Status",   "Account",  "Payment",  "Delivery",    "Supplier", "Product",  "Stock",    "Report",
    "Period",   "from",     "to",       "of",          "the",      "and",      "new",      "all",
    "open",     "selected", "Zip code", "Phone",       "E-mail"};
// Besides Latin-1 letters these use characters that Windows-1252 has and Latin-1 lacks, such as €,
// –, „, Œ and Š, so a reader that confuses the two encodings shows it.
const QStringList kWindows1252Words = {
    "Größe",   "Straße",    "Menge",     "Bestätigung", "Übersicht", "Löschen", "Prüfung",       "Café",
    "Données", "Référence", "Montant €", "Año",         "Señor",     "Zürich",  "Preis – netto", "„Kunde“",
    "© 2004",  "± 5 °C",    "Æble",      "Ønske",       "Œuvre",     "Šifra",   "Façade",        "Ärger"};
// Cyrillic, Greek, East Asian and Latin words. A few, such as "Größe", would also fit
// Windows-1252, so a single pick does not guarantee text outside that code page.
const QStringList kUnicodeWords = {"Заказ", "Клиент",  "Сумма", "Ελλάδα", "Τιμή",  "注文",
                                   "顧客",  "数量",    "Ação",  "Żółw",   "Çıkış", "Übersicht",
                                   "Größe", "Müşteri", "Kč",    "ümumi"};
const QStringList kFieldNames = {"ID",     "CUSTNO", "NAME",       "STREET",    "CITY",     "ZIP",
                                 "PHONE",  "EMAIL",  "AMOUNT",     "PRICE",     "QUANTITY", "ORDER_DATE",
                                 "STATUS", "NOTES",  "CREATED_BY", "CHANGED_AT"};
const QStringList kTables = {"CUSTOMER", "ORDERS", "INVOICE", "ARTICLE", "SUPPLIER", "STOCK"};
// The quotes are part of each entry, because the names are passed to Property() without Quoted().
// FormStyle::fontName is used the same way and has to bring its own quotes.
const QStringList kFontNames = {"'MS Sans Serif'", "'Tahoma'",      "'Segoe UI'",
                                "'Arial'",         "'Courier New'", "'Verdana'"};
const QStringList kAligns = {"alTop", "alBottom", "alClient", "alLeft", "alRight"};
const QStringList kColors = {"clBtnFace", "clWindow",  "clWhite",  "clInfoBk",
                             "clSilver",  "cl3DLight", "$00E8F4FF"};
const QStringList kAnchors = {"[akLeft, akTop, akRight]", "[akRight, akBottom]",
                              "[akLeft, akTop, akRight, akBottom]", "[akTop, akRight]"};
// Three of the six entries are "[]", which weights the pick towards plain text.
const QStringList kFontStyles = {"[]", "[]", "[]", "[fsBold]", "[fsItalic]", "[fsBold, fsUnderline]"};
// Hex digits that HexData() turns into bytes and puts ahead of the random ones. Each entry needs
// an even number of digits to give whole bytes.
const QStringList kPictureClasses = {"07544269746D6170", "0954506E67496D616765", "0A544A504547496D616765"};

// Counted in data bytes; as two digits stand for one byte, a full line has 64 hex characters.
constexpr int kHexBytesPerLine = 32;

}  // namespace

// Everything left by an earlier call is cleared first, so one generator can write many forms. The
// random sequence is not restarted here, so a second call with the same arguments goes on with new
// numbers. targetChars is a goal and not a limit: objects already begun are still finished, so the
// text can be longer.
QString FormGenerator::Generate(const QString& unitName, const FormStyle& style, int targetChars) {
    style_ = style;
    out_.clear();
    // The extra quarter leaves room for running past the target without moving the buffer: a
    // target of 8000 reserves 10000 characters.
    out_.reserve(targetChars + targetChars / 4);
    target_ = targetChars;
    indent_ = 0;
    tabOrder_ = 0;
    nameCounts_.clear();
    dataSources_.clear();
    RootObject(unitName);
    return out_;
}

// Works apart from the text path: it uses neither style_ nor out_, only the random numbers. The
// size is tested before each property, so the result can pass targetBytes by the last property,
// about 4 KB for a large picture, and the two closing bytes.
QByteArray FormGenerator::GenerateBinary(const QString& unitName, int targetBytes) {
    QByteArray bytes("TPF0");
    // Appends one length byte and then the text, so "Width" becomes 5 and five letters. The single
    // byte limits a text to 255 bytes, and the unit name to 254 because the class name puts a "T"
    // in front.
    const auto shortString = [&bytes](const QByteArray& text) {
        bytes += char(text.size());
        bytes += text;
    };
    shortString("T" + unitName.toLatin1());
    shortString(unitName.toLatin1());
    static const QList<QByteArray> kIntProperties = {"Left", "Top", "Width", "Height", "TabOrder"};
    while (bytes.size() < targetBytes) {
        if (Chance(85)) {
            shortString(kIntProperties[int(random_.bounded(int(kIntProperties.size())))]);
            bytes += char(0x03);  // 16-bit integer
            // The low byte comes first. A high byte of at most 3 keeps the number below 1024: the
            // bytes 20 and 2 give 532.
            bytes += char(Between(0, 255));
            bytes += char(Between(0, 3));
        } else {
            shortString("Picture.Data");
            bytes += char(0x0A);  // binary block with its 32-bit length
            const int length = Between(64, 4096);
            // Writes the length with its lowest byte first; 300 becomes 2C 01 00 00 in hex. It has
            // to equal the number of bytes written below, or a reader would look for the next
            // property in the wrong place.
            for (int shift = 0; shift < 32; shift += 8)
                bytes += char((length >> shift) & 0xFF);
            for (int i = 0; i < length; ++i)
                bytes += char(Between(0, 255));
        }
    }
    bytes += QByteArray(2, '\0');  // end of properties, end of children
    return bytes;
}

// The indentation is taken from indent_ at the time of the call, two spaces a level, so callers
// change indent_ before or after a line depending on where that line belongs.
void FormGenerator::Line(const QString& text) {
    out_ += QString(indent_ * 2, u' ');
    out_ += text;
    out_ += u'\n';
}

// Names the handler after the component and the event without its first two letters, "On": OnClick
// of bt3 is handled by bt3Click.
void FormGenerator::Event(const QString& event, const QString& component) {
    Property(event, component + event.mid(2));
}

// Each prefix has its own counter. A new prefix starts at zero in the hash and is raised before
// use, so the first "ed" is ed1. Writers that share a prefix, such as Button() and BitBtn() with
// "bt", share the numbering and cannot produce the same name.
QString FormGenerator::NewName(const QString& prefix) {
    return prefix + QString::number(++nameCounts_[prefix]);
}

QString FormGenerator::Words(int count) {
    QStringList words;
    for (int i = 0; i < count; ++i) {
        // Decided anew for each word, so national and ASCII words mix within one text. For the
        // Ascii charset the first test already settles it and Chance() is not called.
        const bool national = style_.charset != FormStyle::Charset::Ascii && Chance(30);
        if (!national)
            words << Pick(kAsciiWords);
        else if (style_.charset == FormStyle::Charset::Windows1252)
            words << Pick(kWindows1252Words);
        else
            words << Pick(kUnicodeWords);
    }
    return words.join(u' ');
}

// An apostrophe inside the text is doubled, as a Pascal string needs: it's becomes 'it''s'. The
// result can therefore be longer than the text plus two.
QString FormGenerator::Quoted(const QString& text) const {
    QString quoted = text;
    quoted.replace(u'\'', QStringLiteral("''"));
    return u'\'' + quoted + u'\'';
}

// Opens an object and raises the indentation for its contents. Each call needs a matching
// EndObject(), or all later lines stay one level too deep.
void FormGenerator::BeginObject(Keyword keyword, const QString& name, const QString& className) {
    // Indexed by the value of Keyword, so the order here has to follow the enum.
    static const QString kKeywords[] = {"object", "inherited", "inline"};
    QString header = kKeywords[int(keyword)] + u' ' + name + QStringLiteral(": ") + className;
    // Some inherited objects carry a position among their siblings after the class, as in
    // "inherited Label1: TLabel [3]".
    if (keyword == Keyword::Inherited && Chance(20))
        header += QStringLiteral(" [%1]").arg(Between(0, 12));
    Line(header);
    ++indent_;
}

void FormGenerator::EndObject() {
    // Lowered before the line is written, so that "end" stands under the header of its object.
    --indent_;
    Line(QStringLiteral("end"));
}

// The size comes from the caller, which can then pass the same numbers to ExplicitBounds(); the
// position is drawn here.
void FormGenerator::Bounds(int width, int height) {
    Property("Left", QString::number(Between(0, 640)));
    Property("Top", QString::number(Between(0, 480)));
    Property("Width", QString::number(width));
    Property("Height", QString::number(height));
}

// Writes nothing unless the style asks for these properties, and even then only for some of the
// objects. The position is drawn afresh and need not match the one from Bounds().
void FormGenerator::ExplicitBounds(int width, int height) {
    if (!style_.explicitBounds || !Chance(40))
        return;
    Property("ExplicitLeft", QString::number(Between(0, 640)));
    Property("ExplicitTop", QString::number(Between(0, 480)));
    Property("ExplicitWidth", QString::number(width));
    Property("ExplicitHeight", QString::number(height));
}

// The prefix names the font property, so the same lines serve "Font" and the grid's "TitleFont",
// giving TitleFont.Charset and so on.
void FormGenerator::Font(const QString& prefix) {
    Property(prefix + ".Charset", Chance(90) ? "DEFAULT_CHARSET" : "ANSI_CHARSET");
    Property(prefix + ".Color", Chance(85) ? "clWindowText" : Pick({"clNavy", "clRed", "clGrayText"}));
    // A negative height measures the characters themselves; a positive one would measure the whole
    // line cell.
    Property(prefix + ".Height", QString::number(-Between(11, 13)));
    Property(prefix + ".Name", Chance(75) ? style_.fontName : Pick(kFontNames));
    Property(prefix + ".Style", Pick(kFontStyles));
}

// Writes one long text as several quoted pieces joined by "+", each on its own line below the
// property name. Every ninth word ends a sentence.
void FormGenerator::LongString(const QString& name) {
    QString text;
    const int words = Between(14, 60);
    for (int i = 0; i < words; ++i)
        text += Words(1) + (i % 9 == 8 ? QStringLiteral(". ") : QStringLiteral(" "));
    // The loop leaves a space after the last word, which would otherwise end up in the value.
    text = text.trimmed();
    Line(name + QStringLiteral(" = "));
    ++indent_;
    constexpr int kChunk = 64;
    for (qsizetype at = 0; at < text.size(); at += kChunk) {
        // Only the last piece goes without a "+". A text of 150 characters gives pieces of 64, 64
        // and 22; one of exactly 128 gives two, as 64 + 64 already reaches the end.
        const bool last = at + kChunk >= text.size();
        // The text is cut before it is quoted, so a doubled apostrophe cannot be split between two
        // pieces.
        Line(Quoted(text.mid(at, kChunk)) + (last ? QString() : QStringLiteral(" +")));
    }
    --indent_;
}

// The closing parenthesis is written with the last entry, so count has to be at least 1; with 0
// the list would stay open.
void FormGenerator::StringList(const QString& name, int count) {
    Line(name + QStringLiteral(" = ("));
    ++indent_;
    for (int i = 0; i < count; ++i)
        Line(Quoted(Words(Between(1, 6))) + (i + 1 == count ? QStringLiteral(")") : QString()));
    --indent_;
}

// Like StringList() but with bare numbers, and with the same need for at least one entry.
void FormGenerator::NumberList(const QString& name, int count) {
    Line(name + QStringLiteral(" = ("));
    ++indent_;
    for (int i = 0; i < count; ++i)
        Line(QString::number(Between(18, 160)) + (i + 1 == count ? QStringLiteral(")") : QString()));
    --indent_;
}

// Writes a block of hex digits in braces. The bytes decoded from the class entry come first and
// count towards the size, so the data is not empty even for a very small request and the closing
// brace gets written.
void FormGenerator::HexData(const QString& name, int bytes) {
    Line(name + QStringLiteral(" = {"));
    ++indent_;
    QByteArray data = QByteArray::fromHex(Pick(kPictureClasses).toLatin1());
    // The size is a minimum: data grows by whole runs or by 16 random bytes, so it may end some
    // bytes past the request.
    while (data.size() < bytes) {
        // Bitmaps hold long runs of one colour between detail.
        if (Chance(30))
            data += QByteArray(Between(4, 48), char(Chance(50) ? 0xFF : 0x00));
        else
            for (int i = 0; i < 16; ++i)
                data += char(random_.bounded(256));
    }
    const QString hex = QString::fromLatin1(data.toHex().toUpper());
    constexpr int kLineChars = 2 * kHexBytesPerLine;
    for (qsizetype at = 0; at < hex.size(); at += kLineChars) {
        // The brace closes the last line of digits. With 70 bytes there are 140 digits, written as
        // lines of 64, 64 and 12.
        const bool last = at + kLineChars >= hex.size();
        Line(hex.mid(at, kLineChars) + (last ? QStringLiteral("}") : QString()));
    }
    --indent_;
}

// The class is the unit name with a "T" in front, so OrderForm is written as "OrderForm:
// TOrderForm". Each case opens the root and fills it; the EndObject() after the switch closes it
// for all of them.
void FormGenerator::RootObject(const QString& unitName) {
    const QString className = u'T' + unitName;
    switch (style_.root) {
    case FormStyle::Root::Form:
        BeginObject(Keyword::Object, unitName, className);
        Property("Left", QString::number(Between(0, 400)));
        Property("Top", QString::number(Between(0, 300)));
        if (Chance(40))
            Property("BorderStyle", Pick({"bsDialog", "bsSingle", "bsSizeToolWin"}));
        Property("Caption", Quoted(Words(Between(1, 4))));
        Property("ClientHeight", QString::number(Between(200, 800)));
        Property("ClientWidth", QString::number(Between(300, 1100)));
        Property("Color", "clBtnFace");
        Font("Font");
        // Left out for styles with Explicit properties, so the two never appear in the same form.
        if (!style_.explicitBounds)
            Property("OldCreateOrder", "False");
        Property("Position", Pick({"poScreenCenter", "poMainFormCenter", "poDesigned", "poOwnerFormCenter"}));
        // The form's handlers begin with "Form" whatever the unit is called: OnCreate becomes
        // FormCreate.
        for (const char* event : {"OnCreate", "OnDestroy", "OnShow", "OnCloseQuery", "OnKeyDown"})
            if (Chance(50))
                Property(event, QStringLiteral("Form") + QString::fromLatin1(event).mid(2));
        Property("PixelsPerInch", "96");
        Property("TextHeight", "13");
        VisualChildren(Keyword::Object);
        break;
    case FormStyle::Root::InheritedForm:
        BeginObject(Keyword::Inherited, unitName, className);
        Property("Caption", Quoted(Words(Between(1, 4))));
        Property("ClientHeight", QString::number(Between(200, 800)));
        Property("ClientWidth", QString::number(Between(300, 1100)));
        ExplicitBounds(Between(300, 1100), Between(200, 800));
        if (Chance(40))
            Event("OnShow", "Form");
        Property("PixelsPerInch", "96");
        Property("TextHeight", "13");
        VisualChildren(Keyword::Inherited);
        break;
    case FormStyle::Root::Frame:
        BeginObject(Keyword::Object, unitName, className);
        Property("Left", "0");
        Property("Top", "0");
        Property("Width", QString::number(Between(200, 700)));
        Property("Height", QString::number(Between(100, 500)));
        if (Chance(50))
            Property("Align", "alClient");
        Property("TabOrder", "0");
        VisualChildren(Keyword::Object);
        break;
    }
    EndObject();
}

// Non-visual components first, then controls until the form has its size.
void FormGenerator::VisualChildren(Keyword parent) {
    // Query() fills dataSources_, which DBGrid() picks from, so this has to run before the
    // controls. Forms with a target of 8000 or less have no queries, and their grids fall back on
    // the name DataSource1.
    if (target_ > 8000)
        NonVisualComponents();
    Children(1, parent);
}

// Children of an object; a full form stops adding them once it reaches its size.
void FormGenerator::Children(int depth, Keyword parent) {
    // Directly below the root the count is practically unlimited and the remaining size ends the
    // loop; deeper objects get a small number of children.
    const int count = depth == 1 ? INT_MAX : Between(2, 8);
    // The first child is added even when the form is full, so that no container stays empty.
    for (int i = 0; i < count && (i == 0 || Remaining() > 0); ++i) {
        Keyword keyword = Keyword::Object;
        // Children of an inherited object are a mix of inherited ones and newly added ones; those
        // of a plain object are all plain.
        if (parent == Keyword::Inline || (parent == Keyword::Inherited && Chance(50)))
            keyword = Keyword::Inherited;
        Child(depth, keyword);
    }
}

void FormGenerator::Child(int depth, Keyword keyword) {
    // From depth 4 on the roll stops at 74, which leaves only the controls without children. This
    // is what ends the recursion through Container() and PageControl().
    const bool nested = depth < 4;
    const int roll = Between(0, nested ? 99 : 74);
    // Each limit is the end of a range, and its distance from the one before is the weight: 34 to
    // 40 gives a button, seven rolls in all. A roll of 96 gives a page control at depth 2, but at
    // depth 3 it fails both depth tests and ends as a label.
    if (roll < 20)
        Label(keyword);
    else if (roll < 34)
        Edit(keyword);
    else if (roll < 41)
        Button(keyword);
    else if (roll < 45)
        BitBtn(keyword);
    else if (roll < 51)
        CheckBox(keyword);
    else if (roll < 57)
        ComboBox(keyword);
    else if (roll < 61)
        Memo(keyword);
    else if (roll < 63)
        StringGrid(keyword);
    else if (roll < 67)
        DBGrid(keyword);
    else if (roll < 69)
        ListView(keyword);
    else if (roll < 75)
        Image(keyword);
    else if (roll < 86)
        Container(keyword, "TPanel", "Panel", depth);
    else if (roll < 93)
        Container(keyword, "TGroupBox", "GroupBox", depth);
    else if (roll < 95)
        Container(keyword, "TScrollBox", "ScrollBox", depth);
    else if (roll < 98 && depth < 3)
        PageControl(keyword, depth);
    else if (depth < 3)
        InlineFrame();
    else
        Label(keyword);
}

// Serves panels, group boxes and scroll boxes; className decides which of them get a caption or a
// bevel.
void FormGenerator::Container(Keyword keyword, const QString& className, const QString& prefix, int depth) {
    const QString name = NewName(prefix);
    BeginObject(keyword, name, className);
    const int width = Between(120, 900), height = Between(40, 500);
    if (Chance(50))
        Property("Align", Pick(kAligns));
    Bounds(width, height);
    if (className == u"TGroupBox")
        Property("Caption", Quoted(Words(Between(1, 3))));
    if (className == u"TPanel") {
        Property("BevelOuter", Pick({"bvNone", "bvRaised", "bvLowered"}));
        Property("Caption", "''");
        if (Chance(30))
            Property("Color", Pick(kColors));
        if (Chance(30))
            Property("ParentBackground", "False");
    }
    if (Chance(15)) {
        Font("Font");
        Property("ParentFont", "False");
    }
    // One counter runs through the whole form and wraps after 12 values, so the thirteenth control
    // to use it gets 0 again.
    Property("TabOrder", QString::number(tabOrder_++ % 12));
    ExplicitBounds(width, height);
    if (Chance(20))
        NumberList("DesignSize", 2);
    if (Chance(20))
        Event("OnResize", name);
    // Nested objects have to follow the last property of their parent. Passing on the container's
    // own keyword lets the children of an inherited container be inherited too.
    Children(depth + 1, keyword);
    EndObject();
}

void FormGenerator::PageControl(Keyword keyword, int depth) {
    const QString name = NewName("PageControl");
    BeginObject(keyword, name, "TPageControl");
    // Foretells the name that NewName() will give the first sheet below; value() reads the counter
    // without raising it. After TabSheet2 both yield TabSheet3, as long as no other sheet is named
    // in between.
    const QString firstSheet = QStringLiteral("TabSheet%1").arg(nameCounts_.value("TabSheet") + 1);
    Bounds(Between(300, 900), Between(200, 600));
    Property("ActivePage", firstSheet);
    Property("Align", "alClient");
    Property("TabOrder", QString::number(tabOrder_++ % 12));
    if (Chance(30))
        Event("OnChange", name);
    const int sheets = Between(2, 5);
    // At least one sheet is written even in a full form, so ActivePage names a sheet that exists.
    for (int i = 0; i < sheets && (i == 0 || Remaining() > 0); ++i) {
        BeginObject(keyword, NewName("TabSheet"), "TTabSheet");
        Property("Caption", Quoted(Words(Between(1, 2))));
        if (Chance(30))
            Property("ImageIndex", QString::number(i));
        ExplicitBounds(Between(290, 890), Between(190, 590));
        // The page control and its sheet each count as a level. At depth 2 the children are at
        // depth 4 and hold nothing further.
        Children(depth + 2, keyword);
        EndObject();
    }
    EndObject();
}

void FormGenerator::InlineFrame() {
    const QString frameClass =
        u'T' + QStringLiteral("Frame") + Pick({"Address", "Contact", "Search", "Period", "Buttons"});
    // The object is named after its class without the "T": the first TFrameAddress is
    // FrameAddress1.
    BeginObject(Keyword::Inline, NewName(frameClass.mid(1)), frameClass);
    Bounds(Between(200, 700), Between(60, 300));
    if (Chance(40))
        Property("Align", Pick(kAligns));
    Property("TabOrder", QString::number(tabOrder_++ % 12));
    ExplicitBounds(Between(200, 700), Between(60, 300));
    const int children = Between(2, 6);
    // The contents do not depend on the remaining size. Depth 4 keeps containers out, so a frame
    // cannot hold another frame.
    for (int i = 0; i < children; ++i)
        Child(4, Keyword::Inherited);
    EndObject();
}

void FormGenerator::Label(Keyword keyword) {
    const QString name = NewName(Chance(50) ? "Label" : "lbl");
    BeginObject(keyword, name, "TLabel");
    const int width = Between(20, 300);
    Bounds(width, 13);
    if (Chance(6))
        LongString("Caption");
    else
        Property("Caption", Quoted(Words(Between(1, 3)) + (Chance(60) ? ":" : "")));
    // Points to the number the "ed" prefix will give out next, without using it up: after ed4 this
    // writes ed5.
    if (Chance(25))
        Property("FocusControl", QStringLiteral("ed%1").arg(nameCounts_.value("ed") + 1));
    if (Chance(15)) {
        Font("Font");
        Property("ParentFont", "False");
    }
    if (Chance(15))
        Property("Transparent", "True");
    if (Chance(8))
        Property("WordWrap", "True");
    ExplicitBounds(width, 13);
    EndObject();
}

void FormGenerator::Edit(Keyword keyword) {
    const QString name = NewName(Chance(60) ? "ed" : "Edit");
    BeginObject(keyword, name, Chance(10) ? "TMaskEdit" : "TEdit");
    const int width = Between(60, 400);
    Bounds(width, 21);
    if (Chance(25))
        Property("Anchors", Pick(kAnchors));
    if (Chance(10))
        Property("CharCase", "ecUpperCase");
    if (Chance(20))
        Property("MaxLength", QString::number(Between(5, 255)));
    if (Chance(10))
        Property("ReadOnly", "True");
    Property("TabOrder", QString::number(tabOrder_++ % 12));
    Property("Text", Chance(70) ? "''" : Quoted(Words(1)));
    if (Chance(8))
        LongString("Hint");
    // Each event is drawn on its own, so an edit can have none or all three.
    for (const char* event : {"OnChange", "OnExit", "OnKeyPress"})
        if (Chance(20))
            Event(event, name);
    ExplicitBounds(width, 21);
    EndObject();
}

void FormGenerator::Button(Keyword keyword) {
    const QString name = NewName(Chance(60) ? "bt" : "Button");
    BeginObject(keyword, name, "TButton");
    Bounds(75, 25);
    if (Chance(30))
        Property("Anchors", Pick(kAnchors));
    // The "&" makes the first letter the keyboard shortcut of the button.
    Property("Caption", Quoted(u'&' + Words(1)));
    if (Chance(20))
        Property("Default", "True");
    if (Chance(25))
        Property("ModalResult", QString::number(Between(1, 8)));
    Property("TabOrder", QString::number(tabOrder_++ % 12));
    if (Chance(80))
        Event("OnClick", name);
    ExplicitBounds(75, 25);
    EndObject();
}

void FormGenerator::BitBtn(Keyword keyword) {
    const QString name = NewName("bt");
    BeginObject(keyword, name, "TBitBtn");
    Bounds(Between(75, 120), 25);
    Property("Caption", Quoted(u'&' + Words(1)));
    if (Chance(70))
        HexData("Glyph.Data", Between(120, 1200));
    if (Chance(50))
        Property("NumGlyphs", "2");
    Property("TabOrder", QString::number(tabOrder_++ % 12));
    Event("OnClick", name);
    EndObject();
}

void FormGenerator::CheckBox(Keyword keyword) {
    const QString name = NewName(Chance(50) ? "cb" : "CheckBox");
    BeginObject(keyword, name, "TCheckBox");
    const int width = Between(60, 250);
    Bounds(width, 17);
    Property("Caption", Quoted(Words(Between(1, 4))));
    if (Chance(30))
        Property("Checked", "True");
    if (Chance(30))
        Property("State", "cbChecked");
    Property("TabOrder", QString::number(tabOrder_++ % 12));
    if (Chance(30))
        Event("OnClick", name);
    ExplicitBounds(width, 17);
    EndObject();
}

void FormGenerator::ComboBox(Keyword keyword) {
    const QString name = NewName(Chance(50) ? "cmb" : "ComboBox");
    BeginObject(keyword, name, "TComboBox");
    Bounds(Between(80, 300), 21);
    // Decides two properties together: a combo box gets either the fixed list style or a text of
    // its own, never both.
    const bool dropDown = Chance(50);
    if (!dropDown)
        Property("Style", "csDropDownList");
    Property("ItemHeight", "13");
    if (Chance(40))
        Property("ItemIndex", "0");
    Property("TabOrder", QString::number(tabOrder_++ % 12));
    if (dropDown)
        Property("Text", Quoted(Words(1)));
    if (Chance(70))
        StringList("Items.Strings", Between(2, 12));
    if (Chance(30))
        Event("OnChange", name);
    EndObject();
}

void FormGenerator::Memo(Keyword keyword) {
    const QString name = NewName(Chance(50) ? "mm" : "Memo");
    BeginObject(keyword, name, "TMemo");
    const int width = Between(150, 700), height = Between(60, 400);
    Bounds(width, height);
    // Written line by line instead of through Font(), since a memo varies only in the font name
    // here.
    if (Chance(40)) {
        Property("Font.Charset", "DEFAULT_CHARSET");
        Property("Font.Color", "clWindowText");
        Property("Font.Height", "-12");
        Property("Font.Name", Chance(60) ? "'Courier New'" : style_.fontName);
        Property("Font.Style", "[]");
        Property("ParentFont", "False");
    }
    StringList("Lines.Strings", Between(1, 30));
    Property("ScrollBars", Pick({"ssVertical", "ssBoth", "ssNone"}));
    Property("TabOrder", QString::number(tabOrder_++ % 12));
    ExplicitBounds(width, height);
    EndObject();
}

void FormGenerator::StringGrid(Keyword keyword) {
    const QString name = NewName(Chance(50) ? "sg" : "StringGrid");
    BeginObject(keyword, name, "TStringGrid");
    Bounds(Between(200, 800), Between(100, 500));
    // Kept in a variable because ColCount and the number of entries in ColWidths have to agree.
    const int columns = Between(2, 12);
    Property("ColCount", QString::number(columns));
    Property("DefaultRowHeight", QString::number(Between(16, 24)));
    Property("FixedCols", Chance(50) ? "0" : "1");
    Property("RowCount", QString::number(Between(2, 50)));
    Property("Options",
             "[goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goColSizing]");
    Property("TabOrder", QString::number(tabOrder_++ % 12));
    if (Chance(30))
        Event("OnDrawCell", name);
    NumberList("ColWidths", columns);
    EndObject();
}

void FormGenerator::DBGrid(Keyword keyword) {
    const QString name = NewName("DBGrid");
    BeginObject(keyword, name, "TDBGrid");
    Bounds(Between(200, 900), Between(100, 500));
    if (Chance(40))
        Property("Align", "alClient");
    Property("DataSource", dataSources_.isEmpty() ? QStringLiteral("DataSource1") : Pick(dataSources_));
    Property("Options",
             "[dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgConfirmDelete, "
             "dgCancelOnExit]");
    Property("TabOrder", QString::number(tabOrder_++ % 12));
    Font("TitleFont");
    if (Chance(40))
        Event("OnDblClick", name);
    // A collection stands between angle brackets as a series of items. The ">" is attached to the
    // "end" of the last one, so there has to be at least one column.
    Line("Columns = <");
    ++indent_;
    const int columns = Between(2, 14);
    for (int i = 0; i < columns; ++i) {
        Line("item");
        ++indent_;
        Property("Expanded", "False");
        Property("FieldName", Quoted(Pick(kFieldNames)));
        if (Chance(70))
            Property("Title.Caption", Quoted(Words(Between(1, 2))));
        if (Chance(20))
            Property("Title.Font.Style", "[fsBold]");
        Property("Width", QString::number(Between(30, 200)));
        Property("Visible", "True");
        --indent_;
        Line(i + 1 == columns ? "end>" : "end");
    }
    --indent_;
    EndObject();
}

void FormGenerator::ListView(Keyword keyword) {
    const QString name = NewName(Chance(50) ? "lv" : "ListView");
    BeginObject(keyword, name, "TListView");
    Bounds(Between(200, 800), Between(100, 500));
    Line("Columns = <");
    ++indent_;
    const int columns = Between(1, 8);
    for (int i = 0; i < columns; ++i) {
        Line("item");
        ++indent_;
        Property("Caption", Quoted(Words(1)));
        Property("Width", QString::number(Between(40, 250)));
        --indent_;
        Line(i + 1 == columns ? "end>" : "end");
    }
    --indent_;
    if (Chance(20))
        HexData("Items.ItemData", Between(60, 600));
    Property("RowSelect", "True");
    Property("TabOrder", QString::number(tabOrder_++ % 12));
    // vsReport is listed twice to make it the more frequent choice.
    Property("ViewStyle", Pick({"vsReport", "vsReport", "vsList", "vsIcon"}));
    if (Chance(30))
        Event("OnSelectItem", name);
    EndObject();
}

void FormGenerator::Image(Keyword keyword) {
    const QString name = NewName(Chance(50) ? "img" : "Image");
    BeginObject(keyword, name, "TImage");
    Bounds(Between(16, 400), Between(16, 300));
    if (Chance(30))
        Property("AutoSize", "True");
    // A byte takes two digits, so half the remaining characters is about the largest picture that
    // still fits: 3000 left allow 1500 bytes. The floor of 200 applies when the form is nearly
    // full or already past its size.
    const int limit = std::max(200, Remaining() / 2);
    HexData("Picture.Data", std::min(limit, Chance(80) ? Between(200, 4000) : Between(4000, 60000)));
    if (Chance(20))
        Property("Stretch", "True");
    EndObject();
}

void FormGenerator::NonVisualComponents() {
    if (Chance(60)) {
        // The name is fixed because Query() refers to it, which is also why queries are written
        // only together with the connection.
        BeginObject(Keyword::Object, "ADOConnection1", "TADOConnection");
        LongString("ConnectionString");
        Property("LoginPrompt", "False");
        Property("Provider", "'SQLOLEDB.1'");
        Property("Left", "16");
        Property("Top", "8");
        EndObject();
        const int queries = Between(1, 4);
        for (int i = 0; i < queries; ++i)
            Query();
    }
    if (Chance(50))
        ActionList();
    if (Chance(40))
        PopupMenu();
    if (Chance(40))
        ImageList();
}

void FormGenerator::Query() {
    const QString table = Pick(kTables);
    // The number is the count of data sources so far plus one, so a table drawn twice still gives
    // two names: qryCustomer1, then perhaps qryCustomer2.
    const QString name = QStringLiteral("qry") + table.left(1) + table.mid(1).toLower() +
                         QString::number(dataSources_.size() + 1);
    BeginObject(Keyword::Object, name, "TADOQuery");
    Property("Connection", "ADOConnection1");
    Property("CursorType", "ctStatic");
    Line("Parameters = <");
    ++indent_;
    Line("item");
    ++indent_;
    // Has to match the :ID in the WHERE line of the statement below.
    Property("Name", "'ID'");
    Property("DataType", "ftInteger");
    Property("Size", "-1");
    Property("Value", "Null");
    --indent_;
    Line("end>");
    --indent_;
    Line("SQL.Strings = (");
    ++indent_;
    QStringList fields;
    for (int i = Between(2, 8); i > 0; --i)
        fields << QStringLiteral("t.") + Pick(kFieldNames);
    Line(Quoted(QStringLiteral("SELECT ") + fields.join(QStringLiteral(", "))));
    Line(Quoted(QStringLiteral("FROM ") + table + QStringLiteral(" t")));
    Line(Quoted(QStringLiteral("WHERE t.ID = :ID")) + QStringLiteral(")"));
    --indent_;
    Property("Left", QString::number(Between(16, 400)));
    Property("Top", QString::number(Between(8, 300)));
    // The countdown also becomes part of the field object's name, which keeps a field name drawn
    // twice apart: qryStock1NAME3 and qryStock1NAME1.
    for (int i = Between(1, 6); i > 0; --i) {
        const QString field = Pick(kFieldNames);
        const bool text = Chance(60);
        BeginObject(Keyword::Object, name + field + QString::number(i),
                    text ? "TStringField" : "TIntegerField");
        if (Chance(50))
            Property("DisplayLabel", Quoted(Words(1)));
        Property("FieldName", Quoted(field));
        if (text)
            Property("Size", QString::number(Between(10, 80)));
        EndObject();
    }
    EndObject();
    // Built before the list grows, so the data source gets the same number as its query:
    // dsCustomer1 belongs to qryCustomer1.
    const QString source = QStringLiteral("ds") + table.left(1) + table.mid(1).toLower() +
                           QString::number(dataSources_.size() + 1);
    dataSources_ << source;
    BeginObject(Keyword::Object, source, "TDataSource");
    Property("DataSet", name);
    Property("Left", QString::number(Between(16, 400)));
    Property("Top", QString::number(Between(8, 300)));
    EndObject();
}

void FormGenerator::ActionList() {
    BeginObject(Keyword::Object, NewName("ActionList"), "TActionList");
    Property("Left", QString::number(Between(16, 400)));
    Property("Top", QString::number(Between(8, 300)));
    for (int i = Between(2, 12); i > 0; --i) {
        // The prefix keeps only the first letter of a word, so "Search" and "Status" share a
        // counter and give actSx1 and actSx2.
        const QString name =
            NewName(QStringLiteral("act") + Pick(kAsciiWords).left(1).toUpper() + QStringLiteral("x"));
        BeginObject(Keyword::Object, name, "TAction");
        Property("Caption", Quoted(u'&' + Words(Between(1, 2))));
        if (Chance(40))
            Property("ShortCut", QString::number(Between(16385, 16474)));
        Event("OnExecute", name);
        if (Chance(40))
            Event("OnUpdate", name);
        EndObject();
    }
    EndObject();
}

void FormGenerator::PopupMenu() {
    BeginObject(Keyword::Object, NewName("PopupMenu"), "TPopupMenu");
    Property("Left", QString::number(Between(16, 400)));
    Property("Top", QString::number(Between(8, 300)));
    for (int i = Between(2, 10); i > 0; --i) {
        const QString name = NewName("mi");
        BeginObject(Keyword::Object, name, "TMenuItem");
        // A caption of "-" turns the menu item into a separator line.
        Property("Caption", Chance(15) ? QStringLiteral("'-'") : Quoted(u'&' + Words(Between(1, 3))));
        Event("OnClick", name);
        EndObject();
    }
    EndObject();
}

void FormGenerator::ImageList() {
    BeginObject(Keyword::Object, NewName("ImageList"), "TImageList");
    Property("Left", QString::number(Between(16, 400)));
    Property("Top", QString::number(Between(8, 300)));
    // The cap of a third in bytes is about two thirds of the remaining characters: 9000 left allow
    // 3000 bytes, or 6000 digits. This leaves room for the controls that follow.
    HexData("Bitmap", std::min(std::max(500, Remaining() / 3), Between(1000, 20000)));
    EndObject();
}
