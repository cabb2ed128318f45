/*
 * Decodes three games twice: once as a section block with a published summary, once as text
 * written into the form. Each game's reading of the item is shared by its two decoders, through
 * niveauxRéussis, étapeAstrulo and portes, so a change there alters both displays. The layouts are
 * separate. Failures differ as well: a section block may be left empty, whereas the form shows a
 * message box.
 */
#include "results/decoders/ostrevi_astrulo_hulmeri.h"

#include "items/vazurizostrevi.h"
#include "results/decoders/outils_b.h"
#include "results/resultvt2.h"
#include "results/visionneur.h"

#include "platform/files.h"
#include "platform/form.h"
#include "platform/messagebox.h"

namespace vantelo::resultats {

using namespace outilsB;
namespace {

constexpr int kLargeurPorte = 35;
// Kept apart from niveauxRéussis, which returns an empty list when no level is passed; the callers
// put this sentence in its place.
const QString kAucunNiveau = QStringLiteral("     Aucun niveau n'a été réussi");

// The levels succeeded ("o" after the first "§"), as " 1/ 2/ 5/".
QString niveauxRéussis(const QString& donnée) {
  QString liste;
  for (int i : items::vazurizostrevi::modulesPassés(donnée))
    liste += TexteSigné(i) + u'/';
  return liste;
}

// The step reached: "A" is the first.
int étapeAstrulo(const QString& donnée) { return ValeurCaractère(donnée, 1, 64); }

// The door lines: each door's title, padded to its column, and its state.
struct Portes {
  QString lignes;
  // Doors read from the file so far, which is also the position, from 1, of the current door's
  // letter.
  int lues = 0;
  // Doors in the finished state only; a door merely begun is not counted.
  int ouvertes = 0;
};

Portes portes(const QString& donnée, const QString& fl) {
  Portes p;
  // A door list that can't be opened raises platform::FileError, which both callers catch in their
  // own way.
  platform::TextFile fichier(kPortesHulmeri, platform::TextFile::Mode::Input);
  while (!fichier.eof()) {
    const QString titre = fichier.readItem();
    // A door takes two items; the second is not used here but must be read to reach the next
    // title.
    fichier.readItem();
    // Raised before the letter is fetched, so the first door reads position 1.
    ++p.lues;
    // A door the item holds no letter for was never opened.
    const QChar lettre = CaractèreÀ(donnée, p.lues);
    QString état;
    // Any letter other than "A" and "B" counts as finished. With four doors and the item "ABC",
    // the states are not begun, begun, finished and not begun, giving 4 read and 1 open.
    if (lettre == u'A' || lettre.isNull()) {
      état = QStringLiteral(" : Pas commencé");
    } else if (lettre == u'B') {
      état = QStringLiteral(" : Commencé");
    } else {
      état = QStringLiteral(" : Terminé");
      ++p.ouvertes;
    }
    p.lignes += titre.leftJustified(kLargeurPorte) + état + fl;
  }
  return p;
}

} // namespace

QString BilanVazurizOstrevi::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& fl = travail.FinLigne;
  const QString& d = section.donnée;
  travail.nouvelExercice(TitreEx(QStringLiteral("OSTREVI")));
  // An empty item still publishes a summary, the bare heading, and returns a shorter block.
  if (d.isEmpty()) {
    travail.publieBilan(QStringLiteral("Niveaux réussis : "));
    return QStringLiteral("    Ostrevi n' a pas été commencé.") + fl + Règle();
  }
  // The replacement sentence goes into the list itself, so the block and the summary both show it.
  QString liste = niveauxRéussis(d);
  if (liste.isEmpty())
    liste = kAucunNiveau;
  const QString bloc =
      fl + QStringLiteral("     OSTREVI  -  Niveaux réussis :") + fl + fl + liste + fl + Règle();
  travail.publieBilan(QStringLiteral("Niveaux réussis : ") + liste);
  return bloc;
}

QString BilanAstrulo::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& fl = travail.FinLigne;
  travail.nouvelExercice(TitreEx(QStringLiteral("ASTRULO")));
  // The letter "C" (67) gives step 3.
  const int étape = étapeAstrulo(section.donnée);
  const QString bloc = fl + fl + QStringLiteral(" ASTRULO            :") + fl + kTab +
                       QStringLiteral("L'étape No ") + TexteSigné(étape) + QStringLiteral(" a été atteinte.") +
                       fl + fl + Règle();
  travail.publieBilan(QStringLiteral("L'étape ") + TexteSigné(étape) + QStringLiteral(" a été atteinte."));
  return bloc;
}

QString BilanHulmeri::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& fl = travail.FinLigne;
  // Opened before the doors are read, so the title is there even when the door list fails.
  travail.nouvelExercice(QStringLiteral("HULMERI"));
  // Without its door list the section keeps its title and an empty
  // summary, and shows nothing.
  Portes p;
  try {
    p = portes(section.donnée, fl);
  } catch (const platform::FileError&) {
    return QString();
  }
  // The total of 30 is fixed text, whereas the form's version prints the number of doors read.
  const QString bloc = fl + fl + QStringLiteral("  HULMERI  ") + fl + QString(9, u' ') + QString(40, u'-') +
                       fl + p.lignes + fl + fl + QStringLiteral("NOMBRE DE PORTES OUVERTES : ") +
                       TexteSigné(p.ouvertes) + QStringLiteral(" sur 30") + fl + Règle();
  travail.publieBilan(QStringLiteral("Nbre de portes ouvertes :") + TexteSigné(p.ouvertes) +
                      QStringLiteral(" sur 30"));
  return bloc;
}

void BilanVT2VazurizOstrevi::Bilan(RésultVT2& f) const {
  SousPiège(MessageImpossible(QStringLiteral("<Ostrevi>")), [&f] {
    const QString& fl = f.FinLigneVT2;
    const QString nom = NomÉlèveConnecté();
    if (f.DonnéesVT2.isEmpty()) {
      f.txtRésVT2.setText(TexteSansTravail(nom, QStringLiteral("     sur < Ostrevi >."), fl));
      return;
    }
    f.txtRésVT2.setFontSize(f.TailleTexteVT2);
    const QString tête = QStringLiteral(" Ostrevi  -  Résultats de ") + nom + fl + QString(50, u'=') + fl;
    // The form's own item is shortened, not a copy, so later readers of it see only what follows
    // the first "§". In "A§oNo" the mark is at 2 and mid(2) leaves "oNo"; without a mark the item
    // stays whole.
    f.DonnéesVT2 = f.DonnéesVT2.mid(PositionParagraphe(f.DonnéesVT2));
    if (!AutreQue(f.DonnéesVT2, u'N')) {
      f.txtRésVT2.setText(TexteÀLÉlève(nom, {QStringLiteral("     Tu n'as encore réussi aucun niveau.")}, fl));
      return;
    }
    const QString liste = niveauxRéussis(f.DonnéesVT2);
    // The list can still be empty after the test above, hence the second check.
    f.txtRésVT2.setText(tête + QStringLiteral("    Niveaux réussis : (sur 13)") + fl + fl +
                        (liste.isEmpty() ? kAucunNiveau : liste));
  });
}

void BilanVT2Astrulo::Bilan(RésultVT2& f) const {
  try {
    const QString& fl = f.FinLigneVT2;
    const QString égales = QString(50, u'=');
    const int étape = étapeAstrulo(f.DonnéesVT2);
    f.txtRésVT2.setText(QStringLiteral("ASTRULO  - Résultats de ") + NomÉlèveConnecté() + fl + égales + fl +
                        QStringLiteral("     Etape atteinte : No ") + TexteSigné(étape) + fl + égales);
  } catch (const std::exception&) {
    // On failure the user gets a critical message, and the pointer over the program list is put
    // back to its default shape.
    platform::MsgBox(MessageImpossible(QStringLiteral("<Astrulo>")), platform::vbCritical,
                     QStringLiteral("ERREUR"));
    f.lstVT2.setMousePointer(platform::vbDefault);
  }
}

void BilanVT2Hulmeri::Bilan(RésultVT2& f) const {
  const QString& fl = f.FinLigneVT2;
  const QString nom = NomÉlèveConnecté();
  // Cleared first, so that no earlier program's results remain when an exit below shows only a
  // message.
  f.txtRésVT2.setText(QString());
  // The form's item serves only for this test; the doors are decoded from the item read again from
  // the pupil's file.
  if (f.DonnéesVT2.isEmpty()) {
    f.txtRésVT2.setText(TexteSansTravail(nom, QStringLiteral("     sur < Hulmeri>."), fl));
    return;
  }
  f.txtRésVT2.setFontSize(f.TailleTexteVT2);
  const QString tête = QStringLiteral(" Hulmeri  -  Résultats de ") + nom + fl + QString(50, u'=') + fl;

  // The item of the file's first section of the key.
  const QString pasCommencé = nom + QStringLiteral(" n'a pas commencé <Hulmeri>.");
  QString donnée;
  bool trouvée = false;
  // A line equal to the key is followed by its item, so the last line can't be a usable key. A
  // file error is swallowed and leaves trouvée false, so an unreadable file gives the same message
  // as a file without the section.
  try {
    const QStringList lignes = LignesEntières(FichierÉlève(DossierClasseConnectée(), nom));
    for (qsizetype i = 0; i + 1 < lignes.size() && !trouvée; ++i)
      if (lignes[i] == QLatin1String("HULMERI")) {
        donnée = lignes[i + 1];
        trouvée = true;
      }
  } catch (const platform::FileError&) {
  }
  if (!trouvée) {
    f.txtRésVT2.setText(QString());
    platform::MsgBox(pasCommencé, platform::vbInformation);
    return;
  }

  Portes p;
  try {
    p = portes(donnée, fl);
  } catch (const platform::FileError&) {
    // The text box stays empty here, since the heading is written only with the door lines.
    platform::MsgBox(QStringLiteral("Impossible de donner ces résultats."), platform::vbExclamation);
    return;
  }
  f.txtRésVT2.setText(f.txtRésVT2.Text() + tête + p.lignes + fl + fl +
                      QStringLiteral("NOMBRE DE PORTES FAITES ENTIEREMENT : ") + TexteSigné(p.ouvertes) +
                      QStringLiteral(" sur ") + TexteSigné(p.lues));
}

} // namespace vantelo::resultats
