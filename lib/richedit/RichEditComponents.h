#pragma once

// Registers the rich text editor for form descriptions.
void RegisterRichEditComponents();
