#pragma once

#include "core/FormRewrite.h"
#include "core/RuleRewriter.h"

#include <QString>
#include <vector>

struct PreparedForm;

// The log's line for a binary form: its path, named as binary.
QString BinaryFormLogHead(const QString& fileName);

// A binary form under the rules: read into its text form, the rules applied to it as to a text
// form, and what they changed written back in binary, in the file's own framing; every part no
// rule changed keeps its bytes. A form that cannot be read, or whose changed text the binary
// form cannot hold, gets a skip reason and is left as it is; one the rules do not change is
// not written at all.
FormOutcome RewriteBinaryForm(PreparedForm& form, const std::vector<CompiledRule>& rules, ObjectScope scope,
                              const RewriteNeeds& needs);
