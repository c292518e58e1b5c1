/*
 * Runs form files through our reader and writer and through an independent converter, the peer,
 * and compares the results. Text goes to binary and back in both directions, so an error that our
 * reader and writer share would still show. Without a peer the tests are skipped.
 */
#include "BinaryFormTestForms.h"
#include "FormPeer.h"
#include "platform/core/BinaryFormReader.h"
#include "platform/core/BinaryFormWriter.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

namespace {

using FormPeer::TextForm;
using FormPeer::TextForms;

// The text with CR LF line ends, as the IDE writes them.
QString WithCrLf(const QByteArray& text) {
    // Existing CR LF pairs are reduced to LF first; otherwise their LF would be replaced again and
    // leave CR CR LF.
    return QString::fromUtf8(QByteArray(text).replace("\r\n", "\n").replace("\n", "\r\n"));
}

class BinaryFormPeerTest : public testing::Test {
protected:
    void SetUp() override { SKIP_WITHOUT_FORM_PEER(); }

    // A failed conversion is recorded with the peer's message but does not end the test; the
    // caller goes on with empty bytes.
    QByteArray PeerBinary(const QByteArray& text) {
        QString error;
        const QByteArray binary = FormPeer::ToBinary(text, error);
        EXPECT_FALSE(binary.isEmpty()) << error.toStdString();
        return binary;
    }

    QByteArray PeerText(const QByteArray& binary) {
        QString error;
        const QByteArray text = FormPeer::ToText(binary, error);
        EXPECT_FALSE(text.isEmpty()) << error.toStdString();
        return text;
    }
};

TEST_F(BinaryFormPeerTest, ReadsThePeersBinaryFormsIntoTheTextTheyWereMadeFrom) {
    const std::vector<TextForm> forms = TextForms();
    // With no forms found the loop would check nothing and pass.
    ASSERT_GE(forms.size(), 6u);
    for (const TextForm& form : forms) {
        SCOPED_TRACE(form.path.toStdString());
        const QByteArray& text = form.bytes;
        const QByteArray binary = PeerBinary(text);
        const BinaryFormText read = ReadBinaryForm(binary, form.path);
        // Only a text in the IDE's own layout can come back character by character; others are
        // compared through their binary form below.
        if (form.asTheIdeWritesIt) {
            EXPECT_EQ(read.text, WithCrLf(text));
        }
        // Whatever the layout of the text, ours holds what the binary form holds.
        EXPECT_EQ(PeerBinary(read.text.toUtf8()).toHex(), binary.toHex());
        // And so it does in a resource header, as the IDE writes binary form files.
        const QByteArray file = FormPeer::WithResourceHeader(binary, read.layout.rootClass.toUtf8());
        EXPECT_EQ(ReadBinaryForm(file, form.path).text, read.text);
    }
}

TEST_F(BinaryFormPeerTest, WritesBinaryFormsThatThePeerReadsAsItsOwn) {
    for (const TextForm& form : TextForms()) {
        SCOPED_TRACE(form.path.toStdString());
        const QByteArray& text = form.bytes;
        const QByteArray ours = WriteBinaryForm(QString::fromUtf8(text), form.path);
        // Compares what the peer reads from both binaries, not the bytes themselves.
        EXPECT_EQ(PeerText(ours), PeerText(PeerBinary(text)));
        if (form.asTheIdeWritesIt) {
            EXPECT_EQ(ReadBinaryForm(ours, form.path).text, WithCrLf(text));
        }
    }
}

}  // namespace
