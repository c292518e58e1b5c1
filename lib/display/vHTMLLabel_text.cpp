#include "display/vHTMLLabel.h"

namespace {

const QString NoWordWrapTag = QStringLiteral("<NOWORDWRAP>");

}  // namespace

QString TvHTMLLabel::SourceText() const {
    QString text = FCaptionStrings->List().Lines().join(QStringLiteral("\r\n"));
    while (!text.isEmpty() && text.back() <= u' ')
        text.chop(1);
    return text.isEmpty() ? Caption() : text;
}

// A value is inserted once: placeholders that a value contains, or forms with the text after
// it, are not expanded again, so every handler answer ends the search.
QString TvHTMLLabel::ResolvePlaceholders(QString text) const {
    static const QString open = QStringLiteral("<VAR>");
    static const QString close = QStringLiteral("</VAR>");
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = text.indexOf(open, from, Qt::CaseInsensitive);
        if (start < 0)
            break;
        const qsizetype end = text.indexOf(close, start + open.size(), Qt::CaseInsensitive);
        if (end < 0)
            break;
        const QString name = text.mid(start + open.size(), end - start - open.size());
        QString value;
        if (ComponentState().testFlag(csDesigning)) {
            value = u'[' + name + u']';
        } else if (OnGetParameter) {
            value = name;
            OnGetParameter(const_cast<TvHTMLLabel*>(this), value);
        }
        value.remove(open, Qt::CaseInsensitive);
        value.remove(close, Qt::CaseInsensitive);
        text.replace(start, end + close.size() - start, value);
        from = start + value.size();
    }
    return text;
}

bool TvHTMLLabel::WantsNoWordWrap() const {
    return SourceText().contains(NoWordWrapTag, Qt::CaseInsensitive);
}

QString TvHTMLLabel::GetLabelText() const {
    QString text = ResolvePlaceholders(SourceText());
    if (text.contains(NoWordWrapTag, Qt::CaseInsensitive)) {
        text.remove(NoWordWrapTag, Qt::CaseInsensitive);
        // The paint that switches word wrap off draws this text on the markup path, which
        // does not wrap it.
        if (WordWrap())
            text += QStringLiteral("<B>");
    }
    text.replace(u'\t', QStringLiteral("<TAB>"));
    text.remove(u'\n');
    if (FCaptionSkipEnter) {
        text.replace(QStringLiteral("<BR>\r"), QStringLiteral("<BR>"), Qt::CaseInsensitive);
        text.replace(u'\r', u' ');
    }
    text.replace(QStringLiteral("<BR>"), QStringLiteral("\r"), Qt::CaseInsensitive);
    if (text.startsWith(u'\r'))
        text.prepend(u' ');
    while (text.contains(QStringLiteral("\r\r")))
        text.replace(QStringLiteral("\r\r"), QStringLiteral("\r \r"));
    return text;
}
