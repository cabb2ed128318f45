// The views of the results viewer: one pupil's results with one exercise
// isolated and the overview, one program's results with the class
// profile, the day's results, and printing.
#include "results/resultats.h"

#include "depart0.h"
#include "results/cles.h"
#include "results/dujour.h"
#include "results/ensemble.h"
#include "results/impression.h"
#include "results/ouverture.h"
#include "results/parexercice.h"

#include "common/resultsfile.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"

#include <optional>

namespace vantelo {
namespace {

using platform::FileError;
using platform::FileErrorKind;
using platform::MsgBox;

// Tells a file that does not exist, which means a pupil without work, from one that exists but
// cannot be read; the callers show a different message for each.
bool introuvable(const FileError& e) { return e.kind() == FileErrorKind::NotFound; }

void fichierIllisible() {
  MsgBox(QStringLiteral("Le fichier de résultats de cet élève ne peut pas être lu."),
         platform::vbExclamation, QStringLiteral("FICHIER ILLISIBLE"));
}

// On a floppy disk, the pupil's code, which the teacher may have to give
// back: the floppy's active-pupil file holds it when it is this pupil's.
QString codeDeLaDisquette(const QString& nom) {
  // An unreadable active-pupil file and one that names another pupil both give an empty code. The
  // caller then leaves the code out of its message.
  try {
    const common::ElèveActif actif = common::readActivePupil();
    if (actif.pupilName == nom)
      return actif.pupilCode;
  } catch (const FileError&) {
  }
  return {};
}

} // namespace

void Resultats::fichierIntrouvable() {
  MsgBox(QStringLiteral("Cet élève n'a pas encore travaillé.\n"
                        "S'il n'a fait que des révisions, voyez ses résultats dans <ZARURORA>."),
         platform::vbExclamation, QStringLiteral("FICHIER INTROUVABLE"));
}

// ---- one pupil ------------------------------------------------------------------

void Resultats::lstListElv2_Click() {
  const QString nom = lstListElv2.Text();
  if (nom.isEmpty())
    return;
  lblExplic.setCaption(QStringLiteral("\nVous pouvez imprimer la totalité de ces résultats.\n"
                                      "Vous pouvez aussi n'en sélectionner qu'une partie.\n"
                                      "La vue d'ensemble vous donne un rapide résumé du travail d'un élève."));
  // Isolating an exercise and the overview concern one pupil, so their buttons appear only in the
  // two views by pupil. The isolate frame is closed because its list was filled for the pupil seen
  // before.
  if (module().ModeRésultats == ParElève || module().ModeRésultats == Disquette) {
    lblCmdIsolerUnEx.setVisible(true);
    lblVersVueEnsemble.setVisible(true);
    FraIsolerUnEx.setVisible(false);
  }
  // The pupil is begun before the results are read. If this step fails, the reading is not tried
  // and the text box keeps what it showed.
  try {
    visionneur.CommenceÉlève(nom, fichierDe(nom));
  } catch (const FileError& e) {
    introuvable(e) ? fichierIntrouvable() : fichierIllisible();
    return;
  }
  LitRésultatsElève(nom);
}

void Resultats::LitRésultatsElève(const QString& nom) {
  using Lecture = resultats::Visionneur::Lecture;
  Lecture lecture = Lecture::Lue;
  // The error is kept instead of being handled in the catch, so that the text decoded so far is
  // placed and shown first and the message comes after it.
  std::optional<FileError> échec;
  try {
    lecture = visionneur.LitRésultatsElève(nom, fichierDe(nom));
  } catch (const FileError& e) {
    échec = e;
  }
  // After a failure too: what was decoded before it is worth showing.
  placeTexte();
  txtRésult.setText(travail().TexteElève);
  if (échec) {
    introuvable(*échec) ? fichierIntrouvable() : fichierIllisible();
    return;
  }
  // Only a file read without error but with nothing in it goes further, to the message that the
  // pupil has done nothing yet.
  if (lecture != Lecture::Vide)
    return;
  const QString rien = nom + QStringLiteral(" n'a encore rien fait.");
  // On a floppy the message also gives the pupil's code when it was found, and the text box is
  // left alone. Elsewhere the box is emptied and the list of names is shown again.
  if (module().RéglagesSuite.LecteurRésultats == QLatin1String("a:")) {
    const QString code = codeDeLaDisquette(nom);
    MsgBox(code.isEmpty() ? rien : rien + QStringLiteral(" Son code est ") + code, platform::vbOKOnly,
           QStringLiteral("PAS DE TRAVAIL"));
    return;
  }
  txtRésult.setText(QString());
  MsgBox(rien, platform::vbOKOnly, QStringLiteral("PAS DE TRAVAIL"));
  lstListElv2.setVisible(true);
}

void Resultats::lblCmdIsolerUnEx_Click() {
  lstIsolerUnEx.Clear();
  // The list comes from the exercises found when the pupil was read, so it holds nothing the pupil
  // has not begun.
  for (const QString& mot : travail().ExercicesCommencés)
    lstIsolerUnEx.AddItem(mot);
  // The frame's right edge is put on the right limit of the text: at the design sizes its left is
  // 9360 - 1695 = 7665. The button that brings back all results waits until an exercise has been
  // isolated.
  FraIsolerUnEx.Move(lblBorneX.Left() - FraIsolerUnEx.Width(), 0);
  FraIsolerUnEx.setVisible(true);
  lblCmdRevoirTout.setVisible(false);
}

// The frame's caption ends with the "X" that closes it.
void Resultats::FraIsolerUnEx_Click() { FraIsolerUnEx.setVisible(false); }

void Resultats::lstIsolerUnEx_Click() {
  const QString mot = lstIsolerUnEx.Text();
  if (mot.isEmpty())
    return;
  lblCmdRevoirTout.setVisible(true);
  try {
    // The file is found from the name of the pupil being viewed, kept in the working state, and
    // not from the selection in the list of names. After a failure the text on screen is
    // unchanged.
    visionneur.IsoleExercice(fichierDe(travail().NomElèveVu), mot);
  } catch (const FileError& e) {
    introuvable(e) ? fichierIntrouvable() : fichierIllisible();
    return;
  }
  txtRésult.setText(visionneur.IsolementÀAfficher());
}

void Resultats::lblCmdRevoirTout_Click() {
  lblCmdRevoirTout.setVisible(false);
  // The whole text was kept in the working state, so it comes back without reading the file again.
  txtRésult.setText(travail().TexteComplet);
}

// ---- overview and class profile ---------------------------------------------------

void Resultats::lblVersVueEnsemble_Click() {
  FraVueEnsemble.Move(0, 0, Width(), Height());
  FraVueEnsemble.ZOrder(0);
  FraVueEnsemble.setVisible(true);
  // The return picture is placed first, because the drawing and both print buttons are aligned on
  // it. The drawing stops two picture heights above the bottom of the frame, which leaves a free
  // strip for the buttons.
  imaRetour.Move(imaRetour.Width(), FraVueEnsemble.Height() - 2 * imaRetour.Height());
  picVueEnsemble.Move(0, 0, FraVueEnsemble.Width(), FraVueEnsemble.Height() - 2 * imaRetour.Height());
  // The caption comes before the move, since the label's width depends on it. The buttons are laid
  // from right to left, with 500 units between them and at the frame's edge.
  impCouleurs.setCaption(QStringLiteral("  Imprimer en couleurs  "));
  impCouleurs.Move(FraVueEnsemble.Width() - impCouleurs.Width() - 500, imaRetour.Top());
  ImpNoir.setCaption(QStringLiteral("  Imprimer en noir  "));
  ImpNoir.Move(impCouleurs.Left() - ImpNoir.Width() - 500, imaRetour.Top());
  picVueEnsemble.setVisible(true);
  // The picture is emptied before each drawing, so the overview of one pupil is not drawn over
  // another's.
  picVueEnsemble.Cls();
  resultats::DessineVueEnsemble(picVueEnsemble, travail(), platform::Clock::ShortDate());
}

void Resultats::imaRetour_Click() {
  FraVueEnsemble.setVisible(false);
  picVueEnsemble.Cls();
}

void Resultats::impCouleurs_Click() { imprimeVueEnsemble(true); }

void Resultats::ImpNoir_Click() { imprimeVueEnsemble(false); }

void Resultats::imprimeVueEnsemble(bool enCouleur) {
  // A false result means an abandoned printing. The form is then unloaded, so nothing that uses it
  // may follow this call.
  if (!resultats::ImprimeVueEnsemble(travail(), platform::Clock::ShortDate(), enCouleur))
    resultats::QuitteVersAccueil(*this);
}

void Resultats::lblCmdProfilClasse_Click() {
  fraProfil.Move(0, 0, Width(), Height());
  fraProfil.ZOrder(0);
  fraProfil.setVisible(true);
  // The return picture is placed before the text box because the box's height is measured from it.
  // Taking off twice the box's top leaves the same margin above and below; the width does likewise
  // with its left.
  imaRetProfil.setTop(fraProfil.Height() - 2 * imaRetProfil.Height());
  txtProfil.setWidth(fraProfil.Width() - 2 * txtProfil.Left());
  txtProfil.setHeight(imaRetProfil.Top() - 2 * txtProfil.Top());
  // The profile was built by the class walk when a program was clicked; opening the frame only
  // shows it and reads no file.
  txtProfil.setText(travail().BilansElève);
  imaImpProfil.setTop(imaRetProfil.Top());
}

void Resultats::imaRetProfil_Click() { fraProfil.setVisible(false); }

void Resultats::imaImpProfil_Click() {
  // Tells ImprimeRésultats to take the profile's text instead of the results text.
  ImpressionProfil = 1;
  ImprimeRésultats();
}

// ---- one program --------------------------------------------------------------------

void Resultats::lstListEx_Click() {
  // Programs whose results cannot be shown here are answered by a message before any file is
  // opened. The others are turned into a key, which is searched in the class's files for the
  // teacher and in one file for the pupil.
  const QString texte = lstListEx.Text();
  if (texte.isEmpty())
    return;
  // The revision builder shows its pupils' detailed results itself.
  if (texte == resultats::MotDeLaListeDe(QStringLiteral("ZARURORA"))) {
    MsgBox(QStringLiteral("Les résultats détaillés des DORIRUZIS sont trop volumineux pour être affichés ici.\n"
                          "Vous les trouverez dans le logiciel < ZARURORA >."),
           platform::vbExclamation, QStringLiteral("ATTENTION"));
    return;
  }
  if (texte == QLatin1String("gagnez")) {
    MsgBox(QStringLiteral("Cet exercice ne se fait pas sur ordinateur.\nIl n'y a donc pas de résultats."),
           platform::vbExclamation, QStringLiteral("ATTENTION"));
    return;
  }
  const bool enseignant = module().RésultatsParElv == 0;
  if (enseignant) {
    lblCmdProfilClasse.setVisible(true);
    lblCmdProfilClasse.Move(txtRésult.Left() + txtRésult.Width() - lblCmdProfilClasse.Width(),
                            lblExplic.Top());
  }
  placeTexte();
  const QString date = platform::Clock::ShortDate();
  if (texte.toUpper() == QLatin1String("RADOZED")) {
    MsgBox(QStringLiteral("Les résultats de <Radozed> sont trop volumineux pour être affichés ici.\n\n"
                          "Consultez-les depuis le logiciel <Radozed>."),
           platform::vbInformation);
    return;
  }
  // The list shows a word, while the results files are searched by key, so the word is converted
  // first.
  const QString clé = resultats::CléDuProgramme(texte);
  try {
    // Both walks let their file errors through, and the messages for them are given here.
    enseignant ? résultatsDeClasse(clé, date) : résultatsDeLÉlève(clé, date);
  } catch (const FileError& e) {
    introuvable(e) ? fichierIntrouvable() : fichierIllisible();
  }
}

void Resultats::résultatsDeClasse(const QString& clé, const QString& date) {
  // The folder is taken again at each click, because the teacher may have selected another class
  // since the programs were listed.
  fileVoirNomElv.setPath(dossierChoisi());
  QStringList fichiers;
  for (int i = 0; i < fileVoirNomElv.ListCount(); ++i)
    fichiers.append(fileVoirNomElv.List(i));
  if (fichiers.isEmpty())
    return;
  // Personne means that the files were walked and none held the key; the text of the former
  // program is then removed before the message.
  if (resultats::RésultatsDeClasse(visionneur, fileVoirNomElv.Path(), fichiers, clé, date) ==
      resultats::IssueClasse::Personne) {
    txtRésult.setText(QString());
    MsgBox(QStringLiteral("Cet exercice n'a été fait par aucun élève."), platform::vbInformation,
           QString());
    return;
  }
  txtRésult.setText(travail().TexteElève);
}

void Resultats::résultatsDeLÉlève(const QString& clé, const QString& date) {
  const QString fichier = FichierDeLÉlèveConnecté();
  // The missing file is tested beforehand so that a pupil who has saved nothing gets a message of
  // his or her own, and not the one written for the teacher.
  if (!platform::fileExists(fichier)) {
    MsgBox(QStringLiteral("Aucun résultat n'est encore enregistré."), platform::vbOKOnly,
           QStringLiteral("PAS DE RESULTATS"));
    return;
  }
  // The current text is passed along because it is shown again under the new heading when the key
  // has no decoder.
  const std::optional<QString> texte = resultats::RésultatsDeLÉlève(
      visionneur, fichier, module().NomElv, clé, date, txtRésult.Text());
  if (!texte) {
    txtRésult.setText(QString());
    MsgBox(QStringLiteral("Tu n'as pas encore commencé cet exercice."), platform::vbInformation, QString());
    return;
  }
  txtRésult.setText(*texte);
}

// ---- the day ---------------------------------------------------------------------

void Resultats::optChoixRés_Click(int Index) {
  if (!platform::fileExists(kTravJour)) {
    MsgBox(QStringLiteral("La liste du travail du jour (travjour.txt) est introuvable."),
           platform::vbExclamation, QStringLiteral("RESULTATS DU JOUR"));
    return;
  }
  QString texte;
  try {
    // The option's index, 0 to 2, is converted directly into the level, so the order of the
    // enumeration and that of the three captions must agree.
    texte = resultats::RésultatsDuJour(visionneur, resultats::NiveauDuJour(Index),
                                       module().RacineRésultats, platform::Clock::ShortDate(), kTravJour);
  } catch (const FileError& e) {
    introuvable(e) ? fichierIntrouvable() : fichierIllisible();
    return;
  }
  // The text box is placed and filled only after a successful reading; a failure leaves the view
  // as it was.
  placeTexte();
  txtRésult.setText(texte);
}

// ---- printing -------------------------------------------------------------------

void Resultats::ImprimeRésultats() {
  const bool profil = ImpressionProfil == 1;
  const bool sélection = !profil && ImpressionSélection == 1;
  // The profile goes before the selection, and the selection before the whole text. The choice is
  // made before printing starts, so the text is fixed for the whole job.
  const QString texte = profil ? txtProfil.Text() : sélection ? TexteAImprimer : txtRésult.Text();
  const resultats::Impression issue = resultats::ImprimeTexte(texte);
  // After a cancelled printing the selected text is kept and can be sent again.
  if (issue == resultats::Impression::Annulée)
    return;
  ImpressionProfil = 0;
  ImpressionSélection = 0;
  TexteAImprimer.clear();
  // This stays the last step because it unloads the form; the requests were already reset above.
  if (issue == resultats::Impression::Abandonnée)
    resultats::QuitteVersAccueil(*this);
}

// A selection made with the mouse is what "Imprimer la sélection" prints:
// exactly the selected characters. A click that selects nothing changes
// nothing.
void Resultats::txtRésult_MouseUp() {
  if (txtRésult.SelLength() == 0)
    return;
  // The characters are copied at once, so the print does not depend on the box still having its
  // selection when the button is clicked.
  TexteAImprimer = txtRésult.SelText();
  optImpSél.setEnabled(true);
  optImpSél.setValue(true);
  ImpressionSélection = 1;
}

void Resultats::optImpSél_Click() { ImpressionSélection = 1; }

void Resultats::optImpTout_Click() {
  // Choosing to print everything also disables the selection option, and only a new selection with
  // the mouse enables it again.
  optImpSél.setValue(false);
  optImpSél.setEnabled(false);
  ImpressionSélection = 0;
}

} // namespace vantelo
