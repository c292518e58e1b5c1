#include "gui/StartUp.h"

#include "core/RunSettings.h"
#include "core/WindowArguments.h"
#include "dialogs/vdlg.h"
#include "display/vGroupBox.h"
#include "gui/Main.h"
#include "gui/SettingsFileCheck.h"
#include "gui/XDisplayCheck.h"
#include "persistence/PropSaveFile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

// A default QSize is -1 by -1 and so not valid, which is how the code knows that --size was not
// given.
struct WindowOptions {
    QString settingsFile;
    QString screenshot;
    QSize size;
};

void PrintError(const QString& text) {
    std::fputs(qPrintable(QStringLiteral("quorvane: ") + text + u'\n'), stderr);
}

constexpr int kWarningMessage = 3;
constexpr int kErrorMessage = 4;

void ShowMessage(int kind, const QString& text) {
    ShowDlgLines(kind, 0, text);
}

TPropSaveFile& SettingsComponent(const TMain& window) {
    return *dynamic_cast<TPropSaveFile*>(window.FindComponent(QStringLiteral("PSFile")));
}

// The sizes --size takes: from the window's minimum to the screen the pictures are made on, an
// 8K one (a picture of 130 MB).
constexpr QSize kSmallestPicture(600, 500);
constexpr QSize kLargestPicture(7680, 4320);

// nullopt after printing the reason of a usage error.
std::optional<WindowOptions> ParseWindowOptions(const QStringList& arguments) {
    WindowOptions options;
    const QStringList& names = WindowOptionNames();
    for (qsizetype i = 0; i < arguments.size(); i += 2) {
        const QString& option = arguments[i];
        if (!names.contains(option)) {
            PrintError(QStringLiteral("unknown option \"%1\" (see quorvane --help)").arg(option));
            return std::nullopt;
        }
        if (i + 1 >= arguments.size()) {
            PrintError(QStringLiteral("%1 needs a value (see quorvane --help)").arg(option));
            return std::nullopt;
        }
        const QString& value = arguments[i + 1];
        if (option == names[0]) {
            options.settingsFile = QFileInfo(value).absoluteFilePath();
        } else if (option == names[1]) {
            options.screenshot = value;
        } else {
            const QRegularExpressionMatch size =
                QRegularExpression(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$")).match(value);
            if (!size.hasMatch()) {
                PrintError(QStringLiteral("--size needs WIDTHxHEIGHT, not \"%1\"").arg(value));
                return std::nullopt;
            }
            options.size = QSize(size.captured(1).toInt(), size.captured(2).toInt());
            if (options.size != options.size.boundedTo(kLargestPicture).expandedTo(kSmallestPicture)) {
                PrintError(
                    QStringLiteral("cannot make a picture of %1 × %2 (the window can be %3 × %4 to %5 × %6)")
                        .arg(options.size.width())
                        .arg(options.size.height())
                        .arg(kSmallestPicture.width())
                        .arg(kSmallestPicture.height())
                        .arg(kLargestPicture.width())
                        .arg(kLargestPicture.height()));
                return std::nullopt;
            }
        }
    }
    if (options.size.isValid() && options.screenshot.isEmpty()) {
        PrintError(QStringLiteral("--size goes with --screenshot"));
        return std::nullopt;
    }
    return options;
}

// Empty when a window can be opened, otherwise why not.
QString DisplayProblem() {
    // A platform named in the environment, or a Wayland display, is accepted without a try; only
    // an X display is tested by connecting.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {};
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("no display to open the window on");
    if (!XDisplayAcceptsConnection())
        return QStringLiteral("cannot open the display \"%1\"").arg(display);
    return {};
}

// The settings file the window opens with and what to tell when it opens.
struct StartSettings {
    QString file;
    QString notice;
    // The window's state is not to be written at exit.
    bool readOnly = false;
};

// A named file that is not a settings file is refused (nullopt, after saying why): the window
// would write over it at exit. A damaged default file is kept aside, and the window starts
// without it.
std::optional<StartSettings> SettingsFileFor(const WindowOptions& options, bool showMessages) {
    StartSettings settings;
    settings.file = options.settingsFile.isEmpty() ? DefaultSettingsFile() : options.settingsFile;
    const SettingsFileCheck check = CheckSettingsFile(settings.file, QStringLiteral("Main"));
    if (!check.problem.isEmpty() && !options.settingsFile.isEmpty()) {
        PrintError(check.problem);
        if (showMessages)
            ShowMessage(kErrorMessage, check.problem);
        return std::nullopt;
    }
    if (options.settingsFile.isEmpty())
        QDir().mkpath(QFileInfo(settings.file).path());
    // A picture leaves every file as it is.
    if (check.problem.isEmpty() || !showMessages)
        return settings;
    const QString aside = KeepAside(settings.file);
    settings.notice =
        check.problem + u'\n' +
        (aside.isEmpty() ? QStringLiteral("It could not be moved aside, so the window's state is not "
                                          "saved into it this time.")
                         : QStringLiteral("It is kept as \"%1\"; the window starts afresh.").arg(aside));
    settings.readOnly = aside.isEmpty();
    return settings;
}

// The window as it opens, with its remembered state and its layout settled; the settings
// file is left as it was.
int RenderScreenshot(const WindowOptions& options) {
    const std::optional<StartSettings> settings = SettingsFileFor(options, false);
    if (!settings)
        return 1;
    std::unique_ptr<TMain> window = std::make_unique<TMain>(settings->file);
    window->setAttribute(Qt::WA_DontShowOnScreen);
    if (options.size.isValid())
        window->SetBounds(window->Left(), window->Top(), options.size.width(), options.size.height());
    window->Show();
    QCoreApplication::processEvents();
    dynamic_cast<TvGroupBox*>(window->FindComponent(QStringLiteral("gbClient")))->RefreshAutoPosition();
    const QImage image = window->grab().toImage();
    SettingsComponent(*window).SetDisableAll(true);
    window.reset();
    if (!image.save(options.screenshot)) {
        PrintError(QStringLiteral("cannot write \"%1\"").arg(options.screenshot));
        return 1;
    }
    return 0;
}

}  // namespace

int RunWindow(int& argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const std::optional<WindowOptions> options = ParseWindowOptions(arguments);
    if (!options)
        return 2;
    // Off-screen, a screen as large as the largest picture, so the window keeps its remembered size.
    QTemporaryFile screens;
    if (!options->screenshot.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && screens.open()) {
        screens.write(R"({"screens": [{"name": "screenshot", "x": 0, "y": 0, "width": 7680, "height": 4320,
                          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    }
    if (const QString problem = DisplayProblem(); !problem.isEmpty()) {
        PrintError(problem + QStringLiteral("; use \"quorvane run\" for the command line, or --screenshot "
                                            "FILE.png to render the window"));
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    // No display name: the platform would append it to every title ("Quorvane - rules.ini — Quorvane").
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quorvane.png")));
    if (!options->screenshot.isEmpty())
        return RenderScreenshot(*options);
    const std::optional<StartSettings> settings = SettingsFileFor(*options, true);
    if (!settings)
        return 1;
    const auto window = std::make_unique<TMain>(settings->file);
    if (settings->readOnly)
        SettingsComponent(*window).SetDisableAll(true);
    window->Show();
    if (!settings->notice.isEmpty())
        QTimer::singleShot(0, window.get(),
                           [notice = settings->notice] { ShowMessage(kWarningMessage, notice); });
    return app.exec();
}
