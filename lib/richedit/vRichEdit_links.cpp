/*
 * Finds web and mail addresses in the text, marks them as links and opens them on a left click.
 * WebAddressesIn does the matching both for the highlighter and for LinkAt, so what is underlined
 * is also what can be clicked. The event filter on the viewport remembers the link under a press,
 * compares it at the release and hands it to OpenWebAddress. All of this works only while
 * SupportURLLink is on.
 */
#include "richedit/vRichEdit.h"

#include "display/vHTMLLabelOpener.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>
#include <vector>

namespace {

struct WebAddress {
    int start;
    int length;
};

// Web and mail addresses as they are written in running text; punctuation that ends a sentence
// is not part of them.
std::vector<WebAddress> WebAddressesIn(const QString& text) {
    static const QRegularExpression address(
        QStringLiteral(R"((?:(?:https?|ftp)://|www\.|mailto:)[^\s<>"{}|\\^`]+)"),
        QRegularExpression::CaseInsensitiveOption);
    std::vector<WebAddress> found;
    for (auto it = address.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QStringView link = match.capturedView();
        // Marks are removed one by one from the end, so a match closing with a bracket and a full
        // stop loses both.
        while (!link.isEmpty() && QStringView(u".,;:!?'\")]").contains(link.back()))
            link.chop(1);
        found.push_back({int(match.capturedStart()), int(link.size())});
    }
    return found;
}

// Only web and mail addresses open, and only through the desktop's handler for them.
void OpenWebAddress(const QString& address) {
    QString target = address.trimmed();
    // Without a scheme the address would fail the check against the list below.
    if (target.startsWith(u"www.", Qt::CaseInsensitive))
        target.prepend(QStringLiteral("http://"));
    const QUrl url(target, QUrl::StrictMode);
    static const QStringList schemes = {QStringLiteral("http"), QStringLiteral("https"),
                                        QStringLiteral("ftp"), QStringLiteral("mailto")};
    // A hyperlink in a loaded text can name any scheme; one outside the list, such as file, is
    // ignored, and so is an address that strict parsing rejects.
    if (url.isValid() && schemes.contains(url.scheme().toLower()))
        OpenLinkTarget(url.toString());
}

}  // namespace

// Shows the web addresses of the text as links without changing the text's own formats.
class TRichEditLinkHighlighter : public QSyntaxHighlighter {
public:
    // The document becomes the owner, but SetSupportURLLink may delete the highlighter earlier.
    TRichEditLinkHighlighter(QTextDocument* document, QColor color) : QSyntaxHighlighter(document) {
        FFormat.setFontUnderline(true);
        FFormat.setForeground(color);
        // Marks the text already present; later edits reach highlightBlock block by block.
        rehighlight();
    }

protected:
    void highlightBlock(const QString& text) override {
        for (const WebAddress& address : WebAddressesIn(text))
            setFormat(address.start, address.length, FFormat);
    }

private:
    QTextCharFormat FFormat;
};

void TvRichEdit::SetSupportURLLink(bool value) {
    if (value == FSupportURLLink)
        return;
    FSupportURLLink = value;
    // Deleting the highlighter also removes its marks from the document. The cursor is reset below
    // because the event filter no longer does so once links are off.
    delete FLinkHighlighter;
    FLinkHighlighter = nullptr;
    if (value)
        FLinkHighlighter =
            new TRichEditLinkHighlighter(Document(), Editor()->palette().color(QPalette::Link));
    else
        Editor()->viewport()->setCursor(Qt::IBeamCursor);
}

// A hyperlink's target, or the web address under the point.
QString TvRichEdit::LinkAt(QPoint viewportPos) const {
    if (!FSupportURLLink)
        return QString();
    // A real hyperlink comes first, since its visible text may differ from its target.
    if (const QString anchor = Editor()->anchorAt(viewportPos); !anchor.isEmpty())
        return anchor;
    // The layout counts from the top of the document, the mouse from the visible part: y = 20 in a
    // view scrolled by 300 is 320.
    const QPointF documentPos = viewportPos + QPointF(Editor()->horizontalScrollBar()->value(),
                                                      Editor()->verticalScrollBar()->value());
    // An exact hit is required, so the blank space beside a line does not count as a link.
    const int position = Document()->documentLayout()->hitTest(documentPos, Qt::ExactHit);
    if (position < 0)
        return QString();
    const QTextBlock block = Document()->findBlock(position);
    const int offset = position - block.position();
    const QString text = block.text();
    for (const WebAddress& address : WebAddressesIn(text))
        if (offset >= address.start && offset <= address.start + address.length)
            return text.mid(address.start, address.length);
    return QString();
}

// A click opens a link when it starts and ends on it without selecting text.
bool TvRichEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Editor()->viewport() || !FSupportURLLink)
        return TCustomRichEdit::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A press of another button, or one beside a link, clears what an earlier press left.
        FPressedLink = mouse->button() == Qt::LeftButton ? LinkAt(mouse->position().toPoint()) : QString();
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && !FPressedLink.isEmpty() &&
            LinkAt(mouse->position().toPoint()) == FPressedLink && !Editor()->textCursor().hasSelection())
            OpenWebAddress(FPressedLink);
        FPressedLink.clear();
        break;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // While a button is held, as when selecting by dragging, the cursor shape stays as it is.
        if (mouse->buttons() == Qt::NoButton)
            Editor()->viewport()->setCursor(
                LinkAt(mouse->position().toPoint()).isEmpty() ? Qt::IBeamCursor : Qt::PointingHandCursor);
        break;
    }
    default: break;
    }
    // The events are only observed; the editor still handles them to place the cursor and select
    // text.
    return false;
}
