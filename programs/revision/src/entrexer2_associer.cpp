// The panels of the second editor where the teacher picks in the yellow
// text with the mouse: associating (kind 14: elements given a category)
// and selecting (kind 15: the answers the pupil must select).
#include "associer.h"
#include "entrexer2.h"
#include "entrexer_commun.h"
#include "lignes.h"
#include "selectionner.h"

#include "common/listes.h"
#include "common/routines.h"

#include "platform/appearance.h"
#include "platform/messagebox.h"

namespace revision {

using editeur::dit;
using editeur::refuseTouche;
using platform::MsgBox;
using platform::RGB;

namespace {

const QColor kViolet(192, 128, 255);
const QColor kRose(255, 192, 255);
// Each row of lstCodeAS shows this same mark. lstCodeAS_Click reads only the row number, so the
// text itself carries no information.
const QString kFlèches = QStringLiteral("<<<");

// An empty notice shows nothing, so a caller may pass one without testing it first, as
// lblCmdTerminéAS_Click does with its advice.
void montre(const AvisAS& a) {
  if (!a.vide())
    dit(a.texte, a.icône, a.titre);
}

// Both panels put this text up just before they are armed: the next click on the instruction panel
// stores the exercise.
const char* const kValidé = "\nSi tout vous convient, cliquez sur cette fenêtre jaune.\r\nSinon, corrigez ou annulez.";
const char* const kRetourExemple = "\nCliquez sur <Annuler tout> pour écrire vos données.";
const char* const kMiseEnPageRefaite =
    ">  Si vous avez importé un texte, sa mise en page DOIT ETRE REFAITE.\nUtilisez la commande <Mise en page "
    "automatique>.";

void videListes(std::initializer_list<platform::ListBox*> listes) {
  for (platform::ListBox* l : listes)
    l->Clear();
}

} // namespace

// Pairs two lists row by row: row i of the texts goes with row i of the positions, kept there as
// decimal text. It stops at the shorter list, so six texts with no positions give an empty result,
// which is the case while an example is on show. A position that does not read as a number becomes
// 0.
QList<MotChoisi> EntrExer2::choix(const platform::ListBox& textes, const platform::ListBox& positions) {
  QList<MotChoisi> c;
  for (int i = 0; i < textes.ListCount() && i < positions.ListCount(); ++i)
    c << MotChoisi{textes.List(i), positions.List(i).toInt()};
  return c;
}

// Lays out the text of a box again and keeps the choices already made in it in step. The choices
// are gathered with their positions, passed along with the text, then their positions are written
// back to the list. The words in the first list are left as they are. Both panels use it, each
// with its own box and pair of lists.
void EntrExer2::remanie(platform::TextBox& boîte, const platform::ListBox& textes, platform::ListBox& positions,
                        bool rogne) {
  QList<MotChoisi> c = choix(textes, positions);
  const QString texte = TexteRemanié(boîte.Text(), rogne, c);
  // An unchanged text is not set again, so a click in the yellow box on a text already laid out
  // leaves the box and the positions untouched.
  if (texte == boîte.Text())
    return;
  boîte.setText(texte);
  for (int i = 0; i < c.size(); ++i)
    positions.setList(i, QString::number(c[i].position));
}

// ---- kind 14: associating ------------------------------------------------------------------

void EntrExer2::dessineAS() {
  editeur::panneau(fraAS, "Associer");
  editeur::consigne(lblConsigneAS, 120, 240, 6840, 1440);
  lblConsigneAS.setBackColor(RGB(255, 128, 128));
  CadreRose(fraDonnéesAS, "Ensemble des données", 8.25);
  fraDonnéesAS.Move(120, 1740, 6300, 4140);
  editeur::zone(txtConsigneAS, 120, 300, 6060, 660, RGB(0, 0, 255));
  txtConsigneAS.setForeColor(platform::vbWhite);
  editeur::zone(txtPhAS, 120, 1020, 6060, 1080, platform::vbYellow);
  editeur::zone(txtCatAS, 120, 2160, 1800, 390, editeur::kVertClair, false);
  editeur::liste(lstCatAS, 120, 2610, 1800, 900, kViolet);
  editeur::liste(lstCodeAS, 1980, 2610, 480, 900, kRose);
  editeur::liste(lstElemAS, 2580, 2160, 1560, 1350, editeur::kBleuClair);
  editeur::liste(lstRépAS, 4200, 2160, 1560, 1350, editeur::kBleuClair);
  // This list is never shown. It holds the position of each element in the yellow text, and its
  // rows must stay aligned with those of lstElemAS and lstRépAS.
  lstPosMotsAS.setVisible(false);
  CadreRose(fraParamAS, "Les mots sélectionnés seront ...", 8.25);
  fraParamAS.Move(120, 3570, 4680, 480);
  // The order counts: option 0 is stored as marking 1 and option 1 as marking 2 by
  // lblConsigneAS_Click.
  static const char* const kMarques[] = {"soulignés", "en vert"};
  for (int i = 0; i < 2; ++i) {
    platform::OptionButton& o = optParamAS(i);
    o.setCaption(QString::fromUtf8(kMarques[i]));
    // The options start at 2280 and 3420. The second ends at 4560, just inside the frame, which is
    // 4680 wide.
    o.Move(2280 + i * 1140, 165, 1140, 270);
    o.setBackColor(kRoseCadre);
    platform::setFont(o, QStringLiteral("Arial"), 8.25, true);
  }
  // The default marking is set here and not in videAS, so clearing the panel keeps the teacher's
  // last choice.
  optParamAS(0).setValue(true);
  fraParamAS.setVisible(true);
  BoutonImage(imaInfoAS, Image::Info, 5820, 2160, 375);
  BoutonImage(imaPolPlusAS2, Image::PolPlus, 5820, 2640, 375);
  BoutonImage(imaPolMoinsAS2, Image::PolMoins, 5820, 3060, 375);
  dessineMiseEnPage(ImaInfoAS2, imaMiseEnPageAS, lblMiseEnPageAS, 6480, 1800);
  dessineBoutons(fraBoutonsAS, 5940, lblCmdQuitterAS, lblCmdAnnulerAS, lblCmdAnnulerListAS,
                 "   Annuler  les listes   ", lblCmdTerminéAS);
  BoutonImage(imaPolPlusAS, Image::PolPlus, 6000, 150, 375);
  BoutonImage(imaPolMoinsAS, Image::PolMoins, 6420, 150, 375);
  fraDonnéesAS.setVisible(true);
}

void EntrExer2::relieAS() {
  txtConsigneAS.KeyPress = [this](int& k) { txtConsigneAS_KeyPress(k); };
  txtPhAS.KeyPress = [this](int& k) { txtPhAS_KeyPress(k); };
  txtPhAS.Click = [this] { txtPhAS_Click(); };
  txtPhAS.MouseUp = [this](int, int, double, double) { txtPhAS_MouseUp(); };
  txtCatAS.Click = [this] { txtCatAS_Click(); };
  txtCatAS.KeyPress = [this](int& k) { txtCatAS_KeyPress(k); };
  // Selecting a category puts the green box in correction mode: the next Enter there renames this
  // row instead of adding one. A click that leaves no row selected changes nothing.
  lstCatAS.Click = [this] {
    if (lstCatAS.ListIndex() < 0)
      return;
    IndexCatégorieAS_ = lstCatAS.ListIndex();
    EnCorrectionAS_ = true;
  };
  // Only the left button copies the category into the green box.
  lstCatAS.MouseUp = [this](int bouton, int, double, double) {
    if (bouton == platform::vbLeftButton)
      lstCatAS_MouseUp();
  };
  lstCatAS.DblClick = [this] { lstCatAS_DblClick(); };
  // First half of an association: the element's row is remembered here, and lstCodeAS_Click gives
  // it a category.
  lstElemAS.Click = [this] {
    if (lstElemAS.ListIndex() < 0)
      return;
    IndexElément_ = lstElemAS.ListIndex();
    ElémentChoisi_ = true;
  };
  lstElemAS.DblClick = [this] { lstElemAS_DblClick(); };
  lstCodeAS.Click = [this] { lstCodeAS_Click(); };
  for (platform::ListBox* l : {&lstCatAS, &lstCodeAS, &lstElemAS, &lstRépAS})
    editeur::sansClavier(*l);
  lblCmdTerminéAS.Click = [this] { lblCmdTerminéAS_Click(); };
  lblConsigneAS.Click = [this] { lblConsigneAS_Click(); };
  lblCmdAnnulerAS.Click = [this] { lblCmdAnnulerAS_Click(); };
  lblCmdAnnulerListAS.Click = [this] { lblCmdAnnulerListAS_Click(); };
  lblCmdQuitterAS.Click = [this] { lblCmdQuitterAS_Click(); };
  // The marking is part of the stored line, so changing it takes the validation back and "Terminé"
  // has to be clicked again.
  optParamAS.Click = [this](int) { désarme(lblConsigneAS); };
  // These two buttons resize the instructions and the yellow text together. The pair inside the
  // data frame does the same for the two light blue lists, whose rows are read side by side.
  imaPolPlusAS.Click = [this] { editeur::changePolice({&lblConsigneAS, &txtPhAS}, 1); };
  imaPolMoinsAS.Click = [this] { editeur::changePolice({&lblConsigneAS, &txtPhAS}, -1); };
  imaPolPlusAS2.Click = [this] { editeur::changePolice({&lstElemAS, &lstRépAS}, 1); };
  imaPolMoinsAS2.Click = [this] { editeur::changePolice({&lstElemAS, &lstRépAS}, -1); };
  imaMiseEnPageAS.Click = [this] { remanie(txtPhAS, lstElemAS, lstPosMotsAS, true); };
  imaInfoAS.Click = [] {
    dit(QString::fromUtf8(
            "1- bleu clair : ce sont 2 mots. bleu#clair sera considéré comme 1 seul mot.\n2- l'éclair : ce sont 2 "
            "mots. l%éclair sera considéré comme 1 mot.\n3- viendras-tu : considéré comme 1 mot composé. viendras "
            "-tu (avec un espace) : 2 mots.\nDans le travail de l'élève, les # et % redeviendront un espace et une "
            "apostrophe.\n\nPour supprimer une réponse, double-cliquez dessus.\n\nSi vous corrigez une catégorie "
            "violette, elle est aussi corrigée dans la colonne bleu clair."),
        platform::vbInformation, QStringLiteral("CAS PARTICULIERS"));
  };
  ImaInfoAS2.Click = [] {
    dit(QString::fromUtf8(kMiseEnPageRefaite), platform::vbInformation, QString::fromUtf8("PLUS D'INFOS"));
  };
  relieMiseEnPage(imaMiseEnPageAS, lblMiseEnPageAS, lblConsigneAS, ImaInfoAS2);
  BorduresAuSurvol(fraBoutonsAS, {&lblCmdQuitterAS, &lblCmdAnnulerAS, &lblCmdAnnulerListAS, &lblCmdTerminéAS,
                                  &imaPolPlusAS, &imaPolMoinsAS});
  BorduresAuSurvol(fraDonnéesAS, {&imaInfoAS, &imaPolPlusAS2, &imaPolMoinsAS2});
}

void EntrExer2::prépareAS() {
  PanneauValidé_ = false;
  // The remembered rows are reset here but not in videAS. That is enough because each is used only
  // when its flag is set and after a check against the current length of the list.
  IndexCatégorieAS_ = IndexElément_ = -1;
  EnCorrectionAS_ = ElémentChoisi_ = TexteASValidé_ = false;
  videAS();
  lblExplicExer.setCaption(QString::fromUtf8(
      "\nVous allez écrire des données (texte, liste de mots, nombres) puis  des catégories. \n\nExemple de "
      "catégories : Noms, Verbes, Adjectifs.\n\n Les mots choisis dans le texte seront associés à une des "
      "catégories."));
  place(fraAS, lblConsigneAS, fraBoutonsAS);
  lblConsigneAS.setCaption(QString::fromUtf8(
      "\n1- Dans la fenêtre bleue, écrivez la consigne de travail pour l'élève, et ENTREE.\n2- Dans la fenêtre "
      "jaune, écrivez vos données et ENTREE.\n3- Dans la fenêtre verte, vous écrirez les catégories souhaitées.\n"
      "... et après, on verra."));
}

// Returns the panel to its empty state. It serves before the panel opens, after storing, on
// cancelling, on quitting and before the example. The "<<<" column and the column of given
// categories are hidden until a first category and a first element exist, and the two buttons stay
// off until an element is picked. Whether the data frame is enabled is not touched here.
void EntrExer2::videAS() {
  videListes({&lstCatAS, &lstCodeAS, &lstElemAS, &lstRépAS, &lstPosMotsAS});
  for (platform::TextBox* b : {&txtConsigneAS, &txtPhAS, &txtCatAS})
    b->setText({});
  lstCodeAS.setVisible(false);
  lstRépAS.setVisible(false);
  lblCmdAnnulerListAS.setEnabled(false);
  lblCmdTerminéAS.setEnabled(false);
  EnCorrectionAS_ = ElémentChoisi_ = TexteASValidé_ = false;
  désarme(lblConsigneAS);
}

void EntrExer2::txtConsigneAS_KeyPress(int& KeyAscii) {
  refuseTouche(KeyAscii);
  if (KeyAscii != 13)
    return;
  KeyAscii = 0;
  if (txtConsigneAS.Text().trimmed().isEmpty())
    return dit("Vous n'avez rien écrit dans la fenêtre bleue.", platform::vbExclamation);
  txtPhAS.SetFocus();
}

// Enter lays the text out on one line; the key itself would put a line
// break back.
void EntrExer2::txtPhAS_KeyPress(int& KeyAscii) {
  refuseTouche(KeyAscii);
  if (KeyAscii != 13)
    return;
  KeyAscii = 0;
  // A text of blanks alone counts as empty. The layout is then not run and the text is not marked
  // as validated.
  if (txtPhAS.Text().trimmed().isEmpty())
    return dit("Vous n'avez rien écrit dans la fenêtre jaune.", platform::vbExclamation);
  remanie(txtPhAS, lstElemAS, lstPosMotsAS, false);
  // Tells txtCatAS_Click that the layout is done, so that moving on to the green box does not run
  // it a second time.
  TexteASValidé_ = true;
}

// Going back into the yellow text reopens it: the flag falls, and the next Enter there or click in
// the green box runs the layout again.
void EntrExer2::txtPhAS_Click() {
  remanie(txtPhAS, lstElemAS, lstPosMotsAS, true);
  TexteASValidé_ = false;
}

// Covers the teacher who goes to the green box without pressing Enter in the yellow one. The same
// layout as for Enter is run, once, until the yellow text is clicked again.
void EntrExer2::txtCatAS_Click() {
  if (TexteASValidé_)
    return;
  remanie(txtPhAS, lstElemAS, lstPosMotsAS, false);
  TexteASValidé_ = true;
}

// Enter in the green box either renames the category being corrected or adds a new one. On an
// empty or refused text the method leaves early, keeping the box and the correction mode, so the
// teacher can amend the entry and press Enter again.
void EntrExer2::txtCatAS_KeyPress(int& KeyAscii) {
  refuseTouche(KeyAscii, "\"");
  if (!editeur::entrée(KeyAscii, txtCatAS))
    return;
  // With no category left there is nothing to correct, so the entry is taken as a new one.
  if (lstCatAS.ListCount() == 0)
    EnCorrectionAS_ = false;
  const QString catégorie = txtCatAS.Text();
  if (catégorie.isEmpty())
    return dit(editeur::kRienÉcrit, platform::vbOKOnly, "ATTENTION");
  if (!texteAccepté(catégorie))
    return;
  désarme(lblConsigneAS);
  // The remembered row may no longer exist. With row 2 remembered and only two categories left,
  // the test fails and the text is added as a new category.
  if (EnCorrectionAS_ && IndexCatégorieAS_ >= 0 && IndexCatégorieAS_ < lstCatAS.ListCount()) {
    // The elements given the category follow its new name: the line never
    // holds a category that is not among its categories.
    const QString ancien = lstCatAS.List(IndexCatégorieAS_);
    // The old name had to be read before this line overwrites it, because the elements to update
    // are found by that text. If the given categories are "noms", " ", "noms" and the first
    // category becomes "Noms", they become "Noms", " ", "Noms".
    lstCatAS.setList(IndexCatégorieAS_, catégorie);
    lstCodeAS.setList(IndexCatégorieAS_, kFlèches);
    const QStringList données = CatégorieRenommée(common::ÉlémentsDe(lstRépAS), ancien, catégorie);
    for (int i = 0; i < données.size(); ++i)
      lstRépAS.setList(i, données[i]);
  } else {
    // Both lists grow together: row i of the "<<<" column must face row i of the categories, since
    // lstCodeAS_Click uses one row number for both.
    lstCatAS.AddItem(catégorie);
    lstCodeAS.AddItem(kFlèches);
    lstCodeAS.setVisible(true);
    txtCatAS.SetFocus();
    lblConsigneAS.setCaption(QString::fromUtf8(
        "\nMaintenant, double-cliquez dans le texte jaune, sur les éléments que vous voulez sélectionner.\n\n"
        "Ensuite, vous cliquerez sur un des éléments de la liste bleue et vous l'associerez à une catégorie en "
        "cliquant sur le <<< correspondant."));
    // The panel turns light yellow for a moment, then light red, which signals that its
    // instructions have changed.
    lblConsigneAS.setBackColor(platform::QBColor(14));
    common::attente(0.1f);
    lblConsigneAS.setBackColor(platform::QBColor(12));
  }
  // Correction lasts for one entry. Unless a category is selected again, the next Enter adds.
  EnCorrectionAS_ = false;
  txtCatAS.setText({});
}

// Copies the selected category into the green box to be rewritten there. The list itself changes
// only when Enter is accepted in txtCatAS_KeyPress.
void EntrExer2::lstCatAS_MouseUp() {
  IndexCatégorieAS_ = lstCatAS.ListIndex();
  if (IndexCatégorieAS_ < 0)
    return;
  txtCatAS.setText(lstCatAS.List(IndexCatégorieAS_));
  EnCorrectionAS_ = true;
  txtCatAS.SetFocus();
}

// A category removed leaves its elements without one, to be given again:
// the line never holds a category that is not among its categories.
void EntrExer2::lstCatAS_DblClick() {
  const int i = lstCatAS.ListIndex();
  // The click that begins a double-click has already switched correction on. It is cancelled here,
  // or the next entry would rename whichever category had moved into the removed row.
  EnCorrectionAS_ = false;
  if (i < 0)
    return;
  désarme(lblConsigneAS);
  const QString retirée = lstCatAS.List(i);
  lstCatAS.RemoveItem(i);
  // The example fills the categories without any "<<<", so the two lists can differ in length.
  if (i < lstCodeAS.ListCount())
    lstCodeAS.RemoveItem(i);
  // The same name may have been entered twice. As long as one copy remains, the elements given
  // that category keep it.
  if (common::ÉlémentsDe(lstCatAS).contains(retirée))
    return;
  // A single space means "no category yet", the same value a newly picked element receives.
  // Removing "noms" from "noms", "verbes", "noms" leaves " ", "verbes", " ".
  const QStringList données = CatégorieRenommée(common::ÉlémentsDe(lstRépAS), retirée, QStringLiteral(" "));
  for (int k = 0; k < données.size(); ++k)
    lstRépAS.setList(k, données[k]);
}

// Turns the mouse selection into an element. The text, the selection and the elements already
// chosen are examined together, with three outcomes: a refusal is shown, an empty word is ignored
// silently, and anything else is added. Only the last withdraws the validation.
void EntrExer2::txtPhAS_MouseUp() {
  const ElémentAS e =
      ElémentDeLaSélectionAS(txtPhAS.Text(), editeur::sélection(txtPhAS), choix(lstElemAS, lstPosMotsAS));
  if (!e.refus.vide())
    return montre(e.refus);
  if (e.élément.mot.isEmpty())
    return;
  désarme(lblConsigneAS);
  lstElemAS.AddItem(e.élément.mot);
  lstPosMotsAS.AddItem(QString::number(e.élément.position));
  // The blank category keeps the three lists the same length. lstCodeAS_Click later overwrites
  // this row, so it has to exist from the start.
  lstRépAS.AddItem(QStringLiteral(" "));
  lstElemAS.setVisible(true);
  lstRépAS.setVisible(true);
  lblCmdAnnulerListAS.setEnabled(true);
  lblCmdTerminéAS.setEnabled(true);
}

void EntrExer2::lstElemAS_DblClick() {
  const int i = lstElemAS.ListIndex();
  if (i < 0)
    return;
  désarme(lblConsigneAS);
  // The same row goes from all three lists. Removing it from one alone would shift the positions
  // and categories of every element below it.
  for (platform::ListBox* l : {&lstElemAS, &lstPosMotsAS, &lstRépAS})
    if (i < l->ListCount())
      l->RemoveItem(i);
  // The rows below have moved up by one, so the remembered number would now designate another
  // element, or none.
  ElémentChoisi_ = false;
  IndexElément_ = -1;
}

// The lists' selections are taken off after each association, so that the
// same element or the same "<<<" can be clicked again.
void EntrExer2::lstCodeAS_Click() {
  const int i = lstCodeAS.ListIndex();
  if (i < 0)
    return;
  if (!ElémentChoisi_) {
    lstCodeAS.setListIndex(-1);
    return dit("Choisissez d'abord un élément dans la liste bleu clair.\n\nPuis cliquez sur un des <<< qui fait "
               "face à la catégorie voulue.",
               platform::vbExclamation);
  }
  // The choice is used up whether or not the association succeeds: each one needs a fresh click on
  // an element.
  ElémentChoisi_ = false;
  // With element row 2 remembered and "<<<" row 1 clicked, row 2 of the given categories receives
  // the text of category 1. An earlier category is simply replaced, which is how an association is
  // changed.
  if (IndexElément_ >= 0 && IndexElément_ < lstRépAS.ListCount() && i < lstCatAS.ListCount()) {
    désarme(lblConsigneAS);
    lstRépAS.setList(IndexElément_, lstCatAS.List(i));
  }
  lstCodeAS.setListIndex(-1);
  lstElemAS.setListIndex(-1);
}

// Checks everything before arming the panel. The advice is shown first and does not stop the
// validation; a refusal does, and leaves the panel as it was. Nothing is stored yet: that takes a
// click on the instruction panel.
void EntrExer2::lblCmdTerminéAS_Click() {
  const ContrôleAS c = ContrôleTerminéAS(txtConsigneAS.Text(), txtPhAS.Text(), common::ÉlémentsDe(lstCatAS),
                                         choix(lstElemAS, lstPosMotsAS), common::ÉlémentsDe(lstRépAS));
  montre(c.avis);
  if (!c.refus.vide())
    return montre(c.refus);
  lblConsigneAS.setCaption(QString::fromUtf8(kValidé));
  arme(lblConsigneAS);
}

void EntrExer2::lblConsigneAS_Click() {
  // Until "Terminé" has accepted the data, a click on the instructions does nothing.
  if (!PanneauValidé_)
    return;
  LigneExercice14 l;
  l.consigne = txtConsigneAS.Text();
  l.texte = txtPhAS.Text();
  l.marquage = optParamAS(0).Value() ? 1 : 2;
  l.catégories = common::ÉlémentsDe(lstCatAS);
  const QStringList catégories = common::ÉlémentsDe(lstRépAS);
  const QList<MotChoisi> éléments = choix(lstElemAS, lstPosMotsAS);
  // Word and position come from one pair of lists and the category from a third. value(i) gives an
  // empty category if that list is shorter, where a plain index would be out of range.
  for (int i = 0; i < éléments.size(); ++i)
    l.éléments << LigneExercice14::Elément{éléments[i].mot, catégories.value(i), int16_t(éléments[i].position)};
  // The line is complete before the panel is emptied. Clearing first would lose the data, since
  // the boxes and lists are its only source.
  stocke(fraAS, lblConsigneAS, l.écris());
  videAS();
}

// Also the way out of the example: it enables the data frame that exempleAS disabled and hides the
// comment label.
void EntrExer2::lblCmdAnnulerAS_Click() {
  videAS();
  lblCommEx.setVisible(false);
  fraDonnéesAS.setEnabled(true);
}

// Unlike "Annuler tout", this keeps the instruction and the yellow text, along with the mark that
// the text is laid out. Only categories, elements and associations are lost.
void EntrExer2::lblCmdAnnulerListAS_Click() {
  videListes({&lstCatAS, &lstCodeAS, &lstElemAS, &lstRépAS, &lstPosMotsAS});
  txtCatAS.setText({});
  lblCmdAnnulerListAS.setEnabled(false);
  lblCmdTerminéAS.setEnabled(false);
  EnCorrectionAS_ = ElémentChoisi_ = false;
  désarme(lblConsigneAS);
}

void EntrExer2::lblCmdQuitterAS_Click() {
  if (!quitteConfirmé("Associer"))
    return;
  videAS();
  ferme(fraAS);
}

// The example's lists have no places nor categories: "Terminé" and the
// clearing of the lists stay off until "Annuler tout".
void EntrExer2::exempleAS() {
  // Clearing first removes the teacher's own entries and their hidden positions, which would
  // otherwise be paired with the example's words.
  videAS();
  txtConsigneAS.setText(QString::fromUtf8("ICI LA CONSIGNE :\r\nQuelle est la nature des mots soulignés?"));
  txtPhAS.setText(QString::fromUtf8(
      "ICI LA PHRASE :\r\nLe vieux village n'abrite plus que quelques personnes âgées."));
  editeur::remplit(lstCatAS, {QStringLiteral("ICI LES CATEGORIES"), QStringLiteral("noms"), QStringLiteral("verbes"),
                              QStringLiteral("adjectifs")});
  editeur::remplit(lstElemAS, {QStringLiteral("ICI LES MOTS "), QStringLiteral("vieux"), QStringLiteral("village"),
                               QStringLiteral("abrite"), QStringLiteral("personnes"), QString::fromUtf8("âgées")});
  // The example is for reading only. Disabling the frame keeps its boxes and lists from being
  // edited.
  fraDonnéesAS.setEnabled(false);
  lblCommEx.setCaption(QString::fromUtf8(kRetourExemple));
}

// ---- kind 15: selecting --------------------------------------------------------------------

void EntrExer2::dessineSE() {
  editeur::panneau(fraSE, "Sélectionner");
  editeur::consigne(lblConsigneSE, 120, 240, 6840, 1440);
  lblConsigneSE.setBackColor(RGB(255, 128, 128));
  dessineMiseEnPage(ImaInfo2SE, imaMiseEnPageSE, lblMiseEnPageSE, 6540, 1800);
  CadreRose(fraDonnéesSE, "", 8.25);
  fraDonnéesSE.Move(120, 1740, 6300, 4080);
  editeur::zone(txtConsigneSE, 120, 240, 6060, 600, RGB(0, 0, 255));
  txtConsigneSE.setForeColor(platform::vbWhite);
  editeur::zone(txtPhSE, 120, 960, 6060, 1680, platform::vbYellow);
  editeur::liste(lstRépSE, 120, 2760, 5520, 1200, kViolet);
  // Hidden companion of lstRépSE: the position of each answer, row for row.
  lstPosMotsSE.setVisible(false);
  BoutonImage(imaInfoSE, Image::Info, 5760, 2760, 420);
  dessineBoutons(fraBoutonsSE, 5880, lblCmdQuitterSE, lblCmdAnnulerSE, lblCmdAnnulerListSE,
                 "   Annuler  la liste   ", lblCmdTerminéSE);
  fraDonnéesSE.setVisible(true);
}

void EntrExer2::relieSE() {
  txtConsigneSE.KeyPress = [](int& k) { refuseTouche(k); };
  // Enter has no step of its own here, unlike in the associating panel. The layout is run from its
  // button.
  txtPhSE.KeyPress = [](int& k) { refuseTouche(k); };
  txtPhSE.MouseUp = [this](int, int, double, double) { txtPhSE_MouseUp(); };
  lstRépSE.DblClick = [this] { lstRépSE_DblClick(); };
  editeur::sansClavier(lstRépSE);
  lblCmdTerminéSE.Click = [this] { lblCmdTerminéSE_Click(); };
  lblConsigneSE.Click = [this] { lblConsigneSE_Click(); };
  lblCmdAnnulerSE.Click = [this] { lblCmdAnnulerSE_Click(); };
  lblCmdAnnulerListSE.Click = [this] { lblCmdAnnulerListSE_Click(); };
  lblCmdQuitterSE.Click = [this] { lblCmdQuitterSE_Click(); };
  imaMiseEnPageSE.Click = [this] { remanie(txtPhSE, lstRépSE, lstPosMotsSE, true); };
  imaInfoSE.Click = [] {
    dit(QString::fromUtf8("Pour supprimer une réponse de la liste violette, double-cliquez dessus."),
        platform::vbInformation, QString::fromUtf8("PLUS D'INFOS"));
  };
  ImaInfo2SE.Click = [] {
    dit(QString::fromUtf8(kMiseEnPageRefaite), platform::vbInformation, QString::fromUtf8("PLUS D'INFOS"));
  };
  relieMiseEnPage(imaMiseEnPageSE, lblMiseEnPageSE, lblConsigneSE, ImaInfo2SE);
  BorduresAuSurvol(fraBoutonsSE, {&lblCmdQuitterSE, &lblCmdAnnulerSE, &lblCmdAnnulerListSE, &lblCmdTerminéSE});
  BorduresAuSurvol(fraDonnéesSE, {&imaInfoSE});
}

void EntrExer2::prépareSE() {
  PanneauValidé_ = false;
  videSE();
  lblExplicExer.setCaption(QString::fromUtf8(
      "\nVous allez écrire des données (texte, liste de mots, nombres).\n\n Vous déciderez ensuite de la question "
      "à poser à l'élève.\n\n Enfin, vous sélectionnerez à la souris, comme lui, les éléments qui constitueront "
      "les bonnes réponses."));
  place(fraSE, lblConsigneSE, fraBoutonsSE);
  lblConsigneSE.setCaption(QString::fromUtf8(
      "\n1- Dans la fenêtre bleue, écrivez la consigne de travail pour l'élève.\n2- Dans la fenêtre jaune, écrivez "
      "vos données (phrase, texte, nombres, etc...\n3- Dans la fenêtre jaune, sélectionnez à la souris les "
      "réponses que l'élève devra trouver."));
}

// This panel has no correction or pending choice to forget, so emptying the boxes and lists,
// turning off the two buttons and disarming is enough.
void EntrExer2::videSE() {
  videListes({&lstRépSE, &lstPosMotsSE});
  txtConsigneSE.setText({});
  txtPhSE.setText({});
  lblCmdAnnulerListSE.setEnabled(false);
  lblCmdTerminéSE.setEnabled(false);
  désarme(lblConsigneSE);
}

// Each mouse selection in the yellow text becomes an answer. An empty one is ignored, and one
// already made is refused before the panel is disarmed, so neither disturbs a validation in
// progress.
void EntrExer2::txtPhSE_MouseUp() {
  const MotChoisi r = ChoixDeLaSélection(editeur::sélection(txtPhSE));
  if (r.mot.isEmpty())
    return;
  if (EstDéjàChoisi(choix(lstRépSE, lstPosMotsSE), r))
    return dit("Cette sélection a déjà été faite.", platform::vbExclamation, "ATTENTION");
  désarme(lblConsigneSE);
  lstRépSE.AddItem(r.mot);
  lstPosMotsSE.AddItem(QString::number(r.position));
  lblCmdAnnulerListSE.setEnabled(true);
  lblCmdTerminéSE.setEnabled(true);
}

void EntrExer2::lstRépSE_DblClick() {
  const int i = lstRépSE.ListIndex();
  if (i < 0)
    return;
  désarme(lblConsigneSE);
  // Answer and position leave together, so the rows that follow keep their own positions.
  lstRépSE.RemoveItem(i);
  if (i < lstPosMotsSE.ListCount())
    lstPosMotsSE.RemoveItem(i);
}

void EntrExer2::lblCmdTerminéSE_Click() {
  // An empty text means no objection. There is a single verdict here, with no separate advice as
  // for associating.
  if (const QString refus = RefusSE(txtConsigneSE.Text(), txtPhSE.Text(), choix(lstRépSE, lstPosMotsSE));
      !refus.isEmpty())
    return dit(refus, platform::vbExclamation);
  lblConsigneSE.setCaption(QString::fromUtf8(kValidé));
  arme(lblConsigneSE);
}

void EntrExer2::lblConsigneSE_Click() {
  if (!PanneauValidé_)
    return;
  LigneExercice15 l;
  l.consigne = txtConsigneSE.Text();
  l.phrase = txtPhSE.Text();
  // choix returns a temporary list, which the loop keeps alive until its last turn.
  for (const MotChoisi& r : choix(lstRépSE, lstPosMotsSE))
    l.sélections << LigneExercice15::Sélection{r.mot, int16_t(r.position)};
  stocke(fraSE, lblConsigneSE, l.écris());
  videSE();
}

// Leaves the example as well, by enabling the frame that exempleSE disabled.
void EntrExer2::lblCmdAnnulerSE_Click() {
  videSE();
  lblCommEx.setVisible(false);
  fraDonnéesSE.setEnabled(true);
}

// The instruction and the yellow text stay, so the teacher can select the answers afresh in the
// same text.
void EntrExer2::lblCmdAnnulerListSE_Click() {
  videListes({&lstRépSE, &lstPosMotsSE});
  lblCmdAnnulerListSE.setEnabled(false);
  lblCmdTerminéSE.setEnabled(false);
  désarme(lblConsigneSE);
}

void EntrExer2::lblCmdQuitterSE_Click() {
  // If the teacher does not confirm, the panel stays open with its contents intact.
  if (!quitteConfirmé("Sélectionner"))
    return;
  videSE();
  ferme(fraSE);
}

// The example's answers have no places: "Terminé" and the clearing of the
// list stay off until "Annuler tout".
void EntrExer2::exempleSE() {
  videSE();
  txtConsigneSE.setText(QString::fromUtf8(
      "ICI LA CONSIGNE :\r\nAvec la souris, sélectionne les groupes sujets des phrases ci-dessous."));
  txtPhSE.setText(QString::fromUtf8(
      "ICI LA PHRASE :\r\nLe vieux village n'abrite plus que quelques personnes âgées. Les autres habitants sont "
      "partis à la ville. Mais ils reviennent au village pendant les vacances."));
  // Four rows without positions: choix pairs none of them, so the example never counts as a set of
  // answers.
  editeur::remplit(lstRépSE, {QStringLiteral("ICI LES REPONSES"), QStringLiteral("Le vieux village"),
                              QStringLiteral("Les autres habitants"), QStringLiteral("ils")});
  fraDonnéesSE.setEnabled(false);
  lblCommEx.setCaption(QString::fromUtf8(kRetourExemple));
}

} // namespace revision
