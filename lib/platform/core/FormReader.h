#pragma once

#include "platform/core/FormDescription.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Readers of the text form of form descriptions (*.dfm) into their object tree. Every error
// throws Exception "<descriptionName>(<line>): <what was wrong>".

// Decodes bytes by their byte-order mark, else as ANSI. The binary form is refused.
FormObject ReadFormDescription(QByteArrayView bytes, const QString& descriptionName);

FormObject ReadFormDescriptionText(QStringView text, const QString& descriptionName);

// Names the description by the file name; throws Exception "Cannot open file ..." when unreadable.
FormObject ReadFormDescriptionFile(const QString& path);
