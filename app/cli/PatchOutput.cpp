#include "cli/PatchOutput.h"

#include "platform/core/Exception.h"
#include "platform/core/FileAccess.h"
#include "platform/core/SystemError.h"

#include <QFile>
#include <QFileInfo>

PatchOutput::PatchOutput(const QString& target, std::function<void(QByteArrayView)> standardOutput) {
    if (target == u"-") {
        standardOutput_ = std::move(standardOutput);
        return;
    }
    const QFileInfo info(target);
    int error = 0;
    folder_ = DirectoryHandle::Open(QFile::encodeName(info.path()), error);
    if (error != 0)
        throw Exception(FileAccess::CreateErrorText(target, SystemErrorText(error)));
    file_ = std::make_unique<AtomicFileWriter>(folder_, QFile::encodeName(info.fileName()), target);
}

void PatchOutput::Write(QByteArrayView bytes) {
    if (file_)
        file_->Write(bytes);
    else
        standardOutput_(bytes);
}

void PatchOutput::Finish() {
    if (file_)
        file_->Commit();
}
