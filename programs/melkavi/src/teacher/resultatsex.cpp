// The two results frames of Melkavi3: the isolated exercises module by
// module, and the teacher's exercises one by one, pupil by pupil. They only
// read the pupils' results files.
#include "melkavi3.h"

#include "images.h"

#include "shell/isole.h"

#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/path.h"
#include "platform/textcodec.h"

namespace melkavi {
using platform::RGB;
namespace {

using platform::TextFile;

// The item after the first line equal to the key; none when the file has
// no such line. Throws platform::FileError when the file cannot be read.
std::optional<QString> itemAprès(const QString& chemin, const QString& clé) {
  // Stops at the first line that matches the key once trimmed. When the key is the very last line
  // the result is an empty string and not nullopt, so the callers can tell a pupil with nothing
  // recorded after the key from one who has no such key.
  TextFile f(chemin, TextFile::Mode::Input);
  while (!f.eof())
    if (f.readLine().trimmed() == clé)
      return f.eof() ? QString() : platform::firstItem(platform::toCp1252(f.readLine()));
  return std::nullopt;
}

// Drops the four characters of the ".res" extension that the file lists filter on: "eleve1.res"
// gives "eleve1".
QString nomÉlève(const QString& fichier) { return fichier.left(fichier.size() - 4); }

void illisible(const QString& fichier) {
  platform::MsgBox(QStringLiteral("Le fichier de résultats de ") + nomÉlève(fichier) +
                       QStringLiteral(" ne peut pas être lu."),
                   platform::vbExclamation);
}

} // namespace

// A is not started, B to F are in progress and G is finished. The three labels are padded to the
// same 11 characters, so the titles line up in the fixed-pitch list lstRésEP.
QString ligneRésultatPerso(QChar lettre, const QString& titre) {
  if (lettre == u'A')
    return QStringLiteral("Pas fait : ") + titre;
  if (lettre == u'G')
    return QStringLiteral("TERMINE  : ") + titre;
  if (lettre >= u'B' && lettre <= u'F')
    return QStringLiteral("En cours : ") + titre;
  return QStringLiteral("Pas fait : ") + titre;   // a letter no player writes
}

// Sets what doesn't depend on the size of the form. The return pictures get a size but no position
// here, and the lists get their final heights in ouvreREI and ouvreRésEP.
void Melkavi3::dessineRésultats() {
  for (platform::Frame* f : {&fraREI, &fraRésEP}) {
    f->setVisible(false);
    f->setBackColor(RGB(192, 255, 255));
    platform::setFont(*f, QStringLiteral("Arial"), 10, true);
  }
  dirListREI.Move(120, 360, 2760, 1800);
  fileElvREI.Move(120, 2280, 2760, 1500);
  lstExRei.Move(120, 3900, 2760, 1500);
  lstExRei.setVisible(false);
  lstRésRei.setVisible(false);
  imaRetRésREI.setPicture(imagesenseignant::retour());
  imaRetRésREI.setStretch(true);
  imaRetRésREI.setWidth(1200);
  imaRetRésREI.setHeight(600);
  dirListEP.Move(120, 360, 2760, 2400);
  fileElvEP.Move(120, 2880, 2760, 2400);
  platform::setFont(lstRésEP, QStringLiteral("Courier New"), 10, true);
  imaRetourRésEP.setPicture(imagesenseignant::retour());
  imaRetourRésEP.setStretch(true);
  imaRetourRésEP.setWidth(1200);
  imaRetourRésEP.setHeight(600);
}

void Melkavi3::relieRésultats() {
  // Opening another folder moves the pupil list to it, and the pattern is set again so that it
  // keeps to results files.
  dirListREI.Change = [this] {
    fileElvREI.setPath(dirListREI.Path());
    fileElvREI.setPattern(QStringLiteral("*.res"));
  };
  dirListEP.Change = [this] {
    fileElvEP.setPath(dirListEP.Path());
    fileElvEP.setPattern(QStringLiteral("*.res"));
  };
  fileElvREI.Click = [this] { fileElvREI_Click(); };
  lstExRei.Click = [this] { lstExRei_Click(); };
  fileElvEP.Click = [this] { fileElvEP_Click(); };
  imaRetRésREI.Click = [this] {
    fraREI.setVisible(false);
    montreChoix();
  };
  imaRetourRésEP.Click = [this] {
    fraRésEP.setVisible(false);
    montreChoix();
  };
  // The pointer is captured by value: each handler keeps its own picture after the loop has ended.
  for (platform::Image* i : {&imaRetRésREI, &imaRetourRésEP})
    i->MouseMove = [i](int, int, double, double) { i->setBorderStyle(1); };
  fraREI.MouseMove = [this](int, int, double, double) { imaRetRésREI.setBorderStyle(0); };
  fraRésEP.MouseMove = [this](int, int, double, double) { imaRetourRésEP.setBorderStyle(0); };
}

// The order of the steps matters: the frame gets its height first, the return picture is placed
// from that height, and the lists are then stretched down to the picture.
void Melkavi3::ouvreREI() {
  const QString& dossier = état().DossierClasse;
  fraREI.Move(0, 0, ScaleWidth(), imaRetour.Top());
  fraREI.setCaption(QStringLiteral("Résultats des exercices isolés : choisissez la classe, l'élève puis l'exercice."));
  imaRetRésREI.Move(120, fraREI.Height() - imaRetRésREI.Height() - 50);
  dirListREI.setPath(dossier);
  fileElvREI.setPath(dossier);
  fileElvREI.setPattern(QStringLiteral("*.res"));
  // Filled in the order of exercicesIsolables(), because lstExRei_Click uses the row number both
  // as an index into that list and to work out the exercise's letter.
  lstExRei.Clear();
  for (const ExerciceIsolable& ex : exercicesIsolables())
    lstExRei.AddItem(ex.nom);
  lstExRei.setHeight(imaRetRésREI.Top() - 500 - lstExRei.Top());
  const double gauche = dirListREI.Left() + dirListREI.Width() + 120;
  // The results take the rest of the width, with a margin of 120, and end level with the bottom of
  // the exercise list.
  lstRésRei.Move(gauche, dirListREI.Top(), fraREI.Width() - gauche - 120,
                 lstExRei.Top() + lstExRei.Height() - dirListREI.Top());
  lstRésRei.setVisible(true);
  fraREI.setVisible(true);
}

// Reads the pupil's item once and keeps it in itemIsolé_, from which lstExRei_Click then draws the
// lines for each exercise chosen. Without an item both lists are hidden, so no exercise can be
// clicked for a pupil who has none.
void Melkavi3::fileElvREI_Click() {
  const QString fichier = fileElvREI.FileName();
  if (fichier.isEmpty())
    return;
  std::optional<QString> item;
  try {
    item = itemAprès(platform::joinPath(fileElvREI.Path(), fichier), QStringLiteral("MELKAVIISOL"));
  } catch (const platform::FileError&) {
    illisible(fichier);
    return;
  }
  if (!item) {
    platform::MsgBox(nomÉlève(fichier) + QStringLiteral(" n'a pas encore travaillé sur les exercices isolés."),
                     platform::vbInformation);
    lstExRei.setVisible(false);
    lstRésRei.setVisible(false);
    return;
  }
  itemIsolé_ = *item;
  lstExRei.setVisible(true);
  lstRésRei.Clear();
  lstRésRei.setVisible(true);
}

void Melkavi3::lstExRei_Click() {
  const int r = lstExRei.ListIndex();
  if (r < 0)
    return;
  Etat& e = état();
  QString nom = exercicesIsolables().at(r).nom;
  // The module names and summaries used below are read from Etat, so the search for the chosen
  // exercise has to run first.
  ChercheExIsolé(e, nom);
  lstRésRei.Clear();
  // In the item, an exercise is its letter (row 0 is "A"), a count of three digits, then one flag
  // per module. With "A003101" and row 0, p is 0, n is 3 and the flags start at p + 4: modules 1
  // and 3 of the exercise are done, the second is not. A letter that is absent leaves the list
  // empty.
  const int p = int(itemIsolé_.indexOf(QChar(65 + r)));
  if (p >= 0) {
    const int n = itemIsolé_.mid(p + 1, 3).toInt();
    // No more lines than the modules that carry the exercise.
    for (int i = 1; i <= n && i <= e.DernierExIsolé(); ++i) {
      // Past the end of the item mid returns an empty string, which counts as not done, like "0".
      const QString drapeau = itemIsolé_.mid(p + 3 + i, 1);
      lstRésRei.AddItem((drapeau == QLatin1String("0") || drapeau.isEmpty() ? QStringLiteral("Module No ")
                                                                             : QStringLiteral("FAIT > Module No ")) +
                        e.ModulesExIsolé[i].mid(6) + QStringLiteral("  :  ") + e.RésumésExIsolé.value(i));
    }
  }
  lstRésRei.setVisible(true);
}

// Laid out in the same order as ouvreREI: frame, return picture, then lists. The results are
// cleared so that the frame doesn't reopen on the lines of the pupil seen before.
void Melkavi3::ouvreRésEP() {
  const QString& dossier = état().DossierClasse;
  fraRésEP.Move(0, 0, ScaleWidth(), imaRetour.Top());
  fraRésEP.setCaption(QStringLiteral("Résultats des exercices personnels : choisissez la classe puis l'élève."));
  imaRetourRésEP.Move(120, fraRésEP.Height() - imaRetourRésEP.Height() - 50);
  dirListEP.setPath(dossier);
  fileElvEP.setPath(dossier);
  fileElvEP.setPattern(QStringLiteral("*.res"));
  fileElvEP.setHeight(imaRetourRésEP.Top() - 120 - fileElvEP.Top());
  const double gauche = dirListEP.Left() + dirListEP.Width() + 120;
  lstRésEP.Move(gauche, dirListEP.Top(), fraRésEP.Width() - gauche - 120,
                fileElvEP.Top() + fileElvEP.Height() - dirListEP.Top());
  lstRésEP.Clear();
  fraRésEP.setVisible(true);
}

void Melkavi3::fileElvEP_Click() {
  const QString fichier = fileElvEP.FileName();
  if (fichier.isEmpty())
    return;
  // Cleared before anything is read, so the early returns below leave an empty list and not
  // another pupil's results.
  lstRésEP.Clear();
  std::optional<QString> item;
  try {
    item = itemAprès(platform::joinPath(fileElvEP.Path(), fichier), QString::fromUtf8(kCléPerso));
  } catch (const platform::FileError&) {
    illisible(fichier);
    return;
  }
  if (!item) {
    platform::MsgBox(nomÉlève(fichier) + QStringLiteral(" n'a pas encore travaillé sur les exercices créés."));
    return;
  }
  QStringList titres;
  try {
    // The titles come from the folder open in the list, which may be another class than the
    // current one, so that they match the pupil's letters.
    titres = titresExercices(fileElvEP.Path());
  } catch (const platform::FileError&) {
    platform::MsgBox(QStringLiteral("Aucun exercice n'a été créé pour cette classe."), platform::vbExclamation);
    return;
  }
  // Letter k belongs to title k. A title with no letter yet counts as "A", not done: the item "GC"
  // with three titles gives finished, in progress and not done.
  for (int k = 0; k < titres.size() && k < kMaxExercicesPerso; ++k)
    lstRésEP.AddItem(ligneRésultatPerso(k < item->size() ? item->at(k) : QChar(u'A'), titres[k]));
}

} // namespace melkavi
