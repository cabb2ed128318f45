/*
 * Turns a pupil's results file into the text on display. A section is a marker, a key and an item;
 * the item goes to the decoder registered for its key, and texts, titles and summaries gather in
 * the shared state travail. CommenceÉlève has to run first, as it clears the previous pupil's text
 * and writes the header to which LitRésultatsElève adds blocks. IsoleExercice decodes one section
 * again, and IsolementÀAfficher joins the header to the block decoded last.
 */
#include "results/visionneur.h"

#include "results/cles.h"

#include "platform/clock.h"
#include "platform/files.h"

namespace vantelo::resultats {
namespace {

using platform::FileError;
using platform::FileErrorKind;

// What a decoder adds to the working state, so that a decoding that fails
// half way can be taken back whole.
class Reprise {
public:
  explicit Reprise(TravailRésultats& t) : t_(t), nbEx_(t.NbEx), bilans_(t.BilansElève.size()) {}
  // Cutting to nbEx_ + 1 keeps the unused index 0: with 2 entries noted and a third half made,
  // lists of 4 go back to 3. AnalyseSection adds the block only after Bilan returns, so it needs
  // no undoing.
  void reprends() const {
    t_.NbEx = nbEx_;
    t_.TitresEx = t_.TitresEx.mid(0, nbEx_ + 1);
    t_.BilansEx = t_.BilansEx.mid(0, nbEx_ + 1);
    t_.BilansElève.truncate(bilans_);
  }

private:
  TravailRésultats& t_;
  int nbEx_;
  qsizetype bilans_;
};

QString dateDuFichier(const QString& fichier) {
  return platform::Clock::shortDate(platform::fileDate(fichier).date());
}

} // namespace

// A bare drive such as "A:" gets no backslash, since that would name the root instead of the
// drive's current folder.
QString FichierÉlève(const QString& dossier, const QString& nom) {
  const QString fichier = nom + QStringLiteral(".res");
  return dossier.endsWith(u':') ? dossier + fichier : dossier + u'\\' + fichier;
}

QStringList LignesDuFichier(const QString& fichier) {
  platform::TextFile f(fichier, platform::TextFile::Mode::Input);
  QStringList lignes;
  while (!f.eof())
    lignes.append(f.readItem());
  return lignes;
}

Visionneur::Visionneur(const RegistreDécodeurs& registre) : registre_(registre) {}

bool Visionneur::AnalyseSection(const QString& élève, const QString& clé, const QString& donnée) {
  const Décodeur* décodeur = registre_.décodeur(clé);
  if (!décodeur)
    return false;
  const Reprise reprise(travail);
  QString bloc;
  try {
    bloc = décodeur->Bilan({élève, clé, donnée}, travail);
  } catch (const ÉchecDécodage&) {
    reprise.reprends();
    SectionIllisible(clé);
    return true;
  } catch (const FileError& e) {
    // Undone before the rethrow, so a caller told of a missing file finds no half-made entry.
    reprise.reprends();
    if (e.kind() == FileErrorKind::NotFound)
      throw;
    SectionIllisible(clé);
    return true;
  }
  travail.TexteElève += bloc;
  travail.BlocEx = bloc;
  return true;
}

void Visionneur::SectionIllisible(const QString& clé) {
  TravailRésultats& t = travail;
  t.nouvelExercice(TitreEx(clé));
  t.publieBilan(QStringLiteral("résultats illisibles (section endommagée)"));
  const QString bloc = t.FinLigne + t.FinLigne + u' ' + clé + QStringLiteral(" :") + t.FinLigne +
                       kTab +
                       QStringLiteral("Ces résultats sont endommagés : ils ne peuvent pas être lus.") +
                       t.FinLigne + t.FinLigne + Règle();
  t.TexteElève += bloc;
  t.BlocEx = bloc;
}

void Visionneur::CommenceÉlève(const QString& nom, const QString& fichier) {
  TravailRésultats& t = travail;
  t.nouvelÉlève(nom);
  const QString& fl = t.FinLigne;
  const QString égal(65, u'=');
  const QString dernierTravail = dateDuFichier(fichier);
  const QStringList lignes = LignesDuFichier(fichier);

  t.EnTêteElève = égal + fl + platform::Clock::ShortDate() + QStringLiteral(" =======") +
                  QStringLiteral(" RESULTATS  DE  ") + nom + fl +
                  QStringLiteral("    Dernier travail en date du : ") + dernierTravail + fl + égal + fl;
  QString texte = t.EnTêteElève + QStringLiteral("  LISTE DES EXERCICES COMMENCES :") + fl;
  t.ExercicesCommencés.clear();
  // The bound keeps lignes[++i] in range: a marker ending the file lists nothing.
  for (qsizetype i = 0; i + 1 < lignes.size(); ++i) {
    if (lignes[i] != kMarqueSection)
      continue;
    const QString mot = MotAffiché(lignes[++i]);
    texte += QStringLiteral("           > ") + mot + fl;
    t.ExercicesCommencés.append(mot);
  }
  texte += fl + égal + fl + QStringLiteral("  RESULTATS DETAILLES :") + fl;
  t.TexteElève = texte;
}

Visionneur::Lecture Visionneur::LitRésultatsElève(const QString& nom, const QString& fichier) {
  const QStringList lignes = LignesDuFichier(fichier);
  Lecture lecture = lignes.isEmpty() ? Lecture::Vide : Lecture::Lue;
  for (qsizetype i = 0; i < lignes.size(); ++i) {
    if (lignes[i] != kMarqueSection)
      continue;
    // With 5 entries and a marker at index 3, the key at 4 has no item and is reported as damaged.
    // A marker at 4 lacks even a key and adds no block. Both give Coupée.
    if (i + 2 >= lignes.size()) {
      if (i + 1 < lignes.size())
        SectionIllisible(NormaliseClé(lignes[i + 1]));
      lecture = Lecture::Coupée;
      break;
    }
    AnalyseSection(nom, NormaliseClé(lignes[i + 1]), lignes[i + 2]);
    // Steps over key and item, so an item equal to the marker does not open a section.
    i += 2;
  }
  travail.TexteComplet = travail.TexteElève;
  return lecture;
}

void Visionneur::IsoleExercice(const QString& fichier, const QString& mot) {
  const QStringList lignes = LignesDuFichier(fichier);
  for (qsizetype i = 0; i < lignes.size(); ++i) {
    // Every entry is compared, not only those after a marker, and the first match ends the search.
    if (MotAffiché(lignes[i]) != mot)
      continue;
    if (i + 1 < lignes.size())
      AnalyseSection(travail.NomElèveVu, NormaliseClé(lignes[i]), lignes[i + 1]);
    else
      SectionIllisible(NormaliseClé(lignes[i]));
    return;
  }
}

QString Visionneur::IsolementÀAfficher() const {
  return travail.EnTêteElève + travail.FinLigne + travail.BlocEx;
}

} // namespace vantelo::resultats
