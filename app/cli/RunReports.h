#pragma once

#include "cli/ReportOutput.h"
#include "core/FormUpdater.h"
#include "core/RuleStatistics.h"

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>

// What "quorvane run" reports besides its log: with --json, one JSON object a line for each
// change and a last one with the counts; with --stats, what each rule did, after the run (as
// text with the log, and as a JSON object per rule before the counts).
class RunReports {
public:
    // jsonTarget: a file or "-" (standard output). Throws Exception "Cannot create file ...".
    RunReports(const RuleTable& rules, const std::optional<QString>& jsonTarget, bool stats,
               std::function<void(QByteArrayView)> standardOutput);

    // Makes the updater report what is asked for; without --json and --stats nothing is asked.
    void Attach(TFormUpdater& updater);
    // Whether the JSON goes to standard output ("-", or a path that leads to it).
    bool ToStandardOutput() const { return json_ && json_->ToStandardOutput(); }
    // After the run. error: what stopped it, empty when it ended. The statistics' lines go to
    // textOut unless null. Throws Exception when the JSON file cannot be put in place.
    void Finish(const TFormUpdater& updater, const QString& error,
                const std::function<void(const QString&)>& textOut);

private:
    void WriteJson(const class QJsonObject& object);

    std::optional<ReportOutput> json_;
    std::optional<RuleStatistics> statistics_;
};
