// The launcher's options that the teacher sets here: the class tree of the
// sign-in and the pupils' print permission (both in "param.gen"), and the
// results root ("Vers résultats.txt").
#include "optavan.h"

#include "apparence.h"
#include "depart0.h"
#include "versresultats.h"

#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"

#include <QDir>

namespace vantelo::admin {

using platform::QBColor;
using platform::RGB;

namespace {

// Common look of the option frames: same origin, colours and bold title, while the size and the
// title's font size vary.
void cadreMarine(platform::Frame& f, const QString& légende, double largeur, double hauteur, double taille) {
  f.Move(0, 0, largeur, hauteur);
  f.setCaption(légende);
  platform::setFont(f, kArial, taille, true);
  couleurs(f, kMarine, vbWhite);
}

// The launcher's folder as the messages show it, with the separators of the system (backslashes on
// Windows).
QString dossierDuLanceur() { return QDir::toNativeSeparators(dossierLanceur()); }

} // namespace

void OptAvan::dessineOptions() {
  cadreMarine(fraArborescence, QStringLiteral("Afficher toute l'arborescence"), 6015, 615, 9.75);
  chkArborescence.Move(240, 240, 3255, 255);
  chkArborescence.setCaption(QStringLiteral("Afficher l'arborescence des classes"));
  couleurs(chkArborescence, kMarine, vbWhite);
  petiteImage(imaInfoArborescence, imageInfo(), 3600, 240, 255);
  // Only the place is given; the size follows the text through setAutoSize below.
  lblFermerArborescence.Move(4515, 240);
  boutonÉtiquette(lblFermerArborescence, QStringLiteral("  Fermer  "), 8.25, false);
  couleurs(lblFermerArborescence, kMarine, vbWhite);
  lblFermerArborescence.setAutoSize(true);

  // The title stays empty here, as MontreOptions writes it together with the caption of the box.
  cadreMarine(fraImpElv, QString(), 4575, 735, 9.75);
  chkImpElv.Move(120, 240, 1815, 255);
  platform::setFont(chkImpElv, kSansSerif, 8.25);
  couleurs(chkImpElv, kMarine, vbWhite);
  lblCmdFermerImpElv.Move(3360, 240, 855, 255);
  boutonÉtiquette(lblCmdFermerImpElv, QStringLiteral("Fermer"), 8.25, false);
  couleurs(lblCmdFermerImpElv, kMarine, vbWhite);

  cadreMarine(fraChangerRépertoire, QStringLiteral("Changer le répertoire d'enregistrement des résultats"), 6495,
              375, 8.25);
  lblChangerRépertoire.Move(360, 240, 7455, 1695);
  platform::setFont(lblChangerRépertoire, kTimes, 8.25, false, true);
  couleurs(lblChangerRépertoire, kMarine, vbWhite);
  lblChangerRépertoire.setAlignment(platform::vbCenter);
  lblChangerRépertoire.setWordWrap(true);
  txtChangerRépertoire.Move(240, 1920, 7575, 375);
  txtChangerRépertoire.setAlignment(platform::vbCenter);
  couleurs(txtChangerRépertoire, vbGreen, Qt::black);
  petiteImage(imaInfoChangerRép, imageInfo(), 360, 2400, 255);
  lblCmdFermerChangerRépertoire.Move(6120, 2280, 1695, 375);
  boutonÉtiquette(lblCmdFermerChangerRépertoire, QStringLiteral("Fermer"), 12);
  couleurs(lblCmdFermerChangerRépertoire, vbWhite, vbBlue);
}

void OptAvan::relieOptions() {
  chkArborescence.Click = [this] { chkArborescence_Click(); };
  chkImpElv.Click = [this] { chkImpElv_Click(); };
  imaInfoArborescence.Click = [this] { imaInfoArborescence_Click(); };
  imaInfoChangerRép.Click = [this] { imaInfoChangerRép_Click(); };
  // The key goes by reference so that the handler can cancel it.
  txtChangerRépertoire.KeyPress = [this](int& k) { txtChangerRépertoire_KeyPress(k); };
  lblFermerArborescence.Click = [this] { fraArborescence.setVisible(false); };
  lblCmdFermerImpElv.Click = [this] { fraImpElv.setVisible(false); };
  lblCmdFermerChangerRépertoire.Click = [this] { fraChangerRépertoire.setVisible(false); };

  // These controls get a border under the mouse; the MouseMove handlers of their frames, below,
  // take it off again.
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &imaInfoArborescence, &lblFermerArborescence, &lblCmdFermerImpElv, &imaInfoChangerRép,
           &lblCmdFermerChangerRépertoire})
    bordureSousSouris(*c);
  fraArborescence.MouseMove = [this](int, int, double, double) {
    sansBordure({&imaInfoArborescence, &lblFermerArborescence});
    fraArborescence.setForeColor(QBColor(12));
  };
  fraImpElv.MouseMove = [this](int, int, double, double) { sansBordure({&lblCmdFermerImpElv}); };
  fraChangerRépertoire.MouseMove = [this](int, int, double, double) {
    sansBordure({&imaInfoChangerRép, &lblCmdFermerChangerRépertoire});
  };
}

// ---- param.gen --------------------------------------------------------------

// The stored options as the boxes show them; showing them changes nothing.
void OptAvan::MontreOptions() {
  const OptionsLanceur& o = module().Options;
  // Raised while the boxes are filled: if setting a value fires Click, the two Click handlers see
  // the flag and leave, and "param.gen" is not rewritten just because the options are shown.
  montreLesOptions_ = true;
  fraImpElv.setCaption(QStringLiteral("Permettre à l'élève d'imprimer ses résultats"));
  chkImpElv.setCaption(QStringLiteral("Permettre"));
  // A non-zero ImpElv ticks its box, while Arborescence must be exactly 1: a stored 2 would tick
  // the first and not the second.
  chkImpElv.setValue(o.ImpElv != 0 ? platform::CheckBox::vbChecked : platform::CheckBox::vbUnchecked);
  chkArborescence.setValue(o.Arborescence == 1 ? platform::CheckBox::vbChecked : platform::CheckBox::vbUnchecked);
  montreLesOptions_ = false;
}

namespace {

// Sets one option and rewrites "param.gen"; a rewrite that fails puts the
// option and its box back and says so.
void changeOption(int& option, platform::CheckBox& boîte, bool& montre) {
  // The option is a reference into the module's options, and SauveParamGen takes no argument, so
  // the new value must be in place before the call. The old one is kept for the way back.
  const int avant = option;
  option = boîte.Value() == platform::CheckBox::vbChecked ? 1 : 0;
  try {
    SauveParamGen();
  } catch (const platform::FileError&) {
    // Option first, then the box, with the flag raised so that the correction is not taken for a
    // click and saved in turn. Example: the option is 0 and the teacher ticks the box; the option
    // becomes 1, the save throws, the option returns to 0 and the box is unticked. The parameter
    // montre is the handlers' own montreLesOptions_, passed by reference, which is why raising it
    // here stops them.
    option = avant;
    montre = true;
    boîte.setValue(avant != 0 ? platform::CheckBox::vbChecked : platform::CheckBox::vbUnchecked);
    montre = false;
    platform::MsgBox(QStringLiteral("L'option n'a pas pu être enregistrée : le fichier < param.gen > est "
                                    "inaccessible.") + kLF + kLF + QStringLiteral("Rien n'a été changé."),
                     platform::vbCritical, QStringLiteral("ERREUR D'ENREGISTREMENT"));
  }
}

} // namespace

// Reacts only to the teacher's own clicks; a change made while the flag is up has nothing to save.
// chkImpElv_Click works the same way on its option.
void OptAvan::chkArborescence_Click() {
  if (!montreLesOptions_)
    changeOption(module().Options.Arborescence, chkArborescence, montreLesOptions_);
}

void OptAvan::chkImpElv_Click() {
  if (!montreLesOptions_)
    changeOption(module().Options.ImpElv, chkImpElv, montreLesOptions_);
}

void OptAvan::imaInfoArborescence_Click() {
  platform::MsgBox(
      QStringLiteral("1/ S'il n'y a qu'une seule classe, cette option ne sert à rien.") + kLF + kLF +
          QStringLiteral("2/ Si vous avez créé plusieurs classes et des sous-classes, les élèves choisissent, par "
                         "défaut, leur classe dans de simples listes.") +
          kLF + kLF +
          QStringLiteral("3/ Ces listes peuvent être remplacées par l'arborescence des répertoires, pour entraîner "
                         "les élèves à s'en servir."),
      platform::vbInformation);
}

// ---- the results root -------------------------------------------------------

void OptAvan::PrépareChangerRépertoire() {
  // Empties the box, because an empty box has a meaning of its own here: Enter then brings the
  // results back to the launcher's folder.
  txtChangerRépertoire.setText(QString());
  QString actuel;
  try {
    // Only the first line counts, without its surrounding blanks. A file that is absent,
    // unreadable or empty leaves the text empty, which is the ordinary case of results kept beside
    // the launcher and not an error to report.
    platform::TextFile f(QDir(dossierLanceur()).filePath(kVersRésultats), platform::TextFile::Mode::Input);
    if (!f.eof())
      actuel = f.readLine().trimmed();
  } catch (const platform::FileError&) {
  }
  const QString exemple = QStringLiteral("Exemple :  f:\\résultats Vantelo") + kLF + kLF +
                          QStringLiteral("Validez avec < ENTREE >.");
  // Two wordings: with another root in force, the text also explains how to return to the
  // launcher's folder; without one, it names that folder as the present place.
  if (!actuel.isEmpty())
    lblChangerRépertoire.setCaption(
        QStringLiteral("Actuellement, les résultats sont enregistrés dans le répertoire < ") + actuel +
        QStringLiteral(" >.") + kLF + kLF + QStringLiteral("Si vous voulez à nouveau enregistrer les résultats dans < ") +
        dossierDuLanceur() + QStringLiteral(" >, pressez simplement < ENTREE >.") + kLF + kLF +
        QStringLiteral(" Sinon, écrivez le nom du nouveau répertoire : ") + kLF + exemple);
  else
    lblChangerRépertoire.setCaption(
        QStringLiteral("Actuellement, les résultats sont enregistrés dans le répertoire où se trouve Vantelo.") + kLF +
        QStringLiteral("C'est à dire < ") + dossierDuLanceur() + QStringLiteral(" >.") + kLF + kLF +
        QStringLiteral("Ecrivez le nom du nouveau répertoire : ") + kLF + exemple);
  // The teacher can type at once, and Enter reaches txtChangerRépertoire_KeyPress.
  txtChangerRépertoire.SetFocus();
}

void OptAvan::txtChangerRépertoire_KeyPress(int& KeyAscii) {
  // 13 is the code of Enter; other keys go through to the box unchanged.
  if (KeyAscii != 13)
    return;
  // As in Visual Basic's KeyPress, a zero cancels the keystroke, so the box does not handle Enter
  // as well.
  KeyAscii = 0;
  const QString valeur = txtChangerRépertoire.Text().trimmed();
  // For the messages only: the change itself receives the typed text, empty or not, and an empty
  // one is shown to the teacher as the launcher's folder.
  const QString dossier = valeur.isEmpty() ? dossierDuLanceur() : valeur;
  // Built before the change is tried, while RacineRésultats is still the root in force; the three
  // failure messages end with it to say where the results go on being stored.
  const QString reste = kLF + kLF + QStringLiteral("Les résultats restent enregistrés dans < ") +
                        module().RacineRésultats +
                        QStringLiteral(" >.");
  // Success alone closes the frame. After a failure it stays open with the typed text in the box,
  // so the teacher can correct the path or create the folder and press Enter again.
  switch (ChangeRacineRésultats(valeur)) {
  case ChangementRacine::Fait:
    fraChangerRépertoire.setVisible(false);
    platform::MsgBox(QStringLiteral("Maintenant, les résultats seront enregistrés dans <  ") + dossier +
                         QStringLiteral(" >."),
                     platform::vbInformation);
    break;
  // A missing folder is not created from here; the message sends the teacher to the file explorer.
  case ChangementRacine::DossierAbsent:
    platform::MsgBox(QStringLiteral("Le répertoire < ") + dossier + QStringLiteral(" > n'existe pas.") + kLF + kLF +
                         QStringLiteral("Créez-le d'abord avec l'explorateur de fichiers, puis écrivez à nouveau "
                                        "son nom dans la case verte.") +
                         reste,
                     platform::vbExclamation, QStringLiteral("REPERTOIRE INTROUVABLE"));
    break;
  case ChangementRacine::ÉcritureImpossible:
    platform::MsgBox(QStringLiteral("Les résultats ne peuvent pas être enregistrés dans < ") + dossier +
                         QStringLiteral(" > : ce répertoire est protégé contre l'écriture.") + reste,
                     platform::vbExclamation, QStringLiteral("REPERTOIRE PROTEGE"));
    break;
  // Here the folder named in the message is the launcher's, where "Vers résultats.txt" is kept,
  // and not the one that was typed.
  case ChangementRacine::FichierNonÉcrit:
    platform::MsgBox(QStringLiteral("Le fichier < Vers résultats.txt > n'a pas pu être enregistré dans < ") +
                         dossierDuLanceur() + QStringLiteral(" >.") + reste,
                     platform::vbCritical, QStringLiteral("ERREUR D'ENREGISTREMENT"));
    break;
  }
}

void OptAvan::imaInfoChangerRép_Click() {
  platform::MsgBox(
      QStringLiteral("Les résultats peuvent être enregistrés où vous le souhaitez :") + kLF +
          QStringLiteral("   - sur l'ordinateur où l'on travaille : il n'y a rien à faire ;") + kLF +
          QStringLiteral("   - sur l'ordinateur principal du réseau ;") + kLF +
          QStringLiteral("   - sur un ordinateur réservé à cet usage ;") + kLF +
          QStringLiteral("   - sur une clé USB ou un disque externe.") + kLF + kLF +
          QStringLiteral("Créez d'abord le répertoire de destination avec l'explorateur de fichiers, puis écrivez "
                         "son chemin dans la case verte."),
      platform::vbInformation, QStringLiteral("INFORMATIONS"));
}

} // namespace vantelo::admin
