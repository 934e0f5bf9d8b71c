// Qt's own texts in Russian.
#pragma once

class QTranslator;

namespace platform {

// Installs Qt's Russian translations, so context menus, message-box buttons and
// the standard dialogs read in Russian. Returns the installed translator, owned
// by the application, or nullptr when the translations are missing.
QTranslator *installQtTranslations();

} // namespace platform
