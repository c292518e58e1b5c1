/*
 * Turns what an updater reports during a run into JSON lines, per-rule statistics or both. The
 * constructor creates a part for each output asked for, Attach hooks those parts to the updater's
 * callbacks, and Finish, called after the run, sends the statistics text, then the rule objects,
 * then the summary. Changes are written as they arrive, while statistics gather until Finish.
 */
#include "cli/RunReports.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

// The switch has no default, so a compiler can warn when an action is added without a name; the
// empty text after it serves only a value outside the enumeration.
QString ActionName(RuleChange::Action action) {
    switch (action) {
    case RuleChange::SetValue: return QStringLiteral("set");
    case RuleChange::Delete: return QStringLiteral("delete");
    case RuleChange::SetClass: return QStringLiteral("class");
    }
    return QString();
}

// JSON null marks a field that does not apply to the action, which keeps it apart from a value
// that is really empty text.
QJsonValue TextOrNull(const QString& text, bool present) {
    return present ? QJsonValue(text) : QJsonValue(QJsonValue::Null);
}

// Every change object has the same keys whatever the action. A class change has a null property
// and a deletion a null new value, so a reader can tell a deletion from setting an empty text.
QJsonObject ChangeObject(const QByteArray& path, const RuleChange& change) {
    return {
        {QStringLiteral("type"), QStringLiteral("change")},
        {QStringLiteral("form"), QFile::decodeName(path)},
        {QStringLiteral("line"), change.line},
        {QStringLiteral("object"), change.object},
        {QStringLiteral("class"), change.className},
        {QStringLiteral("property"), TextOrNull(change.property, change.action != RuleChange::SetClass)},
        {QStringLiteral("old"), change.oldValue},
        {QStringLiteral("new"), TextOrNull(change.newValue, change.action != RuleChange::Delete)},
        {QStringLiteral("rule"), change.rule},
        {QStringLiteral("action"), ActionName(change.action)},
    };
}

// QJsonObject keeps one value per key, which loses nothing here since a QMap's keys are unique
// too.
QJsonObject CountsObject(const QMap<QString, int>& counts) {
    QJsonObject object;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

// index counts from 0 but the rule number written counts from 1, so index 0 is written as rule 1.
QJsonObject RuleObject(const RuleStatistics& statistics, int index) {
    const RuleStatistics::RuleResult& result = statistics.Result(index);
    QJsonObject object{
        {QStringLiteral("type"), QStringLiteral("rule")},
        {QStringLiteral("rule"), index + 1},
        {QStringLiteral("changes"), result.changes},
        {QStringLiteral("forms"), result.forms},
        {QStringLiteral("properties"), CountsObject(result.properties)},
        {QStringLiteral("classes"), CountsObject(result.classes)},
    };
    // The key is there only when a reason exists; a reader must test for its presence.
    if (const QString reason = statistics.NothingReason(index); !reason.isEmpty())
        object.insert(QStringLiteral("matchedNothing"), reason);
    return object;
}

// An error outranks a cancellation: a run that was cancelled and also has an error text ends as
// "error", and its text follows under a key that other endings lack.
QJsonObject SummaryObject(const TFormUpdater& updater, const QString& error) {
    QJsonObject object{
        {QStringLiteral("type"), QStringLiteral("summary")},
        {QStringLiteral("files"), updater.UpdFiles},
        {QStringLiteral("properties"), updater.UpdProps},
        {QStringLiteral("binarySkipped"), updater.BinarySkipped},
        {QStringLiteral("skipped"), updater.Skipped},
        {QStringLiteral("end"), !error.isEmpty()    ? QStringLiteral("error")
                                : updater.Cancelled ? QStringLiteral("cancelled")
                                                    : QStringLiteral("finished")},
    };
    if (!error.isEmpty())
        object.insert(QStringLiteral("error"), error);
    return object;
}

}  // namespace

RunReports::RunReports(const RuleTable& rules, const std::optional<QString>& jsonTarget, bool stats,
                       std::function<void(QByteArrayView)> standardOutput) {
    // standardOutput is moved into the JSON output, so it must not be used further down in this
    // constructor.
    if (jsonTarget)
        json_.emplace(*jsonTarget, std::move(standardOutput));
    if (stats)
        statistics_.emplace(rules);
}

void RunReports::Attach(TFormUpdater& updater) {
    // The callback holds this object's address: the object must stay where it is and outlive the
    // updater's last call. An output not asked for leaves its callback unset.
    if (json_ || statistics_)
        updater.OnChange = [this](const QByteArray& path, const RuleChange& change) {
            if (json_)
                WriteJson(ChangeObject(path, change));
            if (statistics_)
                statistics_->AddChange(path, change);
        };
    if (statistics_)
        updater.OnRuleMatches = [this](const std::vector<RuleMatchCounts>& counts) {
            statistics_->AddMatches(counts);
        };
}

void RunReports::Finish(const TFormUpdater& updater, const QString& error,
                        const std::function<void(const QString&)>& textOut) {
    // The text lines depend on the statistics and textOut alone, so they come out with or without
    // JSON.
    if (statistics_ && textOut)
        for (const QString& line : statistics_->ReportLines())
            textOut(line + u'\n');
    if (!json_)
        return;
    // Blank rows get no object, yet r still counts them, so the rule numbers keep to the table's
    // rows: with row 2 blank, the objects are numbered 1 and 3.
    if (statistics_)
        for (int r = 0; r < statistics_->RuleCount(); ++r)
            if (!IsBlank(statistics_->Rule(r)))
                WriteJson(RuleObject(*statistics_, r));
    // The summary is the last line, so a reader that meets it knows the report is complete; Finish
    // on the output has to follow it, since nothing can be written after.
    WriteJson(SummaryObject(updater, error));
    json_->Finish();
}

// Compact form has no line breaks of its own, which is what keeps one object to a line.
void RunReports::WriteJson(const QJsonObject& object) {
    json_->Write(QByteArray(QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n'));
}
