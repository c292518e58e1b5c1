/*
 * Holds the vocabulary of the reader as one hash from a control word's name to what it means. The
 * table is filled in one go on the first look-up and does not change afterwards. Names that mean
 * the same to the reader share one Word, and a few carry a character as well, which saves a
 * separate Word for each. FindControlWord is the way in; what a found word does depends on the
 * destination the reader is in when it meets it.
 */
#include "richedit/RtfControlWords.h"

#include <QHash>

namespace Rtf {
namespace {

const QHash<QStringView, ControlWord>& Words() {
    // The keys are views and own no text. That works because they point at string literals, which
    // live as long as the program; a key made from a temporary string would dangle. A
    // function-local static is also initialised once even when several threads call at the same
    // time.
    static const QHash<QStringView, ControlWord> words = [] {
        QHash<QStringView, ControlWord> map;
        // Groups opened by these words are passed over whole. \stylesheet and \pict stand here and
        // again in the next table, and the later entry is the one that counts, so this loop has to
        // stay before that one. \nonshppict is skipped because the same picture is read from
        // \shppict.
        for (QStringView skipped : {u"stylesheet",   u"info",         u"pict",
                                    u"header",       u"headerl",      u"headerr",
                                    u"headerf",      u"footer",       u"footerl",
                                    u"footerr",      u"footerf",      u"footnote",
                                    u"annotation",   u"atnid",        u"atnauthor",
                                    u"xe",           u"tc",           u"txe",
                                    u"rxe",          u"pntext",       u"listtext",
                                    u"objdata",      u"objclass",     u"objname",
                                    u"nonshppict",   u"shp",          u"shpinst",
                                    u"shprslt",      u"shptxt",       u"bkmkstart",
                                    u"bkmkend",      u"fldtype",      u"datafield",
                                    u"template",     u"revtbl",       u"rsidtbl",
                                    u"generator",    u"themedata",    u"colorschememapping",
                                    u"latentstyles", u"datastore",    u"xmlnstbl",
                                    u"userprops",    u"docvar",       u"pgdsctbl",
                                    u"filetbl",      u"listpicture",  u"mmathPr",
                                    u"author",       u"operator",     u"title",
                                    u"subject",      u"comment",      u"doccomm",
                                    u"keywords",     u"company",      u"manager",
                                    u"category",     u"hlinkbase",    u"buptim",
                                    u"creatim",      u"printim",      u"revtim",
                                    u"ftnsep",       u"ftnsepc",      u"ftncn",
                                    u"aftnsep",      u"aftnsepc",     u"aftncn",
                                    u"do",           u"private",      u"pnseclvl",
                                    u"listname",     u"levelnumbers", u"fchars",
                                    u"lchars",       u"falt",         u"panose",
                                    u"fontemb",      u"fontfile",     u"blipuid",
                                    u"picprop",      u"sp",           u"sn",
                                    u"sv",           u"background",   u"formfield"})
            map.insert(skipped, {Word::SkippedDestination});
        // Several names lead to one Word where the reader makes no difference between them: \lin
        // acts as \li, \qd as \qj, and \cb and \chcbpat as \highlight. \page ends a paragraph,
        // since page breaks are not kept. \nestcell and \nestrow become a tab and a paragraph end,
        // so an inner table turns into lines of tabbed text within the outer cell. A name entered
        // here needs a case in the reader too, or it has no effect.
        const std::pair<QStringView, Word> plain[] = {
            {u"fonttbl", Word::FontTable},
            {u"colortbl", Word::ColorTable},
            {u"field", Word::Field},
            {u"fldinst", Word::FieldInstruction},
            {u"fldrslt", Word::FieldResult},
            {u"stylesheet", Word::StyleSheet},
            {u"s", Word::ParagraphStyle},
            {u"cs", Word::CharacterStyle},
            {u"pict", Word::Picture},
            {u"shppict", Word::PictureGroup},
            {u"picw", Word::PictureWidth},
            {u"pich", Word::PictureHeight},
            {u"picwgoal", Word::PictureGoalWidth},
            {u"pichgoal", Word::PictureGoalHeight},
            {u"picscalex", Word::PictureScaleX},
            {u"picscaley", Word::PictureScaleY},
            {u"upr", Word::OlderForm},
            {u"object", Word::OlderForm},
            {u"ud", Word::ReadForm},
            {u"result", Word::ReadForm},
            {u"pn", Word::Numbering},
            {u"pntxtb", Word::NumberingTextBefore},
            {u"pntxta", Word::NumberingTextAfter},
            {u"listtable", Word::ListTable},
            {u"list", Word::List},
            {u"listlevel", Word::ListLevel},
            {u"leveltext", Word::LevelText},
            {u"listoverridetable", Word::ListOverrideTable},
            {u"listoverride", Word::ListOverride},
            {u"ansi", Word::Ansi},
            {u"mac", Word::Mac},
            {u"pc", Word::Pc},
            {u"pca", Word::Pca},
            {u"ansicpg", Word::AnsiCodePage},
            {u"deff", Word::DefaultFont},
            {u"uc", Word::UnicodeSkip},
            {u"u", Word::Unicode},
            {u"f", Word::Font},
            {u"fcharset", Word::FontCharset},
            {u"cpg", Word::FontCodePage},
            {u"red", Word::Red},
            {u"green", Word::Green},
            {u"blue", Word::Blue},
            {u"listid", Word::ListId},
            {u"ls", Word::ListOverrideIndex},
            {u"ilvl", Word::ListLevelIndex},
            {u"levelnfc", Word::LevelNumberFormat},
            {u"levelnfcn", Word::LevelNumberFormat},
            {u"levelstartat", Word::LevelStartAt},
            {u"pnlvlblt", Word::NumberingBullet},
            {u"pnlvlbody", Word::NumberingBody},
            {u"pnlvlcont", Word::NumberingContinue},
            {u"pnlvl", Word::NumberingLevel},
            {u"pndec", Word::NumberingDecimal},
            {u"pnord", Word::NumberingDecimal},
            {u"pncard", Word::NumberingDecimal},
            {u"pnordt", Word::NumberingDecimal},
            {u"pnucltr", Word::NumberingUpperLetter},
            {u"pnlcltr", Word::NumberingLowerLetter},
            {u"pnucrm", Word::NumberingUpperRoman},
            {u"pnlcrm", Word::NumberingLowerRoman},
            {u"pnstart", Word::NumberingStart},
            {u"plain", Word::Plain},
            {u"b", Word::Bold},
            {u"i", Word::Italic},
            {u"ulnone", Word::UnderlineNone},
            {u"strike", Word::Strike},
            {u"striked", Word::Strike},
            {u"v", Word::Hidden},
            {u"fs", Word::FontSize},
            {u"cf", Word::ForeColor},
            {u"highlight", Word::Highlight},
            {u"cb", Word::Highlight},
            {u"super", Word::SuperScript},
            {u"sub", Word::SubScript},
            {u"nosupersub", Word::NoSuperSub},
            {u"up", Word::Raised},
            {u"dn", Word::Lowered},
            {u"chcbpat", Word::Highlight},
            {u"pard", Word::ParagraphDefault},
            {u"ql", Word::AlignLeft},
            {u"qc", Word::AlignCenter},
            {u"qr", Word::AlignRight},
            {u"qj", Word::AlignJustify},
            {u"qd", Word::AlignJustify},
            {u"li", Word::LeftIndent},
            {u"lin", Word::LeftIndent},
            {u"ri", Word::RightIndent},
            {u"rin", Word::RightIndent},
            {u"fi", Word::FirstIndent},
            {u"sb", Word::SpaceBefore},
            {u"sa", Word::SpaceAfter},
            {u"sl", Word::LineSpacing},
            {u"slmult", Word::LineMultiple},
            {u"tx", Word::TabStop},
            {u"tb", Word::TabStop},
            {u"deftab", Word::DefaultTab},
            {u"par", Word::ParagraphEnd},
            {u"sect", Word::SectionEnd},
            {u"chftn", Word::FootnoteMark},
            {u"page", Word::ParagraphEnd},
            {u"row", Word::RowEnd},
            {u"intbl", Word::InTable},
            {u"trowd", Word::RowDefaults},
            {u"cellx", Word::CellBoundary},
            {u"nestrow", Word::ParagraphEnd},
            {u"nestcell", Word::Tab},
            {u"line", Word::LineBreak},
            {u"tab", Word::Tab},
            {u"cell", Word::CellEnd},
        };
        // QHash::insert replaces the value of a key that is already there, which is how \pict
        // changes from a skipped destination to Word::Picture.
        for (const auto& [name, word] : plain)
            map.insert(name, {word});
        for (QStringView underline : {u"ul", u"uld", u"uldash", u"uldashd", u"uldashdd", u"uldb", u"ulhwave",
                                      u"ulldash", u"ulth", u"ulthd", u"ulthdash", u"ulthdashd", u"ulthdashdd",
                                      u"ulthldash", u"ululdbwave", u"ulw", u"ulwave"})
            map.insert(underline, {Word::Underline});
        // Words that stand for one character of text. The reader appends the character to the body
        // as it is, without passing it through a code page: \emdash gives U+2014.
        const std::pair<QStringView, char16_t> characters[] = {
            {u"emdash", 0x2014},    {u"endash", 0x2013},    {u"emspace", 0x2003}, {u"enspace", 0x2002},
            {u"qmspace", 0x2005},   {u"bullet", 0x2022},    {u"lquote", 0x2018},  {u"rquote", 0x2019},
            {u"ldblquote", 0x201C}, {u"rdblquote", 0x201D}, {u"zwj", 0x200D},     {u"zwnj", 0x200C},
            {u"ltrmark", 0x200E},   {u"rtlmark", 0x200F},
        };
        for (const auto& [name, character] : characters)
            map.insert(name, {Word::Character, character});
        // The letter ends up as the kind of the picture being read. Other picture formats have no
        // entry, so their pictures get no kind from here.
        map.insert(u"pngblip", {Word::PictureKind, u'p'});
        map.insert(u"jpegblip", {Word::PictureKind, u'j'});
        // The letter waits in the paragraph's properties for the next tab position and is used up
        // by it, so these words have to come before their \tx.
        map.insert(u"tqr", {Word::TabKind, u'r'});
        map.insert(u"tqc", {Word::TabKind, u'c'});
        map.insert(u"tqdec", {Word::TabKind, u'd'});
        return map;
    }();
    return words;
}

}  // namespace

// Names match exactly, including case, and without the backslash or the parameter: \b0 is looked
// up as "b". The entry is returned by value, so the caller holds no reference into the table. An
// empty result matters to the reader as well: after \* it makes the whole group skipped, otherwise
// just the word is dropped.
std::optional<ControlWord> FindControlWord(QStringView name) {
    const auto found = Words().constFind(name);
    if (found == Words().constEnd())
        return std::nullopt;
    return *found;
}

}  // namespace Rtf
