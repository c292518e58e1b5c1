// Saving and reading a rule table of 10,000 rows × 7 columns through a settings file: one
// string-list section per column, as the grid saver stores it (about 70,000 keys).

#include "persistence/PropSaveFile.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kRows = 10'000;
constexpr int kColumns = 7;

QString ColumnSection(int column) {
    return QStringLiteral("Main.gr.Column%1").arg(column);
}

// Texts like those of a rule table: masks, property names and values, one with a tab.
TStringList ColumnTexts(int column) {
    TStringList texts;
    for (int row = 0; row < kRows; ++row)
        texts.Add(column == 4 ? QString(row % 3 == 0 ? QStringLiteral("1") : QString())
                              : QStringLiteral("T%1Component*.Font\tName %2").arg(column).arg(row));
    return texts;
}

const std::vector<TStringList>& Table() {
    static const std::vector<TStringList> table = [] {
        std::vector<TStringList> columns;
        for (int column = 0; column < kColumns; ++column)
            columns.push_back(ColumnTexts(column));
        return columns;
    }();
    return table;
}

void WriteTable(TPropSaveFile& file) {
    file.WriteInteger(QStringLiteral("Main.gr"), QStringLiteral("ColCount"), kColumns);
    file.WriteInteger(QStringLiteral("Main.gr"), QStringLiteral("RowCount"), kRows);
    for (int column = 0; column < kColumns; ++column) {
        file.EraseSection(ColumnSection(column));
        file.WriteInteger(ColumnSection(column), QStringLiteral("Width"), 100);
        file.WriteStrings(ColumnSection(column), Table()[size_t(column)]);
    }
}

std::vector<TStringList> ReadTable(TPropSaveFile& file) {
    std::vector<TStringList> columns(kColumns);
    for (int c = 0; c < kColumns; ++c)
        file.ReadStrings(ColumnSection(c), columns[size_t(c)]);
    return columns;
}

// Every cell as written, in its column and row: a count alone would hide a lost column that
// another made up for.
bool SameAsTable(const std::vector<TStringList>& columns) {
    for (int c = 0; c < kColumns; ++c)
        if (columns[size_t(c)].Lines() != Table()[size_t(c)].Lines())
            return false;
    return true;
}

// Filling the store with the table and writing it to disk; Arg 1 compresses the file.
void SaveRuleTable(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rules.ini"));
    for (auto _ : state) {
        TPropSaveFile file(nullptr);
        file.SetCompressFile(state.range(0) != 0);
        file.LoadFile(path);
        WriteTable(file);
        if (!file.SaveFileSilent(path))
            state.SkipWithError("save failed");
        file.SetDisableAll(true);  // no second save on destruction
    }
    state.counters["keys"] = kRows * kColumns + 2 * kColumns + 2;
}
BENCHMARK(SaveRuleTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Loading the file written above and reading every cell back.
void ReadRuleTable(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rules.ini"));
    {
        TPropSaveFile file(nullptr);
        file.SetCompressFile(state.range(0) != 0);
        file.LoadFile(path);
        WriteTable(file);
        file.SaveFileSilent(path);
        file.SetDisableAll(true);
    }
    for (auto _ : state) {
        TPropSaveFile file(nullptr);
        file.SetCompressFile(state.range(0) != 0);
        file.LoadFile(path);
        const std::vector<TStringList> columns = ReadTable(file);
        state.PauseTiming();
        if (!SameAsTable(columns))
            state.SkipWithError("cells lost or changed");
        state.ResumeTiming();
        file.SetDisableAll(true);  // no save on destruction
    }
}
BENCHMARK(ReadRuleTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
