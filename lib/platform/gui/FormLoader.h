#pragma once

#include "platform/core/FormDescription.h"
#include "platform/gui/TComponent.h"

#include <QString>
#include <functional>

// Builds what a form description names into root (a form or a frame): creates the components
// through the class registry, owned by root and placed in their containers, sets their
// properties through Q_PROPERTY (dotted names reach sub-objects such as "Font.Name"), binds
// event handlers to root's methods by name, resolves references to other components, and
// finally calls Loaded for root and then every created component in creation order.
// Component references are set through properties typed QObject*. beforeLoaded, when given,
// runs once every component is built and set, before the first Loaded: the place to give a
// component what its Loaded needs and the description cannot hold.
// Throws Exception naming the description, the line and what was wrong.
using TBeforeLoaded = std::function<void()>;
void LoadFormDescription(TComponent* root, const FormObject& description, const QString& descriptionName,
                         const TBeforeLoaded& beforeLoaded = {});

// Reads the description from a file or a resource (":/forms/f_main.dfm") first.
void LoadFormResource(TComponent* root, const QString& path, const TBeforeLoaded& beforeLoaded = {});
