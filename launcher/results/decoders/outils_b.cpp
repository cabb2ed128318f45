/*
 * Shared helpers for decoders that read their items letter by letter, and for those that write in
 * the pupil's form. The item helpers count from 1 and answer out-of-range or absent cases with a
 * neutral value, so decoders can test letters without checking lengths first. The form helpers
 * build the pupil's texts and turn a failed decoding into a message box.
 */
#include "results/decoders/outils_b.h"

#include "results/decoders/decodeur.h"
#include "results/resultvt2.h"

#include "depart0.h"
#include "platform/files.h"
#include "platform/messagebox.h"

#include <cmath>
#include <exception>

namespace vantelo::resultats::outilsB {

QChar CaractèreÀ(const QString& donnée, qsizetype position) {
  return position >= 1 && position <= donnée.size() ? donnée.at(position - 1) : QChar();
}

bool AutreQue(const QString& donnée, QChar lettre) {
  for (const QChar c : donnée)
    if (c != lettre)
      return true;
  return false;
}

// indexOf counts from 0 and gives -1 when nothing is found, so adding 1 yields both the position
// from 1 and the 0 for "none".
qsizetype PositionParagraphe(const QString& donnée) { return donnée.indexOf(u'§') + 1; }

int EntierLu(platform::TextFile& fichier) { return Entier16(fichier.readNumber()); }

// The end is tested before each read, so an empty file gives an empty list instead of a read past
// the end.
QStringList LignesEntières(const QString& fichier) {
  platform::TextFile f(fichier, platform::TextFile::Mode::Input);
  QStringList lignes;
  while (!f.eof())
    lignes.append(f.readLine());
  return lignes;
}

QString TexteÀLÉlève(const QString& nom, const QStringList& lignes, const QString& fin) {
  QString texte = fin + fin + nom + u',';
  for (const QString& ligne : lignes)
    texte += fin + fin + ligne;
  return texte;
}

QString TexteSansTravail(const QString& nom, const QString& ligneProgramme, const QString& fin) {
  return TexteÀLÉlève(nom, {QStringLiteral("     Tu n'as pas encore travaillé"), ligneProgramme}, fin);
}

QString NomÉlèveConnecté() { return module().NomElv; }
QString DossierClasseConnectée() { return module().DossierClasse; }

void AgranditTexte(RésultVT2& f) { f.txtRésVT2.setHeight(f.fraRésVT2.Height() - f.txtRésVT2.Top()); }

// Only exceptions derived from std::exception are caught. What the decoding had already written
// before failing stays as it is, because nothing is undone here.
void SousPiège(const QString& message, const std::function<void()>& décodage) {
  try {
    décodage();
  } catch (const std::exception&) {
    platform::MsgBox(message, platform::vbCritical, QStringLiteral("ERREUR"));
  }
}

QString MessageImpossible(const QString& programme) {
  return QStringLiteral("Résultats de ") + programme + QStringLiteral(" impossibles à utiliser.");
}

} // namespace vantelo::resultats::outilsB
