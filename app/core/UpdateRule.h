#pragma once

#include "platform/core/MatchesMask.h"

#include <QString>
#include <QVector>
#include <optional>

// One row of the rule table, with its texts exactly as typed.
struct UpdateRule {
    QString ClassMask;
    QString PropMask;
    QString OldValueMask;
    QString NewValue;
    bool DeleteProp = false;
    QString CompMask;
    QString NewClass;
};

// A rule with its masks compiled once; constructing it rejects an invalid mask.
struct CompiledRule {
    explicit CompiledRule(const UpdateRule& rule);

    TMask classMask;
    std::optional<TMask> propMask;      // absent: no property line is examined
    std::optional<TMask> oldValueMask;  // absent: every value passes
    std::optional<TMask> compMask;      // absent: every component passes
    QString newValue;
    QString newClass;
    bool deleteProp;
};

using RuleTable = QVector<UpdateRule>;
