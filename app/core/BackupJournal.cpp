#include "core/BackupJournal.h"

#include "platform/core/Exception.h"
#include "platform/core/FileAccess.h"
#include "platform/core/ShownName.h"
#include "platform/core/SystemError.h"

#include <QScopeGuard>
#include <algorithm>
#include <unistd.h>
#include <vector>

BackupJournal::BackupJournal(const DirectoryHandle& folder, QString shownFolder, QString folderError,
                             int group)
    : folder_(folder),
      shownFolder_(std::move(shownFolder)),
      folderError_(std::move(folderError)),
      group_(size_t(std::max(group, 1))),
      list_(folder, shownFolder_ + QString::fromLatin1(BackupManifest::FileName)) {}

void BackupJournal::Expect(StagedRewrite& rewrite) {
    expected_.push_back({&rewrite, {}, -1});
}

// The first free name of «name.df_bak», «name_2.df_bak», ... so that no backup is overwritten:
// the copy, written ahead, gets its name only once it is whole and on the disk.
int BackupJournal::NameCopy(Expected& form) {
    StagedRewrite& rewrite = *form.rewrite;
    form.copyName = BackupNames::NameFor(rewrite.FormName(), 1);
    int error = rewrite.CopyOnDisk();
    if (error == 0)
        error = names_.Place(
            rewrite.FormName(), [&rewrite](const QByteArray& name) { return rewrite.Copy().LinkAs(name); },
            form.copyName);
    return error;
}

void BackupJournal::FailToName(const Expected& form, int error) const {
    const QString reason = folder_.IsOpen() ? SystemErrorText(error) : folderError_;
    throw Exception(FileAccess::CreateErrorText(shownFolder_ + EscapeName(form.copyName), reason));
}

void BackupJournal::Backup(StagedRewrite& rewrite) {
    Expected own{&rewrite, {}, -1};
    if (!expected_.empty() && expected_.front().rewrite == &rewrite) {
        own = expected_.front();
        expected_.pop_front();
    }
    if (own.listEnd >= 0) {
        kept_ = own.listEnd;
        return;
    }
    if (own.copyName.isEmpty()) {
        if (const int error = NameCopy(own))
            FailToName(own, error);
    }
    // A copy the list does not name could never be matched to its form.
    auto removeCopy = qScopeGuard([&] { ::unlinkat(folder_.Fd(), own.copyName.constData(), 0); });
    // The next forms staged go into the same sync, in their order, as far as each one's copy
    // gets on the disk and its name (one named before had its list fail).
    std::vector<BackupManifest::Entry> lines{rewrite.ListEntry(own.copyName)};
    size_t ahead = 0;
    for (; ahead + 1 < group_ && ahead < expected_.size(); ++ahead) {
        Expected& next = expected_[ahead];
        if (next.copyName.isEmpty() && NameCopy(next) != 0) {
            next.copyName.clear();
            break;
        }
        lines.push_back(next.rewrite->ListEntry(next.copyName));
    }
    qint64 end = list_.Size();
    int error = list_.Append(lines);
    // What does not fit together may still fit one form at a time, as the run goes on.
    if (error != 0 && lines.size() > 1) {
        lines.resize(1);
        error = list_.Append(lines);
        ahead = 0;
    }
    if (error != 0)
        throw Exception(list_.ErrorText(error));
    removeCopy.dismiss();
    end += BackupManifest::Line(lines.front()).size();
    kept_ = end;
    for (size_t i = 0; i < ahead; ++i) {
        end += BackupManifest::Line(lines[i + 1]).size();
        expected_[i].listEnd = end;
    }
}

void BackupJournal::TakeBackAhead() {
    // The lines go first: a line must never name a copy that is not there. The forms ahead are
    // forgotten either way: the run that staged them is over.
    if (list_.CutBackTo(kept_) == 0)
        for (const Expected& form : expected_)
            if (!form.copyName.isEmpty())
                ::unlinkat(folder_.Fd(), form.copyName.constData(), 0);
    expected_.clear();
}
