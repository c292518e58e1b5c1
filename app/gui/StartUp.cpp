#include "gui/StartUp.h"

#include "core/RunSettings.h"
#include "core/WindowArguments.h"
#include "display/vGroupBox.h"
#include "gui/Main.h"
#include "gui/XDisplayCheck.h"
#include "persistence/PropSaveFile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

struct WindowOptions {
    QString settingsFile;
    QString screenshot;
    QSize size;
};

void PrintError(const QString& text) {
    std::fputs(qPrintable(QStringLiteral("quorvane: ") + text + u'\n'), stderr);
}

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
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {};
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("no display to open the window on");
    if (!XDisplayAcceptsConnection())
        return QStringLiteral("cannot open the display \"%1\"").arg(display);
    return {};
}

QString SettingsFileFor(const WindowOptions& options) {
    if (!options.settingsFile.isEmpty())
        return options.settingsFile;
    const QString file = DefaultSettingsFile();
    QDir().mkpath(QFileInfo(file).path());
    return file;
}

// The window as it opens, with its remembered state and its layout settled; the settings
// file is left as it was.
int RenderScreenshot(const WindowOptions& options) {
    std::unique_ptr<TMain> window = std::make_unique<TMain>(SettingsFileFor(options));
    window->setAttribute(Qt::WA_DontShowOnScreen);
    if (options.size.isValid())
        window->SetBounds(window->Left(), window->Top(), options.size.width(), options.size.height());
    window->Show();
    QCoreApplication::processEvents();
    dynamic_cast<TvGroupBox*>(window->FindComponent(QStringLiteral("gbClient")))->RefreshAutoPosition();
    const QImage image = window->grab().toImage();
    dynamic_cast<TPropSaveFile*>(window->FindComponent(QStringLiteral("PSFile")))->SetDisableAll(true);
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
    // Off-screen, a screen as large as a big monitor, so the window keeps its remembered size.
    QTemporaryFile screens;
    if (!options->screenshot.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && screens.open()) {
        screens.write(R"({"screens": [{"name": "screenshot", "x": 0, "y": 0, "width": 3840, "height": 2160,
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
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvane"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quorvane.png")));
    if (!options->screenshot.isEmpty())
        return RenderScreenshot(*options);
    const auto window = std::make_unique<TMain>(SettingsFileFor(*options));
    window->Show();
    return app.exec();
}
