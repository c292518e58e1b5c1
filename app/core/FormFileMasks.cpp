/*
 * Splits the user's list into compiled masks once, so that each file name is then only tested
 * against them until one matches.
 */
#include "core/FormFileMasks.h"

#include "platform/core/Exception.h"
#include "platform/core/TrimText.h"

#include <QList>
#include <QStringView>
#include <algorithm>

std::vector<TMask> CompileFormMasks(const QString& masks) {
    std::vector<TMask> compiled;
    for (const QStringView mask : QStringView(masks).split(u';')) {
        const QStringView trimmed = TrimText(mask);
        // Empty pieces are passed over: "*.dfm;;" gives one mask, while ";" gives none and ends in
        // the exception below.
        if (!trimmed.isEmpty())
            compiled.emplace_back(trimmed.toString());
    }
    if (compiled.empty())
        throw Exception(
            QStringLiteral("No form file mask given: name the form files as \"*.dfm\" or "
                           "\"*.dfm;*.fmx;*.lfm\"."));
    return compiled;
}

bool MatchesAnyFormMask(const std::vector<TMask>& masks, QStringView fileName) {
    return std::any_of(masks.begin(), masks.end(), [&](const TMask& mask) { return mask.Matches(fileName); });
}
