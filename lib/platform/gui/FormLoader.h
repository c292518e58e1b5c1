#pragma once

#include "platform/core/FormDescription.h"
#include "platform/gui/TComponent.h"

#include <QString>

// Builds what a form description names into root (a form or a frame): creates the components
// through the class registry, owned by root and placed in their containers, sets their
// properties through Q_PROPERTY (dotted names reach sub-objects such as "Font.Name"), binds
// event handlers to root's methods by name, resolves references to other components, and
// finally calls Loaded for root and then every created component in creation order.
// Component references are set through properties typed QObject*.
// Throws Exception naming the description, the line and what was wrong.
void LoadFormDescription(TComponent* root, const FormObject& description, const QString& descriptionName);

// Reads the description from a file or a resource (":/forms/f_main.dfm") first.
void LoadFormResource(TComponent* root, const QString& path);
