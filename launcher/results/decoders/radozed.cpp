#include "results/decoders/radozed.h"

#include "results/decoders/outils_b.h"
#include "results/resultvt2.h"

#include "platform/files.h"
#include "platform/form.h"
#include "platform/path.h"

#include <algorithm>

namespace vantelo::resultats {

using namespace outilsB;
namespace {

constexpr QChar kEspaceInsécable(0x00A0);
const QString kSéparation = QStringLiteral("--------------!-----------------------!-----------------------!");
const QString kEnTête = QStringLiteral("      MOTS    !   RADOZED A TROUVER   !   REPONSES DE L'ELEVE !");
const QString kFermeture = QStringLiteral("==============!=======================!=======================!");

// A cell of the table: the text cut or filled with no-break spaces to the
// width, so that the "!" stay aligned.
QString cellule(const QString& texte, int largeur) {
  return texte.left(largeur).leftJustified(largeur, kEspaceInsécable);
}

// The number at the start of a field, blanks before it allowed; 0 when the
// field does not begin with one.
long long nombreEnTête(const QString& champ) {
  long long n = 0;
  qsizetype i = 0;
  while (i < champ.size() && champ.at(i) == u' ')
    ++i;
  for (; i < champ.size() && champ.at(i) >= u'0' && champ.at(i) <= u'9'; ++i)
    n = std::min<long long>(n * 10 + (champ.at(i).unicode() - '0'), 1'000'000'000);
  return n;
}

// The record's fields, each ended by "£"; what follows the last is not read.
QStringList champs(const QString& enregistrement) {
  QStringList liste = enregistrement.split(u'£');
  liste.removeLast();
  return liste;
}

} // namespace

void AjouteTravailRadozed(RésultVT2& f, QString& texte, const QString& enregistrement) {
  const QString& fl = f.FinLigneVT2;
  const QStringList c = champs(enregistrement);
  f.lstBidon.Clear();
  for (const QString& champ : c)
    f.lstBidon.AddItem(champ);
  const auto champ = [&c](qsizetype i) { return i < c.size() ? c[i] : QString(); };
  texte += fl;

  if (c.size() > 0)
    texte += QStringLiteral("Travail du ") + champ(0) + QStringLiteral("   texte : ") + champ(1) +
             QStringLiteral("   ") + champ(2) + fl + fl;
  if (c.size() > 1)
    texte += QStringLiteral("Nombre de radozed à trouver : ") + champ(3) +
             QStringLiteral("   Nombre de coups joués : ") + champ(4) + fl + kSéparation + fl + kEnTête + fl +
             kSéparation + fl;
  if (c.size() > 2) {
    if (champ(3) != champ(4)) {
      // The rows the record holds: a count beyond its fields adds no
      // rows of nothing.
      const long long tenues = (c.size() - 7 + 2) / 3;
      const long long lignes = std::min(nombreEnTête(champ(6)), std::max(tenues, 0LL));
      for (long long i = 0; i < lignes; ++i)
        texte += cellule(champ(7 + 3 * i), 14) + u'!' + cellule(champ(8 + 3 * i), 23) + u'!' +
                 cellule(champ(9 + 3 * i), 23) + u'!' + fl;
    } else {
      texte += QStringLiteral("                    TOUT JUSTE ") + fl;
    }
    texte += kFermeture + fl;
  }
}

void BilanVT2Radozed::Bilan(RésultVT2& f) const {
  f.lstVT2.setMousePointer(platform::vbHourglass);
  f.txtRésVT2.setFontSize(f.TailleTexteVT2 - 4);
  const QString nom = NomÉlèveConnecté();
  QString texte =
      QStringLiteral("NATURE DES MOTS  - Résultats de ") + nom + QStringLiteral("\r\n") + QString(62, u'=');
  f.txtRésVT2.setText(texte);
  SousPiège(MessageImpossible(QStringLiteral("< Radozed >")), [&] {
    platform::TextFile fichier(platform::joinPath(DossierClasseConnectée(), nom + kExtensionRadozed),
                               platform::TextFile::Mode::Input);
    while (!fichier.eof()) {
      AjouteTravailRadozed(f, texte, fichier.readItem());
      f.txtRésVT2.setText(texte);
    }
  });
  f.lstVT2.setMousePointer(platform::vbDefault);
}

} // namespace vantelo::resultats
