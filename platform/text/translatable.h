// Marks a text the window shows in the user's language. It stays the English text here: the
// console program prints it as it stands, and the window looks it up in its translations under
// `context` where it shows it (QCoreApplication::translate). lupdate reads the mark as
// QT_TRANSLATE_NOOP, so a marked text has its entry in every translation file.
#pragma once

#define ZX_TRANSLATABLE(context, text) text
