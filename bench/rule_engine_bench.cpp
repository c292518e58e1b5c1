// Throughput of the rule engine's inner steps on generated forms. Bytes are characters of form
// text (one byte each in an ANSI form file).

#include "FormGenerator.h"
#include "core/FormLines.h"
#include "core/RuleRewriter.h"
#include "core/RunSettings.h"
#include "platform/core/MatchesMask.h"
#include "platform/core/TextEncoding.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Times four steps of the work on a form separately: decoding its bytes, splitting it into lines,
// applying rule sets and matching masks against the parts of its lines. Forms() generates the
// sample on first use and keeps it; MaskSubjects() is derived from it in the same way, so the
// benchmarks work on the same text. FormChars() turns iterations into bytes per second for the
// first three, while MatchMask counts the characters of its own subjects.
constexpr qint64 kSampleChars = 1 << 20;

// About 1 MiB of typical forms (10 to 60 KB each, CR LF line ends), the same on every run.
const std::vector<QString>& Forms() {
    static const std::vector<QString> forms = [] {
        QRandomGenerator random(1);
        FormGenerator generator(random);
        std::vector<QString> texts;
        qint64 chars = 0;
        // The divisors mix the styles: form 6 has explicit bounds and Windows-1252 text, form 10
        // is inherited with explicit bounds. The loop ends with the form that reaches the sample
        // size, so the total may exceed it by part of one form.
        for (int n = 1; chars < kSampleChars; ++n) {
            FormStyle style;
            style.root = n % 5 == 0 ? FormStyle::Root::InheritedForm : FormStyle::Root::Form;
            style.charset = n % 3 == 0 ? FormStyle::Charset::Windows1252 : FormStyle::Charset::Ascii;
            style.explicitBounds = n % 2 == 0;
            QString text = generator.Generate(QStringLiteral("Form%1").arg(n), style,
                                              int(random.bounded(10'000, 60'000)));
            // Replaced before the size is added, so both characters of each line end count towards
            // the sample and the throughput.
            text.replace(u'\n', QStringLiteral("\r\n"));
            chars += text.size();
            texts.push_back(std::move(text));
        }
        return texts;
    }();
    return forms;
}

qint64 FormChars() {
    qint64 chars = 0;
    for (const QString& text : Forms())
        chars += text.size();
    return chars;
}

// Turns the rules of a settings file into their compiled form, in file order. ApplyRules calls it
// ahead of its timed loop, so reading and compiling are not part of the result.
std::vector<CompiledRule> LoadRules(const char* fileName) {
    const RunSettings settings =
        ReadRunSettings(QStringLiteral(QUORVANE_BENCH_RULES "/") + QString::fromLatin1(fileName));
    std::vector<CompiledRule> rules;
    for (const UpdateRule& rule : settings.rules)
        rules.emplace_back(rule);
    return rules;
}

void DecodeAnsi(benchmark::State& state) {
    std::vector<QByteArray> files;
    // Encoded ahead of the loop, so only decoding is timed. DecodeText gets the bytes alone,
    // without being told the encoding.
    for (const QString& text : Forms())
        files.push_back(EncodeText(text, TEncoding::ANSI()));
    for (auto _ : state)
        for (const QByteArray& bytes : files)
            benchmark::DoNotOptimize(DecodeText(bytes).text.size());
    state.SetBytesProcessed(state.iterations() * FormChars());
}
BENCHMARK(DecodeAnsi);

// Each form in lines of its own, as a run reads it.
void Tokenise(benchmark::State& state) {
    for (auto _ : state)
        for (const QString& text : Forms()) {
            // A new object for each form, so setting up and releasing its storage is part of the
            // measured time.
            FormLines lines;
            lines.SetText(text);
            benchmark::DoNotOptimize(lines.Count());
        }
    state.SetBytesProcessed(state.iterations() * FormChars());
}
BENCHMARK(Tokenise);

// Applies a rule set to every form, as a run does; each iteration starts from the original
// lines, and the messages are collected as the run collects them.
void ApplyRules(benchmark::State& state, const char* ruleFile) {
    const std::vector<CompiledRule> rules = LoadRules(ruleFile);
    std::vector<FormLines> original(Forms().size());
    for (size_t i = 0; i < original.size(); ++i)
        original[i].SetText(Forms()[i]);
    std::vector<FormLines> lines;
    QString messages;
    const MessageSink addMessage = [&messages](const QString& text) {
        messages += text;
        messages += u"\r\n";
    };
    qint64 changes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Rules change the lines in place. Without a new copy, every iteration after the first
        // would work on text already rewritten and find other changes to make. The copying is kept
        // out of the time.
        lines = original;
        messages.clear();
        state.ResumeTiming();
        // Each form takes the whole rule set before the next form starts, so a later rule sees
        // what earlier ones have changed.
        for (FormLines& form : lines)
            for (const CompiledRule& rule : rules)
                changes += ApplyRuleToLines(form, rule, addMessage);
    }
    state.SetBytesProcessed(state.iterations() * FormChars());
    state.counters["rules"] = double(rules.size());
    // The count runs over all iterations, so it is first brought down to one pass and then scaled
    // to 1 MiB: 1,200 changes in 2 iterations over 1,100,000 characters give 600 * 1,048,576 /
    // 1,100,000, about 572.
    state.counters["changes/MiB"] =
        double(changes) / double(state.iterations()) * double(1 << 20) / double(FormChars());
}
BENCHMARK_CAPTURE(ApplyRules, one_rule, "one-rule.ini");
BENCHMARK_CAPTURE(ApplyRules, twenty_rules, "twenty-rules.ini");

// Names and values of the properties and headers of the forms: what masks are tested on.
const std::vector<QString>& MaskSubjects() {
    static const std::vector<QString> subjects = [] {
        std::vector<QString> texts;
        FormLines lines;
        for (const QString& text : Forms()) {
            lines.SetText(text);
            for (int i = 0; i < lines.Count(); ++i) {
                const LineToken::Kind kind = lines.Kind(i);
                if (kind == LineToken::Property || kind == LineToken::Header)
                    for (int part = 0; part < 2; ++part)
                        texts.push_back(lines.PartText(i, part));
            }
        }
        return texts;
    }();
    return subjects;
}

// Different shapes of mask: a lone star, literal text, a star at the end, in the middle or on both
// sides, a bracketed set, and a question mark before a star. Each is timed as a run of its own.
const char* const kMasks[] = {"*",      "Font.Name",       "Explicit*", "'MS Sans Serif'",
                              "T*Grid", "*goRangeSelect*", "[Ll]*",     "cb?*"};

void MatchMask(benchmark::State& state) {
    const TMask mask(QString::fromLatin1(kMasks[state.range(0)]));
    state.SetLabel(kMasks[state.range(0)]);
    qint64 chars = 0;
    // Besides counting, this first call builds the subjects before the timed loop begins.
    for (const QString& text : MaskSubjects())
        chars += text.size();
    for (auto _ : state) {
        int hits = 0;
        for (const QString& text : MaskSubjects())
            hits += mask.Matches(text) ? 1 : 0;
        // Using the count keeps the compiler from dropping the matching as work without a result.
        benchmark::DoNotOptimize(hits);
    }
    state.SetBytesProcessed(state.iterations() * chars);
    state.SetItemsProcessed(state.iterations() * qint64(MaskSubjects().size()));
}
// DenseRange includes its upper end, hence the - 1. The argument is an index into kMasks, so a
// mask added there gets its run without a change here.
BENCHMARK(MatchMask)->DenseRange(0, int(std::size(kMasks)) - 1);

}  // namespace

BENCHMARK_MAIN();
