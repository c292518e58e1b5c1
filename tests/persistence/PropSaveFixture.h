#pragma once

#include "persistence/PropSaveFile.h"
#include "platform/gui/DialogSeam.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zlib.h>

// A fresh folder for settings files and a scripted dialog seam that records every message.
class PropSaveFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Scripted from here on, with no answer queued: an unexpected message fails loudly.
        DialogSeam::Script(DialogSeam::Kind::Message, DialogSeam::Answer::Button(QMessageBox::Ok));
        DialogSeam::ResetScript();
    }
    void TearDown() override {
        EXPECT_EQ(DialogSeam::PendingAnswers(), 0) << "an expected message was not shown";
        DialogSeam::EndScript();
    }

    QString Path(const QString& name) const { return dir_.filePath(name); }

    // Each expected message needs its OK answer queued.
    static void ExpectMessages(int count) {
        for (int i = 0; i < count; ++i)
            DialogSeam::Script(DialogSeam::Kind::Message, DialogSeam::Answer::Button(QMessageBox::Ok));
    }
    static QStringList Messages() {
        QStringList texts;
        for (const DialogSeam::Request& request : DialogSeam::Requests())
            texts << request.text;
        return texts;
    }

    static QByteArray ReadBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void WriteBytes(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // zlib's own one-call compression: the same parameters the settings files must use.
    static QByteArray ReferenceCompress(const QByteArray& plain) {
        uLongf size = compressBound(uLong(plain.size()));
        QByteArray out(qsizetype(size), '\0');
        compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(plain.constData()), uLong(plain.size()),
                  Z_DEFAULT_COMPRESSION);
        out.resize(qsizetype(size));
        return out;
    }

    QTemporaryDir dir_;
};

// The INI text of a component, lines joined by LF, for compact comparisons.
inline QString IniText(TPropSaveFile& file) {
    TStringList lines;
    file.GetStrings(lines);
    return lines.Lines().join(u'\n');
}
