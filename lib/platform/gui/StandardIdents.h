#pragma once

// Makes the names of colours and cursors usable as integer values in form descriptions.
void RegisterStandardIdents();
