/*
 * Reads the word bank into a list and notes damage in a flag instead of failing, so that an
 * exercise can start with whatever words were found. The loading function adds the message for the
 * pupil.
 */
#include "exercises/banque.h"

#include "common/textroutines.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"

namespace kerta {

BanqueMots litBanqueMots() {
  BanqueMots b;
  try {
    platform::TextFile f(kBanqueMots, platform::TextFile::Mode::Input);
    const QString compte = f.readItem().trimmed();
    bool nombre = false;
    const int n = compte.toInt(&nombre);
    // A count that is no number or out of range ends the reading with no words.
    if (!nombre || n < 1 || n > 32767) {
      b.intacte = false;
      return b;
    }
    for (int i = 0; i < n; ++i) {
      if (f.eof()) {
        b.intacte = false;
        break;
      }
      QString mot = f.readItem().trimmed();
      common::ascii_ansi(mot);
      if (mot.isEmpty())
        b.intacte = false;
      else
        b.mots << mot;
    }
  } catch (const std::exception&) {
    // Words read before the exception stay in b, which is declared outside the try.
    b.intacte = false;
  }
  return b;
}

QStringList chargeBanqueMots() {
  BanqueMots b = litBanqueMots();
  if (!b.intacte)
    platform::MsgBox(platform::u("Le fichier des mots de KERTA (BANQMOTS.KRT) est absent ou abîmé.\n"
                                 "L'exercice se fera sans les mots de ce fichier."),
                     platform::vbExclamation, QStringLiteral("ERREUR DE FICHIER"));
  return b.mots;
}

} // namespace kerta
