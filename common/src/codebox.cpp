/*
 * Handles the keys typed in an access-code box. ToucheCode turns Enter and Escape into 0 once it
 * takes charge of them, then calls the callback for a right code, a closing or a stop. Wrong codes
 * are counted in essais, which a right code does not reset.
 */
#include "common/codebox.h"

#include "platform/messagebox.h"

namespace common {

namespace {

constexpr int kEntrée = 13;
constexpr int kÉchap = 27;
constexpr int kEssaisPermis = 3;

void finDesEssais(const BoîteCode& b) {
  platform::MsgBox(QStringLiteral("Vous trouverez le code d'accès dans la documentation jointe au logiciel."),
                   platform::vbOKOnly, QStringLiteral("Nombre d'essais limité à 3. Le logiciel va s'arrêter."));
  b.arrêt();
}

void codeFaux(const BoîteCode& b) {
  b.zone.setText(QString());
  // With AuTroisième the third wrong code stops at once. Otherwise it still gets the ordinary
  // message, and the next Enter stops before the code is even compared.
  if (++b.essais >= kEssaisPermis && b.fin == FinEssais::AuTroisième) {
    finDesEssais(b);
    return;
  }
  platform::MsgBox(b.texteFaux, platform::vbOKOnly, b.titreFaux);
}

} // namespace

void ToucheCode(int& KeyAscii, const BoîteCode& b) {
  if (b.capitales && KeyAscii >= 'a' && KeyAscii <= 'z') {
    KeyAscii -= 'a' - 'A';
    return;
  }
  if (KeyAscii == kÉchap) {
    KeyAscii = 0;
    b.fermeture();
    return;
  }
  if (KeyAscii != kEntrée)
    return;
  KeyAscii = 0;
  if (b.essais >= kEssaisPermis) {
    finDesEssais(b);
    return;
  }
  if (b.zone.Text() != b.code) {
    codeFaux(b);
    return;
  }
  b.zone.setText(QString());
  b.codeBon();
}

} // namespace common
