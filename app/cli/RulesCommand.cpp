/*
 * Parses and runs the commands that convert or show rule files. ParseRulesCommand fills a
 * RulesCommand, or returns the text of what is wrong with the arguments; ExecuteRulesCommand then
 * reads the input, drops blank rows at its end and either writes the table to the output or prints
 * a line per rule. A thrown Exception ends as one line on the error stream and status 1.
 */
#include "cli/RulesCommand.h"

#include "cli/CommandLine.h"
#include "core/RuleDescription.h"
#include "core/RunSettings.h"
#include "platform/core/Exception.h"
#include "platform/core/FileAccess.h"
#include "platform/core/ShownName.h"

std::optional<QString> ParseRulesCommand(const QStringList& arguments, RulesCommand& command) {
    const QString verb = arguments.value(0);
    const QStringList files = arguments.mid(1);
    if (verb == u"convert" && files.size() == 2) {
        command = {RulesCommand::Convert, files[0], files[1]};
    } else if (verb == u"show" && files.size() == 1) {
        command = {RulesCommand::Show, files[0], QString()};
    } else if (verb == u"convert" || verb == u"show") {
        // The verb is right here but the number of files is not, so the message names what that
        // verb takes.
        return verb == u"convert" ? QStringLiteral("rules convert needs two files: IN OUT")
                                  : QStringLiteral("rules show needs one file");
    } else {
        return QStringLiteral("rules needs \"convert IN OUT\" or \"show FILE\"");
    }
    // An empty name passes the count above, as in convert "" out; show leaves output empty, so
    // output is tested for convert alone.
    if (command.input.isEmpty() || (command.kind == RulesCommand::Convert && command.output.isEmpty()))
        return QStringLiteral("rules %1 needs file names, not empty texts").arg(verb);
    return std::nullopt;
}

int ExecuteRulesCommand(const RulesCommand& command, const ConsoleOutput& console) {
    try {
        if (!FileAccess::Exists(command.input))
            throw Exception(
                QStringLiteral("cannot read rules file \"%1\": no such file").arg(ShownPath(command.input)));
        RuleTable rules = ReadRunSettings(command.input).rules;
        // The grid's new row is no rule.
        while (!rules.isEmpty() && IsBlank(rules.last()))
            rules.removeLast();
        if (command.kind == RulesCommand::Convert) {
            WriteRules(command.output, rules);
            return 0;
        }
        // Blank rows between rules stay in the table, so the numbers shown match the rows: the
        // third row is Rule 3 even when the second is blank.
        for (qsizetype r = 0; r < rules.size(); ++r)
            console.out(QStringLiteral("Rule %1: %2\n").arg(r + 1).arg(DescribeRule(rules[r])));
    } catch (const Exception& e) {
        console.err(QStringLiteral("quorvane: %1\n").arg(e.Message()));
        return 1;
    }
    return 0;
}
