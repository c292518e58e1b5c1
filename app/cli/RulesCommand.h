#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct ConsoleOutput;

// "quorvane rules convert IN OUT": a settings file into a rule table or back (by OUT's type);
// "quorvane rules show FILE": the rules of either, one a line.
struct RulesCommand {
    enum Kind { Convert, Show } kind = Show;
    QString input;
    QString output;
};

// The arguments after "rules"; the reason they are wrong, or nothing.
std::optional<QString> ParseRulesCommand(const QStringList& arguments, RulesCommand& command);

// Exit status: 0 done, 1 a file could not be read or written.
int ExecuteRulesCommand(const RulesCommand& command, const ConsoleOutput& console);
