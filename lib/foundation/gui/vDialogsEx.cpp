/*
 * Sets up the library's file dialogs and wraps the folder and font choosers in single calls. Both
 * dialog constructors run the same defaults step, while the choosers fill a request, pass it to
 * DialogSeam::Ask and use the answer only if it was accepted.
 */
#include "foundation/gui/vDialogsEx.h"

#include "foundation/gui/VemoCompGlobalCfg.h"
#include "platform/gui/DialogSeam.h"
#include "platform/gui/TFont.h"

#include <QFont>
#include <cmath>

namespace {

// Every library file dialog starts from the same options and passes the same hook.
void ApplyLibraryDefaults(TOpenDialog& dialog) {
    const TvDBToolCfg& cfg = VemoCompConfig().vDBToolCfg;
    // The options go in before the hook runs, so the hook can still change them for a single
    // dialog.
    dialog.SetOptions(cfg.FileDialog_Options);
    if (cfg.FileDialog_InitDialogEvent)
        cfg.FileDialog_InitDialogEvent(&dialog);
}

// The colour and character set are not in a Qt font; they stay as they were.
void AssignQFont(TFont& target, const QFont& source) {
    target.SetName(source.family());
    // Qt reports a pixel size of -1 for a font sized in points. Those are converted: at 96 pixels
    // per inch, 12 points give 12 * 96 / 72 = 16, stored as height -16.
    if (source.pixelSize() > 0)
        target.SetHeight(-source.pixelSize());
    else
        target.SetHeight(-int(std::lround(source.pointSizeF() * TFont::PixelsPerInch / 72.0)));
    // Starts empty, so a style the user switched off is dropped from the target.
    TFontStyles style;
    if (source.bold())
        style |= fsBold;
    if (source.italic())
        style |= fsItalic;
    if (source.underline())
        style |= fsUnderline;
    if (source.strikeOut())
        style |= fsStrikeOut;
    target.SetStyle(style);
}

}  // namespace

TvOpenDialog::TvOpenDialog(TComponent* owner) : TOpenDialog(owner) {
    ApplyLibraryDefaults(*this);
}

TvSaveDialog::TvSaveDialog(TComponent* owner) : TSaveDialog(owner) {
    ApplyLibraryDefaults(*this);
}

QString SelectFolder(const QString& Title, const QString& DefaultFolder) {
    DialogSeam::Request request;
    request.kind = DialogSeam::Kind::Folder;
    request.title = Title;
    request.initialDir = DefaultFolder;
    const DialogSeam::Answer answer = DialogSeam::Ask(request);
    return answer.accepted ? answer.text : QString();
}

bool SelectFont(TFont& Font) {
    DialogSeam::Request request;
    request.kind = DialogSeam::Kind::Font;
    request.font = Font.ToQFont();
    const DialogSeam::Answer answer = DialogSeam::Ask(request);
    if (answer.accepted)
        AssignQFont(Font, answer.font);
    return answer.accepted;
}
