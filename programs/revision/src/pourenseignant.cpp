/*
 * Builds and runs the teacher's area: a menu column on the left and, beside it, the frames that
 * work on the class's revisions. The constructor places the controls at their design sizes and
 * attaches the handlers; Form_Load then adapts the form to the screen and derives the menu labels
 * from label 0. A left click goes through lblChoix_MouseUp, which opens another form or calls an
 * ouvre… method that fills a list from the class folder and shows its frame. Composing and
 * reordering use the lists on screen as their working copy, while raw correction keeps its lines
 * in correction_, which the red list mirrors row by row. When the form closes,
 * OuvreEspaceEnseignant reads suite() to decide what comes next.
 */
#include "pourenseignant.h"

#include "apparence.h"
#include "etat.h"
#include "images.h"
#include "nomrevision.h"
#include "parametresform.h"
#include "resultatsform.h"
#include "routines.h"
#include "voirrev.h"

#include "common/choixdossier.h"
#include "common/ecrans.h"
#include "common/listes.h"
#include "common/reecriture.h"
#include "common/scaling.h"

#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/path.h"
#include "platform/process.h"

namespace revision {
namespace {

using platform::MsgBox;
using platform::RGB;

const QColor kRougeFoncé = RGB(128, 0, 0);

// One row of the menu, used by Form_Load for the label and by lblChoix_MouseUp for the right
// click.
struct Entrée {
  const char* libellé;
  double réduction;   // points below label 0's size
  // Shown in a message box on a right click; the line breaks are part of the text.
  const char* information;
};

// A row's position is the index of its label and also the case number in lblChoix_MouseUp, so
// moving or inserting a row means renumbering that switch. A row too many does not compile, but a
// missing one would leave null texts at the end.
const std::array<Entrée, PourEnseignant::kEntrées> kMenu{{
    {"Résultats des élèves", 0,
     "Les résultats détaillés des <Révisions> ne sont pas accessibles\ndepuis la page d'accueil des logiciels.\n\n"
     "Pour les avoir, cliquez sur <Résultats des élèves> avec le bouton gauche."},
    {"Création d'une <révision>", 0, "La création de <Révisions> est très facile.\n\nLaissez-vous guider par le logiciel."},
    {"Imposer une <révision> et paramètres", 1,
     "Vous pouvez imposer une <révision> différente dans chacune des classes\n que vous avez créées."},
    {"Voir une <révision> existante et l'imprimer", 3,
     "Vous pouvez revoir une <révision> que vous avez créée\n\n et l'imprimer."},
    {"Correction d'une <révision> existante", 3,
     "Il n'est pas conseillé de corriger une <révision>.\n\nSi vous devez tout de même le faire, testez la "
     "<révision> corrigée.\nUne sauvegarde automatique avant correction permet de récupérer l'ancienne version.\n"},
    {"Supprimer une <révision>", 0,
     "Pour supprimer une <révision>, le plus simple est d'utiliser l'explorateur de fichiers.\n\nVous pourrez ainsi "
     "bénéficier des services de la corbeille.\n\nNéanmoins, le logiciel vous permet tout de même de le faire."},
    {"Continuer une <révision>", 0,
     "Vous pouvez rajouter un exercice à une < révision > déjà créée.\n\nCet exercice viendra se placer après tous "
     "les autres.\n\nVous pouvez donc commencer une < révision > un jour et la terminer un autre jour."},
    {"Déplacer une <révision> dans une autre classe", 3,
     "Si vous avez créé une < révision > dans une classe, vous pouvez la copier dans une autre classe.\n\nDonc, "
     "après cette copie, deux classes pourront travailler sur cette < révision >."},
    {"Changer l'ordre des exercices d'une <révision>", 3,
     "Une < révision > est composée d'une suite d'exercices dont l'ordre a été déterminé lors de la création.\n\n"
     "Vous pouvez changer cet ordre."},
    {"Créer une <révision> avec des exercices d'autres <Révisions>", 3,
     "Une < révision > est composée d'une suite d'exercices.\n\nUne nouvelle <révision> peut être créée en "
     "récupérant des exercices pris dans des <Révisions> déjà créées.\n\nCette création n'affectera pas les "
     "<Révisions> déjà créées."},
}};

void dit(const QString& texte, int style = platform::vbOKOnly, const QString& titre = {}) { MsgBox(texte, style, titre); }
// For literals in this file's UTF-8; it decodes the text and hands over to the QString overload.
// It takes no title, so a titled message has to convert its text itself.
void dit(const char* texte, int style = platform::vbOKOnly) { dit(QString::fromUtf8(texte), style); }

// Left and top are the only measures given here; the width and height are not this function's
// business.
void commande(platform::Label& l, const char* texte, double gauche, double haut) {
  BoutonTexte(l, texte);
  l.Move(gauche, haut);
}

void liste(platform::ListBox& l, double gauche, double haut, double largeur, double hauteur, const QColor& fond,
           double taille) {
  l.Move(gauche, haut, largeur, hauteur);
  l.setBackColor(fond);
  platform::setFont(l, QStringLiteral("Arial"), taille);
}

void cadre(platform::Frame& f, const char* titre) { CadreRose(f, titre, 8.25); }

// The picture is square, 480 a side unless told otherwise; the small info and font pictures pass
// 255.
void picture(platform::Image& i, Image quelle, double gauche, double haut, double côté = 480) {
  BoutonImage(i, quelle, gauche, haut, côté);
}


} // namespace

// The handlers attached by relie run only on later events, so they may use the menu labels that
// Form_Load has yet to create.
PourEnseignant::PourEnseignant() : platform::Form(QStringLiteral("PourEnseignant")) {
  dessine();
  relie();
}

// All measures in the dessine… methods are design sizes, set before Form_Load calls AdapteEcran.
// Code that runs after loading must read positions back from the controls rather than repeat these
// numbers.
void PourEnseignant::dessine() {
  setCaption(QStringLiteral("Pour l'enseignant(e)"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(RGB(0, 0, 128));

  fraGénéral.Move(0, 0, 3135, 5000);
  fraGénéral.setCaption(QStringLiteral("Click gauche= choix     Click droit = info"));
  fraGénéral.setForeColor(platform::vbWhite);
  fraGénéral.setBackColor(RGB(192, 0, 0));
  // The hint on the two clicks fits the column's width at this size.
  platform::setFont(fraGénéral, QStringLiteral("Arial"), 7.5, true);
  // Label 0 is the pattern for the whole menu: Form_Load takes the spacing and the base font size
  // from it.
  platform::Label& premier = lblChoix(0);
  // High enough for the entries that take two lines at their size.
  premier.Move(240, 360, 2655, 420);
  premier.setAlignment(platform::vbCenter);
  premier.setWordWrap(true);
  premier.setForeColor(RGB(0, 0, 255));
  premier.setBackColor(RGB(255, 255, 128));
  platform::setFont(premier, QStringLiteral("Arial"), 9.75);
  picture(imaRetour, Image::Retour, 0, 6480);
  // The second Move replaces the 480 square that picture has just set by a wider rectangle, 1215
  // by 480.
  imaRetour.Move(0, 6480, 1215, 480);

  dessineCréation();
  dessineCorrection();
  dessineOrdre();
  dessineCopie();
  dessineSuppression();
}

// The pink list on the left holds the source revisions, the blue one the exercises of the revision
// clicked, and the white one the revision being composed. The two right-hand lists share the pink
// list's height: 3960 / 2 = 1980 each, the white one starting at 600 + 1980 = 2580.
// policeDesListesCré keeps to the same division.
void PourEnseignant::dessineCréation() {
  cadre(fraCré, "Création d'une révision à partir d'exercices d'autres révisions");
  fraCré.Move(0, 0, 6100, 5300);
  lblConsigneCré.Move(120, 240, 5775, 375);
  lblConsigneCré.setAlignment(platform::vbCenter);
  lblConsigneCré.setForeColor(platform::vbWhite);
  lblConsigneCré.setBackColor(kRougeFoncé);
  liste(lstRévCré, 120, 600, 1695, 3960, RGB(255, 128, 128), 6);
  liste(lstExCré, 1800, 600, 3975, 1980, RGB(128, 255, 255), 6);
  liste(lstNewCré, 1800, 2580, 3975, 1980, platform::vbWhite, 6);
  txtNewCré.Move(3000, 4680, 2775, 315);
  txtNewCré.setAlignment(platform::vbCenter);
  txtNewCré.setBackColor(platform::vbYellow);
  platform::setFont(txtNewCré, QStringLiteral("Arial"), 6.75);
  commande(lblCmdQuitterCré, "   Quitter  ", 120, 4680);
  commande(lblCmdAnnulerCré, "   Annuler   ", 1080, 4680);
  picture(imaInfoCré, Image::Info, 2640, 4680, 255);
  picture(imaPolMoinsCré, Image::PolMoins, 2040, 4680, 255);
  picture(imaPolPlusCré, Image::PolPlus, 2280, 4680, 255);
}

void PourEnseignant::dessineCorrection() {
  cadre(fraCorrRév, "Correction d'une révision");
  fraCorrRév.Move(0, 0, 6100, 6000);
  txtCorrRév.setMultiLine(true);
  txtCorrRév.setScrollBars(platform::TextBox::vbVertical);
  txtCorrRév.Move(120, 240, 5775, 1200);
  txtCorrRév.setBackColor(RGB(192, 255, 255));
  platform::setFont(txtCorrRév, QStringLiteral("Times New Roman"), 6.75, true);
  liste(lstRévCorr, 120, 1560, 1695, 2400, platform::vbWhite, 5.25);
  liste(lstCorrRév, 1920, 1560, 3975, 2400, platform::vbWhite, 6);
  lstCorrRév.setForeColor(platform::vbRed);
  lblInfoCorrRév.Move(120, 4080, 5775, 1080);
  lblInfoCorrRév.setWordWrap(true);
  lblInfoCorrRév.setBackStyle(0);
  platform::setFont(lblInfoCorrRév, QStringLiteral("Arial"), 6, true, true);
  commande(lblCmdSauveCorrRév, "   Enregistrer   ", 4320, 5280);
  // Nothing can be saved until txtCorrRév_KeyPress has accepted at least one corrected line.
  lblCmdSauveCorrRév.setEnabled(false);
  commande(lblCmdRécupérer, "Récupérer ", 2640, 5280);
  picture(imaRetourCorrRév, Image::Retour, 120, 5280, 480);
  picture(imaInfoCorr, Image::Info, 1200, 5280, 255);

  // This frame gets no size here: ouvreRécupération gives it one each time it opens, taken from
  // the correction frame and from lblRécupérer.
  cadre(fraRécupérer, "Récupérer une ancienne version");
  lblRécupérer.Move(120, 240, 4800, 1800);
  lblRécupérer.setWordWrap(true);
  lblRécupérer.setForeColor(platform::vbWhite);
  lblRécupérer.setBackColor(kRougeFoncé);
  platform::setFont(lblRécupérer, QStringLiteral("Times New Roman"), 8.25, false, true);
  liste(lstRécupérer, 120, 2160, 4800, 1080, platform::vbWhite, 8.25);
  lstRécupérer.setColumns(3);
  txtRécupérer.setMultiLine(true);
  txtRécupérer.setScrollBars(platform::TextBox::vbVertical);
  // The backup is shown for reading; what gets restored is chosen by name, not taken from this
  // text.
  txtRécupérer.setLocked(true);
  txtRécupérer.Move(120, 3360, 4800, 1560);
  txtRécupérer.setBackColor(RGB(192, 255, 255));
  commande(lblCmdLancerRécupérer, "Lancer la récupération", 2400, 5160);
  picture(imaQuitterRécupérer, Image::Retour, 120, 5160);
}

// The revision chooser and the pair of exercise lists occupy the same rectangle: 2280 + 2280 =
// 4560, the chooser's height. They therefore have to be shown in turn, and the handlers that
// switch from one to the other change the visibility of all three.
void PourEnseignant::dessineOrdre() {
  cadre(fraChangerOrdreEx, "Changer l'ordre des exercices d'une révision");
  liste(lstRévChangerOrdreEx, 120, 360, 4800, 4560, platform::vbWhite, 8.25);
  liste(lstOrig, 120, 360, 4800, 2280, RGB(255, 255, 192), 6);
  liste(lstDest, 120, 2640, 4800, 2280, RGB(192, 255, 255), 6);
  lstOrig.setVisible(false);
  lstDest.setVisible(false);
  commande(lblCmdSauveChangerOrdreEx, "   Enregistrer   ", 3480, 5160);
  commande(lblCmdAnnulerChangerOrdreEx, "   Annuler   ", 1920, 5160);
  picture(imaQuitterChangerOrdreEx, Image::Retour, 120, 5160);
  picture(imaInfoChangerOrdreEx, Image::Info, 960, 5160, 255);
  // It explains the two exercise lists, so it appears once a revision has been chosen.
  imaInfoChangerOrdreEx.setVisible(false);
}

void PourEnseignant::dessineCopie() {
  cadre(fraCopierRév, "Copie d'une < révision >");
  lblCopierRév.Move(120, 240, 4800, 960);
  lblCopierRév.setWordWrap(true);
  lblCopierRév.setBackStyle(0);
  lblCopierRév.setForeColor(RGB(0, 0, 255));
  liste(lstCopierRév, 120, 1320, 2280, 3600, RGB(192, 255, 255), 6);
  platform::setFont(lstCopierRév, QStringLiteral("Arial"), 6, true);
  dirCopierRév.Move(2520, 1320, 2400, 3600);
  dirCopierRév.setBackColor(RGB(255, 255, 192));
  platform::setFont(dirCopierRév, QStringLiteral("Arial"), 8.25, true);
  // The folder list starts where the program runs: the install folder.
  dossierInstallation_ = dirCopierRév.Path();
  Drive1.setBackColor(RGB(255, 255, 192));
  Drive1.setVisible(!platform::floppyFolder().isEmpty());
  // The drive list takes its room from the top of the folder list, whose bottom edge stays where
  // it was: 1680 + 3240 = 4920, as 1320 + 3600 before.
  if (Drive1.Visible()) {
    Drive1.Move(2520, 1320, 2400, 315);
    dirCopierRév.Move(2520, 1680, 2400, 3240);
  }
  picture(imaOkCopier, Image::Ok, 4440, 5040);
  picture(imaInfoCopier, Image::Info, 3840, 5040, 255);
}

void PourEnseignant::dessineSuppression() {
  cadre(fraSuppRév, "Supprimer une ou plusieurs révisions");
  liste(lstSuppRév, 120, 360, 4800, 4560, platform::vbWhite, 8.25);
  lstSuppRév.setColumns(2);
  // Several revisions can go at once, so the handler asks each row whether it is selected instead
  // of reading ListIndex.
  lstSuppRév.setMultiSelect(platform::ListBox::vbMultiSelectExtended);
  commande(lblCmdSuppRév, "  Lancer la suppression  ", 2760, 5160);
}

// The handlers capture this and the controls that hold them are members of the form, so both end
// together. Short reactions are written here in full; the longer ones call a method.
void PourEnseignant::relie() {
  imaRetour.Click = [this] { imaRetour_Click(); };
  imaInfoCré.Click = [] {
    dit(QString::fromUtf8("> Fenêtre bleue :\n   - un click sélectionne l'exercice\n   - un double click, sélectionne "
                          "l'exercice ET l'affiche entièrement.\n\n> Fenêtre blanche :\n   - un click supprime "
                          "l'exercice sélectionné\n\n> Fenêtre jaune :\n   - écrivez-y le nom de la nouvelle "
                          "révision et validez avec ENTREE.\n\n"),
        platform::vbInformation, QStringLiteral("PLUS D'INFOS"));
  };
  imaInfoCorr.Click = [] {
    dit(QString::fromUtf8("Dès que vous chercherez à corriger une <révision>, cette <révision> sera sauvegardée dans "
                          "un fichier de la forme <*.sav>.\n\nSi votre correction se passe mal, vous pourrez toujours "
                          "récupérer l'ancienne version en cliquant sur <Récupérer>."),
        platform::vbInformation);
  };
  imaInfoChangerOrdreEx.Click = [] {
    dit(QString::fromUtf8("La fenêtre jaune contient les exercices de la <révision> sélectionnée, dans l'ordre "
                          "d'origine.\n\nFixez le nouvel ordre en cliquant sur les exercices."),
        platform::vbInformation, QStringLiteral("CHANGER L'ORDRE DES EXERCICES"));
  };
  imaInfoCopier.Click = [] {
    dit(QString::fromUtf8("La copie n'affecte pas la <révision> que l'on copie. Cette <révision> sera toujours "
                          "disponible dans  la classe où elle a été créée.\n\nAprès la copie, elle sera disponible "
                          "AUSSI dans la classe où elle aura été copiée.\n\nLa <révision> copiée gardera le même nom "
                          "que celle d'origine."),
        platform::vbInformation, QStringLiteral("PLUS D'INFOS"));
  };
  lstRévCorr.Click = [this] { choisitCorrection(); };
  // The text to edit comes from correction_, which also notes which line is being corrected; the
  // list only supplies the row number.
  lstCorrRév.Click = [this] {
    const QString ligne = correction_.sélectionne(lstCorrRév.ListIndex());
    txtCorrRév.setText(ligne);
    lblInfoCorrRév.setCaption(ExplicationDuType(ligne));
  };
  txtCorrRév.KeyPress = [this](int& k) { txtCorrRév_KeyPress(k); };
  lblCmdSauveCorrRév.Click = [this] {
    // The return picture empties the red list but leaves the lines in correction_. An empty list
    // therefore means that no revision is on screen, and the lines still held are dropped before
    // enregistre is asked to write.
    if (lstCorrRév.ListCount() == 0)
      correction_.vide();
    // When saving does not succeed the frame stays open with its lines and its button, so the
    // teacher can try again.
    if (correction_.enregistre()) {
      lblCmdSauveCorrRév.setEnabled(false);
      fraCorrRév.setVisible(false);
      lstCorrRév.Clear();
    }
  };
  lblCmdRécupérer.Click = [this] { ouvreRécupération(); };
  imaRetourCorrRév.Click = [this] {
    fraCorrRév.setVisible(false);
    lstCorrRév.Clear();
    txtCorrRév.setText({});
  };
  lstRécupérer.Click = [this] {
    // The name is noted before the file is read, because the recovery button works from this name
    // and not from the text displayed.
    nomRécupéré_ = lstRécupérer.Text();
    try {
      // The strings are joined with nothing between them, so any line break seen in the box comes
      // from the strings themselves.
      txtRécupérer.setText(LitSauvegarde(nomRécupéré_).join(QString()));
    } catch (const platform::FileError&) {
      txtRécupérer.setText({});
      dit("Cette ancienne version ne peut pas être lue.", platform::vbExclamation);
    }
  };
  lblCmdLancerRécupérer.Click = [this] {
    // Success closes the correction frame too, since it lies under this one and its lines were
    // dropped when the recovery opened.
    if (RécupèreSauvegarde(nomRécupéré_)) {
      fraRécupérer.setVisible(false);
      fraCorrRév.setVisible(false);
    }
  };
  // The correction frame is still open underneath, but its red list is empty: the teacher has to
  // choose a revision again to go on correcting.
  imaQuitterRécupérer.Click = [this] {
    fraRécupérer.setVisible(false);
    txtRécupérer.setText({});
    lstRécupérer.Clear();
  };
  lstRévChangerOrdreEx.Click = [this] { lstRévChangerOrdreEx_Click(); };
  lstOrig.Click = [this] { lstOrig_Click(); };
  // Goes back to the chooser without touching the file. The two lists keep their rows for now;
  // lstRévChangerOrdreEx_Click empties them before it fills them again.
  lblCmdAnnulerChangerOrdreEx.Click = [this] {
    lstOrig.setVisible(false);
    lstDest.setVisible(false);
    lstRévChangerOrdreEx.setVisible(true);
  };
  lblCmdSauveChangerOrdreEx.Click = [this] {
    // The number of exercises still waiting goes along with the new order, which lets an
    // unfinished order be told from a full one: with five exercises and three clicked, three names
    // and the number 2 are passed.
    if (EnregistreNouvelOrdre(révisionOrdre_, common::ÉlémentsDe(lstDest), lstOrig.ListCount()))
      imaQuitterChangerOrdreEx.Click();
  };
  // Besides closing, it puts the chooser back in place of the two lists, because ouvreOrdre fills
  // the chooser without making it visible. A successful save ends through this same handler.
  imaQuitterChangerOrdreEx.Click = [this] {
    fraChangerOrdreEx.setVisible(false);
    lstOrig.setVisible(false);
    lstDest.setVisible(false);
    lstRévChangerOrdreEx.setVisible(true);
  };
  lstCopierRév.Click = [this] { révisionCopiée_ = lstCopierRév.Text(); };
  // The destination is the row clicked in the folder list, so opening a folder by double click is
  // not what this line records; the row's own text is.
  dirCopierRév.Click = [this] { dossierCopie_ = dirCopierRév.List(dirCopierRév.ListIndex()); };
  imaOkCopier.Click = [this] { CopieRévision(révisionCopiée_, dossierCopie_); };
  Drive1.Change = [this] { common::ChangeDeLecteur(Drive1, dirCopierRév, dossierInstallation_); };
  lblCmdSuppRév.Click = [this] {
    // One flag per row, in the order of the list, read before the list is cleared: with three rows
    // and the last two selected, the flags are false, true, true.
    QList<bool> choix;
    for (int i = 0; i < lstSuppRév.ListCount(); ++i)
      choix << lstSuppRév.Selected(i);
    const QStringList reste = SupprimeRévisions(common::ÉlémentsDe(lstSuppRév), choix);
    lstSuppRév.Clear();
    // The list is rebuilt from the names handed back, so a revision that was not deleted stays on
    // view. The frame closes by itself once none is left.
    for (const QString& nom : reste)
      lstSuppRév.AddItem(nom);
    if (reste.isEmpty())
      fraSuppRév.setVisible(false);
  };
  // Only the blue list is replaced. The white one keeps its lines, which is how exercises from
  // several revisions come together. Clearing before reading also means that a failed read leaves
  // no lines of the previous revision behind.
  lstRévCré.Click = [this] {
    lstExCré.Clear();
    try {
      for (const QString& l : LitRévision(lstRévCré.Text()))
        lstExCré.AddItem(l);
    } catch (const platform::FileError&) {
      dit("Cette révision ne peut pas être lue.", platform::vbCritical);
      return;
    }
    lblConsigneCré.setCaption(QString::fromUtf8("Choisissez les exercices souhaités dans la fenêtre bleue."));
  };
  // The test on ListIndex covers a click that chooses no row, and would also stop this handler if
  // the reset to -1 at its end raised a click of its own.
  lstExCré.Click = [this] {
    if (lstExCré.ListIndex() < 0)
      return;
    lstNewCré.AddItem(lstExCré.Text());
    // The same line clicked again goes in again.
    lstExCré.setListIndex(-1);
  };
  // The first click of a double click has put the line in the white list.
  lstExCré.DblClick = [this] {
    // A click appends to the end of the white list, so the last row is the line in question. The
    // message box shows it whole, and answering No takes it out again.
    const int dernière = lstNewCré.ListCount() - 1;
    if (dernière < 0)
      return;
    if (MsgBox(lstNewCré.List(dernière), platform::vbYesNo | platform::vbInformation,
               QStringLiteral("Voulez-vous cet exercice?")) == platform::vbNo)
      lstNewCré.RemoveItem(dernière);
  };
  // Removes the row clicked, then clears the choice, so that the row which moves up into its place
  // is not left selected and can be clicked in turn.
  lstNewCré.Click = [this] {
    if (lstNewCré.ListIndex() < 0)
      return;
    lstNewCré.RemoveItem(lstNewCré.ListIndex());
    lstNewCré.setListIndex(-1);
  };
  // Starts the composition over: the source revision and its exercises stay on view, whereas
  // Quitter empties everything and closes the frame.
  lblCmdAnnulerCré.Click = [this] { lstNewCré.Clear(); };
  lblCmdQuitterCré.Click = [this] {
    lstRévCré.Clear();
    lstExCré.Clear();
    lstNewCré.Clear();
    txtNewCré.setText({});
    fraCré.setVisible(false);
  };
  txtNewCré.KeyPress = [this](int& k) { txtNewCré_KeyPress(k); };
  imaPolMoinsCré.Click = [this] { policeDesListesCré(-1); };
  imaPolPlusCré.Click = [this] { policeDesListesCré(1); };
  relieSurvols();
}

void PourEnseignant::relieSurvols() {
  BorduresAuSurvol(fraCré, {&lblCmdAnnulerCré, &lblCmdQuitterCré, &imaInfoCré, &imaPolMoinsCré, &imaPolPlusCré});
  BordureAuSurvol({&imaRetourCorrRév, &lblCmdSauveCorrRév, &imaInfoCorr});
  EffaceBorduresAuSurvol(fraCorrRév, {&imaRetourCorrRév, &lblCmdSauveCorrRév});
  EffaceBorduresAuSurvol(lblInfoCorrRév, {&imaInfoCorr});
  BorduresAuSurvol(fraChangerOrdreEx, {&imaQuitterChangerOrdreEx, &imaInfoChangerOrdreEx,
                                       &lblCmdAnnulerChangerOrdreEx, &lblCmdSauveChangerOrdreEx});
  BorduresAuSurvol(fraRécupérer, {&imaQuitterRécupérer, &lblCmdLancerRécupérer});
  BorduresAuSurvol(fraCopierRév, {&imaOkCopier, &imaInfoCopier});
  BorduresAuSurvol(fraSuppRév, {&lblCmdSuppRév});
}

// The size is read from the blue list and given to both, so they cannot drift apart, and it stops
// at 1 point. Heights are worked out afresh from the pink list, which this method leaves alone, so
// repeated clicks do not add up rounding or change the space the two lists share.
void PourEnseignant::policeDesListesCré(int pas) {
  const double taille = std::max(1.0, lstExCré.FontSize() + pas);
  lstExCré.setFontSize(taille);
  lstNewCré.setFontSize(taille);
  lstExCré.setHeight(lstRévCré.Height() / 2);
  lstNewCré.setHeight(lstRévCré.Height() / 2);
  lstNewCré.setTop(lstExCré.Top() + lstExCré.Height());
}

void PourEnseignant::Form_Load() {
  // Must come before label 0 is measured: the positions and font sizes below are worked out from
  // its adapted values.
  common::AdapteEcran(*this, 1);
  const platform::Label& premier = lblChoix(0);
  // Read once before the loop, since the loop also sets the font of label 0 itself; each entry
  // subtracts its reduction from this base, not from the previous label.
  const double taille = premier.FontSize();
  for (int i = 0; i < kEntrées; ++i) {
    platform::Label& l = lblChoix.Load(i);
    // With the design sizes the step is 420 + 100 = 520, which puts the last label at 360 + 9 ×
    // 520 = 5040. Label 0 goes through the loop too and keeps its place.
    l.setTop(premier.Top() + i * (premier.Height() + 100));
    l.setCaption(QString::fromUtf8(kMenu[std::size_t(i)].libellé));
    l.setFontSize(taille - kMenu[std::size_t(i)].réduction);
    l.setVisible(true);
    const int index = i;
    // MouseUp is used because it tells which button was released, and the menu needs both.
    l.MouseUp = [this, index](int button, int, double, double) { lblChoix_MouseUp(index, button); };
    // The handler refers to the label itself, so the control array has to keep its labels at fixed
    // addresses. The border goes away again when the mouse moves over the red frame around the
    // labels.
    l.MouseMove = [&l](int, int, double, double) { l.setBorderStyle(1); };
  }
  fraGénéral.MouseMove = [this](int, int, double, double) {
    for (int i = 0; i < kEntrées; ++i)
      lblChoix(i).setBorderStyle(0);
  };
  imaRetour.MouseMove = [this](int, int, double, double) { imaRetour.setBorderStyle(1); };
  const platform::Label& dernier = lblChoix(kEntrées - 1);
  // Leaves the same margin under the last label as above the first: 5040 + 420 + 360 = 5820 at the
  // design sizes. Several frames take their height from this one.
  fraGénéral.setHeight(dernier.Top() + dernier.Height() + premier.Top());
}

// Index is the row in kMenu. A right click returns before anything is hidden or changed, so asking
// for information does not disturb the work in an open frame.
void PourEnseignant::lblChoix_MouseUp(int index, int button) {
  if (button == platform::vbRightButton) {
    dit(QString::fromUtf8(kMenu[std::size_t(index)].information), platform::vbInformation,
        QStringLiteral("INFORMATION"));
    return;
  }
  if (button != platform::vbLeftButton)
    return;
  // Done here for all entries because the ouvre… methods hide other frames but not this one;
  // ouvreCréation shows it again.
  fraCré.setVisible(false);
  Etat& e = état();
  try {
    switch (index) {
    case 0:
      // Set before the form is unloaded, because OuvreEspaceEnseignant reads it as soon as
      // ShowModal returns.
      suite_ = Suite::Résultats;
      Unload();
      break;
    case 1:
      // A new revision starts from a clean shared state: no exercise counted, and a list that
      // holds one empty string, hence one element more than the count.
      e.ModeSuite = 0;
      e.NbExercices = 0;
      e.ListeExercices = QStringList{QString()};
      // The qualified name is needed: inside this class, Suite alone means the class's own
      // enumeration.
      revision::passeLaMain(revision::Suite::EntrExer);
      break;
    case 2:
      common::montreModal<Paramètres>();
      break;
    case 3:
    case 6:
      // Entries 3 and 6 open the same form, and ModeSuite tells it which was clicked: 0 for
      // viewing, 1 for continuing. The 0 has to be written as well, since the state outlives the
      // form and may still hold the 1.
      e.ModeSuite = index == 6 ? 1 : 0;
      common::montreModal<VoirRév>();
      break;
    case 4: ouvreCorrection(); break;
    case 5: ouvreSuppression(); break;
    case 7: ouvreCopie(); break;
    case 8: ouvreOrdre(); break;
    case 9: ouvreCréation(); break;
    }
  } catch (const platform::FileError&) {
    // A class folder that cannot be read ends the click where it stands.
  }
}

// suite_ keeps the value Aucune, so the teacher's area ends here instead of going on to the
// results.
void PourEnseignant::imaRetour_Click() { Unload(); }

void PourEnseignant::Form_MouseMove(int, int, double, double) { imaRetour.setBorderStyle(0); }

// Places the frame against the right edge of the menu and brings it to the front, over any frame
// still open. Height comes before width in the parameters, the reverse of Move. Callers work both
// out from the controls inside the frame, which by then have their adapted sizes.
void PourEnseignant::ouvre(platform::Frame& cadre, double hauteur, double largeur) {
  cadre.Move(fraGénéral.Left() + fraGénéral.Width(), 0, largeur, hauteur);
  cadre.setVisible(true);
  cadre.ZOrder(0);
}

// The list is emptied first, so it shows nothing from before even when the folder cannot be read
// and the exception goes up to lblChoix_MouseUp.
bool PourEnseignant::listeLesRévisions(platform::ListBox& liste) {
  liste.Clear();
  const QStringList noms = NomsDeLaClasse(".rvt");
  for (const QString& nom : noms)
    liste.AddItem(nom);
  return !noms.isEmpty();
}

void PourEnseignant::ouvreCorrection() {
  fraSuppRév.setVisible(false);
  fraCopierRév.setVisible(false);
  fraChangerOrdreEx.setVisible(false);
  // The other frames are already hidden, so a refusal leaves the menu alone on screen. Anything
  // but Yes counts as a refusal.
  if (MsgBox(QString::fromUtf8("Corriger une <révision> peut la rendre inutilisable.\nSoyez donc très attentif "
                               "lorsque vous vous y risquerez.\n\nVoulez-vous quand même essayer ?\n"),
             platform::vbYesNo | platform::vbInformation, QStringLiteral("CONFIRMATION")) != platform::vbYes)
    return;
  ouvre(fraCorrRév, lblCmdSauveCorrRév.Top() + 2 * lblCmdSauveCorrRév.Height(),
        2 * txtCorrRév.Left() + txtCorrRév.Width());
  // The frame stays open even when the class has no revision, which keeps the Récupérer button
  // within reach.
  if (!listeLesRévisions(lstRévCorr))
    dit("Aucune révision n'a été créée dans cette classe.", platform::vbCritical);
}

void PourEnseignant::ouvreSuppression() {
  fraCorrRév.setVisible(false);
  fraCopierRév.setVisible(false);
  fraChangerOrdreEx.setVisible(false);
  dit(QString::fromUtf8("Pour supprimer une <révision>, le plus sûr est d'utiliser l'explorateur de fichiers.\n\n"
                        "Vous pourrez ainsi bénéficier des services de la corbeille."),
      platform::vbInformation, QStringLiteral("INFORMATION"));
  // The frame ends 200 above the return picture, so that the way out stays visible: 6480 - 200 =
  // 6280 at the design sizes. The width is the list's plus a margin on both sides.
  ouvre(fraSuppRév, imaRetour.Top() - 200, lstSuppRév.Left() * 2 + lstSuppRév.Width());
  if (!listeLesRévisions(lstSuppRév)) {
    dit(QString::fromUtf8("Aucune révision n'a été créée dans < ") + état().ClasseEnCours + QStringLiteral(" >."),
        platform::vbCritical);
    // With nothing to delete the frame just opened is hidden again.
    fraSuppRév.setVisible(false);
  }
}

void PourEnseignant::ouvreCopie() {
  fraCorrRév.setVisible(false);
  fraSuppRév.setVisible(false);
  fraChangerOrdreEx.setVisible(false);
  // The height is the menu's, or more if the OK picture needs it: 5040 + 480 + 120 = 5640 against
  // 5820 at the design sizes, so there the menu's height wins. The width comes to the right edge
  // of the folder list plus one margin, 4920 + 120 = 5040.
  ouvre(fraCopierRév, std::max(fraGénéral.Height(), imaOkCopier.Top() + imaOkCopier.Height() + 120),
        lstCopierRév.Left() * 2 + dirCopierRév.Left() + dirCopierRév.Width() - lstCopierRév.Left());
  if (!listeLesRévisions(lstCopierRév)) {
    dit(QString::fromUtf8("Aucune révision n'a été créée dans < ") + état().ClasseEnCours + QStringLiteral(" >."),
        platform::vbCritical);
    fraCopierRév.setVisible(false);
    return;
  }
  lblCopierRév.setCaption(QString::fromUtf8("Choisissez la <révision> à copier dans la liste bleue\npuis le "
                                            "répertoire/classe de destination dans la liste jaune.\n\nPour ouvrir "
                                            "un répertoire de la liste jaune, double-cliquez dessus."));
}

// An empty class gets a message while the frame stays open; its return picture closes it.
void PourEnseignant::ouvreOrdre() {
  fraSuppRév.setVisible(false);
  fraCopierRév.setVisible(false);
  ouvre(fraChangerOrdreEx, fraGénéral.Height(), lstRévChangerOrdreEx.Left() * 2 + lstRévChangerOrdreEx.Width());
  if (!listeLesRévisions(lstRévChangerOrdreEx))
    dit(QString::fromUtf8("Aucune révision n'a été créée dans < ") + état().ClasseEnCours + QStringLiteral(" >."),
        platform::vbCritical);
}

void PourEnseignant::ouvreCréation() {
  fraSuppRév.setVisible(false);
  fraCopierRév.setVisible(false);
  ouvre(fraCré, fraGénéral.Height(), lblConsigneCré.Left() * 2 + lblConsigneCré.Width());
  lstRévCré.Clear();
  lstNewCré.Clear();
  const QChar insécable(0xa0);
  // The hint is ordinary text in the box, with no-break spaces between the words. Until it is
  // overwritten it is what Enter submits, and NomDeRévision judges it like any other name.
  txtNewCré.setText(QStringList{"Ici,", "le", "nom", "de", "la", "nouvelle", QString::fromUtf8("révision")}.join(insécable));
  if (!listeLesRévisions(lstRévCré)) {
    dit(QString::fromUtf8("Aucune révision n'a été créée dans < ") + état().ClasseEnCours + QStringLiteral(" >."),
        platform::vbCritical);
    fraCré.setVisible(false);
    return;
  }
  lblConsigneCré.setCaption(QString::fromUtf8("Choisissez la/les <Révisions> source(s) dans la fenêtre rose."));
}

// Copies the lines in order, so that row p of the red list is lignes()[p]; the other correction
// handlers depend on this match. If choisit declines, the display is left as it was.
void PourEnseignant::choisitCorrection() {
  if (!correction_.choisit(lstRévCorr.Text()))
    return;
  lstCorrRév.Clear();
  for (const QString& l : correction_.lignes())
    lstCorrRév.AddItem(l);
  lblInfoCorrRév.setCaption(QString::fromUtf8("\nSélectionnez la ligne rouge qui doit être corrigée."));
}

// Enter validates the line being edited. Setting the key to 0 keeps the multi-line box from taking
// it as a line break. Without a chosen row, or when valide refuses the text, the text stays in the
// box to be amended.
void PourEnseignant::txtCorrRév_KeyPress(int& KeyAscii) {
  if (KeyAscii != 13)
    return;
  KeyAscii = 0;
  const int p = lstCorrRév.ListIndex();
  if (p < 0 || !correction_.valide(txtCorrRév.Text()))
    return;
  // The row is refreshed from correction_, not from the box, so the list shows the line exactly as
  // it will be saved.
  lstCorrRév.setList(p, correction_.lignes()[p]);
  txtCorrRév.setText({});
  lblCmdSauveCorrRév.setEnabled(true);
}

// When the class has no backup the method returns before touching the correction under way.
// Otherwise that correction is given up, unsaved lines included: the red list and correction_ are
// emptied together so that they still match.
void PourEnseignant::ouvreRécupération() {
  const QStringList sauvegardes = NomsDeLaClasse(kSauvegarde);
  lstRécupérer.Clear();
  nomRécupéré_.clear();
  if (sauvegardes.isEmpty()) {
    dit(QString::fromUtf8("Aucune révision n'est récupérable dans < ") + état().ClasseEnCours + QStringLiteral(" >."),
        platform::vbExclamation);
    return;
  }
  lstCorrRév.Clear();
  correction_.vide();
  for (const QString& nom : sauvegardes)
    lstRécupérer.AddItem(nom);
  lblRécupérer.setCaption(QString::fromUtf8(
      "Voici la liste des anciennes versions récupérables.\n\nSélectionnez celle que vous voulez récupérer.\nVous la "
      "verrez s'afficher dans la fenêtre bleue.\nElle n'est pas corrigeable ici.\n\nATTENTION : cette manoeuvre va "
      "détruire la version remplacée.\n\nPour récupérer l'ancienne version, cliquez sur <Lancer la récupération>."));
  // ouvre puts it at the same place and height as the correction frame, and in front of it.
  ouvre(fraRécupérer, fraCorrRév.Height(), lblRécupérer.Left() * 2 + lblRécupérer.Width());
}

void PourEnseignant::lstRévChangerOrdreEx_Click() {
  const QString nom = lstRévChangerOrdreEx.Text();
  QStringList lignes;
  try {
    // The file is read before the display changes, so a failure leaves the chooser on screen,
    // ready for another choice.
    lignes = LitRévision(nom);
  } catch (const platform::FileError&) {
    dit("Cette révision ne peut pas être lue.", platform::vbCritical);
    return;
  }
  lstRévChangerOrdreEx.setVisible(false);
  lstOrig.Clear();
  lstDest.Clear();
  for (const QString& l : lignes)
    lstOrig.AddItem(l);
  // Kept because the chooser is hidden from now on and saving needs to know which revision to
  // write.
  révisionOrdre_ = nom;
  lstOrig.setVisible(true);
  lstDest.setVisible(true);
  imaInfoChangerOrdreEx.setVisible(true);
}

// Moves one exercise, so the two lists together hold every line exactly once: from A, B, C,
// clicking C then A gives C, A below and leaves B above. The text is copied before the removal,
// which shifts the rows that follow.
void PourEnseignant::lstOrig_Click() {
  const int i = lstOrig.ListIndex();
  if (i < 0)
    return;
  lstDest.AddItem(lstOrig.List(i));
  lstOrig.RemoveItem(i);
  // Nothing stays chosen, so that the next click on any line moves it.
  lstOrig.setListIndex(-1);
}

void PourEnseignant::txtNewCré_KeyPress(int& KeyAscii) {
  // Tested before the key is looked at, so the message comes at the first key typed and not only
  // on Enter. The key itself is passed on unchanged.
  if (lstNewCré.ListCount() == 0) {
    dit("La liste blanche est vide.", platform::vbExclamation);
    return;
  }
  if (KeyAscii != 13)
    return;
  KeyAscii = 0;
  // The names already in the class go along, so that the proposal can be compared with them; a
  // refusal brings its own explanation to show.
  const NomProposé nom = NomDeRévision(txtNewCré.Text(), common::ÉlémentsDe(lstRévCré));
  if (!nom.accepté()) {
    dit(nom.refus, platform::vbExclamation);
    return;
  }
  try {
    const QStringList lignes = common::ÉlémentsDe(lstNewCré);
    common::RéécritFichier(dansLaClasse(nom.nom + QStringLiteral(".rvt")), [&](platform::TextFile& f) {
      // The file starts with the number of exercises, followed by their lines in the order of the
      // white list: for three exercises, 3 and then the three lines.
      f.printNumber(double(lignes.size()));
      for (const QString& l : lignes)
        f.printLine(l);
    });
  } catch (const platform::FileError&) {
    dit("Le fichier de la révision ne peut pas être écrit.", platform::vbCritical);
    // The frame and the white list are left as they are, so the composition is not lost and Enter
    // can be pressed again.
    return;
  }
  dit(QString::fromUtf8("Votre nouvelle révision vient d'être enregistrée sous le nom :\n\n") + nom.nom,
      platform::vbInformation);
  fraCré.setVisible(false);
}

void OuvreEspaceEnseignant() {
  for (;;) {
    PourEnseignant::Suite suite;
    {
      // The inner block destroys the form before the results open, and each turn of the loop
      // builds a new one, whose suite_ starts at Aucune. The answer has to be copied out before
      // the form goes.
      PourEnseignant espace;
      espace.ShowModal();
      suite = espace.suite();
    }
    // A request to end the program is checked after each modal form, so that no further window
    // opens once it has been made.
    if (suite != PourEnseignant::Suite::Résultats || platform::endRequested())
      return;
    common::montreModal<Résultats>();
    if (état().AccèsDirect != 1 || platform::endRequested())
      return;
  }
}

} // namespace revision
