/*
 * Takes a worksheet from the choice of its content to the paper. The constructor places the
 * controls and attaches their handlers; Form_Load later settles what depends on the final
 * positions. A choice on the information panel sets TypeDoc and opens a panel, whose OK button
 * loads the module when one is needed and has ComposeDoc turn the control values into the preview
 * text. Printing reads that preview back, so edits made by hand reach the paper. Police and Taille
 * serve the preview, the hidden measuring box and the printer alike, so a change must reach them
 * all.
 */
#include "imprime.h"

#include "ameliores.h"
#include "impression.h"

#include "shell/chargement.h"
#include "shell/etat.h"

#include "common/modulesmlk.h"
#include "common/scaling.h"
#include "common/textroutines.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/printer.h"

#include <cmath>

namespace melkavi {
namespace {

using namespace platform::colours;

constexpr int kBackspace = 8;
constexpr int kEntrée = 13;

const QString kSaut = QStringLiteral("\r\n");

void information(const QString& texte) {
  platform::MsgBox(texte, platform::vbOKOnly, QStringLiteral("INFORMATIONS"));
}

bool estChiffre(int k) { return k >= '0' && k <= '9'; }

// A label that acts as a button.
void bouton(platform::Label& l, const char* légende, double gauche, double haut, double largeur) {
  // The height is fixed at 375; a caller that needs another one sets it after this call.
  l.Move(gauche, haut, largeur, 375);
  // The captions come as plain char literals holding accented letters, so they must be read as
  // UTF-8.
  l.setCaption(QString::fromUtf8(légende));
  l.setAlignment(platform::vbCenter);
  l.setBackColor(vbBlue);
  l.setForeColor(vbWhite);
  platform::setFont(l, QStringLiteral("Arial"), 10, true);
}

// Sets only the caption and the look. Position and size stay with the caller, because the large
// panels are stretched when they are shown.
void cadre(platform::Frame& f, const char* légende, const QColor& couleur) {
  f.setCaption(QString::fromUtf8(légende));
  f.setBackColor(vbBlack);
  f.setForeColor(couleur);
  platform::setFont(f, QStringLiteral("Arial"), 10, true);
}

// Places and styles a boxed explanation. Form_Load uses it as well, for texts whose place is read
// from other controls.
void texteExplicatif(platform::Label& l, const QString& texte, double gauche, double haut, double largeur,
                     double hauteur) {
  l.Move(gauche, haut, largeur, hauteur);
  l.setCaption(texte);
  l.setWordWrap(true);
  l.setBorderStyle(1);
  l.setBackColor(vbBlack);
  l.setForeColor(vbCyan);
  platform::setFont(l, QStringLiteral("Arial"), 9, false);
}

// Sets the choice at the left margin of its frame, 2400 wide; a caller with a help button beside
// it narrows it afterwards.
void option(platform::OptionButton& o, const char* légende, double haut) {
  o.Move(120, haut, 2400, 375);
  o.setCaption(QString::fromUtf8(légende));
  o.setBackColor(vbBlack);
  o.setForeColor(vbWhite);
  platform::setFont(o, QStringLiteral("Arial"), 9, true);
}

} // namespace

Imprime::Imprime() : platform::Form(QStringLiteral("Imprime")) {
  // Drawing goes first so that the starting texts and values are set while no handler is attached;
  // an event raised by them would otherwise run on a half-built form.
  dessine();
  relie();
}

void Imprime::dessine() {
  setCaption(QStringLiteral("Impression de documents variés"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(platform::RGB(0, 0, 128));

  lblRetour.Move(240, 6600, 2175, 435);
  lblRetour.setCaption(QStringLiteral("<<<  Retour"));
  lblRetour.setAlignment(platform::vbCenter);
  lblRetour.setBackColor(vbYellow);
  platform::setFont(lblRetour, QStringLiteral("Arial"), 12, true);
  // A hidden marker: Form_Load takes its Left as the width of the information panel.
  lblBidon.Move(9240, 0, 100, 100);
  lblBidon.setVisible(false);
  // Hidden as well: it lends its font and its text measures to the composition and to the
  // printing.
  picBidon.Move(0, 0, 100, 100);
  picBidon.setVisible(false);

  // The information panel.
  cadre(fraInfos, "Informations", vbYellow);
  const std::pair<platform::Label*, const char*> commandes[] = {
      {&lblCmdMo, "Les mots"}, {&lblCmdPh, "Les phrases"}, {&lblCmdTx, "Les textes"}};
  // The three buttons stand 1200 apart, at 240, 1440 and 2640, which leaves room for the
  // explanations Form_Load puts beside them.
  for (int i = 0; i < 3; ++i)
    bouton(*commandes[i].first, commandes[i].second, 240, 240 + i * 1200, 1800);
  // A heading for the explanation beside it, not a button: relie gives it no Click.
  lblAvancé.Move(240, 3900, 1800, 375);
  lblAvancé.setCaption(QStringLiteral("Mise en page"));
  lblAvancé.setForeColor(vbYellow);
  lblAvancé.setBackStyle(0);
  platform::setFont(lblAvancé, QStringLiteral("Arial"), 10, true);
  bouton(lblTxAméliorés, "Textes améliorés", 240, 4620, 1800);

  // The words panel.
  cadre(fraMots, "Les mots étudiés", vbGreen);
  // Only the width is set here; montrePanneau gives the position and the height.
  fraMots.setWidth(2655);
  fraMots.setVisible(false);
  option(optTsMots, "Les mots", 360);
  option(optMotsComm, "Tous ceux commençant par", 960);
  txt1Let.Move(360, 1380, 600, 375);
  txt1Let.setMaxLength(1);
  // The caption stays empty until lblCmdMo_Click, which writes the number of modules into it.
  option(optMots1Mod, "", 1920);
  txt1Mod.Move(360, 2340, 600, 375);
  txt1Mod.setMaxLength(3);
  option(optMotsCherche, "Chercher un mot >Entrée", 2880);
  txt1Mot.Move(360, 3300, 2100, 375);
  // The search is the starting choice, which is why its box stays visible while the other two are
  // hidden below.
  optMotsCherche.setValue(true);
  // A single blank fills the boxes until an option is clicked; optMots_Click then empties them.
  for (platform::TextBox* b : {&txt1Let, &txt1Mod, &txt1Mot})
    b->setText(QStringLiteral(" "));
  txt1Let.setVisible(false);
  txt1Mod.setVisible(false);
  cadre(fraFinMots, "Choix terminé ?", vbYellow);
  fraFinMots.Move(120, 3840, 2400, 2280);
  bouton(lblCmdFinMotsOk, "OK", 120, 300, 1020);
  bouton(lblCmdFinMotsAnn, "Annuler", 1260, 300, 1020);
  bouton(lblCmdFinMotsImp, "Imprimer", 120, 780, 2160);
  bouton(lblCmdFinMotsOpt, "Options", 120, 1260, 2160);
  bouton(lblCmdMotsPleinEcran, "Plein écran", 120, 1740, 2160);

  // The sentences and text panel.
  cadre(fraPhTx, "", vbGreen);
  fraPhTx.setWidth(2655);
  fraPhTx.setVisible(false);
  cadre(fraNoMod, "Quel numéro?", vbYellow);
  fraNoMod.Move(120, 240, 2400, 1500);
  txtNoMod.Move(120, 300, 720, 375);
  txtNoMod.setText(QStringLiteral(" "));
  cmdNoModOk.Move(960, 300, 600, 375);
  cmdNoModOk.setCaption(QStringLiteral("OK"));
  cmdAideNo.Move(1680, 300, 600, 375);
  cmdAideNo.setCaption(QStringLiteral("AIDE"));
  lblNomMod.Move(120, 780, 2160, 615);
  lblNomMod.setWordWrap(true);
  lblNomMod.setBackStyle(0);
  lblNomMod.setForeColor(vbWhite);
  platform::setFont(lblNomMod, QStringLiteral("Arial"), 9, true);
  cadre(fraTrous, "Entier(es) ou à trous ?", vbYellow);
  fraTrous.Move(120, 1800, 2400, 1020);
  option(optTrousNon, "Entier(es)", 240);
  // Narrowed for the help button of the frame: 120 + 1500 ends at 1620, just short of the button
  // at 1680.
  optTrousNon.setWidth(1500);
  option(optTrousOui, "A trous", 600);
  optTrousOui.setWidth(1500);
  optTrousNon.setValue(true);
  cmdAideTrous.Move(1680, 360, 600, 375);
  cmdAideTrous.setCaption(QStringLiteral("AIDE"));
  cadre(fraMoDéf, "Aides pour l'élève ?", vbYellow);
  fraMoDéf.Move(120, 2880, 2400, 1020);
  chkMo.Move(120, 240, 1500, 375);
  chkMo.setCaption(QStringLiteral("Avec mots"));
  chkDéf.Move(120, 600, 1500, 375);
  chkDéf.setCaption(QStringLiteral("Avec Définitions"));
  for (platform::CheckBox* c : {&chkMo, &chkDéf}) {
    c->setBackColor(vbBlack);
    c->setForeColor(vbWhite);
    platform::setFont(*c, QStringLiteral("Arial"), 9, true);
  }
  cmdAideMoDéf.Move(1680, 360, 600, 375);
  cmdAideMoDéf.setCaption(QStringLiteral("AIDE"));
  cadre(fraPrés, "Présentation", vbYellow);
  fraPrés.Move(120, 3960, 2400, 1020);
  option(opt3gr, "Séparés", 240);
  opt3gr.setWidth(1500);
  option(optEnsemble, "Groupés", 600);
  optEnsemble.setWidth(1500);
  opt3gr.setValue(true);
  cmdAidePrés.Move(1680, 360, 600, 375);
  cmdAidePrés.setCaption(QStringLiteral("AIDE"));
  cadre(fraFin, "Choix terminé ?", vbYellow);
  fraFin.Move(120, 5040, 2400, 1500);
  bouton(lblcmdFinPhTxOk, "OK", 120, 260, 1020);
  bouton(lblCmdFinPhTxAnn, "Annuler", 1260, 260, 1020);
  bouton(lblCmdFinPhTxImp, "Imprimer", 120, 680, 1020);
  bouton(lblCmdFinPhTxOpt, "Options", 1260, 680, 1020);
  bouton(lblCmdFinPhTxPleinEcran, "Plein écran", 120, 1100, 2160);
  // Lower than the usual 375: from 1100 it ends at 1400 instead of 1475, clear of the bottom of a
  // frame 1500 high.
  lblCmdFinPhTxPleinEcran.setHeight(300);
  // These choices wait for a confirmed module number; the presentation also waits for at least one
  // of the two aids.
  for (platform::Frame* f : {&fraTrous, &fraMoDéf, &fraPrés})
    f->setEnabled(false);
  // Whatever needs a finished choice starts locked. The two Annuler labels are left out, so that a
  // panel can be left at any moment.
  for (platform::Label* l : {&lblCmdFinMotsOk, &lblCmdFinMotsImp, &lblCmdFinMotsOpt, &lblCmdMotsPleinEcran,
                             &lblcmdFinPhTxOk, &lblCmdFinPhTxImp, &lblCmdFinPhTxOpt, &lblCmdFinPhTxPleinEcran})
    l->setEnabled(false);

  // The improved texts.
  cadre(fraTxAméliorés, "Textes améliorés", vbYellow);
  fraTxAméliorés.Move(0, 0, 2655, 6375);
  fraTxAméliorés.setVisible(false);
  texteExplicatif(lblExplicTxAméliorés, QString(), 120, 300, 2400, 2100);
  lstTxAméliorés.Move(120, 2520, 2400, 2700);
  bouton(lblCmdImpTxAméliorés, "Imprimer", 120, 5400, 1140);
  bouton(lcmCmdFermeTxAméliorés, "Annuler", 1380, 5400, 1140);

  // The preview and its options.
  txtImprime.Move(2640, 0, 6855, 6015);
  txtImprime.setMultiLine(true);
  txtImprime.setScrollBars(2);
  txtImprime.setVisible(false);
  // This font is the starting choice: Form_Load reads it back into Police and Taille.
  platform::setFont(txtImprime, QStringLiteral("Arial"), 10, false);
  cadre(fraOptions, "Options d'affichage et d'impression", vbYellow);
  fraOptions.Move(3960, 2760, 4215, 3255);
  fraOptions.setVisible(false);
  lblChoixPol.Move(120, 300, 1920, 315);
  cmbPolice.Move(120, 660, 1920, 315);
  cmbPolice.setStyle(2);
  lblChoixSize.Move(2280, 300, 1800, 315);
  cmbTaille.Move(2280, 660, 1800, 315);
  cmbTaille.setStyle(2);
  for (platform::Label* l : {&lblChoixPol, &lblChoixSize}) {
    l->setBackColor(vbWhite);
    platform::setFont(*l, QStringLiteral("Arial"), 9, true);
  }
  texteExplicatif(lblOptionsInfos, QString(), 120, 1140, 3960, 1500);
  bouton(lblCmdFermetOptions, "FERMER", 1200, 2760, 1800);
}

void Imprime::relie() {
  lblCmdMo.Click = [this] { lblCmdMo_Click(); };
  lblCmdPh.Click = [this] { lblCmdPh_Click(); };
  lblCmdTx.Click = [this] { lblCmdTx_Click(); };
  // The pointer is captured by value because the loop variable is gone by the time a click
  // arrives.
  for (platform::OptionButton* o : {&optTsMots, &optMotsComm, &optMots1Mod, &optMotsCherche})
    o->Click = [this, o] { optMots_Click(*o); };
  txt1Let.KeyPress = [this](int& k) { txt1Let_KeyPress(k); };
  // A letter counts as soon as it is typed, and emptying the box locks the buttons again; the
  // module number and the searched word wait for Enter.
  txt1Let.Change = [this] { activeMots(!txt1Let.Text().isEmpty()); };
  txt1Mod.KeyPress = [this](int& k) { txt1Mod_KeyPress(k); };
  txt1Mot.KeyPress = [this](int& k) { txt1Mot_KeyPress(k); };
  lblCmdFinMotsOk.Click = [this] { lblCmdFinMotsOk_Click(); };
  lblCmdFinMotsAnn.Click = [this] { lblCmdFinMotsAnn_Click(); };
  // The second argument empties the preview after printing. It is true for the words and false for
  // the other two print buttons.
  lblCmdFinMotsImp.Click = [this] { imprime(lblCmdFinMotsImp, true); };
  lblCmdFinMotsOpt.Click = [this] { fraOptions.setVisible(true); };
  lblCmdMotsPleinEcran.Click = [this] { pleinÉcran(2); };
  txtNoMod.KeyPress = [this](int& k) { txtNoMod_KeyPress(k); };
  txtNoMod.Change = [this] { txtNoMod_Change(); };
  txtNoMod.Click = [this] { txtNoMod_Click(); };
  cmdNoModOk.Click = [this] { cmdNoModOk_Click(); };
  chkMo.Click = [this] { chkMoDéf_Click(); };
  chkDéf.Click = [this] { chkMoDéf_Click(); };
  cmdAideNo.Click = [this] {
    information(QStringLiteral("Ecrivez d'abord le No du module voulu.\nLes autres options se déverrouilleront à ce "
                               "moment, sauf les options de présentation qui ne seront accessibles qu'après que "
                               "vous aurez choisi les aides pour les élèves."));
    // The message box takes the focus, so it is given back to the number box for typing, provided
    // that box can be seen.
    if (txtNoMod.Visible())
      txtNoMod.SetFocus();
  };
  cmdAideTrous.Click = [] {
    information(QStringLiteral("> Les phrases et les textes peuvent être présentés entiers pour votre archivage, par "
                               "exemple.\n> Ils peuvent être aussi < à trous >, c'est-à-dire que les mots étudiés ne "
                               "sont pas affichés. Ainsi, les élèves pourront les écrire dans les < trous > en "
                               "question."));
  };
  cmdAideMoDéf.Click = [] {
    information(QStringLiteral("> L'élève peut être aidé :\n   - soit par la liste des mots à placer dans le texte,\n"
                               "   - soit par la définition du mot à trouver,\n   - soit par les deux.\n\n"
                               "> La liste des mots sera présentée en tête du document.\n"
                               "  Les définitions seront écrites en bas du document."));
  };
  cmdAidePrés.Click = [] {
    information(QStringLiteral("> La présentation < Séparés > affiche le texte ou les phrases en un groupe, les mots "
                               "en un autre groupe et les définitions en un troisième groupe.\n\n> La présentation "
                               "< Groupés > affiche le mot étudié de la phrase, sa définition et la phrase. Puis une "
                               "autre phrase, son mot et sa définition viennent ensuite."));
  };
  lblcmdFinPhTxOk.Click = [this] { lblcmdFinPhTxOk_Click(); };
  lblCmdFinPhTxAnn.Click = [this] { lblCmdFinPhTxAnn_Click(); };
  lblCmdFinPhTxImp.Click = [this] { imprime(lblCmdFinPhTxImp, false); };
  lblCmdFinPhTxOpt.Click = [this] { fraOptions.setVisible(true); };
  lblCmdFinPhTxPleinEcran.Click = [this] { pleinÉcran(1); };
  cmbPolice.Click = [this] { cmbPolice_Click(); };
  cmbTaille.Click = [this] { cmbTaille_Click(); };
  lblCmdFermetOptions.Click = [this] { fraOptions.setVisible(false); };
  lblTxAméliorés.Click = [this] { lblTxAméliorés_Click(); };
  lstTxAméliorés.Click = [this] { lstTxAméliorés_Click(); };
  lblCmdImpTxAméliorés.Click = [this] { imprime(lblCmdImpTxAméliorés, false); };
  lcmCmdFermeTxAméliorés.Click = [this] { lcmCmdFermeTxAméliorés_Click(); };
  lblRetour.Click = [this] { lblRetour_Click(); };
  // The border marks the label while the pointer is on it; Form_MouseMove takes it off again.
  lblRetour.MouseMove = [this](int, int, double, double) { lblRetour.setBorderStyle(1); };
}

void Imprime::Form_Load() {
  // Goes before the rest because the moves below read positions and widths of controls and must
  // find them as this call leaves them.
  common::AdapteEcran(*this, 1);
  TypeDoc = 0;
  PleinEcran = 0;
  Police = txtImprime.FontName();
  lblChoixPol.setCaption(Police);
  // Font sizes can be fractional while Taille is whole, so the size is rounded: 9.75 becomes 10,
  // 8.25 becomes 8.
  Taille = int16_t(std::lround(txtImprime.FontSize()));
  lblChoixSize.setCaption(QString::number(Taille));
  prendPolice();
  // The panel reaches across to the hidden marker and down to the Retour label, which must stay
  // clickable below it.
  fraInfos.Move(0, 0, lblBidon.Left(), lblRetour.Top());
  // The explanation starts 240 to the right of its button: with the drawn figures, 240 + 1800 +
  // 240 = 2280. It must be placed before the other three, which take their left edge from it.
  texteExplicatif(lblMoTx,
                  QStringLiteral("> Si vous cliquez sur < Les mots >, vous pourrez voir et imprimer les mots étudiés "
                                 "par Melkavi.\n\n> Différentes options vous seront proposées pour affiner votre "
                                 "choix."),
                  lblCmdMo.Left() + lblCmdMo.Width() + 240, lblCmdMo.Top(), 6840, 1140);
  texteExplicatif(lblPhTx,
                  QStringLiteral("> Cliquez sur < Les Phrases > et vous pourrez voir et imprimer toutes les phrases "
                                 "d'un module pour les archiver ou pour vous en servir pour créer des fiches de "
                                 "travail pour vos élèves.\n\n> Là aussi, il existera différentes options."),
                  lblMoTx.Left(), lblCmdPh.Top(), 6840, 1140);
  texteExplicatif(lblTxTx,
                  QStringLiteral("> Le texte de chaque module peut servir d'exercice à trous.\n\n> Vous pouvez aussi "
                                 "prévoir ou non une aide qui pourra être, soit la liste des mots manquants, soit "
                                 "leur définition. Cliquez sur < Les textes >."),
                  lblMoTx.Left(), lblCmdTx.Top(), 6840, 1140);
  texteExplicatif(
      lblAvancéTx,
      QStringLiteral("> Vous pouvez imprimer mots, phrases et textes directement à partir de Melkavi, mais il est "
                     "probable que vous voudrez ajouter votre touche personnelle à la mise en page.\n\n> Pour cela, "
                     "une fois que ce que vous voulez est affiché, vous sélectionnez ce qui vous intéresse. "
                     "Copiez-le dans le Presse-Papiers en appuyant sur Ctrl et Inser. Ouvrez votre traitement de "
                     "textes favori et collez-y le contenu du Presse-Papiers. Ensuite, à vous de jouer.\n\n> Vous "
                     "pouvez aussi récupérer l'image d'un module pour illustrer une fiche de travail. Pour cela, "
                     "démarrez le module voulu, capturez l'écran en appuyant sur Imprécran. Ouvrez votre traitement "
                     "de textes et collez-y l'image."),
      lblMoTx.Left(), lblAvancé.Top(), 6840, 2640);
  // No entry is selected at the start; the labels above the two lists show the font and the size
  // in force.
  for (const char* police : {"Arial", "Courier new", "Times New Roman", "MS Sans Serif"})
    cmbPolice.AddItem(QString::fromUtf8(police));
  for (const char* taille : {"8", "10", "11", "12", "14", "16"})
    cmbTaille.AddItem(QString::fromUtf8(taille));
  lblOptionsInfos.setCaption(QStringLiteral(
      "Vous pouvez modifier la police et la taille des caractères. Vous pouvez aussi apporter des modifications au "
      "document avant son impression. Pour une mise en page personnalisée, sélectionnez le texte, appuyez sur Ctrl "
      "et C, puis récupérez cette sélection dans votre traitement de texte favori."));
}

// Runs when the pointer moves over the form itself, which tells that it has left the label.
void Imprime::Form_MouseMove(int, int, double, double) { lblRetour.setBorderStyle(0); }

// Brings the measuring box in line with Police and Taille. It has to follow every change of
// either, otherwise columns and printed lines would be measured in the wrong font.
void Imprime::prendPolice() {
  picBidon.Font = QFont(Police, Taille);
}

// Puts a panel at the top left, keeps its width and stretches it down to the Retour label. The
// panels share this place, so the caller hides the information panel itself.
void Imprime::montrePanneau(platform::Frame& panneau) {
  panneau.Move(0, 0, panneau.Width(), lblRetour.Top());
  panneau.setVisible(true);
}

// ---- the kind of document ----------------------------------------------------

void Imprime::lblCmdMo_Click() {
  fraInfos.setVisible(false);
  TypeDoc = 1;
  montrePanneau(fraMots);
  optMots1Mod.setCaption(QStringLiteral("1 module (1 à") + platform::numberText(état().param.NbModules) +
                         QStringLiteral(")>Entrée"));
  // The box is hidden when another option is selected, and the focus is then left where it is.
  if (txt1Mot.Visible())
    txt1Mot.SetFocus();
}

// Sentences (2) and texts (3) share one panel; the type decides the title and whether the grouped
// presentation is offered, and later how the sheet is composed.
void Imprime::ouvrePhTx(int16_t type, const QString& légende) {
  TypeDoc = type;
  fraInfos.setVisible(false);
  // Texts are always laid out apart.
  optEnsemble.setEnabled(type == 2);
  fraPhTx.setCaption(légende);
  montrePanneau(fraPhTx);
  fraNoMod.setVisible(true);
  txtNoMod.SetFocus();
}

void Imprime::lblCmdPh_Click() { ouvrePhTx(2, QStringLiteral("Phrases d'un module")); }
void Imprime::lblCmdTx_Click() { ouvrePhTx(3, QStringLiteral("Texte d'un module")); }

// ---- the words panel -----------------------------------------------------------

void Imprime::activeMots(bool actif) {
  // Plein écran is not in the list: it is unlocked by OK, once there is a preview to enlarge.
  for (platform::Label* l : {&lblCmdFinMotsOk, &lblCmdFinMotsImp, &lblCmdFinMotsOpt})
    l->setEnabled(actif);
}

// Empties all three boxes, shows the one that belongs to the chosen option and gives it the focus.
// The option for all the words has no box, so none stays visible.
void Imprime::optMots_Click(platform::OptionButton& option) {
  const std::pair<platform::OptionButton*, platform::TextBox*> boîtes[] = {
      {&optMotsComm, &txt1Let}, {&optMots1Mod, &txt1Mod}, {&optMotsCherche, &txt1Mot}};
  for (const auto& [o, b] : boîtes) {
    b->setText(QString());
    b->setVisible(o == &option);
  }
  // All the words need no further entry, so the buttons open at once; the other options lock them.
  // This follows the clearing above because the Change handler of txt1Let sets the same buttons.
  activeMots(&option == &optTsMots);
  // The panel is tested because Annuler calls this method after hiding it, when no box in it
  // should take the focus.
  for (const auto& [o, b] : boîtes)
    if (o == &option && fraMots.Visible())
      b->SetFocus();
}

// Lets through the plain letters a to z and Backspace. Capitals lie below 'a' and accented letters
// above 'z', so both are dropped by setting the key to zero.
void Imprime::txt1Let_KeyPress(int& KeyAscii) {
  if (KeyAscii != kBackspace && (KeyAscii < 'a' || KeyAscii > 'z'))
    KeyAscii = 0;
}

// Enter confirms the number and Backspace withdraws the confirmation, so that a shortened number
// has to be confirmed again. Other keys than digits are dropped.
void Imprime::txt1Mod_KeyPress(int& KeyAscii) {
  if (KeyAscii == kBackspace) {
    activeMots(false);
  } else if (KeyAscii == kEntrée) {
    KeyAscii = 0;
    // The highest number itself is accepted: with 50 modules, 50 opens the buttons while 51 brings
    // the warning and keeps them locked.
    if (common::valeurEnTête(txt1Mod.Text()) > état().param.NbModules) {
      platform::MsgBox(QStringLiteral("Ce numéro de module n'existe pas."), platform::vbExclamation,
                       QStringLiteral("ATTENTION"));
      activeMots(false);
    } else {
      activeMots(true);
    }
  } else if (!estChiffre(KeyAscii)) {
    KeyAscii = 0;
  }
}

// Any character may be typed here; Enter confirms the word and Backspace withdraws the
// confirmation.
void Imprime::txt1Mot_KeyPress(int& KeyAscii) {
  if (KeyAscii == kEntrée) {
    KeyAscii = 0;
    activeMots(true);
  } else if (KeyAscii == kBackspace) {
    activeMots(false);
  }
}

void Imprime::lblCmdFinMotsOk_Click() {
  // Emptied beforehand because ComposeDoc leaves the preview alone when it makes no document, and
  // the previous list would remain in view.
  txtImprime.setText(QString());
  lblCmdMotsPleinEcran.setEnabled(true);
  // The OK of the other panel does the work for both; with TypeDoc at 1 it skips the loading of a
  // module.
  lblcmdFinPhTxOk_Click();
}

void Imprime::lblCmdFinMotsAnn_Click() {
  fraMots.setVisible(false);
  txtImprime.setVisible(false);
  for (platform::Label* l : {&lblCmdFinMotsImp, &lblCmdMotsPleinEcran, &lblCmdFinMotsOk, &lblCmdFinMotsOpt})
    l->setEnabled(false);
  fraInfos.setVisible(true);
  // Goes back to the search for the next visit. The handler is called directly so that boxes and
  // buttons follow the option, whether or not setting the value raises a click.
  if (!optMotsCherche.Value()) {
    optMotsCherche.setValue(true);
    optMots_Click(optMotsCherche);
  }
}

// ---- the sentences and text panel --------------------------------------------------

void Imprime::txtNoMod_KeyPress(int& KeyAscii) {
  if (KeyAscii == kEntrée) {
    KeyAscii = 0;
    // The number is read again from the box, and zero, as from an empty box, confirms nothing.
    NoModule = int16_t(std::min(common::valeurEnTête(txtNoMod.Text()), 32767.0));
    if (NoModule != 0)
      cmdNoModOk_Click();
  } else if (KeyAscii != kBackspace && !estChiffre(KeyAscii)) {
    KeyAscii = 0;
  }
}

// Any change of the number locks what depends on the module until the new
// number is confirmed: else OK would load one module under the title of
// another.
void Imprime::txtNoMod_Change() {
  const double valeur = common::valeurEnTête(txtNoMod.Text());
  // Held to the top of int16_t before the cast, since converting a double outside the range is
  // undefined: 40000 gives 32767.
  NoModule = int16_t(std::min(valeur, 32767.0));
  verrouilleModule();
  // The test uses the unclamped value, so a number too large for NoModule is judged by what was
  // typed.
  if (valeur > état().param.NbModules) {
    platform::MsgBox(QStringLiteral("Il n'y a que ") + platform::numberText(état().param.NbModules) +
                         QStringLiteral(" modules."),
                     platform::vbExclamation, QStringLiteral("IMPOSSIBLE"));
    txtNoMod.setText(QString());
  }
}

// Locks OK, Imprimer and Options and erases the title; cmdNoModOk_Click reopens OK and Options,
// while Imprimer waits for OK.
void Imprime::verrouilleModule() {
  for (platform::Label* l : {&lblCmdFinPhTxImp, &lblcmdFinPhTxOk, &lblCmdFinPhTxOpt})
    l->setEnabled(false);
  lblNomMod.setCaption(QString());
}

// A click in the number box announces another module, so the sheet on view is dropped along with
// the confirmation.
void Imprime::txtNoMod_Click() {
  txtImprime.setText(QString());
  verrouilleModule();
}

void Imprime::cmdNoModOk_Click() {
  // Without a number there is no title to fetch: the index below would be -1.
  if (NoModule == 0)
    return;
  CodeCompo = 0;
  // Modules count from 1 and the titles from 0, so module 1 takes entry 0. An index outside the
  // list gives an empty title instead of failing.
  lblNomMod.setCaption(common::modules::litTitres().value(NoModule - 1));
  fraTrous.setEnabled(true);
  fraMoDéf.setEnabled(true);
  lblcmdFinPhTxOk.setEnabled(true);
  lblCmdFinPhTxOpt.setEnabled(true);
}

// The presentation arranges the words and definitions around the text, so it opens once at least
// one of them is asked for.
void Imprime::chkMoDéf_Click() { fraPrés.setEnabled(chkMo.Value() == 1 || chkDéf.Value() == 1); }

// The OK of both panels: shows the preview, loads the module for sentences and texts, then
// composes. The pointer is restored on the label it was changed on, whichever panel is open.
void Imprime::lblcmdFinPhTxOk_Click() {
  platform::Label& bouton = TypeDoc == 1 ? lblCmdFinMotsOk : lblcmdFinPhTxOk;
  bouton.setMousePointer(platform::vbHourglass);
  txtImprime.setVisible(true);
  lblCmdFinPhTxPleinEcran.setEnabled(true);
  bool chargé = true;
  // A list of words does not go through the loading of a module, so chargé keeps its starting
  // value and the composition goes ahead.
  if (TypeDoc == 2 || TypeDoc == 3) {
    Etat& e = état();
    // The module must be chosen first, because the two loading calls receive only the shared state
    // and not the number.
    choisitModule(e, NoModule);
    // The second step runs only if the first succeeded; if either fails, nothing is composed and
    // the preview text stays as it was.
    chargé = Chargement(e) && Défin_Ph(e);
    lblCmdFinPhTxImp.setEnabled(true);
  }
  if (chargé)
    ComposeDoc();
  bouton.setMousePointer(platform::vbDefault);
}

// Closes the panel and puts its choices back to their starting values, so that the next visit
// begins with no module, whole texts, no aids and the separate presentation.
void Imprime::lblCmdFinPhTxAnn_Click() {
  lblCmdFinPhTxImp.setEnabled(false);
  fraPhTx.setVisible(false);
  txtImprime.setVisible(false);
  lblCmdFinPhTxPleinEcran.setEnabled(false);
  txtNoMod.setText(QString());
  lblNomMod.setCaption(QString());
  lblcmdFinPhTxOk.setEnabled(false);
  lblCmdFinPhTxOpt.setEnabled(false);
  optTrousNon.setValue(true);
  opt3gr.setValue(true);
  chkDéf.setValue(0);
  chkMo.setValue(0);
  // Comes after the two boxes are cleared: their handler could reopen this frame while one of them
  // is still ticked.
  fraPrés.setEnabled(false);
  fraTrous.setEnabled(false);
  fraMoDéf.setEnabled(false);
  fraInfos.setVisible(true);
}

// Copies the controls into a plain structure, so the composition works from values and does not
// touch the form.
fiches::Choix Imprime::choix() const {
  fiches::Choix c;
  c.TypeDoc = TypeDoc;
  c.NoModule = NoModule;
  c.titreModule = lblNomMod.Caption();
  // The search is what remains when none of the other three options is selected.
  c.mots = optTsMots.Value()     ? fiches::Choix::Mots::Tous
           : optMots1Mod.Value() ? fiches::Choix::Mots::UnModule
           : optMotsComm.Value() ? fiches::Choix::Mots::Commençant
                                 : fiches::Choix::Mots::Cherche;
  c.txt1Let = txt1Let.Text();
  c.txt1Mod = txt1Mod.Text();
  c.txt1Mot = txt1Mot.Text();
  c.trous = optTrousOui.Value();
  // Only 1 counts as ticked, the same test as in chkMoDéf_Click.
  c.avecMots = chkMo.Value() == 1;
  c.avecDéf = chkDéf.Value() == 1;
  c.groupés = optEnsemble.Value();
  return c;
}

// Gathers the choices, works out the columns and replaces the preview with the composed text.
void Imprime::ComposeDoc() {
  const fiches::Choix c = choix();
  // The column count depends on the size and on the kind of document, and the column width on that
  // count, so the two are worked out in this order.
  const int16_t nbCol = fiches::NbCol(Taille, TypeDoc);
  const fiches::Mise mise{Taille, fiches::LargCol(txtImprime.Width(), nbCol, common::RapportX),
                          [this](const QString& t) { return picBidon.TextWidth(t); }};
  const fiches::Document d = fiches::compose(état(), c, mise);
  // The code is kept even when no document results, so it describes the last attempt and not
  // necessarily the text on view.
  CodeCompo = d.code;
  if (d.issue != fiches::Issue::Faite)
    return;
  TexteDoc = d.texte;
  txtImprime.setText(TexteDoc);
}

// ---- printing, display, options -------------------------------------------------------

void Imprime::imprime(platform::Label& bouton, bool videAprès) {
  // Cancel in the printer question ends here, with the preview untouched.
  if (!fiches::ImprimantePrête())
    return;
  bouton.setMousePointer(platform::vbHourglass);
  ImprimeDoc();
  bouton.setMousePointer(platform::vbDefault);
  if (videAprès)
    txtImprime.setText(QString());
}

void Imprime::ImprimeDoc() {
  // The box can be edited, so its present text is taken and not the one ComposeDoc stored.
  TexteDoc = txtImprime.Text();
  // The measures passed below must be in the font of the sheet, so the box is set again just
  // before they are used.
  prendPolice();
  const fiches::MesureÉcran écran{[this](const QString& t) { return picBidon.TextWidth(t); },
                                  [this](const QString& t) { return picBidon.TextHeight(t); }};
  // The result is not used: a failure has already shown its own message.
  fiches::ImprimeDoc(platform::printer(), TexteDoc, Police, Taille, écran);
}

// Mode 1 hides the panel of sentences and texts, mode 2 that of the words. The mode is kept so
// that lblRetour_Click knows which panel to bring back.
void Imprime::pleinÉcran(int16_t mode) {
  txtImprime.setLeft(0);
  (mode == 1 ? fraPhTx : fraMots).setVisible(false);
  PleinEcran = mode;
  lblRetour.setCaption(QStringLiteral("Affichage réduit"));
}

void Imprime::cmbPolice_Click() {
  Police = cmbPolice.Text();
  // The columns were measured in the previous font, so the sheet is dropped and OK must compose it
  // again.
  txtImprime.setText(QString());
  txtImprime.setFontName(Police);
  prendPolice();
  lblChoixPol.setCaption(Police);
}

void Imprime::cmbTaille_Click() {
  // The size changes the number of columns as well as the text measures, so the preview is emptied
  // here too.
  Taille = int16_t(common::valeurEnTête(cmbTaille.Text()));
  txtImprime.setText(QString());
  txtImprime.setFontSize(Taille);
  prendPolice();
  lblChoixSize.setCaption(QString::number(Taille));
}

// ---- the improved texts ------------------------------------------------------------------

void Imprime::lblTxAméliorés_Click() {
  fraTxAméliorés.Move(0, 0);
  fraTxAméliorés.setVisible(true);
  fraInfos.setVisible(false);
  lblExplicTxAméliorés.setCaption(
      QStringLiteral("Les textes des modules sont un peu < tirés par les cheveux > pour qu'ils puissent présenter "
                     "les mots voulus.\nIls ont été < améliorés > et peuvent être tirés sur imprimante pour travaux "
                     "de lecture ou autres."));
  // The titles are loaded at the first opening only; without the test each visit would add them
  // all again.
  if (lstTxAméliorés.ListCount() == 0)
    for (const QString& titre : common::modules::litTitres())
      lstTxAméliorés.AddItem(titre);
}

void Imprime::lstTxAméliorés_Click() {
  // The text is looked up by the title shown in the list, so the entries must stay exactly as
  // litTitres gives them.
  const auto texte = fiches::TexteAmélioré(lstTxAméliorés.Text());
  // With no text for this title, the preview keeps what it was showing.
  if (!texte)
    return;
  txtImprime.setText(*texte);
  txtImprime.setVisible(true);
}

void Imprime::lcmCmdFermeTxAméliorés_Click() {
  fraTxAméliorés.setVisible(false);
  fraInfos.setVisible(true);
  // Emptied as well as hidden: the OK of another panel shows the preview before composing, and
  // this text would reappear there.
  txtImprime.setText(QString());
  txtImprime.setVisible(false);
}

void Imprime::lblRetour_Click() {
  // The label has two uses: it closes the form in the normal view, and in the enlarged view it
  // first restores the panel.
  if (PleinEcran == 0) {
    Unload();
    return;
  }
  platform::Frame& panneau = PleinEcran == 1 ? fraPhTx : fraMots;
  panneau.setVisible(true);
  // The preview goes back against the right edge of the panel: Left 0 and a width of 2655 put it
  // at 2655.
  txtImprime.setLeft(panneau.Left() + panneau.Width());
  PleinEcran = 0;
  lblRetour.setCaption(QStringLiteral("Retour"));
}

} // namespace melkavi
