#pragma once

#include "platform/gui/DialogSeam.h"
#include "platform/gui/FileDialogOptions.h"
#include "platform/gui/TComponent.h"

#include <QStringList>

// The open-file dialog, asked through the dialog seam. Filter is "Text|*.txt|Other|*.a;*.b";
// FilterIndex counts from 1; DefaultExt (with or without the dot) is added to a chosen name
// without an extension.
class TOpenDialog : public TNonVisualComponent {
    Q_OBJECT
    Q_PROPERTY(FileDialogs::TOpenOptions Options READ Options WRITE SetOptions)
    Q_PROPERTY(QString Filter READ Filter WRITE SetFilter)
    Q_PROPERTY(int FilterIndex READ FilterIndex WRITE SetFilterIndex)
    Q_PROPERTY(QString DefaultExt READ DefaultExt WRITE SetDefaultExt)
    Q_PROPERTY(QString InitialDir READ InitialDir WRITE SetInitialDir)
    Q_PROPERTY(QString FileName READ FileName WRITE SetFileName)
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
public:
    explicit TOpenDialog(TComponent* owner);

    TOpenOptions Options() const { return options_; }
    void SetOptions(TOpenOptions value) { options_ = value; }
    const QString& Filter() const { return filter_; }
    void SetFilter(const QString& value) { filter_ = value; }
    int FilterIndex() const { return filterIndex_; }
    void SetFilterIndex(int value) { filterIndex_ = value; }
    const QString& DefaultExt() const { return defaultExt_; }
    void SetDefaultExt(const QString& value) { defaultExt_ = value; }
    const QString& InitialDir() const { return initialDir_; }
    void SetInitialDir(const QString& value) { initialDir_ = value; }
    const QString& FileName() const { return fileName_; }
    void SetFileName(const QString& value) { fileName_ = value; }
    const QString& Title() const { return title_; }
    void SetTitle(const QString& value) { title_ = value; }
    // The files chosen by the last confirmed Execute.
    const QStringList& Files() const { return files_; }

    // True when the user confirmed; FileName, Files and FilterIndex then hold the choice.
    bool Execute();

    // The Qt filter entries of a "Text|*.txt|Other|*.a;*.b" filter.
    static QStringList QtFilters(const QString& filter);

protected:
    virtual DialogSeam::Kind Kind() const { return DialogSeam::Kind::OpenFile; }

private:
    QString WithDefaultExt(const QString& path) const;

    TOpenOptions options_ = TOpenOptions(ofHideReadOnly | ofEnableSizing);
    QString filter_;
    int filterIndex_ = 1;
    QString defaultExt_;
    QString initialDir_;
    QString fileName_;
    QString title_;
    QStringList files_;
};

// The save-file dialog; ofOverwritePrompt asks before a chosen file is replaced.
class TSaveDialog : public TOpenDialog {
    Q_OBJECT
public:
    using TOpenDialog::TOpenDialog;

protected:
    DialogSeam::Kind Kind() const override { return DialogSeam::Kind::SaveFile; }
};
