#pragma once

#include "display/vHTMLLabel.h"
#include "platform/gui/DialogSeam.h"
#include "platform/gui/ModalResults.h"
#include "platform/gui/StdEdit.h"
#include "platform/gui/TForm.h"
#include "richedit/vRichEdit.h"

#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// An editor in a fixed font, with scripted dialogs.
class RichEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        DialogSeam::ResetScript();
        edit.Font()->SetName(QStringLiteral("DejaVu Sans"));
        edit.Font()->SetSize(10);
        edit.SetBounds(0, 0, 300, 200);
    }
    void TearDown() override {
        DialogSeam::ResetScript();
        DialogSeam::EndScript();
    }

    // Replaces the text and selects length characters from start.
    void SetText(const QString& text, int start = 0, int length = 0) {
        edit.SetText(text);
        edit.Select(start, length);
    }
    // Answers the next message box of the library with OK; texts receives its paragraphs.
    static void AnswerMessage(QStringList* texts = nullptr) {
        DialogSeam::Script(DialogSeam::Kind::Form, DialogSeam::Answer::Acting([texts](TForm& form) {
                               if (texts)
                                   for (const TvHTMLLabel* label : form.findChildren<TvHTMLLabel*>())
                                       *texts << label->Caption();
                               form.SetModalResult(mrOk);
                           }));
    }
    // Answers the next input box with the text, or cancels it when the text is null.
    static void AnswerInput(const QString& text) {
        DialogSeam::Script(DialogSeam::Kind::Form, DialogSeam::Answer::Acting([text](TForm& form) {
                               if (text.isNull()) {
                                   form.SetModalResult(mrCancel);
                                   return;
                               }
                               form.findChild<TEdit*>()->SetText(text);
                               form.SetModalResult(mrOk);
                           }));
    }
    QTextBlock Block(int number) const { return edit.Document()->findBlockByNumber(number); }
    // The number shown before a paragraph ("*" for a bullet), empty outside a list.
    QString NumberOf(int block) const {
        const QTextBlock b = Block(block);
        const QTextList* list = b.textList();
        if (!list)
            return QString();
        return list->format().style() == QTextListFormat::ListDisc ? QStringLiteral("*") : list->itemText(b);
    }

    TvRichEdit edit{nullptr};
};
