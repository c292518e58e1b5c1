// Writes a corpus of form files for the benchmarks:
//   make_corpus --out DIR --size-mb N [--seed S] [--real-sizes | --form-mb M]
// The same seed and size give the same files, byte for byte. DIR must be empty or new; a
// summary "corpus.txt" is written last, so its presence means the corpus is complete.

#include "FormGenerator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {

// The contents, order and length of these lists are part of what a seed means: Pick draws an index
// below the list's size, so adding or moving an entry changes the corpus.
const QStringList kProjects = {"Sales",    "Stock",   "Accounting", "Admin",
                               "Shipping", "Payroll", "Service",    "Purchase"};
const QStringList kModules = {"Forms", "Dialogs", "Common", "Lookup", "Reports", "Setup"};
const QStringList kSubfolders = {"Old", "Customer", "Print", "Wizard"};
const QStringList kNouns = {"Customer", "Invoice",  "Order",    "Article",  "Supplier",  "Stock",
                            "Payment",  "Employee", "Contract", "Delivery", "Account",   "User",
                            "Project",  "Ticket",   "Price",    "Tax",      "Warehouse", "Contact"};
const QStringList kSuffixes = {"Edit",   "List",    "Browser", "Dialog", "Lookup", "Settings",
                               "Report", "Details", "Search",  "Import", "Wizard", "Main"};
constexpr int kFilesPerProject = 250;

// Write calls WriteOne until the total is reached. Each file draws its kind, style, name, folder
// and size from one random stream, which the form generator shares, so one added, removed or
// reordered draw changes everything after it.
class CorpusWriter {
public:
    // formBytes > 0: every form of about that size, written in the ANSI code page.
    CorpusWriter(const QString& root, quint32 seed, bool realSizes, int formBytes)
        : root_(root), realSizes_(realSizes), formBytes_(formBytes), random_(seed), forms_(random_) {}

    // Writes files until their sizes add up to at least totalBytes.
    void Write(qint64 totalBytes) {
        // The size is tested before each file, so the corpus overshoots the total by less than its
        // last file.
        while (bytes_ < totalBytes)
            WriteOne();
    }

    int Files() const { return files_; }
    qint64 Bytes() const { return bytes_; }

private:
    // The draw is 0 to 99, so 0 percent never succeeds and 100 always does. Even then a number is
    // taken from the stream.
    bool Chance(int percent) { return int(random_.bounded(100)) < percent; }
    // Both ends are included; bounded leaves out its upper limit, hence the + 1.
    int Between(int low, int high) { return int(random_.bounded(low, high + 1)); }
    // The list must not be empty. The result refers into the list given.
    const QString& Pick(const QStringList& items) { return items[int(random_.bounded(int(items.size())))]; }

    // Most forms are 10 to 60 KB; a few are tiny, a few are large. With real sizes, as measured
    // on 1,400 forms of real projects: median 3.5 KB, 10th percentile 0.8 KB, 90th 46 KB,
    // largest 1.9 MB; a log-normal with a wider upper half.
    int FileSize() {
        // A fixed size wins over real sizes when both are asked for, and takes no random number.
        if (formBytes_ > 0)
            return formBytes_;
        if (realSizes_)
            return RealFileSize();
        // The limits split 100 rolls into 8, 80, 9 and 3, from the smallest size class to the
        // largest.
        const int roll = Between(0, 99);
        if (roll < 8)
            return Between(1'000, 10'000);
        if (roll < 88)
            return Between(10'000, 60'000);
        if (roll < 97)
            return Between(60'000, 250'000);
        return Between(250'000, 1'000'000);
    }

    int RealFileSize() {
        constexpr double kMedian = 2'500, kLowerSigma = 1.5, kUpperSigma = 2.1;
        constexpr double kSmallest = 100, kLargest = 1'900'000;
        // The generator overshoots small targets by a root object's worth, hence the lower median
        // asked for. Box-Muller: a standard normal value from two uniform ones.
        const double u1 = std::max(random_.generateDouble(), 1e-12);
        const double u2 = random_.generateDouble();
        const double z = std::sqrt(-2 * std::log(u1)) * std::cos(2 * M_PI * u2);
        // With z = 0 the size is 2,500; z = 1 gives 2,500 * e^2.1, about 20,400, and z = -1 gives
        // 2,500 * e^-1.5, about 560.
        const double size = kMedian * std::exp(z * (z < 0 ? kLowerSigma : kUpperSigma));
        // The clamp has to come before the conversion: an extreme z gives a size beyond the range
        // of int.
        return int(std::clamp(size, kSmallest, kLargest));
    }

    FormStyle Style(bool utf8) {
        FormStyle style;
        const int root = Between(0, 99);
        // Out of 100 rolls, 65 give a form, 20 an inherited form and 15 a frame.
        style.root = root < 65   ? FormStyle::Root::Form
                     : root < 85 ? FormStyle::Root::InheritedForm
                                 : FormStyle::Root::Frame;
        // Must agree with the encoding WriteOne uses: only UTF-8 files may get Unicode captions,
        // because ToWindows1252 would turn most other scripts into question marks.
        style.charset = utf8         ? FormStyle::Charset::Unicode
                        : Chance(35) ? FormStyle::Charset::Windows1252
                                     : FormStyle::Charset::Ascii;
        style.explicitBounds = Chance(55);
        const int font = Between(0, 99);
        style.fontName = font < 55   ? QStringLiteral("'MS Sans Serif'")
                         : font < 85 ? QStringLiteral("'Tahoma'")
                                     : QStringLiteral("'Segoe UI'");
        return style;
    }

    QString Folder(bool frame) {
        // Every 250 files start a new project, and after the eighth the names come round again
        // with a number. File 2000 gives project 8, which is name 0 with 8 / 8 + 1 = 2: "Sales2".
        const int project = files_ / kFilesPerProject;
        QString folder = root_ + u'/' + kProjects[project % kProjects.size()];
        if (project >= kProjects.size())
            folder += QString::number(project / kProjects.size() + 1);
        folder += u'/' + (frame ? QStringLiteral("Frames") : Pick(kModules));
        if (Chance(30))
            folder += u'/' + Pick(kSubfolders);
        return folder;
    }

    // A unit name not used before in the corpus.
    QString UnitName(bool frame) {
        const QString base =
            (frame ? QStringLiteral("Frame") : QStringLiteral("Form")) + Pick(kNouns) + Pick(kSuffixes);
        QString name = base;
        // The first use of a name has no number, the next gets 2. There are only 18 * 12 = 216
        // plain names for forms and as many for frames, so repeats are normal. Unique names also
        // keep one file from overwriting another.
        for (int n = 2; unitNames_.contains(name); ++n)
            name = base + QString::number(n);
        unitNames_.insert(name);
        return name;
    }

    void WriteOne() {
        // With a fixed form size neither the binary nor the UTF-8 draw is made, and every file is
        // ANSI text. Otherwise 2 percent are binary and 8 percent of the rest UTF-8.
        const bool binary = formBytes_ == 0 && Chance(2);
        const bool utf8 = !binary && formBytes_ == 0 && Chance(8);
        // Drawn for binary files too, where only the root kind matters, for the name and folder.
        const FormStyle style = Style(utf8);
        const bool frame = style.root == FormStyle::Root::Frame;
        const QString unitName = UnitName(frame);
        const QString folder = Folder(frame);
        QByteArray bytes;
        if (binary) {
            bytes = forms_.GenerateBinary(unitName, Between(1'000, 30'000));
        } else {
            // The size asked for counts characters. The bytes written can be more, through the
            // line ends and UTF-8 below, and it is those that Write adds up.
            QString text = forms_.Generate(unitName, style, FileSize());
            if (Chance(85))
                text.replace(u'\n', QStringLiteral("\r\n"));
            bytes = utf8 ? QByteArray("\xEF\xBB\xBF") + text.toUtf8() : ToWindows1252(text);
        }
        // The result is not looked at: if the folder cannot be made, opening the file fails and
        // reports it.
        QDir().mkpath(folder);
        // Replaces the "Form" or "Frame" at the start of the unit name by a short prefix:
        // FormOrderEdit2 becomes fOrderEdit2.dfm, FrameOrderEdit becomes fraOrderEdit.dfm.
        const QString path = folder + u'/' + (frame ? QStringLiteral("fra") : QStringLiteral("f")) +
                             unitName.mid(frame ? 5 : 4) + QStringLiteral(".dfm");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            throw std::runtime_error("cannot write " + path.toStdString());
        // Counted only once the file is written; Folder derives the next file's project from this
        // number.
        ++files_;
        bytes_ += bytes.size();
    }

    // The few characters of the generated captions outside Latin-1 have their own bytes.
    static QByteArray ToWindows1252(const QString& text) {
        // May start uninitialized because the loop sets every byte: one per UTF-16 unit, so the
        // length never changes.
        QByteArray bytes(text.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            switch (c) {
            case u'€': bytes[i] = char(0x80); break;
            case u'„': bytes[i] = char(0x84); break;
            case u'Œ': bytes[i] = char(0x8C); break;
            case u'Š': bytes[i] = char(0x8A); break;
            case u'“': bytes[i] = char(0x93); break;
            case u'–': bytes[i] = char(0x96); break;
            // ASCII and the characters from 0xA0 to 0xFF have the same value in both sets, such as
            // é as 0xE9. What has no byte here becomes a question mark.
            default: bytes[i] = c < 0x100 ? char(c) : '?'; break;
            }
        }
        return bytes;
    }

    QString root_;
    bool realSizes_;
    int formBytes_;
    // Must stay declared before forms_, which is constructed with a reference to it and draws from
    // it.
    QRandomGenerator random_;
    FormGenerator forms_;
    QSet<QString> unitNames_;
    int files_ = 0;
    qint64 bytes_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Writes a deterministic corpus of realistic form files.");
    parser.addHelpOption();
    parser.addOption({"out", "Directory to fill (new or empty).", "DIR"});
    parser.addOption({"size-mb", "Total size of the corpus in MiB.", "N"});
    parser.addOption({"seed", "Seed of the random source (default 1).", "S", "1"});
    parser.addOption({"real-sizes", "File sizes as in real projects: many small forms."});
    parser.addOption({"form-mb", "Every form of about M MiB (ANSI code page).", "M"});
    parser.process(app);

    // The form size starts as valid because its option may be absent. A missing --size-mb is an
    // empty text, which fails to convert and leads to the usage message.
    bool sizeOk = false, seedOk = false, formOk = true;
    const qint64 sizeMb = parser.value("size-mb").toLongLong(&sizeOk);
    const quint32 seed = parser.value("seed").toUInt(&seedOk);
    const QString out = parser.value("out");
    const int formMb = parser.isSet("form-mb") ? parser.value("form-mb").toInt(&formOk) : 0;
    // The limit of 1024 keeps the shift to bytes below within int: 1024 << 20 is 2^30, while 2048
    // << 20 would not fit. A form size of 0 acts as if the option were not given.
    if (out.isEmpty() || !sizeOk || sizeMb <= 0 || !seedOk || !formOk || formMb < 0 || formMb > 1024) {
        std::fputs("usage: make_corpus --out DIR --size-mb N [--seed S] [--real-sizes | --form-mb M]\n", stderr);
        return 2;
    }
    const QDir dir(out);
    // A directory that does not exist is accepted; writing the first file creates it. As the size
    // is at least 1 MiB, that happens before corpus.txt is opened.
    if (dir.exists() && !dir.isEmpty()) {
        std::fprintf(stderr, "make_corpus: %s is not empty\n", qPrintable(out));
        return 2;
    }

    try {
        CorpusWriter writer(dir.absolutePath(), seed, parser.isSet("real-sizes"), formMb << 20);
        writer.Write(sizeMb * 1024 * 1024);
        const QString summary = QStringLiteral("files=%1\nbytes=%2\nsize-mb=%3\nseed=%4\n")
                                    .arg(writer.Files())
                                    .arg(writer.Bytes())
                                    .arg(sizeMb)
                                    .arg(seed);
        QFile manifest(dir.absoluteFilePath("corpus.txt"));
        if (!manifest.open(QIODevice::WriteOnly) || manifest.write(summary.toLatin1()) < 0)
            throw std::runtime_error("cannot write corpus.txt");
        std::fputs(qPrintable(summary), stdout);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_corpus: %s\n", e.what());
        // Status 1 means that writing failed part way, with the files written so far left in
        // place; 2 means nothing was written.
        return 1;
    }
    return 0;
}
